#pragma once
// The position panel: the "Position" page of the generation pages. One row
// per position with its label, digit buttons (Tags 10 x (position - 1) + digit
// + 1), pick box, "Input", "Clear" and "All"; "Clear All"; and the random-lines
// count box and list. The chosen digits live in SelectedNumbers1 to
// SelectedNumbers4 (app/globals.h).
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class DigitButton;
class QComboBox;
class QLabel;
class QListWidget;

class PositionPanel : public QWidget {
    Q_OBJECT
public:
    explicit PositionPanel(QWidget* parent = nullptr);

    // The layout of a game box item (0 "Pick 3 Games", 1 "Pick 4 Games"): the
    // fourth row is shown for Pick 4 only; its assistant button is hidden for
    // Pick 3. Any other item changes nothing.
    void layOutForGame(int gameIndex);
    // Captions the labels of the game's rows "<word> 1:" and on.
    void captionPositionLabels(const QString& word, int gameIndex);

    // Puts four number-list texts (positions 1 to 4) on the panel: a text that
    // does not parse empties its position and the ones after it; digits 0 to 9
    // mark their buttons, hidden ones too; every number goes into the position's
    // list as text.
    void ApplySelectedNumbers(const std::string& p1, const std::string& p2, const std::string& p3,
                              const std::string& p4);
    // Rewrites the selected-numbers summary.
    void ShowSelectedNumbersInfo();

    // Replaces the random-lines list with these lines.
    void showRandomLines(const std::vector<std::string>& lines);

    std::array<QLabel*, 4> PositionLabels{};      // Label1 .. Label4
    std::array<QWidget*, 4> PositionRows{};       // the rows
    std::array<DigitButton*, 40> DigitButtons{};  // Tags 1 .. 40
    QWidget* RzBitBtn17 = nullptr;                // the fourth row's assistant button
    QComboBox* randomRzComboBox = nullptr;        // random-lines count
    QListWidget* randomRzListBox = nullptr;       // random lines

signals:
    // The random-lines count box changed by the user.
    void randomCountChosen();
};
