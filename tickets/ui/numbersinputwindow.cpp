/*
 * Implements the one-line dialog used both for a random count and for a typed number list, and the
 * two helpers that open it. The window caption doubles as the mode: setInputMode changes it,
 * randomMode compares against it, and onClosing picks the settings key from it. Each helper builds
 * the dialog on the stack. RunDialog then loads the remembered text, runs the dialog modally, and
 * returns the text only if OK set okPressed. onClosing writes the text back however the dialog
 * closes.
 */
#include "numbersinputwindow.h"

#include "core/lottery.h"
#include "core/projectsettings.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "tickets/randompick.h"
#include "tickets/ticketssettings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These captions are also the mode flags, so changing either text changes what randomMode() and
// onClosing() see.
const QString kRandomCaption = "Random";
const QString kInputCaption = "Input Numbers";

// Shows the dialog modally with the remembered text of its mode; the text when OK was pressed.
std::optional<std::string> RunDialog(NumbersInputWindow& form, const std::string& settingsFile, RandomDialogMode mode) {
    // The text is preset before exec, so the remembered text is in the box when the dialog
    // appears. If the user leaves it alone, the same text is written back on close.
    form.setAnswer(ReadRandomDialogText(settingsFile, mode));
    form.exec();
    if (!form.okPressed()) return std::nullopt;
    return form.answer();
}

}  // namespace

NumbersInputWindow::NumbersInputWindow(QWidget* owner, std::string settingsFile)
    : FormDialog(owner), settingsFile_(std::move(settingsFile)) {
    setObjectName("randomForm");
    setWindowTitle(kRandomCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setOpeningSize({409, 174});

    promptLabel_ = new QLabel("Please input random numbers count:", this);
    promptLabel_->setObjectName("Label1");
    exampleLabel_ = new QLabel("It's must be integer!", this);
    exampleLabel_->setObjectName("Label2");
    answerEdit_ = new QLineEdit(this);
    answerEdit_->setObjectName("Edit1");
    answerEdit_->installEventFilter(this);
    promptLabel_->setBuddy(answerEdit_);
    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    cancelButton_ = NamedButton("Cancel(&C)", "BitBtnCnacel", this);
    ConnectGuarded(okButton_, &QPushButton::clicked, this, &NumbersInputWindow::onOkClicked);
    ConnectGuarded(cancelButton_, &QPushButton::clicked, this, &NumbersInputWindow::onCancelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel_);
    layout->addWidget(exampleLabel_);
    layout->addWidget(answerEdit_);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    setTabOrder(answerEdit_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    answerEdit_->setFocus();
}

void NumbersInputWindow::setInputMode(const QString& example) {
    setWindowTitle(kInputCaption);
    // "inpute" is the program's own text, misspelling and all: kept on purpose.
    promptLabel_->setText("Please inpute your numbers:");
    exampleLabel_->setText(example);
}

void NumbersInputWindow::setAnswer(const std::string& text) { answerEdit_->setText(QString::fromStdString(text)); }

std::string NumbersInputWindow::answer() const { return answerEdit_->text().toStdString(); }

bool NumbersInputWindow::randomMode() const { return windowTitle() == kRandomCaption; }

void NumbersInputWindow::onOkClicked() {
    const std::string text = answer();
    // An empty line does nothing: okPressed stays false and the dialog stays open.
    if (text.empty()) return;
    if (randomMode()) {
        int count = 0;
        try {
            // Only Random mode checks the text here. Input Numbers text passes unchecked, and the
            // caller parses it.
            count = StrToInt(text);
        } catch (const ConvertError&) {
            Dialogs::ShowMessage(this, "Formate error!");
            return;
        }
        // With reachable_ at its default of -1, any integer passes. Otherwise an empty refusal
        // text accepts the count, and a non-empty one is shown while the dialog stays open.
        if (reachable_ >= 0) {
            const std::string refusal = RandomCountRefusal(count, reachable_);
            if (!refusal.empty()) {
                Dialogs::ShowMessage(this, QString::fromStdString(refusal));
                return;
            }
        }
    }
    okPressed_ = true;
    close();
}

void NumbersInputWindow::onCancelClicked() {
    okPressed_ = false;
    close();
}

void NumbersInputWindow::onClosing() {
    const QString caption = windowTitle();
    // Any other caption skips the write, so text is stored only under the two known modes.
    if (caption != kRandomCaption && caption != kInputCaption) return;
    WriteRandomDialogText(settingsFile_, randomMode() ? RandomDialogMode::Random : RandomDialogMode::InputNumbers,
                          answer());
}

bool NumbersInputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == answerEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter clicks OK, so the same checks run as for a mouse click. Returning true
        // keeps the key from reaching the line edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            okButton_->click();
            return true;
        }
    }
    return FormDialog::eventFilter(watched, event);
}

std::optional<int> AskRandomCount(QWidget* owner, const Lottery& lottery, int reachable) {
    const std::string settingsFile = ProjectSettingsPath(lottery);
    NumbersInputWindow form(owner, settingsFile);
    form.setReachableCount(reachable);
    const auto text = RunDialog(form, settingsFile, RandomDialogMode::Random);
    if (!text) return std::nullopt;
    // The text is trimmed before converting, so blanks around the typed count do not matter here.
    return StrToInt(TrimText(*text));
}

std::optional<std::string> AskInputNumbers(QWidget* owner, const Lottery& lottery, const QString& example) {
    const std::string settingsFile = ProjectSettingsPath(lottery);
    NumbersInputWindow form(owner, settingsFile);
    form.setInputMode(example);
    return RunDialog(form, settingsFile, RandomDialogMode::InputNumbers);
}
