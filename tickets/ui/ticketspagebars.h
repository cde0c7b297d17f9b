#pragma once
// The controls around the tickets grid: above it the "Menu" button; below it
// the paging buttons, the buttons that save, load, delete the tagged tickets
// and clear the list, and the buttons of the print, winnings check, formatted
// export and numbers statistics windows; and the ticket reduction box.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class TicketsTopBar : public QWidget {
    Q_OBJECT
public:
    explicit TicketsTopBar(QWidget* parent = nullptr);

    QPushButton* MenuButtonThree = nullptr;  // "Menu"
};

class TicketsBottomBar : public QWidget {
    Q_OBJECT
public:
    explicit TicketsBottomBar(QWidget* parent = nullptr);

    QPushButton* priorPageButton = nullptr;
    QPushButton* nextPageButton = nullptr;
    QPushButton* saveTextButton = nullptr;           // "Save Tickets to Txt File"
    QPushButton* loadTextButton = nullptr;           // "Load Tickets From Txt File"
    QPushButton* deleteXTagButton = nullptr;         // "Delete 'x' Tag Tickets"
    QPushButton* clearTicketsButton = nullptr;       // "Clear All Tickets"
    QPushButton* printButton = nullptr;              // "Print to paper"
    QPushButton* checkWinningsButton = nullptr;      // "Check Win"
    QPushButton* formatExportButton = nullptr;       // "Formate Export"
    QPushButton* numbersStatisticsButton = nullptr;  // "Numbers Statistics"
};

// "WRG (ver. 1.0) :" over the reduction box "100%" .. "5%".
class TicketsReductionBox : public QWidget {
    Q_OBJECT
public:
    explicit TicketsReductionBox(QWidget* parent = nullptr);

    QLabel* wrgLabel = nullptr;
    QComboBox* reductionBox = nullptr;
};
