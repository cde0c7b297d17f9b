#pragma once
// The menus of the ticket list: the tickets list menu (right click in the
// tickets grid and the "Menu" button) and the main window's "&Tickets(&T)".
#include <QMenu>
#include <vector>

struct TicketsMenuState;

// The tickets list menu, with every item in its order. Items whose commands
// live elsewhere (formatted export, bonus numbers, numbers hits, print, the
// filter report) are here to be bound by their owners.
class TicketsListMenu : public QMenu {
    Q_OBJECT
public:
    explicit TicketsListMenu(QWidget* parent = nullptr);

    // Enables the items that need a ticket on show, as the menu opens.
    void ApplyEnabled(const TicketsMenuState& state);

    QAction* SaveToTxtFile1 = nullptr;
    QAction* LoadFromTxtFile1 = nullptr;
    QAction* Goto1 = nullptr;
    QAction* SavetoTicketsFile1 = nullptr;
    QAction* LoadTicketsFile1 = nullptr;
    QMenu* LoadDrawings1 = nullptr;
    // "Last 10 Drawings" .. "All Drawings"; each action's data() is its count.
    std::vector<QAction*> PastDrawings;
    QAction* FormateExport1 = nullptr;
    QAction* ArraySmallBig1 = nullptr;
    QAction* RemoveDuplicates1 = nullptr;
    QAction* CopySelected1 = nullptr;
    QAction* AddBonusNumber1 = nullptr;
    QAction* StatNumbersCont1 = nullptr;
    QAction* DeleteTagX1 = nullptr;
    QAction* DeleteTag1 = nullptr;
    QAction* ClearTickets1 = nullptr;
    QAction* PrintTickets2 = nullptr;
    QAction* ShowLastFilteringReport2 = nullptr;
};

// The ticket list's part of the main menu "&Tickets(&T)"; the commands of
// other windows (print, winnings check, prediction, bonus numbers, numbers
// frequency) are added to it by their owners.
class TicketsMainMenu : public QMenu {
    Q_OBJECT
public:
    explicit TicketsMainMenu(QWidget* parent = nullptr);

    QAction* TicketsGenerate1 = nullptr;  // F9
    QAction* SavetoTicketsFile2 = nullptr;
    QAction* LoadTicketsFile2 = nullptr;
    QAction* SaveToTxtFile2 = nullptr;
    QAction* LoadFromTxtFile2 = nullptr;
    QAction* ArraySmallBig2 = nullptr;
    QAction* DeleteTagX2 = nullptr;
    QAction* DeleteTag2 = nullptr;
    QAction* ClearTickets2 = nullptr;
};
