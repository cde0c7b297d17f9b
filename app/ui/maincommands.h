#pragma once
// The main window's commands: its menu items, tool buttons, buttons and
// shortcuts that open the other windows (lottery selection, drawings editor
// and update, statistics, winnings check, print, export, prediction, filter
// report, About, videos) and the web, mail and program links. Each handler
// runs inside the error guard and calls the open function of its window; the
// windows reach the shell through its context (core/ui/shellcontext.h).
#include <QObject>

class FilterPanel;
class FilteringPanel;
struct FilterPanelCommandItems;
struct TicketsPanelCommandItems;
class PositionPanel;
class QAction;
class QPushButton;
class QWidget;
class SumPage;
class FilterReportWindow;
class MainWindow;
class TicketsPanel;

// The panels of the main window whose menu items and buttons run these commands.
struct MainPanels {
    TicketsPanel& tickets;
    PositionPanel& positions;
    SumPage& sum;
    FilterPanel& filters;
};

// The start's check that the panels handed over every item the main commands
// bind: throws std::logic_error naming each one missing.
void RequireCommandItems(const FilterPanelCommandItems& filters, const TicketsPanelCommandItems& tickets);

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Makes the buttons of the lottery box and the print row, the filter
    // report window (kept for the whole run) and the filtering command panel.
    MainCommands(MainWindow& window, const MainPanels& panels);

    // The rows of buttons the main window lays out.
    QWidget* drawingsButtons() const { return drawingsButtons_; }
    QWidget* printButtons() const { return printButtons_; }
    // Once the window is laid out and the panels have their menus: puts the
    // filtering panel in its place and binds every command to its menu items,
    // tool buttons, buttons and shortcuts. Throws std::logic_error, before
    // anything is bound, when a panel did not hand over an item (RequireCommandItems).
    void install();

    // Lottery and drawings.
    // Opens the lottery selection window.
    void selectLottery();
    // Opens the drawings editor of the current lottery.
    void onEditDrawingsClicked();
    // Opens the drawings update window of the current lottery.
    void updateDrawings();
    // Projects.
    // Saves the current project to a file the user picks.
    void saveProject();
    // Loads a project file the user picks.
    void loadProject();
    // Windows of the tickets.
    // Opens the print tickets window.
    void onPrintTicketsClicked();
    // Opens the winnings check against the drawings history.
    void checkWinnings();
    // Opens the formatted export of the tickets.
    void onFormattedExportClicked();
    // Opens the numbers statistics window.
    void onNumbersStatisticsClicked();
    // Opens the prediction window; its chosen numbers go to the position rows.
    void openPrediction();
    // Opens the bonus numbers window and shows the tickets it writes.
    void addBonusNumbers();
    // Shows how often each digit occurs in the tickets file.
    void showNumbersFrequency();
    // Filter sets and the filter assistant's openers on the generation pages.
    // Saves all filters to a filter set file.
    void saveFilterSet();
    // Loads all filters from a filter set file.
    void loadFilterSet();
    // Opens the filter assistant for the first position's digit.
    void onFirstPositionAssistantClicked();
    // Opens the filter assistant for the second position's digit.
    void onSecondPositionAssistantClicked();
    // Opens the filter assistant for the third position's digit.
    void onThirdPositionAssistantClicked();
    // Opens the filter assistant for the fourth position's digit.
    void onFourthPositionAssistantClicked();
    // Opens the filter assistant for the number sum at the drawn positions.
    void onSumAssistantClicked();
    // Filtering and its report.
    // Starts filtering the tickets with the current filters.
    void onStartFilteringClicked();
    // Shows the report of the last filtering.
    void showLastFilteringReport();
    // Statistics: one window; `page` -1 keeps its page.
    void openStatisticsPage(int page);
    // Opens the statistics window on the page it last showed.
    void openStatistics();
    // Opens the statistics window and charts its current page.
    void openStatisticsChart();
    // About, videos, links and programs.
    // Opens the list of video tutorials.
    void openVideoList();
    // Shows the About window.
    void showAbout();
    // Opens the maker's home page in the browser.
    void openHomePage();
    // Opens the maker's other lottery site in the browser.
    void openOtherSite();
    // Opens the Quorlin product page in the browser.
    void onProductPageClicked();
    // Opens the video tutorial channel in the browser.
    void openVideoChannel();
    // Opens the video channel's subscription page in the browser.
    void onSubscribeChannelClicked();
    // Opens a new mail to the maker's support address.
    void mailSupport();
    // Opens a new bug report mail to the address the program's links name.
    void mailBugReport();
    // Opens the online help page in the browser.
    void openOnlineHelp();
    // Opens the online play page in the browser.
    void onPlayOnlineClicked();
    // Opens the share page in the browser.
    void openSharePage();
    // Opens the maker's Facebook page in the browser.
    void openFacebookPage();
    // Opens the maker's Twitter page in the browser.
    void openTwitterPage();
    // Opens the maker's blog in the browser.
    void openBlog();
    // Runs the updater when the program folder holds it.
    void checkForUpdate();
    // Opens the desktop's text editor.
    void openTextEditor();
    // Opens the desktop's calculator.
    void openCalculator();

private:
    using Handler = void (MainCommands::*)();
    void makeButtons();
    void makeFiltering();
    void bindMenus();
    void bindToolBar();
    void bindButtons();
    void bind(QAction* action, Handler handler);
    void openPositionAssistant(int position);

    MainWindow& window_;
    MainPanels panels_;
    FilterReportWindow* filterReport_ = nullptr;  // made at start, shown by "Filters Report"
    FilteringPanel* filtering_ = nullptr;         // "Start Filtering  >>" with the logical condition
    QPushButton* editDrawingsButton_ = nullptr;   // "Edit"
    QPushButton* playOnlineButton_ = nullptr;     // "Play Online"
    QPushButton* printTicketsButton_ = nullptr;   // "Print Tickets >>"
    QPushButton* checkWinningButton_ = nullptr;   // "Check Winning" (prints)
    QWidget* drawingsButtons_ = nullptr;
    QWidget* printButtons_ = nullptr;
};
