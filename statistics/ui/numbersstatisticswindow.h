#pragma once
// The tickets numbers statistics window "Tickets Numbers Statistics": counts
// how many tickets hold each combination of one, two or three consecutive
// digits into `nsStat` and shows that table. Its choices are kept in the
// lottery folder's Current_Set.ini.
#include <memory>

#include "core/lottery.h"
#include "platform/ui/widgets.h"

class DataGrid;
class Dataset;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTabWidget;
class DataModule;

class NumbersStatisticsWindow : public FormDialog {
    Q_OBJECT
public:
    NumbersStatisticsWindow(QWidget* owner, const Lottery& lottery, DataModule& dataModule);

    // Restores the combination size and "only" choice kept from the last time.
    void onShowing();
    // Counts the chosen digit combinations over the tickets file and shows the table.
    void onCountClicked();
    // Shows the table again with or without the combinations no ticket holds.
    void onOnlyAppearedClicked();
    // Saves the table as an HTML file.
    void onSaveToHtmlClicked();
    // Saves the table as a text file.
    void onSaveToTxtClicked();
    // Saves the table as an Excel file.
    void onSaveToExcelClicked();
    // Closes the window.
    void onCloseClicked();
    // "Help": does nothing.
    void onHelpClicked();

    // Digits per combination of the chosen radio button (0 when none is chosen).
    int chosenSize() const;

protected:
    // Keeps the combination size and "only" choice for the next time.
    void onClosing() override;

private:
    QLabel* pictureLabel_ = nullptr;
    QPushButton* countButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QTabWidget* combinationPages_ = nullptr;
    QRadioButton* oneDigitButton_ = nullptr;
    QRadioButton* twoDigitsButton_ = nullptr;
    QRadioButton* threeDigitsButton_ = nullptr;
    QCheckBox* onlyAppearedCheck_ = nullptr;
    DataGrid* combinationsGrid_ = nullptr;
    QMenu* editPopupMenu_ = nullptr;

    QWidget* buildTopPanel();
    QWidget* buildOptionsPanel(QWidget* parent);
    void buildGrid(QWidget* parent);
    // Chooses or clears one radio button; choosing clears the others.
    void setSizeChosen(QRadioButton* button, bool chosen);
    std::string settingsPath() const;

    Lottery lottery_;
    std::shared_ptr<Dataset> combinationRows_;  // the rows of nsStat: each combination and its count
};

// The main window's "Numbers Statistics" command: creates the window, shows
// it modally and destroys it when it closes.
void OpenNumbersStatistics(QWidget* owner, const Lottery& lottery, DataModule& dataModule);
