#pragma once
// The position panel: the "Position" page of the generation pages. One row
// per position with its label, digit buttons (Tags 10 x (position - 1) + digit
// + 1), pick box, "Input", "Clear" and "All"; "Clear All", "Select All", the
// "Pick" menu of picks from the drawings; the selected-numbers memo with its
// "Menu" (copy, ".Num" files, typed numbers, generation). The panel keeps the
// numbers chosen for each position (selectedNumbers()).
//
// The panel also holds the random lines of the "Wheel" page (randomLinesArea()).
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tickets/drawingpicks.h"
#include "tickets/selectednumbers.h"

class DigitButton;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ShellContext;

class PositionPanel : public QWidget {
    Q_OBJECT
public:
    // What the panel's commands need of the rest of the main window.
    struct Neighbours {
        std::function<int()> gameIndex;         // the game box's item (0 "Pick 3 Games", 1 "Pick 4 Games")
        std::function<void()> clearPicker;      // the one-line picker's "Clear"
        std::function<void()> clearSums;        // the "SUM" page's "Clear All"
        std::function<void()> generateTickets;  // the generation command ("Tickets Generate ")
    };

    explicit PositionPanel(ShellContext& shell, QWidget* parent = nullptr);
    void setNeighbours(Neighbours neighbours);

    // The layout of a game box item (0 "Pick 3 Games", 1 "Pick 4 Games"): the
    // fourth row is shown for Pick 4 only; its assistant button is hidden for
    // Pick 3. Any other item changes nothing.
    void layOutForGame(int gameIndex);
    // Captions the labels of the game's rows "<word> 1:" and on.
    void captionPositionLabels(const QString& word, int gameIndex);

    // Puts four number-list texts (positions 1 to 4) on the panel after a
    // "Clear All": a text that does not parse empties its position and the
    // ones after it; digits 0 to 9 mark their buttons, hidden ones too; every
    // number goes into the position's list as text.
    void applySelectedNumbers(const std::string& firstPosition, const std::string& secondPosition,
                              const std::string& thirdPosition, const std::string& fourthPosition);
    // Rewrites the selected-numbers memo from the four lists.
    void showSelectedNumbersInfo();
    // The numbers chosen for positions 1 to 4, as texts in choosing order.
    const PositionLists& selectedNumbers() const { return selected_; }

    // Digit buttons of a row (one handler per row; the sender is the button).
    // Chooses or drops the clicked digit of position 1.
    void onPosition1DigitClicked(DigitButton* sender);
    // Chooses or drops the clicked digit of position 2.
    void onPosition2DigitClicked(DigitButton* sender);
    // Chooses or drops the clicked digit of position 3.
    void onPosition3DigitClicked(DigitButton* sender);
    // Chooses or drops the clicked digit of position 4.
    void onPosition4DigitClicked(DigitButton* sender);
    // Pick boxes: "Random" asks for a count, "Odd", "Even", "High", "Low" are fixed picks.
    // Chooses the digits of position 1 by the chosen pick.
    void onPosition1PickChanged();
    // Chooses the digits of position 2 by the chosen pick.
    void onPosition2PickChanged();
    // Chooses the digits of position 3 by the chosen pick.
    void onPosition3PickChanged();
    // Chooses the digits of position 4 by the chosen pick.
    void onPosition4PickChanged();
    // "Clear" of the rows; row 1's also clears the one-line picker.
    // Clears the digits of position 1 and the one-line picker.
    void onPosition1ClearClicked();
    // Clears the digits of position 2.
    void onPosition2ClearClicked();
    // Clears the digits of position 3.
    void onPosition3ClearClicked();
    // Clears the digits of position 4.
    void onPosition4ClearClicked();
    // "All" of the rows.
    // Chooses every digit of position 1.
    void onPosition1AllClicked();
    // Chooses every digit of position 2.
    void onPosition2AllClicked();
    // Chooses every digit of position 3.
    void onPosition3AllClicked();
    // Chooses every digit of position 4.
    void onPosition4AllClicked();
    // "Input" of the rows (row 1's also from the menu item "Input ...").
    // Asks for the digits of position 1 and chooses them.
    void onPosition1InputClicked();
    // Asks for the digits of position 2 and chooses them.
    void onPosition2InputClicked();
    // Asks for the digits of position 3 and chooses them.
    void onPosition3InputClicked();
    // Asks for the digits of position 4 and chooses them.
    void onPosition4InputClicked();
    // Chooses every digit of every position.
    void selectAllNumbers();
    // Clears the digits of every position and the sums.
    void onClearAllClicked();  // "Clear All"
    // Copies the chosen numbers of every position to the clipboard.
    void copySelectedNumbers();
    // Saves the chosen numbers to a numbers file the user picks.
    void saveSelectedNumbers();
    // Loads the chosen numbers from a numbers file the user picks.
    void loadSelectedNumbers();
    // "Pick": the digits of the previous N drawings, and the hot or cold
    // digits of each position over N drawings.
    // Chooses the digits of the previous N drawings.
    void pickPreviousDrawingsNumbers(int n);
    // Chooses the hot or cold digits of each position over the last N drawings.
    void pickHotColdNumbers(HotCold kind, int n);

