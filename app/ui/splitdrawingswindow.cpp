/*
 * Shows the drawings editor's split confirmation, a combo box of weekday names above Ok and Close.
 * The caller fills the box with offerWeekdays, runs the window, then reads okPressed and
 * chosenWeekday. Ok sets the flag only after the user agrees to the overwrite, and Close clears
 * it.
 */
#include "splitdrawingswindow.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

SplitDrawingsWindow::SplitDrawingsWindow(QWidget* owner) : ShellDialog(owner, "Split Drawings") {
    setObjectName("SplitForm");
    QWidget* page = singlePage("Split - Day of the week");
    auto* row = new QHBoxLayout(page);
    auto* label = new QLabel("Split:", page);
    weekdayBox_ = new QComboBox(page);
    weekdayBox_->setObjectName("SplitRzComboBox");
    weekdayBox_->setMinimumWidth(140);
    label->setBuddy(weekdayBox_);
    row->addWidget(label);
    row->addWidget(weekdayBox_, 1);

    okButton_ = NamedButton("Ok(&S)", "RzBitBtn1", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn2", this);
    buttonRow({}, {okButton_, closeButton_});

    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    setTabOrder(weekdayBox_, okButton_);
    setTabOrder(okButton_, closeButton_);
    finishLayout();
}

void SplitDrawingsWindow::offerWeekdays(const std::set<std::string>& names) {
    weekdayBox_->clear();
    for (const auto& name : names) weekdayBox_->addItem(QString::fromStdString(name));
    // A std::set yields the names sorted and without duplicates; with none, index -1 leaves no
    // selection and an empty current text.
    weekdayBox_->setCurrentIndex(weekdayBox_->count() ? 0 : -1);
}

void SplitDrawingsWindow::onOkClicked() {
    const QString question = "This operation will overwrite the original drawings data, only save the " +
                             weekdayBox_->currentText() + " drawings\nplease export and backup first, Continue?";
    // Declining leaves the window open and okPressed_ as it was.
    if (!Dialogs::Ask(this, question, "Tip!", Dialogs::Icon::Information)) return;
    okPressed_ = true;
    close();
}

void SplitDrawingsWindow::onCloseClicked() {
    okPressed_ = false;
    close();
}

// Empty when no weekdays were offered.
QString SplitDrawingsWindow::chosenWeekday() const { return weekdayBox_->currentText(); }
