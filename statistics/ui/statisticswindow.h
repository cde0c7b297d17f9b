#pragma once
// The statistics window: sixteen pages over a range of drawings (From / To)
// and the ticked positions; fifteen analyses, each shown in a grid from its
// result table (twelve of them with a column chart and its frequency table),
// and the hits-and-skips report. Modeless and single: see statisticcommands.h.
#include <array>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "core/numberlist.h"
#include "platform/ui/widgets.h"
#include "statistics/resultrowspool.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QTabWidget;
class QToolButton;
class ResultRowsModel;
class SplitterFit;
class StatisticChart;
class StatisticGrid;
class Dataset;
class DataModule;

class StatisticsWindow : public FormDialog {
    Q_OBJECT
public:
    StatisticsWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataMod);
    ~StatisticsWindow() override;

    // ---- the window and its page refresh
    // Offers the positions (the main ones ticked) and the drawings, picks the default range, refreshes.
    void onShowing();
    // Works out the page on show for the chosen range and ticked positions and shows it.
    void refreshStatistics();
    // Refreshes the page on show for the newly chosen range.
    void refreshForChosenRange();
    // Refreshes for the ticked positions, refusing to leave fewer than two ticked.
    void refreshForTickedPositions(int index);
    // Refreshes the page the user turned to.
    void onPageChanged();
    // Refreshes the page with the newly chosen interval.
    void onIntervalChosen();
    // Keeps the window on top of the others while ticked.
    void onStayOnTopClicked();
    // Makes a page the active page (which refreshes it when it was not active).
    void setActivePage(int page);
    // The page on show.
    int activePage() const;
    // Chooses the divisor of the "Divided" page in its box (3 to 10), without a refresh.
    void selectDivisor(int divisor);
    // What the page refreshes share: the table of the page refreshed last
    // (the "Hits && Skip" page keeps the one before) and the positions ticked then.
    const std::string& pageTable() const { return pageTable_; }
    // The rows last written to pageTable(), as the grid of that table's page
    // shows them (the other page grids show none).
    const ResultRowsModel& shownRows() const { return *pageRows_[static_cast<size_t>(tablePage_)]; }
    const IntList& refreshedPositions() const { return refreshedPositions_; }
    // The frequency table of the column charted last, as this window wrote it
    // to `tmp`: what every side grid shows.
    const Dataset& frequencyRows() const { return *frequencyRows_; }

    // ---- column chart and frequency table
    // Puts the focus on the first column of the page's grid that is not frozen, in its current row.
    void focusFirstFreeColumn(int page);
    // Charts the focused column of the page on show (hot-cold hits in a window of their own).
    void chartFocusedColumn();
    // Charts the focused hot, cold or other hits column in a window of its own.
    void onHitsGridDoubleClicked();

    // ---- grid tools
    // Enlarges the text of every grid.
    void zoomIn();
    // Shrinks the text of every grid.
    void zoomOut();
    // Shows every grid in the chosen font.
    void onGridFontChosen();
    // Gives every grid the chosen background colour.
    void onGridColourChosen();
    // Puts every grid's font, size and background back as they were.
    void restoreGridLooks();
    // Previews and prints the page on show.
    void previewAndPrint();
    // Saves the grid in use as an HTML file.
    void saveGridToHtml();
    // Saves the grid in use as a text file.
    void saveGridToTxt();
    // Saves the grid in use as an Excel file.
    void saveGridToExcel();
    // Opens the user manual when it is in the program folder.
    void openUserManual();
    // Closes the window.
    void onExitClicked();
    // Prints the page on show (its grid, or the report on the hits page) into the printer.
    int printActivePage(QPrinter& printer);
    bool staysOnTop() const;

private:
    QTabWidget* statisticsPages_;
    QComboBox* fromComboBox_;
    QComboBox* toComboBox_;
    QLabel* totalLabel_;
    QListWidget* positionsList_;
    QToolButton* switchMenuButton_;
    QMenu* switchMenu_;
    QComboBox* intervalBox_;
    QComboBox* divisorBox_;
    QPlainTextEdit* hitsMemo_;
    QPushButton* chartButton_;  // "Chart"
    QFontComboBox* gridFontBox_;
    QCheckBox* stayOnTopCheck_;
    QPushButton* printButton_;
    QPushButton* zoomInButton_;
    QPushButton* zoomOutButton_;
    QToolButton* saveButton_;
    QPushButton* undoButton_;
    QPushButton* helpButton_;
    QPushButton* exitButton_;
    QComboBox* gridColourBox_;
    QMenu* editPopupMenu_;

    // Charts the grid's focused column and lists how often each of its values occurs.
    void chartGridColumn(StatisticGrid* grid, StatisticChart* chart, const QString& title);
    void buildPages();
    QWidget* buildPage(int page);
    QWidget* buildToolColumn();
    QWidget* buildRangeBar();
    QWidget* buildToolBar();
    void setStayOnTop(bool onTop);
    void showPageRows(std::shared_ptr<const class ResultRows> rows);
    void writePageTable(class ResultRows rows);
    void startTableWrite(std::shared_ptr<const class ResultRows> rows, std::shared_ptr<class WritesOfARefresh> writes);
    void finishTableWrite();
    void onClosing() override;
    void applyPageSettings(int page);
    void setUpDistributingGrid(StatisticGrid* grid);
    void chartThirdColumn(int page);
    void reportHitsSkip();
    IntList tickedPositions() const;
    void forEveryGrid(void (*change)(StatisticGrid&));
    // The grid the saves take: the first that has the keyboard focus, else the last.
    StatisticGrid* gridToSave() const;
    // The page grids, charts and side grids by page (null where a page has none).
    StatisticGrid* pageGrid(int page) const { return pageGrids_[static_cast<size_t>(page)]; }
    StatisticChart* pageChart(int page) const { return charts_[static_cast<size_t>(page)]; }
    StatisticGrid* sideGrid(int page) const { return sideGrids_[static_cast<size_t>(page)]; }

    Lottery lottery_;
    SharedHistory history_;
    DataModule& dataMod_;
    std::shared_ptr<Dataset> frequencyRows_;       // what the side grids show
    std::array<ResultRowsModel*, 16> pageRows_{};  // what each page grid shows
    ResultRowsPool refilledRows_;                  // the rows every analysis refills
    int tablePage_ = 0;                            // the page of pageTable_
    std::vector<StatisticGrid*> grids_;
    std::array<StatisticGrid*, 16> pageGrids_{};
    std::array<StatisticChart*, 16> charts_{};
    std::array<StatisticGrid*, 16> sideGrids_{};
    std::array<SplitterFit*, 16> tableFits_{};  // the page grid and side grid of each charted page
    std::string pageTable_;
    IntList refreshedPositions_;
    // The rows of the last refresh written to pageTable_ on the database's own
    // thread, and the page whose grid shows them.
    std::shared_future<void> tableWrite_;
    int tableWritePage_ = 0;
};

// The one statistics window while it is open, or nullptr: the windows are
// asked, no pointer to it is kept.
StatisticsWindow* OpenedStatisticsWindow();
