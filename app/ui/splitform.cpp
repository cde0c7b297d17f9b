/*
 * Builds a weekday split confirmation that keeps its results in weekdayBox and OkFlag.
 * OfferWeekdays fills the box. Ok asks before it sets OkFlag and closes, and Close clears the flag
 * and closes.
 */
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
    weekdayBox = new QComboBox(page);
    weekdayBox->setObjectName("SplitRzComboBox");
    weekdayBox->setMinimumWidth(140);
    label->setBuddy(weekdayBox);
    row->addWidget(label);
    row->addWidget(weekdayBox, 1);

    okButton = NamedButton("Ok(&S)", "RzBitBtn1", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {okButton, closeButton});

    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    setTabOrder(weekdayBox, okButton);
    setTabOrder(okButton, closeButton);
    finishLayout();
}

void TSplitForm::OfferWeekdays(const std::set<std::string>& names) {
    weekdayBox->clear();
    for (const auto& name : names) weekdayBox->addItem(QString::fromStdString(name));
    // The set gives the names in sorted order, each once; an empty set leaves index -1 and no
    // current text.
    weekdayBox->setCurrentIndex(weekdayBox->count() ? 0 : -1);
}

void TSplitForm::onOkClicked() {
    const QString question = "This operation will overwrite the original drawings data, only save the " +
                             weekdayBox->currentText() + " drawings\nplease export and backup first, Continue?";
    // A No answer keeps the window open and OkFlag unchanged, so nothing is accepted.
    if (!Dialogs::Ask(this, question, "Tip!", Dialogs::Icon::Information)) return;
    OkFlag = true;
    close();
}

void TSplitForm::onCloseClicked() {
    // Cleared even if an earlier Ok had set it, so the last button pressed decides.
    OkFlag = false;
    close();
}
