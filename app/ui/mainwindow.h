#pragma once
// The main window as a shell: its layout, menus, tool bar and status line, the
// current lottery with its drawings and drawn index, the project state, and
// the panels that each subsystem brings (tickets, position, "SUM", filters).
// Panels and other windows reach the current lottery, the parsed history and
// the data module through context(); the members named here are the ones
// other subsystems call by name.
#include <QMainWindow>
#include <string>

#include "core/projectsettings.h"
#include "platform/ui/widgets.h"

class FilterPanel;
class FilteringPanel;
class MainCommands;
class PositionPanel;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class ShellContext;
class SumPage;
class TicketsPanel;
struct Lottery;
struct LotterySettings;

class DataModule;

// Where the main commands put their items: the menus of the menu bar in its
// order (a menu shows once it holds a command), the File menu's "E&xit" that
// its commands go before, and the tool bar with the "Exit" that ends it.
struct CommandPlaces {
    QMenu* fileMenu = nullptr;
    QMenu* statisticsMenu = nullptr;
    QMenu* filtersMenu = nullptr;
    QMenu* ticketsMenu = nullptr;
    QMenu* systemMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* fileExit = nullptr;
    QToolBar* toolBar = nullptr;
    QAction* toolBarExit = nullptr;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The titles of the menus subsystems add their commands to, in menu bar order.
    static const QStringList kMenuTitles;  // "File", "Statistics", "&Filters(&F)", ...

    // The window shares the data module of the run with its panels and windows.
    explicit MainWindow(DataModule& dataModule, QWidget* owner = nullptr);
    ~MainWindow() override;

    ShellContext& context() const { return *context_; }
    const CommandPlaces& commandPlaces() const { return commandPlaces_; }
    // Puts the filtering command panel under the filter grids in place of the
    // logical-condition box and "Start Filtering  >>" shown there until then;
    // the project's logical condition then shows in its box.
    void installFilteringPanel(FilteringPanel* panel);

    // The link texts of the lottery's Current_Set.ini, as loaded with its
    // project state (never written back).
    const ProjectLinks& links() const { return links_; }

    // Lifecycle.
    // Loads the current lottery, its project state and its filters into the window.
    void onShowing();
    // Keeps the project state of the current lottery when the window closes.
    void onClosing();
    void displayHint(const QString& hint);
    // Closes the main window.
    void exitProgram();

    // Current lottery, drawings and drawn index.
    // The current lottery read again from Lottery_Set.ini (ShellContext::makeLotteryCurrent).
    void loadLotterySettings();
    // The drawings file read again, its last drawing chosen.
    void loadDrawnIndexList();
    // Takes the chosen drawing's numbers as the last drawn numbers.
    void onDrawingChosen();
    static std::string getDayOfWeekName(const std::string& date, bool cutAtFirstBlank);

    // Writes the project state on screen into the lottery folder's
    // Current_Set.ini (also when the shell context asks, projectStateSaving);
    // the shell context reads it back.
    void saveProjectSettings();

    // Forwarders to the panels, for the callers that name them.
    // The number-list texts of positions 1 to 4 put on the position panel.
    void applySelectedNumbers(const std::string& firstPosition, const std::string& secondPosition,
                              const std::string& thirdPosition, const std::string& fourthPosition);
    void showSelectedNumbersInfo();
    void buildDefaultConditions(int n);
    // Loads the filters of the filter page on show.
    void refreshFilterGrids();
    // The tickets view reload: page 1 of the tickets file with its counters.
    void reloadTicketsView();
    // The game box's item (0 "Pick 3 Games", 1 "Pick 4 Games").
    int gameIndex() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QWidget* buildLotteryBox();
    QWidget* buildFilteringBar();
    void layOutCentralWidget();
    // What the window follows of the shell context's changes.
    void showCurrentLottery();
    void followProjectState();
    void makeLotteryFolder(const LotterySettings& settings);
    void reportSettingsProblem(bool& reported, const std::string& text);
    void fillDrawnIndexList();
    void forgetDrawings();
    void chooseDrawing(int index);
    void takeCurrentDrawing();
    ProjectSettings projectStateOnScreen() const;
    ProjectSettings projectStateToSave() const;
    void showProjectState(const ProjectSettings& settings);

    ShellContext* context_ = nullptr;
    // Controls of the shell.
    QLabel* statusLabel_ = nullptr;
    QLabel* lotteryNameLabel_ = nullptr;
    QComboBox* drawnIndexBox_ = nullptr;
    QComboBox* lastDrawnBox_ = nullptr;
    QComboBox* ticketTypeBox_ = nullptr;
    QTabWidget* generationPages_ = nullptr;
    // The panels.
    TicketsPanel* tickets_ = nullptr;
    PositionPanel* positions_ = nullptr;
    SumPage* sum_ = nullptr;
    FilterPanel* filters_ = nullptr;
    // The commands that open the other windows and the links.
    MainCommands* commands_ = nullptr;
    class DrawingLabelsModel* drawingLabels_ = nullptr;
    QWidget* filteringBar_ = nullptr;
    FilteringPanel* filteringPanel_ = nullptr;  // in place of the bar once installed
    ShowHooks showHooks_{*this};
    bool folderProblemReported_ = false;
    bool drawingsProblemReported_ = false;
    // What of the current lottery was loaded: whether the drawn-index list
    // holds its drawings, the DraingsIndex its state file gave, and whether
    // its state file is still to be read. What was never loaded is saved back
    // as the file has it.
    bool drawingsShown_ = false;
    int loadedDrawingsIndex_ = -1;
    bool stateLoadPending_ = false;
    ProjectLinks links_;
    CommandPlaces commandPlaces_;
};
