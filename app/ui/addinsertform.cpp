/*
 * Asks for one drawing: a date, reset to today on each show, and the drawn numbers typed as free
 * text. OK with an empty numbers field does nothing; otherwise it sets OkFlag and closes, while
 * Close clears OkFlag and closes, so a caller reads OkFlag and the two edits after the dialog
 * returns.
 */
#include "addinsertform.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TAddInsertForm::TAddInsertForm(QWidget* owner) : ShellDialog(owner, "Add Drawings") {
    onEveryShow([this] { onShowing(); });
    setObjectName("AddInsertForm");
    QWidget* page = singlePage("Add Drawings");
    // Pages keeps the single page's tab widget, which SetCaptions renames.
    Pages = pageControl();
    auto* v = new QVBoxLayout(page);
    drawingDateEdit = new QDateEdit(page);
    drawingDateEdit->setObjectName("RzDateTimePicker1");
    drawingDateEdit->setAccessibleName("Drawing Date");
    drawingDateEdit->setCalendarPopup(true);
    drawingDateEdit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    v->addWidget(drawingDateEdit);
    auto* numbersLabel = new QLabel("Drawn Numbers:", page);
    v->addWidget(numbersLabel);
    drawnNumbersEdit = new QLineEdit(page);
    drawnNumbersEdit->setObjectName("RzEdit1");
    drawnNumbersEdit->setStyleSheet(
        QString("color: %1; font-weight: bold;").arg(TColorToQColor(TColors::OrangeRed).name()));
    numbersLabel->setBuddy(drawnNumbersEdit);
    v->addWidget(drawnNumbersEdit);
    auto* format = new QLabel("Formate: 1 0 7", page);
    format->setStyleSheet("text-decoration: underline;");
    v->addWidget(format);

    okButton = NamedButton("Ok(&S)", "RzBitBtn1", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {okButton, closeButton});

    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    setTabOrder(drawingDateEdit, drawnNumbersEdit);
    setTabOrder(drawnNumbersEdit, okButton);
    setTabOrder(okButton, closeButton);
    finishLayout();
}

// Gives the window title and the one tab the same caption.
void TAddInsertForm::SetCaptions(const QString& caption) {
    setWindowTitle(caption);
    Pages->setTabText(0, caption);
}

void TAddInsertForm::onShowing() { drawingDateEdit->setDate(QDate::currentDate()); }

void TAddInsertForm::onOkClicked() {
    // An empty numbers field leaves the dialog open and OkFlag unchanged, so only typed numbers
    // can accept.
    if (drawnNumbersEdit->text().isEmpty()) return;
    OkFlag = true;
    close();
}

void TAddInsertForm::onCloseClicked() {
    OkFlag = false;
    close();
}
