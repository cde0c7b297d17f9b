#pragma once
// The random and input dialog: one line of text, a count of random numbers
// ("Random" mode) or a list of numbers ("Input Numbers" mode). It remembers
// the last text of each mode in the lottery folder's Current_Set.ini whenever
// it closes, and hands its answer back through okPressed().
#include <optional>
#include <string>

#include "platform/ui/widgets.h"

class QLabel;
class QLineEdit;
struct Lottery;

class NumbersInputWindow : public FormDialog {
    Q_OBJECT
public:
    // `settingsFile`: the lottery folder's Current_Set.ini, written on close.
    NumbersInputWindow(QWidget* owner, std::string settingsFile);

    // "Input Numbers" mode: the caption and the labels, with the example of the opener.
    void setInputMode(const QString& example);
    // A count above this is refused at OK with the reason (the random pick
    // could never find that many numbers); -1, the default, sets no bound.
    void setReachableCount(int reachable) { reachable_ = reachable; }

    // Accepts the count or the numbers typed, then closes.
    void onOkClicked();
    // Closes the window without an answer.
    void onCancelClicked();
    // Stores the text in the remembered key of the mode (every way of closing).
    void onClosing() override;

    // The text of the answer line: the remembered one when it opens, what
    // the user typed after.
    void setAnswer(const std::string& text);
    std::string answer() const;

    // Whether OK was pressed: set by OK, cleared by Cancel; false when the dialog is closed otherwise.
    bool okPressed() const { return okPressed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* promptLabel_ = nullptr;
    QLabel* exampleLabel_ = nullptr;
    QLineEdit* answerEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    bool randomMode() const;
    std::string settingsFile_;
    int reachable_ = -1;
    bool okPressed_ = false;
};

// The second label of "Input Numbers" on the position panel and on the number select panel.
inline const QString kPositionInputExample = "Formate: 0 4 7 9";
inline const QString kNumberPanelInputExample = "Formate: 4 7 13 16 20-26 36 52";

// Opens the dialog in "Random" mode with the remembered count; the count
// (the trimmed text as an integer) when OK was pressed. `reachable` bounds it.
std::optional<int> AskRandomCount(QWidget* owner, const Lottery& lottery, int reachable);
// Opens the dialog in "Input Numbers" mode with the remembered text; the text,
// as typed, when OK was pressed (the caller parses it).
std::optional<std::string> AskInputNumbers(QWidget* owner, const Lottery& lottery, const QString& example);
