#pragma once
// "Add Bouns Numbers": the bonus list, the count 1 to 10 and the mode (random
// or every combination). OK checks the request and sets okPressed(); the settings
// are written to the lottery folder's Current_Set.ini whenever it closes.
#include <string>

#include "core/numberlist.h"
#include "platform/ui/widgets.h"
#include "tickets/ticketssettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class BonusNumbersWindow : public FormDialog {
    Q_OBJECT
public:
    // `settingsFile`: the lottery folder's Current_Set.ini, written on close.
    BonusNumbersWindow(QWidget* owner, std::string settingsFile);

    // The controls from stored settings (a count index outside 0 to 9 leaves
    // the count box without a selection) and back.
    void showSettings(const BonusSettings& settings);
    BonusSettings settings() const;

    // The request as the controls hold it: L (the numbers edit trimmed and
    // parsed, ConvertError for a text that is no number list) and k (the count
    // box's text, strict conversion).
    IntList bonusList() const;
    int bonusCount() const;
    bool randomMode() const;

    // Accepts the bonus numbers and count when they can be used, then closes.
    void onOkClicked();  // "Ok(&O)"
    // Closes the window without bonus numbers.
    void onCloseClicked();  // "Close(&C)"
    // Keeps the window's choices in the lottery's settings.
    void onClosing() override;

    // Whether OK was pressed: set by OK; nothing clears it.
    bool okPressed() const { return okPressed_; }

private:
    QTabWidget* pages_ = nullptr;
    QWidget* bonusPage_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* numbersLabel_ = nullptr;
    QLabel* exampleLabel_ = nullptr;
    QLineEdit* numbersEdit_ = nullptr;
    QComboBox* countBox_ = nullptr;
    QCheckBox* randomCheckBox_ = nullptr;

    std::string settingsFile_;
    bool okPressed_ = false;
};
