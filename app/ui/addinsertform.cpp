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
    onEveryShow([this] { FormShow(); });
    setObjectName("AddInsertForm");
    QWidget* page = singlePage("Add Drawings");
    Pages = pageControl();
    auto* v = new QVBoxLayout(page);
    RzDateTimePicker1 = new QDateEdit(page);
    RzDateTimePicker1->setObjectName("RzDateTimePicker1");
    RzDateTimePicker1->setAccessibleName("Drawing Date");
    RzDateTimePicker1->setCalendarPopup(true);
    RzDateTimePicker1->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    v->addWidget(RzDateTimePicker1);
    auto* numbersLabel = new QLabel("Drawn Numbers:", page);
    v->addWidget(numbersLabel);
    RzEdit1 = new QLineEdit(page);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setStyleSheet(QString("color: %1; font-weight: bold;").arg(TColorToQColor(TColors::OrangeRed).name()));
    numbersLabel->setBuddy(RzEdit1);
    v->addWidget(RzEdit1);
    auto* format = new QLabel("Formate: 1 0 7", page);
    format->setStyleSheet("text-decoration: underline;");
    v->addWidget(format);

    RzBitBtn1 = NamedButton("Ok(&S)", "RzBitBtn1", this);
    RzBitBtn2 = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {RzBitBtn1, RzBitBtn2});

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn2Click(); }); });
    setTabOrder(RzDateTimePicker1, RzEdit1);
    setTabOrder(RzEdit1, RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn2);
    finishLayout();
}

void TAddInsertForm::SetCaptions(const QString& caption) {
    setWindowTitle(caption);
    Pages->setTabText(0, caption);
}

void TAddInsertForm::FormShow() { RzDateTimePicker1->setDate(QDate::currentDate()); }

void TAddInsertForm::RzBitBtn1Click() {
    if (RzEdit1->text().isEmpty()) return;
    OkFlag = true;
    close();
}

void TAddInsertForm::RzBitBtn2Click() {
    OkFlag = false;
    close();
}
