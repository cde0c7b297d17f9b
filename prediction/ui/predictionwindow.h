#pragma once
// The prediction window "Prediction": the drawings trend of a chosen range with
// the user's marks for the next drawing, the frequency prediction of the next
// drawing, and the verification of that prediction over past drawings with
// its frequency statistics and chart.
#include <QColor>
#include <QFont>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "core/numberlist.h"
#include "platform/ui/widgets.h"

class DataGrid;
class Dataset;
class PagedLineChart;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class SplitterFit;
class DataModule;
struct PredictionSettings;
struct PredictionSetup;

// Hands the texts of positions 1 to 4 to the main window's position panel.
using ApplySelectedNumbersFn =
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;

// Fonts and colours of the trend grid, as the display dialog sets them.
struct TrendGridLook {
    QFont titleFont;
    QColor titleColor;
    QFont cellFont;
    QColor cellColor;
    QColor background;
};

class PredictionWindow : public FormDialog {
    Q_OBJECT
public:
    PredictionWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataMod,
                     ApplySelectedNumbersFn applySelectedNumbers);
    ~PredictionWindow() override;

    // Opening and closing.
    // Lists the drawings, restores the kept choices and shows the drawings trend.
    void onShowing();
    // Keeps the window's choices for the next time.
    void onClosing() override;
    // Opens on the trend page with the last twenty drawings chosen.
    void initPredictionRange();
    // Range, positions, mode and pages.
    // Counts the drawings of the chosen range and shows their trend.
    void showChosenRange();
    // Shows the controls and tables of the page the user turned to.
    void onPageChanged();
    // Shows the trend by digit.
    void showTrendByDigit();
    // Shows the trend by the sign chosen in the sign box.
    void showTrendBySign();
    // Shows the trend by the newly chosen sign.
    void showTrendOfChosenSign();
    // Shows the trend of the ticked positions.
    void showTrendOfTickedPositions();
    // Drawings trend and the next-drawing marks.
    // Fills the trend table for the chosen range, positions and sign, with the next-drawing marks.
    void fillDrawingsTrend();
    // Marks or unmarks the clicked number on the next-drawing row and keeps the marks.
    void toggleNextDrawingMark(int column);
    // Clears every mark on the next-drawing row and in the kept marks.
    void onClearNextDrawingNumbersClicked();
    // Prediction run, verification and its statistics.
    // Runs the prediction or its verification, as the page on show asks.
    void onRunClicked();
    // Taking numbers out.
    // Shows the numbers marked on the next-drawing row.
    void onPickClicked();
    // Shows the numbers marked on the next-drawing row.
    void onPickNextDrawingNumbersClicked();
    // Hands the predicted numbers to the main window's picking panel and offers to go there.
    void onAddToPanelClicked();
    // Display and export.
    // Opens the trend grid's display settings.
    void onDisplayClicked();
    // Opens the export of the trend table.
    void onExportClicked();
    // Saves the grid in use as an HTML file.
    void onSaveToHtmlClicked();
    // Saves the grid in use as a text file.
    void onSaveToTxtClicked();
    // Saves the grid in use as an Excel file.
    void onSaveToExcelClicked();

    TrendGridLook trendGridLook() const { return look_; }
    // Applies the fonts and colours to the trend grid and repaints it.
    void setTrendGridLook(const TrendGridLook& look);

    const Lottery& lottery() const { return lottery_; }
    // The window's rows: the trend (DrawingsDistributing), the verification
    // (Validation) and the stored prediction (the table perdiction).
    const Dataset& trendRows() const { return *trendRows_; }
    const Dataset& verificationRows() const { return *verificationRows_; }
    const Dataset& predictionRows() const { return *predictionRows_; }

    // Whether the window makes the short waits that let the progress bar be
    // seen move; tests switch them off.
    static void setProgressPauses(bool pauses) { progressPauses_ = pauses; }

    // The checked positions of the trend, in list order.
    const IntList& trendPositions() const { return trendPositions_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Top band.
    QLabel* fromLabel_ = nullptr;
    QComboBox* fromComboBox_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QComboBox* toComboBox_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLabel* formulaLabel_ = nullptr;
    QComboBox* formulaComboBox_ = nullptr;
    QLabel* predictionCountLabel_ = nullptr;
    QComboBox* predictionCountBox_ = nullptr;
    QPushButton* runButton_ = nullptr;
    // Pages.
    QTabWidget* predictionPages_ = nullptr;
    QWidget* trendPage_ = nullptr;
    QWidget* predictorPage_ = nullptr;
    QWidget* verificationPage_ = nullptr;
    DataGrid* trendGrid_ = nullptr;
    QToolButton* displayButton_ = nullptr;
    QToolButton* exportButton_ = nullptr;
    QToolButton* pickButton_ = nullptr;
    QRadioButton* digitRadioButton_ = nullptr;
    QRadioButton* signRadioButton_ = nullptr;
    QComboBox* signComboBox_ = nullptr;
    QPlainTextEdit* predictionMemo_ = nullptr;
    PagedLineChart* correctCountChart_ = nullptr;
    DataGrid* verificationGrid_ = nullptr;
    DataGrid* frequencyGrid_ = nullptr;
    // Bottom band.
    QLabel* positionsLabel_ = nullptr;
    QListWidget* positionsList_ = nullptr;
    QPushButton* addToPanelButton_ = nullptr;
    QMenu* editPopupMenu_ = nullptr;

    // Charts and lists how often each value of the grid's column occurs.
    void fillFrequencyStatistics(DataGrid* grid, PagedLineChart* chart, const QString& title, int column);
    void buildTopBand();
    void buildPages();
    void buildBottomBand();
    void buildPopupMenu();
    void connectHandlers();
    void buildPositionsList();
    void applySettings(const PredictionSettings& settings);
    PredictionSettings currentSettings() const;

    const DrawingHistory& history();
    int trendCellCount() const;
    std::vector<std::string> memoLines() const;
    std::vector<std::string> nextDrawingCells();
    std::string marksPathIfSafe() const;
    void reopenTrend();
    // A click on a trend cell (or Space on the current one): that row becomes current.
    void clickTrendCell(const QModelIndex& cell);
    PredictionSetup predictionSetup() const;
    void predictNow();
    void verify();
    // Once the verification grids are filled: they show whole where the screen has room.
    void fitVerificationGrids();
    void pause(int milliseconds) const;
    void saveFocusedGrid(int kind);
    void showPickedNumbers();

    Lottery lottery_;
    SharedHistory history_;
    DataModule& dataMod_;
    std::shared_ptr<Dataset> trendRows_;         // what the trend grid shows
    std::shared_ptr<Dataset> verificationRows_;  // what the verification grid shows
    std::shared_ptr<Dataset> predictionRows_;    // opened as the prediction pages show
    std::shared_ptr<Dataset> frequencyRows_;     // the verification's frequency statistics (frequencyGrid_)
    ApplySelectedNumbersFn applySelectedNumbers_;
    TrendGridLook look_;
    SplitterFit* gridsFit_ = nullptr;  // shares the verification grids' room by their columns' needs
    static inline bool progressPauses_ = true;
    IntList trendPositions_;
};
