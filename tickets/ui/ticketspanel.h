#pragma once
// The tickets side of the main window: the one-line picker with the game box
// and the reduction box, "Clear" and "All" of the "Wheel" page, the tickets
// grid with its counters, paging and list buttons, the tickets list menu and
// the items of the main menu "&Tickets(&T)". The handlers ask the user, call
// the tickets core and show what it returns.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/numberlist.h"
#include "tickets/ticketsview.h"
#include "tickets/ui/ticketsmenus.h"

class Dataset;
class DataGrid;
class OneLinePicker;
class OneLineWheelRow;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QWidget;
class ShellContext;
class TicketsBottomBar;
class TicketsReductionBox;
class TicketsTopBar;

// The items of the tickets menus that run the commands of other windows,
// which the main commands connect.
struct TicketsPanelCommandItems {
    QAction* formattedExport = nullptr;  // "Formate Export..."
    QAction* addBonusNumber = nullptr;   // "Add Bonus Number"
    QAction* numbersHits = nullptr;      // "Numbers Hits"
    QAction* printTickets = nullptr;     // "Print Tickets"
    QAction* filtersReport = nullptr;    // "Filters Report"
};

class TicketsPanel : public QObject {
    Q_OBJECT
public:
    // `owner` is the window the panel's widgets, menus and messages belong to.
    TicketsPanel(ShellContext& shell, QWidget* owner);

    // The widgets the main window lays out.
    QWidget* pickerArea() const { return pickerArea_; }
    QWidget* ticketsArea() const { return ticketsArea_; }
    QWidget* wheelRow() const;
    // Adds the panel's items to the main menu "&Tickets(&T)".
    void fillTicketsMenu(QMenu* menu);
    // The items that run the commands of other windows.
    const TicketsPanelCommandItems& commandItems() const { return commandItems_; }

    // The tickets view reload: page 1 of the tickets file, the counters and
    // the hint (only when the page loaded, unless asked). Every reload of the
    // view on the main window is this panel's.
    void reloadTicketsView(bool hintWhenNotLoaded = true);
    // Where the tickets view stands: the page on show and the counters.
    const TicketsPaging& paging() const { return paging_; }
    // The tickets view of a lottery that becomes current: the counters from
    // the tickets file, the page `page` within 1 .. max(pages, 1), loaded
    // into the grid, with the labels and the hint. A tickets file that cannot
    // be read counts 0 and its reader's message is shown.
    void showTicketsFileAt(int page);
    // The labels of the page and ticket counts and the grid's "Current Page: " hint.
    void showPageCounters(bool withHint = true);
    // The digit sums whose tickets the generation builds in place of the
    // rundown, asked for each time it runs: none (the rundown stays) unless
    // the "SUM" page is shown.
    void setSumGeneration(std::function<std::optional<IntList>()> sumsToGenerate);
    // The end of a tickets view reload: the paging state, the counters, the
    // count the pages are read through, and the hint (only when the page
    // loaded, unless asked). A test hands in counters of its own here.
    void takeTicketsView(const TicketsView& view, bool hintWhenNotLoaded = true);
    // Enables the ticket reduction box and its label.
    void enableReduction();

    // The game box's item (0 "Pick 3 Games", 1 "Pick 4 Games").
    int gameIndex() const;
    // The digits picked on the one-line picker, in picking order.
    const std::vector<std::string>& pickedDigits() const;

    // Captions the one-line picker's "Rundown" button.
    void captionGenerateButton(const QString& caption);

    // One-line picker and game box.
    // Clears the picked one-line digits.
    void clearPicker();
    // Offers the ticket kinds of the chosen game.
    void onGameChanged();
    // Generates the tickets of the picked digits (and the chosen sums) into the tickets file.
    void onGenerateClicked();
    // Paging and the page chooser.
    // Shows the previous page of tickets.
    void onPriorPageClicked();
    // Shows the next page of tickets.
    void onNextPageClicked();
    // Shows the page of tickets the user chooses.
    void goToChosenPage();
    // Ticket list files, the tickets list menu and the transformations.
    // Saves a copy of the tickets file under a name the user picks.
    void saveTicketsFileCopy();
    // Loads a tickets file the user picks in place of the tickets.
    void loadTicketsFile();
    // Saves the tickets to a text file the user picks.
    void saveTicketsToText();
    // Loads the tickets from a text file the user picks.
    void loadTicketsFromText();
    // Copies the selected tickets to the clipboard.
    void copySelectedTickets();
    // Deletes all tickets after asking.
    void clearAllTickets();
    // Enables the tickets list menu's items that fit the tickets on show.
    void enableListMenuItems();
    // Sorts the digits of every ticket from low to high.
    void sortTicketDigits();
    // Deletes the tickets tagged 'x' (filtered out).
    void deleteFilteredOutTickets();
    // Deletes the tickets without a tag.
    void deleteUntaggedTickets();
    // Keeps the chosen share of the tickets and says how many are left.
    void onReductionChanged();
    // Removes duplicate tickets and says how many went.
    void removeDuplicateTickets();
    // Loads the last n drawings (kAllDrawings: all of them) as tickets: the
    // items of "Load Drawings...".
    void loadDrawingsAsTickets(int n);

signals:
    // A column of the tickets grid became current.
    void ticketsColumnEntered();
    // The buttons below the tickets grid that open other windows.
    void printRequested();              // "Print to paper"
    void checkWinningsRequested();      // "Check Win"
    void formattedExportRequested();    // "Formate Export"
    void numbersStatisticsRequested();  // "Numbers Statistics"

private:
    QComboBox* gameBox_ = nullptr;              // the game box
    OneLinePicker* picker_ = nullptr;           // kind box, digits, memo, "Rundown"
    OneLineWheelRow* wheelOneLine_ = nullptr;   // "Clear" and "All" on the "Wheel" page
    TicketsReductionBox* reduction_ = nullptr;  // "WRG (ver. 1.0) :" and its box
    QLabel* pagesLabel_ = nullptr;
    QLabel* ticketsLabel_ = nullptr;
    DataGrid* ticketsGrid_ = nullptr;            // its hint names the page on show
    TicketsTopBar* ticketsTop_ = nullptr;        // "Menu"
    TicketsBottomBar* ticketsBottom_ = nullptr;  // paging and list buttons
    QMenu* listMenu_ = nullptr;                  // the tickets list menu

    Dataset& ticketsQuery() const;
    // "All" of the "Wheel" page: picks every one-line digit.
    void pickAllDigits();
    void buildPickerArea();
    void buildTicketsArea();
    void buildListMenu();
    void showPageHint();
    // The page the project state saved (the shell context's), as showTicketsFileAt.
    void showSavedPage();

    ShellContext& shell_;
    QWidget* owner_;
    QWidget* pickerArea_ = nullptr;
    QWidget* ticketsArea_ = nullptr;
    TicketsPanelCommandItems commandItems_;
    // The items of the tickets list menu that need a ticket on show, each with what enables it.
    std::vector<TicketsMenuEnable> listMenuEnables_;
    std::function<std::optional<IntList>()> sumsToGenerate_;
    TicketsPaging paging_;
    // The count of the tickets file that the pages on show are read through.
    std::shared_ptr<TicketsPageIndex> pageIndex_ = std::make_shared<TicketsPageIndex>();
    // The tickets file counted while the windows are built, for the start's first view.
    TicketsCountAhead countAhead_;
};
