#pragma once
// The controls around the tickets grid: above it the "Menu" button; below it
// the paging buttons, the buttons that save, load, delete the tagged tickets
// and clear the list, and the buttons of the print, winnings check, formatted
// export and numbers statistics windows; and the ticket reduction box.
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

class QMenu;

class TicketsTopBar : public QWidget {
    Q_OBJECT
public:
    explicit TicketsTopBar(QWidget* parent = nullptr);

    // The menu "Menu" drops down.
    void setListMenu(QMenu* menu);

private:
    QPushButton* menuButton_ = nullptr;  // "Menu"
};

// Each button's click is told by its signal.
class TicketsBottomBar : public QWidget {
    Q_OBJECT
public:
    explicit TicketsBottomBar(QWidget* parent = nullptr);

signals:
    void priorPageClicked();
    void nextPageClicked();
    void saveTextClicked();
    void loadTextClicked();
    void deleteXTagClicked();
    void clearTicketsClicked();
    void printClicked();
    void checkWinningsClicked();
    void formatExportClicked();
    void numbersStatisticsClicked();

private:
    QPushButton* priorPageButton_ = nullptr;
    QPushButton* nextPageButton_ = nullptr;
    QPushButton* saveTextButton_ = nullptr;           // "Save Tickets to Txt File"
    QPushButton* loadTextButton_ = nullptr;           // "Load Tickets From Txt File"
    QPushButton* deleteXTagButton_ = nullptr;         // "Delete 'x' Tag Tickets"
    QPushButton* clearTicketsButton_ = nullptr;       // "Clear All Tickets"
    QPushButton* printButton_ = nullptr;              // "Print to paper"
    QPushButton* checkWinningsButton_ = nullptr;      // "Check Win"
    QPushButton* formatExportButton_ = nullptr;       // "Formate Export"
    QPushButton* numbersStatisticsButton_ = nullptr;  // "Numbers Statistics"
};

// "WRG (ver. 1.0) :" over the reduction box "100%" .. "5%".
class TicketsReductionBox : public QWidget {
    Q_OBJECT
public:
    explicit TicketsReductionBox(QWidget* parent = nullptr);

    // Enables or disables the box and its label.
    void setReductionEnabled(bool enabled);
    // Chooses the first item, "100%".
    void chooseWholeList();
    // The item chosen in the box.
    std::string chosenShare() const;

signals:
    // The user chose an item of the box.
    void shareChosen();

private:
    QLabel* wrgLabel_ = nullptr;
    QComboBox* reductionBox_ = nullptr;
};
