/*
 * Asks for one drawing: a date, reset to today on every show, and the drawn numbers as typed.
 * Ok(&S) accepts only a non-empty numbers field, setting okPressed_ before closing; Close(&C)
 * clears it. The caller runs the dialog, checks okPressed(), then reads drawingDate() and
 * drawnNumbers(), which read the edits directly, so they hold while the dialog object exists.
 */
#include "drawingentrywindow.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

DrawingEntryWindow::DrawingEntryWindow(QWidget* owner) : ShellDialog(owner, "Add Drawings") {
    onEveryShow([this] { onShowing(); });
    setObjectName("AddInsertForm");
    QWidget* page = singlePage("Add Drawings");
    auto* v = new QVBoxLayout(page);
    drawingDateEdit_ = new QDateEdit(page);
    drawingDateEdit_->setObjectName("RzDateTimePicker1");
    drawingDateEdit_->setAccessibleName("Drawing Date");
    drawingDateEdit_->setCalendarPopup(true);
    // The date shows in the locale's short format, and its calendar pops up for picking a day.
    drawingDateEdit_->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    v->addWidget(drawingDateEdit_);
    auto* numbersLabel = new QLabel("Drawn Numbers:", page);
    v->addWidget(numbersLabel);
    drawnNumbersEdit_ = new QLineEdit(page);
    drawnNumbersEdit_->setObjectName("RzEdit1");
    drawnNumbersEdit_->setStyleSheet(
        QString("color: %1; font-weight: bold;").arg(TColorToQColor(TColors::OrangeRed).name()));
    numbersLabel->setBuddy(drawnNumbersEdit_);
    v->addWidget(drawnNumbersEdit_);
    auto* format = new QLabel("Formate: 1 0 7", page);
    format->setStyleSheet("text-decoration: underline;");
    v->addWidget(format);

    okButton_ = NamedButton("Ok(&S)", "RzBitBtn1", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {okButton_, closeButton_});

    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    setTabOrder(drawingDateEdit_, drawnNumbersEdit_);
    setTabOrder(drawnNumbersEdit_, okButton_);
    setTabOrder(okButton_, closeButton_);
    finishLayout();
}

void DrawingEntryWindow::setCaptions(const QString& caption) {
    setWindowTitle(caption);
    // The tab widget is looked up through pageControl() on each call; tab 0 is the only page
    // singlePage made.
    pageControl()->setTabText(0, caption);
}

// Read live from the edit, so after the dialog closes it is still the date the user left there.
QDate DrawingEntryWindow::drawingDate() const { return drawingDateEdit_->date(); }

QString DrawingEntryWindow::drawnNumbers() const { return drawnNumbersEdit_->text(); }

void DrawingEntryWindow::onShowing() { drawingDateEdit_->setDate(QDate::currentDate()); }

void DrawingEntryWindow::onOkClicked() {
    // With nothing typed the dialog stays open and okPressed_ keeps its value.
    if (drawnNumbersEdit_->text().isEmpty()) return;
    okPressed_ = true;
    close();
}

void DrawingEntryWindow::onCloseClicked() {
    // A later Close clears okPressed_ even if an earlier OK had set it.
    okPressed_ = false;
    close();
}