    // Random lines of the "Wheel" page.
    QWidget* randomLinesArea() const { return randomLinesArea_; }
    // Makes the chosen count of random lines, lists them and keeps them on file.
    void onGenerateRandomLinesClicked();  // "Generate"
    // Replaces the random-lines list with these lines.
    void showRandomLines(const std::vector<std::string>& lines);
    // The item of the random-lines count box (kept in the project state).
    int randomCountIndex() const;
    void setRandomCountIndex(int index);

signals:
    // The filter assistant button of a row: the main window opens the
    // assistant for the digit of `position` (1 .. 4).
    void assistantRequested(int position);

private:
    std::array<QLabel*, 4> positionLabels_{};      // Label1 .. Label4
    std::array<QWidget*, 4> positionRows_{};       // the rows
    std::array<DigitButton*, 40> digitButtons_{};  // Tags 1 .. 40
    std::array<QComboBox*, 4> pickBoxes_{};        // object names: "RzComboBox1" .. "RzComboBox4"
    std::array<QPushButton*, 4> inputButtons_{};   // "RzButton82", "RzButton42", "RzButton45", "RzButton48"
    std::array<QPushButton*, 4> clearButtons_{};   // "RzButton83", "RzButton43", "RzButton46", "RzButton49"
    std::array<QPushButton*, 4> allButtons_{};  // object names: "charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"
    // The rows' filter assistant buttons; the fourth row's stays hidden.
    // Object names: "gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17".
    std::array<QPushButton*, 4> assistantButtons_{};
    QPushButton* clearAllButton_ = nullptr;             // "Clear All"
    QPushButton* selectAllButton_ = nullptr;            // "Select All"
    QPushButton* pickMenuButton_ = nullptr;             // "Pick"
    QMenu* picksMenu_ = nullptr;                        // the picks from the drawings
    QPlainTextEdit* selectedNumbersMemo_ = nullptr;     // the selected-numbers memo
    QPushButton* numbersMenuButton_ = nullptr;          // "Menu"
    QMenu* numbersMenu_ = nullptr;                      // the numbers menu
    QComboBox* randomCountBox_ = nullptr;               // random-lines count
    QPushButton* generateRandomLinesButton_ = nullptr;  // "Generate"
    QListWidget* randomLinesList_ = nullptr;            // random lines

    void buildRow(size_t row);
    void buildTopBar();
    void buildPickMenu();
    void buildMemo();
    void buildRandomLines();
    int gameIndex() const;

    std::array<DigitButton*, 10> rowButtons(size_t row) const;
    bool shown(const QWidget* widget) const;
    IntList shownDigits(size_t row) const;
    void toggleDigit(size_t row, DigitButton* button);
    void pressDigit(size_t row, int digit);
    void applyPick(size_t row);
    void randomPick(size_t row);
    void clearRow(size_t row);
    void pressRowClear(size_t row);
    void pressAll(size_t row);
    void inputNumbers(size_t row);
    void markAndSet(const PositionNumbers& numbers);
    void showPositionNumbers(const PositionNumbers& numbers);

    ShellContext& shell_;
    Neighbours neighbours_;
    QWidget* randomLinesArea_ = nullptr;
    PositionLists selected_;
};
