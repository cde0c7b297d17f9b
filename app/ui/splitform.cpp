#include "splitform.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TSplitForm::TSplitForm(QWidget* owner) : ShellDialog(owner, "Split Drawings") {
    setObjectName("SplitForm");
    QWidget* page = singlePage("Split - Day of the week");
    auto* row = new QHBoxLayout(page);
    auto* label = new QLabel("Split:", page);
    SplitRzComboBox = new QComboBox(page);
    SplitRzComboBox->setObjectName("SplitRzComboBox");
    SplitRzComboBox->setMinimumWidth(140);
    label->setBuddy(SplitRzComboBox);
    row->addWidget(label);
    row->addWidget(SplitRzComboBox, 1);

    RzBitBtn1 = NamedButton("Ok(&S)", "RzBitBtn1", this);
    RzBitBtn2 = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {RzBitBtn1, RzBitBtn2});

    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { RzBitBtn2Click(); }); });
    setTabOrder(SplitRzComboBox, RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn2);
    finishLayout();
}

void TSplitForm::OfferWeekdays(const std::set<std::string>& names) {
    SplitRzComboBox->clear();
    for (const auto& name : names) SplitRzComboBox->addItem(QString::fromStdString(name));
    SplitRzComboBox->setCurrentIndex(SplitRzComboBox->count() ? 0 : -1);
}

void TSplitForm::RzBitBtn1Click() {
    const QString question = "This operation will overwrite the original drawings data, only save the " +
                             SplitRzComboBox->currentText() + " drawings\nplease export and backup first, Continue?";
    if (!Dialogs::Ask(this, question, "Tip!", Dialogs::Icon::Information)) return;
    OkFlag = true;
    close();
}

void TSplitForm::RzBitBtn2Click() {
    OkFlag = false;
    close();
}
