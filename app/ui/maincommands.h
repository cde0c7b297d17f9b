#pragma once
// The main window's commands: its menu items, tool buttons, buttons and
// shortcuts that open the other windows (lottery selection, drawings editor
// and update, statistics, winnings check, print, export, prediction, filter
// report, About, videos) and the web, mail and program links. Each handler
// runs inside the error guard and calls the open function of its window. The
// commands reach the rest of the main window through ShellHooks.
#include <QObject>

#include "core/drawinghistory.h"
#include "app/ui/shellcommands.h"

class FilteringPanel;
class QAction;
class QPushButton;
class QWidget;
class TfilterrepForm;
class TfrmMaim;

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Makes the buttons of the lottery box and the print row, the filter
    // report window (kept for the whole run) and the filtering command panel.
    explicit MainCommands(TfrmMaim& window);

    // The rows of buttons the main window lays out.
    QWidget* drawingsButtons() const { return drawingsButtons_; }
    QWidget* printButtons() const { return printButtons_; }
    // Once the window is laid out and the panels have their menus: puts the
    // filtering panel in its place and binds every command to its menu items,
    // tool buttons, buttons and shortcuts.
    void install();

    // What the shell's windows ask of the main window.
    ShellHooks hooks();
    // The history of the current lottery's drawings file, read again when
    // the file changed; empty when the lottery has no drawings file.
    SharedHistory currentHistory();

    // Lottery and drawings.
    void MnuWelcomeClick();
    void EditDraingsClick();
    void DrawingsUpdate2Click();
    // Projects.
    void BtnSaveClick();
    void BtnOpenClick();
    // Windows of the tickets.
    void BitBtnPrintClick();
    void BtnOKClick();
    void RzBitBtn13Click();
    void RzBitBtn11Click();
    void BttPredictionClick();
    void AddBonusNumber1Click();
    void StatNumbersCont1Click();
    // Filter sets and the filter assistant's openers on the generation pages.
    void SaveFilters1Click();
    void LoadFilters1Click();
    void gensteRzBitBtnClick();
    void RzBitBtn15Click();
    void RzBitBtn16Click();
    void RzBitBtn17Click();
    void assistantRzBitBtn2Click();
    // Filtering and its report.
    void BitBtnFilteringClick();
    void ShowLastFilteringReport1Click();
    // Statistics: one window; `page` -1 keeps its page.
    void OpenStatisticsPage(int page);
    void BtnInsertImageClick();
    void ChartGraph1Click();
    // About, videos, links and programs.
    void BtnVideoClick();
    void About1Click();
    void BtnNewClick();
    void VisitHomepage1Click();
    void BtnInternetClick();
    void RzToolButton2Click();
    void Manual1Click();
    void DrawingsUpdate1Click();
    void RzToolButton1Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void onlineToolButtonClick();
    void playRzBitBtnClick();
    void Share1Click();
    void VisitUsOnFacebook1Click();
    void VisitUsOnTwitter1Click();
    void VisitUsBlog1Click();
    void CheckUpdate1Click();
    void Notepad1Click();
    void calculatorcounter1Click();

    TfilterrepForm* filterrepForm = nullptr;  // made at start, shown by "Filters Report"
    FilteringPanel* Filtering = nullptr;      // "Start Filtering  >>" with the logical condition
    QPushButton* BitBtnEditDrawings = nullptr;  // "Edit"
    QPushButton* playRzBitBtn = nullptr;        // "Play Online"
    QPushButton* BitBtnPrint = nullptr;         // "Print Tickets >>"
    QPushButton* BitBtnCheckWinning = nullptr;  // "Check Winning" (prints)

private:
    using Handler = void (MainCommands::*)();
    void makeButtons();
    void makeFiltering();
    void bindMenus();
    void bindToolBar();
    void bindButtons();
    void bind(QAction* action, Handler handler);
    void openPositionAssistant(int position);

    TfrmMaim& window_;
    QWidget* drawingsButtons_ = nullptr;
    QWidget* printButtons_ = nullptr;
};
