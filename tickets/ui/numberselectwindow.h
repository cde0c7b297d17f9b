#pragma once
// The number select panel: the condition editors' way to pick numbers by
// pressing number buttons, by typing a number list or by asking for N random
// numbers. The opener hands over its number box's text as the preset and,
// instead of naming its editor, a function that takes the chosen numbers,
// which OK calls with the result box's text.
#include <array>
#include <functional>
#include <string>

#include "core/lottery.h"
#include "platform/ui/widgets.h"

class QLineEdit;
class QTabWidget;

class NumberSelectWindow : public FormDialog {
    Q_OBJECT
public:
    static constexpr int kNumberButtons = 80;

    NumberSelectWindow(QWidget* owner, const Lottery& lottery);

    // Said by the opener before the panel shows: the numbers shown marked
    // when it opens (a number-list text), and what OK writes into (the
    // calling editor's number box).
    void openWith(const std::string& presetNumbers, std::function<void(const QString&)> writeNumbers);
    // Disables the button of a number (the second editor's locked number).
    void disableNumber(int number);

    // Shows the lottery's numbers with the preset ones marked.
    void onShowing();
    // Marks or unmarks the clicked number.
    void onNumberClicked(DigitButton* button);
    // Unmarks every number.
    void onClearClicked();  // "Clear"
    // Asks for the numbers to mark and marks them.
    void onInputClicked();  // "Input"
    // Asks for a count and marks that many numbers at random.
    void onRandomClicked();  // "Random"
    // Writes the marked numbers into the calling editor's box, then closes.
    void onOkClicked();
    // Closes the panel without writing the numbers.
    void onCancelClicked();

private:
    QTabWidget* pages_ = nullptr;
    std::array<DigitButton*, kNumberButtons> numberButtons_{};  // "RzButton1" .. "RzButton80", Tags 1 .. 80
    QPushButton* randomButton_ = nullptr;
    QPushButton* inputButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QLineEdit* chosenNumbersEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

    // The button of number n (Tag n + 1), or null when there is none.
    DigitButton* buttonOf(int number) const;
    // Shown and enabled: the buttons that presets, "Input" and "Random" may press.
    bool usable(const DigitButton* button) const;
    void press(DigitButton* button);
    void showMarked();
    Lottery lottery_;
    std::string presetNumbers_;
    std::function<void(const QString&)> writeNumbers_;
};
