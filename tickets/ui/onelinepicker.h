#pragma once
// The one-line picker: the rundown kind box, the digit buttons "0" to "9" with
// "Clear", the picked-ticket memo and the "Rundown" button. The picker keeps
// the picked digits as digit texts, in picking order. A digit button's click
// presses its digit and "Clear" clears the picked digits, inside the error
// guard ("All" presses the buttons, so their clicks run); "Rundown" is the
// owner's, told by generateRequested().
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class DigitButton;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class OneLinePicker : public QWidget {
    Q_OBJECT
public:
    // Digit button d carries the Tag d + 51.
    static constexpr int kFirstDigitTag = 51;

    explicit OneLinePicker(QWidget* parent = nullptr);

    // The picked digits, in picking order.
    const std::vector<std::string>& picked() const { return picked_; }

    // Places the game box at the head of the picker, before the kind box.
    void placeGameBox(QComboBox* gameBox);

    // A press of digit d's button: selected buttons are released and their
    // digit leaves the list; others are selected and their digit appended.
    void pressDigit(int digit);
    // Releases every selected, visible digit button and empties the list.
    void clearPicked();
    // Presses every visible digit button that is not selected, from 0 to 9.
    void pickAll();
    // Refills the kind box with the four kinds of the game and selects the first.
    void setGame(int gameBoxIndex);
    // The item of the rundown kind box.
    int rundownKind() const;
    // The caption of the "Rundown" button.
    void setGenerateCaption(const QString& caption);

signals:
    // "Rundown" was clicked.
    void generateRequested();

private:
    QComboBox* rundownKindBox_ = nullptr;          // rundown kind
    std::array<DigitButton*, 10> digitButtons_{};  // object names: "RzButtonOL_0" .. "RzButtonOL_9"
    QPushButton* clearButton_ = nullptr;           // "Clear"
    QPlainTextEdit* pickedMemo_ = nullptr;         // picked-ticket memo
    QPushButton* generateButton_ = nullptr;        // "Rundown"

    // Rewrites the memo: "Picked Ticket: " followed by a blank and each digit.
    void showPickedNumbers();

    std::vector<std::string> picked_;
    QHBoxLayout* head_ = nullptr;
};

// Text of a widget in the colour of selected numbers (17919, orange red).
void ShowTextAsSelected(QWidget* widget);
// A read-only memo of selected numbers: hint "Selected Numbers Information",
// orange-red text.
QPlainTextEdit* SelectedNumbersMemo(const QString& objectName, int maximumHeight, QWidget* parent);

// "Generate by One Line:" on the "Wheel" page, with its own "Clear" and "All"
// for the one-line picker, told by their signals.
class OneLineWheelRow : public QWidget {
    Q_OBJECT
public:
    explicit OneLineWheelRow(QWidget* parent = nullptr);

signals:
    void clearRequested();  // "Clear"
    void allRequested();    // "All"

private:
    QLabel* captionLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;  // "Clear"
    QPushButton* allButton_ = nullptr;    // "All"
};
