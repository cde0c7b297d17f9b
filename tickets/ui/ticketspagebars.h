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

    QPushButton* BitBtnPrior = nullptr;
    QPushButton* BitBtnNext = nullptr;
    QPushButton* BitBtnSaveTxt = nullptr;       // "Save Tickets to Txt File"
    QPushButton* BitBtnLoadTxt = nullptr;       // "Load Tickets From Txt File"
    QPushButton* RzBitBtn14 = nullptr;          // "Delete 'x' Tag Tickets"
    QPushButton* BitBtnClearTickets = nullptr;  // "Clear All Tickets"
    QPushButton* BitBtnPrintPaper = nullptr;    // "Print to paper"
    QPushButton* BitBtnCheckWin = nullptr;      // "Check Win"
    QPushButton* RzBitBtn13 = nullptr;          // "Formate Export"
    QPushButton* RzBitBtn11 = nullptr;          // "Numbers Statistics"
};

// "WRG (ver. 1.0) :" over the reduction box "100%" .. "5%".
class TicketsReductionBox : public QWidget {
    Q_OBJECT
public:
    explicit TicketsReductionBox(QWidget* parent = nullptr);

    QLabel* wrgLabel = nullptr;
    QComboBox* wrgRzComboBox = nullptr;
};
