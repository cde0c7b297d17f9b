#pragma once
// The main window: the shell that brings up the current lottery, its drawings
// and the project state, and hosts the picker, the filter grids and the tickets.
#include <QMainWindow>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTabWidget;
class DigitButton;

class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* owner = nullptr);
    ~TfrmMaim() override;

    // Link texts, loaded from the lottery's Current_Set.ini and never written back.
    std::string ProgramName, Websiteurl, Websitehelpurl, WatchVideoTutorialurl, Mailtourl, Facebook, Twritter,
        Blog, Websitemylotto, Websiteshare;
    int Run = 0;

    // Lifecycle.
    void FormShow();
    void FormClose();
    void DisplayHint(const QString& hint);
    void BtnExitClick();

    // Current lottery, drawings and drawn index.
    void LoadLotterySettings();
    void LoadDrawnIndexList();
    void ComboDrawndataChange();
    static std::string GetDayOfWeekName(const std::string& date, bool cutAtFirstBlank);

    // Project state of the current lottery.
    void LoadProjectSettings();
    void SaveProjectSettings();
    void ApplySelectedNumbers(const std::string& p1, const std::string& p2, const std::string& p3,
                              const std::string& p4);
    void ShowSelectedNumbersInfo();

    // Filter conditions.
    void BuildDefaultConditions(int n);
    void RzPageControl2Change();

    // Controls named as the commands and loaders refer to them.
    QLabel* RzFieldStatus = nullptr;
    QLabel* LabelLotteryName = nullptr;
    QComboBox* ballsRzComboBox = nullptr;
    QComboBox* sdtRzComboBox = nullptr;
    QComboBox* ComboDrawndata = nullptr;
    QComboBox* RzComboBox5 = nullptr;
    QComboBox* randomRzComboBox = nullptr;
    QListWidget* randomRzListBox = nullptr;
    QComboBox* ComboRight = nullptr;
    QTabWidget* GenRzPageControl = nullptr;
    QTabWidget* RzPageControl2 = nullptr;
    std::array<QLabel*, 4> PositionLabels{};            // Label1 .. Label4
    std::array<QWidget*, 4> PositionRows{};             // the rows of the position panel
    std::array<DigitButton*, 40> DigitButtons{};        // Tags 1 .. 40
    std::array<QCheckBox*, 37> SumCheckBoxes{};         // Tags 1 .. 37: sums 0 .. 36
    QWidget* RzBitBtn17 = nullptr;                      // the fourth row's assistant button
    QLabel* LabelPage = nullptr;
    QLabel* LabelTotal = nullptr;
    QWidget* TicketsGrid = nullptr;                     // the tickets grid (its hint names the page)

    // ---- Tickets: picker, rundown, paging and ticket list commands (tickets/mainwindow_tickets.cpp)
    void installTicketsUi(QWidget* pickerArea, QWidget* ticketsArea);
    // One-line picker and game box.
    void RzButtonOL_0Click();
    void RzButtonOL_1Click();
    void RzButtonOL_2Click();
    void RzButtonOL_3Click();
    void RzButtonOL_4Click();
    void RzButtonOL_5Click();
    void RzButtonOL_6Click();
    void RzButtonOL_7Click();
    void RzButtonOL_8Click();
    void RzButtonOL_9Click();
    void ShowPickedNumbersInfo();
    void RzButton83Click();
    void RzButton44Click();
    void RzBitBtn18Click();
    void ballsRzComboBoxChange();
    void BitBtnBuildClick();
    // Paging and the page chooser.
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();
    // Ticket list files, the tickets list menu and the transformations.
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void CopySelected1Click();
    void ClearTickets1Click();
    void PopupMenu3Popup();
    void ArraySmallBig1Click();
    void DeleteTagX1Click();
    void DeleteTag1Click();
    void wrgRzComboBoxChange();
    void RemoveDuplicates1Click();
    // Past drawings as tickets.
    void LoadDrawingsAsTickets(int n);
    void Last10Drawings1Click();
    void Last20Drawings1Click();
    void Last30Drawings1Click();
    void Last50Drawings1Click();
    void Last100Drawings1Click();
    void Last200Drawings1Click();
    void Last500Drawings1Click();
    void AllDrawings1Click();
    class OneLinePicker* Picker = nullptr;         // kind box, digits, memo, "Rundown"
    class OneLineWheelRow* WheelOneLine = nullptr; // "Clear" and "All" on the "Wheel" page
    class TicketsTopBar* TicketsTop = nullptr;     // "Menu"
    class TicketsReductionBox* Reduction = nullptr;  // "WRG (ver. 1.0) :" and its box
    class TicketsBottomBar* TicketsBottom = nullptr;  // paging and list buttons
    class TicketsListMenu* PopupMenu3 = nullptr;   // the tickets list menu
    class TicketsMainMenu* TicketsMenu = nullptr;  // "&Tickets(&T)"
    // ---- end tickets

    // ---- Filter grids and default conditions (editors/mainwindow_filters.cpp)
    void installFilterUi(QWidget* baseFiltersPage, QWidget* advancedFiltersPage);
    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void DBGridEhFBaseColumns1UpdateData(const std::string& newKey);
    void DBGridEhFBaseCellClick(int column);
    void DBGridEhFBaseDrawColumnCell(class FilterGrid* grid);
    void TabSheet4Enter();
    void TabSheet5Enter();
    void DBGridEhTicketsColEnter();
    void condDBEditEhEditButtons0Click();
    void PopupMenu2Popup();
    class FilterGrid* DBGridEhFBase = nullptr;
    class FilterGrid* DBGridEhAdv1 = nullptr;
    class DatasetFieldEdit* condDBEditEh = nullptr;  // the Condition cell's edit with its "..." button
    class QMenu* PopupMenu2 = nullptr;
    class QPushButton* MenuButtonTwo = nullptr;
    // ---- end filter grids

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QWidget* buildLotteryBox();
    QWidget* buildPositionPage();
    QWidget* buildSumPage();
    QWidget* buildFilterArea();
    QWidget* buildTicketsArea();
    void layOutForGame();
    void captionPositionLabels(const QString& word);
    void showCounters();
    void makeLotteryFolder();
    // LastDrawnNumbers from the drawing that the drawn-index list names.
    void takeCurrentDrawing(const std::vector<std::string>& lines);

    QWidget* ticketsArea_ = nullptr;
    bool shown_ = false;
    bool folderProblemReported_ = false;
};

inline TfrmMaim* frmMaim = nullptr;
