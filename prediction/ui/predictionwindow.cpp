/*
 * Builds and runs the prediction window: a trend tab, a predictor tab and a verification tab, over
 * four datasets on the data module's main connection. Loading waits for the first show, when
 * onShowing fills the From and To boxes from the drawing history, applies the saved settings and
 * refills the trend table; onClosing writes the settings back. Changing tabs shows or hides the
 * controls each tab uses and reopens the prediction and verification datasets, and opening the
 * verification tab also runs a verification. Clicks in the trend's "Next Drawing" row toggle
 * marks, which are saved to the marks file after each toggle.
 */
#include "predictionwindow.h"

#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "conditions/frequencytable.h"
#include "conditions/statistic.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "core/ui/savegrid.h"
#include "platform/convert.h"
#include "platform/textfile.h"
#include "platform/ui/columnfit.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"
#include "platform/ui/windowfit.h"
#include "prediction/predictionfiles.h"
#include "prediction/predictionfrequency.h"
#include "prediction/predictionpicks.h"
#include "prediction/predictionranking.h"
#include "prediction/predictionrun.h"
#include "prediction/predictionsettings.h"
#include "prediction/predictiontrend.h"
#include "prediction/ui/drawingsdisplaywindow.h"
#include "prediction/ui/pickednumberswindow.h"
#include "prediction/ui/predictionchart.h"
#include "prediction/ui/predictionexportwindow.h"
#include "prediction/ui/predictiongrids.h"

namespace {

// These indices must match the order buildPages adds the tabs in, since onPageChanged compares
// them with the current index.
constexpr int kTrendPage = 0;
constexpr int kPredictorPage = 1;
constexpr int kVerificationPage = 2;
constexpr int kChartPointTColor = 16711680;  // blue
const char* const kPredictNow = "Predict Now";
const char* const kVerification = "Verification";

QString Q(const std::string& text) { return QString::fromStdString(text); }
// A string_view need not end in a null, so the bytes are read by explicit length as UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void PaintBoxBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, TColorToQColor(kPredictionBoxTColor));
    widget->setPalette(palette);
}

// A non-editable drop-down that shows up to 20 items at once, with the window's box background.
QComboBox* ListBox(QWidget* parent, const char* name, const QStringList& items = {}) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setMaxVisibleItems(20);
    box->addItems(items);
    PaintBoxBackground(box);
    return box;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy = nullptr) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QToolButton* SideButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleName(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetHint(button, hint);
    return button;
}

// setItemDelegate does not take ownership, so the delegate is parented to the grid and freed with
// it; the custom context menu policy is what makes customContextMenuRequested fire for
// buildPopupMenu; with no edit triggers the cells change only through code.
DataGrid* Grid(DataGrid* grid, const char* name, QAbstractItemDelegate* delegate) {
    grid->setObjectName(name);
    grid->setItemDelegate(delegate);
    delegate->setParent(grid);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PaintBoxBackground(grid);
    return grid;
}

QFont GridFont(const std::string& family, int pointSize, bool bold) {
    QFont font(Q(family));
    // A size of 0 or less leaves the family's default size in place.
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

int PointSizeOf(const QFont& font) {
    // A font sized in pixels reports a point size of -1, so pixels are converted at 96 per inch:
    // 16 px gives 12 pt, and anything under 2 px still gives 1.
    return font.pointSize() > 0 ? font.pointSize() : std::max(1, font.pixelSize() * 72 / 96);
}

// The progress window of one command: shown at once, freed when the command
// ends or fails (before its error is shown), or earlier by release().
class ScopedProgress {
public:
    ScopedProgress(QWidget* owner, int steps) : progress_(owner, steps) {}

    // Advances the bar; true when it moved (it stays full once it is).
    bool step() {
        ProgressWindow& form = progress_.form();
        // Read before stepping, so the step that fills the bar still returns true and only later
        // steps return false.
        const bool moving = !form.full();
        form.step();
        return moving;
    }
    void release() { progress_.release(); }

private:
    ScopedProgressWindow progress_;
};

std::vector<int> ValidationWidths(int matchCount) {
    // Four matched numbers give the verification select one more column, so one more width; the
    // widths apply in field order.
    if (matchCount == 4) return {70, 60, 85, 85, 85, 85, 80, 80};
    return {70, 60, 85, 85, 85, 80, 80};
}

}  // namespace

PredictionWindow::PredictionWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataMod,
                                   ApplySelectedNumbersFn applySelectedNumbers)
    : FormDialog(owner),
      lottery_(lottery),
      history_(std::move(history)),
      dataMod_(dataMod),
      trendRows_(std::make_shared<Dataset>(dataMod.mainConnection, "select * from DrawingsDistributing",
                                           EditableTable{"DrawingsDistributing"})),
      verificationRows_(std::make_shared<Dataset>(dataMod.mainConnection, ValidationSelectSql(lottery.matchCount),
                                                  EditableTable{"Validation"})),
      predictionRows_(std::make_shared<Dataset>(dataMod.mainConnection, "select * from perdiction")),
      frequencyRows_(NewTmpRowsDataset(dataMod.mainConnection)),
      applySelectedNumbers_(std::move(applySelectedNumbers)) {
    // The datasets and settings are loaded on the first show rather than here, through onShowing.
    onFirstShow([this] { onShowing(); });
    setObjectName("PredictionForm");
    setWindowTitle("Prediction");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setOpeningSize({979, 550});

    // The layout exists before the build calls, which fetch it through layout(); their order
    // stacks the top band, the tabs and the bottom band from top to bottom.
    auto* layout = new QVBoxLayout(this);
    buildTopBand();
    buildPages();
    buildBottomBand();
    // The popup menu connects to all three grids and connectHandlers to widgets from every band,
    // so both come after all the build calls.
    buildPopupMenu();
    connectHandlers();

    // The look's fields are title font, title colour, cell font, cell colour and background;
    // applySettings replaces this default when a settings file exists.
    look_ = {GridFont("MS Sans Serif", 9, true), TColorToQColor(0), GridFont("MS Sans Serif", 9, false),
             TColorToQColor(17919), TColorToQColor(kPredictionBoxTColor)};
    // The look is applied only after buildPages, since it styles trendGrid_.
    setTrendGridLook(look_);
    layout->setSpacing(4);
}

PredictionWindow::~PredictionWindow() = default;

void PredictionWindow::buildTopBand() {
    auto* band = new QHBoxLayout;
    fromComboBox_ = ListBox(this, "fromComboBox");
    fromLabel_ = Label(this, "Label1", "From:", fromComboBox_);
    toComboBox_ = ListBox(this, "toComboBox");
    toLabel_ = Label(this, "Label4", "To:", toComboBox_);
    totalLabel_ = Label(this, "LabelTotal", "Total: Drawings");
    formulaComboBox_ =
        ListBox(this, "formulaComboBox", {"Formula-1", "Formula-2", "Formula-3", "Formula-4", "Formula-5"});
    formulaComboBox_->setCurrentIndex(0);
    formulaLabel_ = Label(this, "Label3", "Formula:", formulaComboBox_);
    predictionCountBox_ = ListBox(this, "precountComboBox", {"3", "4", "5", "6", "7", "8"});
    // Index 3 preselects a prediction count of 6.
    predictionCountBox_->setCurrentIndex(3);
    predictionCountLabel_ = Label(this, "Label5", "Prediction Count:", predictionCountBox_);
    runButton_ = NamedButton(kPredictNow, "BitBtnBuild", this);
    SetHint(runButton_, "Click Here Build Tickets Now");
    // Hidden on the trend tab, which is where the window opens; onPageChanged shows it on the
    // other two.
    runButton_->hide();
    for (QComboBox* box : {fromComboBox_, toComboBox_}) box->setMinimumContentsLength(10);
    band->addWidget(fromLabel_);
    band->addWidget(fromComboBox_);
    band->addWidget(toLabel_);
    band->addWidget(toComboBox_);
    band->addSpacing(12);
    band->addWidget(totalLabel_);
    band->addStretch(1);
    band->addWidget(formulaLabel_);
    band->addWidget(formulaComboBox_);
    band->addWidget(predictionCountLabel_);
    band->addWidget(predictionCountBox_);
    band->addWidget(runButton_);
    // layout() is the QVBoxLayout made in the constructor, so the cast holds.
    static_cast<QVBoxLayout*>(layout())->addLayout(band);
}

void PredictionWindow::buildPages() {
    predictionPages_ = new QTabWidget(this);
    predictionPages_->setObjectName("RzPageControl");
    Connection& db = dataMod_.mainConnection;

    // Drawings Trend: the trend grid and its side panel.
    trendPage_ = new QWidget;
    trendPage_->setObjectName("TabSheet1");
    // The first two titles stay empty so those columns keep their field names; the cells are
    // titled 0 to 9 repeating, so cell 23 is titled 3.
    std::vector<QString> titles(2);
    for (int c = 0; c < trendCellCount(); ++c) titles.push_back(QString::number(c % 10));
    // The count asked for is the two label columns plus every trend cell.
    std::vector<GridColumn> trendColumns = TableColumns(db, "DrawingsDistributing", trendCellCount() + 2, titles);
    // 80 px for the first column, 60 px for the second and 22 px for each digit cell.
    for (size_t c = 0; c < trendColumns.size(); ++c) trendColumns[c].width = c == 0 ? 80 : c == 1 ? 60 : 22;
    trendGrid_ = Grid(new DataGrid(trendRows_, std::move(trendColumns), trendPage_), "distributingDBGridEh",
                      new TrendCellDelegate);
    // A click marks one cell: the cell is selected, not its row.
    trendGrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The filter lets eventFilter turn Space into a mark toggle.
    trendGrid_->installEventFilter(this);
    displayButton_ = SideButton(trendPage_, "setSpeedButton", "Display", "Drawings Display");
    exportButton_ = SideButton(trendPage_, "expSpeedButton", "Export", "Export");
    pickButton_ = SideButton(trendPage_, "getnumSpeedButton", "Pick", "Pick Nest Drawing Numbers");
    digitRadioButton_ = new QRadioButton("Digit", trendPage_);
    digitRadioButton_->setObjectName("digitRadioButton");
    digitRadioButton_->setChecked(true);
    signRadioButton_ = new QRadioButton("Sign", trendPage_);
    signRadioButton_->setObjectName("signRadioButton");
    signComboBox_ =
        ListBox(trendPage_, "signComboBox", {"A", "B", "C", "D", "E", "F", "G", "a", "b", "c", "d", "e", "f", "g"});
    signComboBox_->setCurrentIndex(0);
    // The sign list stays disabled until the Sign mode is chosen; showTrendBySign enables it.
    signComboBox_->setEnabled(false);
    signComboBox_->setAccessibleDescription("Sign");
    auto* side = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{displayButton_, exportButton_, pickButton_, digitRadioButton_,
                                                      signRadioButton_, signComboBox_}) {
        side->addWidget(w);
    }
    side->addStretch(1);
    auto* trend = new QHBoxLayout(trendPage_);
    trend->addWidget(trendGrid_, 1);
    trend->addLayout(side);
    predictionPages_->addTab(trendPage_, "Drawings Trend");

    // Predictor: the prediction text.
    predictorPage_ = new QWidget;
    predictorPage_->setObjectName("TabSheet2");
    predictionMemo_ = new QPlainTextEdit(predictorPage_);
    predictionMemo_->setObjectName("RzMemo");
    predictionMemo_->setReadOnly(true);
    predictionMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    predictionMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    predictionMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    predictionMemo_->setAccessibleName("Prediction");
    PaintBoxBackground(predictionMemo_);
    auto* predictor = new QVBoxLayout(predictorPage_);
    predictor->addWidget(predictionMemo_);
    predictionPages_->addTab(predictorPage_, "Predictor");

    // Verification: the chart over the verification grid and its frequency grid.
    verificationPage_ = new QWidget;
    verificationPage_->setObjectName("TabSheet3");
    correctCountChart_ = new PagedLineChart(verificationPage_);
    correctCountChart_->setObjectName("comChart2");
    // The verification's columns are known before its first rows: the window opens wide enough for them.
    verificationGrid_ = Grid(
        new DataGrid(verificationRows_,
                     SelectColumns(db, ValidationSelectSql(lottery_.matchCount), ValidationWidths(lottery_.matchCount)),
                     verificationPage_),
        "validationDBGridEh", new ValueColourDelegate);
    frequencyGrid_ = Grid(new DataGrid(frequencyRows_, TableColumns(db, "tmp", 6, {}), verificationPage_), "DBGridEh1",
                          new ValueColourDelegate);
    // The frequency columns are as wide as their titles and values need, not a default width.
    frequencyGrid_->horizontalHeader()->setDefaultSectionSize(frequencyGrid_->horizontalHeader()->minimumSectionSize());
    // The skip lists lengthen with the verification: their column shows what the grid has room for.
    ColumnFitOf(*frequencyGrid_)->setGivesWay(kSkipListField);
    verificationGrid_->setAccessibleName("Verification");
    frequencyGrid_->setAccessibleName("Correct Count Frequency");
    correctCountChart_->setChartAccessibleName("Correct Count Chart");
    auto* grids = new QSplitter(Qt::Horizontal);
    grids->addWidget(verificationGrid_);
    grids->addWidget(frequencyGrid_);
    grids->setStretchFactor(0, 3);
    grids->setStretchFactor(1, 2);
    // The splitter fit shares the two grids' room between them; fitVerificationGrids schedules it
    // after each refill.
    gridsFit_ = new SplitterFit(*grids);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(correctCountChart_);
    split->addWidget(grids);
    // Initial heights: 220 px for the chart and 240 px for the grids.
    split->setSizes({220, 240});
    auto* verification = new QVBoxLayout(verificationPage_);
    verification->addWidget(split);
    predictionPages_->addTab(verificationPage_, "Verification");

    static_cast<QVBoxLayout*>(layout())->addWidget(predictionPages_, 1);
}

void PredictionWindow::buildBottomBand() {
    positionsList_ = new QListWidget(this);
    positionsList_->setObjectName("seposCheckList");
    positionsList_->setFlow(QListView::LeftToRight);
    positionsList_->setWrapping(false);
    positionsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    positionsList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One line of text plus 12 px, as the list is a single row with no scroll bars.
    positionsList_->setFixedHeight(positionsList_->fontMetrics().height() + 12);
    positionsList_->setAccessibleName("Contain Positions");
    PaintBoxBackground(positionsList_);
    positionsLabel_ = Label(this, "posLabel", "Contain Positions:", positionsList_);
    addToPanelButton_ = NamedButton("Add to Panel", "addRzBitBtn", this);
    // Shown only on the predictor tab, by onPageChanged.
    addToPanelButton_->hide();
    auto* band = new QHBoxLayout;
    band->addWidget(positionsLabel_);
    band->addWidget(positionsList_, 1);
    band->addWidget(addToPanelButton_);
    static_cast<QVBoxLayout*>(layout())->addLayout(band);
}

void PredictionWindow::buildPopupMenu() {
    editPopupMenu_ = new QMenu(this);
    editPopupMenu_->setObjectName("editPopupMenu");
    // Each item is a named action whose handler runs through ConnectGuarded.
    const auto item = [this](const char* name, const char* caption, void (PredictionWindow::*handler)()) {
        QAction* action = editPopupMenu_->addAction(caption);
        action->setObjectName(name);
        ConnectGuarded(action, &QAction::triggered, this, handler);
    };
    item("SaveGridToHtmlH1", "Save To Html", &PredictionWindow::onSaveToHtmlClicked);
    item("SaveGridToTxtT1", "Save To Txt", &PredictionWindow::onSaveToTxtClicked);
    item("SaveToExcel1", "Save To Excel", &PredictionWindow::onSaveToExcelClicked);
    editPopupMenu_->addSeparator();
    item("PickNestDrawingNumbers1", "Pick Next Drawing Numbers", &PredictionWindow::onPickNextDrawingNumbersClicked);
    item("ClearNextDrawingsNumbers1", "Clear Next Drawings Numbers",
         &PredictionWindow::onClearNextDrawingNumbersClicked);
    for (DataGrid* grid : {trendGrid_, frequencyGrid_, verificationGrid_}) {
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { editPopupMenu_->exec(grid->viewport()->mapToGlobal(at)); });
    }
}

void PredictionWindow::connectHandlers() {
    // The sender and signal are generic, so one helper serves combo boxes, buttons, the tab widget
    // and the list; every handler takes no arguments.
    const auto on = [this](auto* sender, auto signal, void (PredictionWindow::*handler)()) {
        ConnectGuarded(sender, signal, this, handler);
    };
    on(fromComboBox_, &QComboBox::activated, &PredictionWindow::showChosenRange);
    on(toComboBox_, &QComboBox::activated, &PredictionWindow::showChosenRange);
    on(predictionPages_, &QTabWidget::currentChanged, &PredictionWindow::onPageChanged);
    on(digitRadioButton_, &QRadioButton::clicked, &PredictionWindow::showTrendByDigit);
    on(signRadioButton_, &QRadioButton::clicked, &PredictionWindow::showTrendBySign);
    on(signComboBox_, &QComboBox::activated, &PredictionWindow::showTrendOfChosenSign);
    on(positionsList_, &QListWidget::itemChanged, &PredictionWindow::showTrendOfTickedPositions);
    on(runButton_, &QPushButton::clicked, &PredictionWindow::onRunClicked);
    on(addToPanelButton_, &QPushButton::clicked, &PredictionWindow::onAddToPanelClicked);
    on(displayButton_, &QToolButton::clicked, &PredictionWindow::onDisplayClicked);
    on(exportButton_, &QToolButton::clicked, &PredictionWindow::onExportClicked);
    on(pickButton_, &QToolButton::clicked, &PredictionWindow::onPickClicked);
    // Connected directly, since the handler takes the clicked index; clickTrendCell guards its own
    // body.
    connect(trendGrid_, &QAbstractItemView::clicked, this, &PredictionWindow::clickTrendCell);
}

void PredictionWindow::clickTrendCell(const QModelIndex& cell) {
    // An invalid index, such as Space with no current cell, is ignored.
    if (!cell.isValid()) return;
    Guarded([&] {
        // The clicked row becomes the dataset's current record, which toggleNextDrawingMark reads
        // and edits.
        trendRows_->moveTo(cell.row());
        toggleNextDrawingMark(cell.column());
    });
}

// ------------------------------------------------------------------ opening and closing

bool PredictionWindow::eventFilter(QObject* watched, QEvent* event) {
    // Space marks the current cell of the trend grid as a click does.
    if (watched == trendGrid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        clickTrendCell(trendGrid_->currentIndex());
        // Space is consumed here so the grid does not handle it as well; every other event goes to
        // the base filter.
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void PredictionWindow::onShowing() {
    // The range boxes are filled before the saved settings are applied, and the trend is refilled
    // after both.
    initPredictionRange();
    const std::string settingsPath = PredictionSettingsPath(lottery_);
    if (FileExists(settingsPath)) applySettings(ReadPredictionSettings(settingsPath));
    showChosenRange();
    buildPositionsList();
    fillDrawingsTrend();
    // Sets the controls for the tab on show, which initPredictionRange has made the trend tab.
    onPageChanged();
}

// Saves the settings to this lottery's settings file.
void PredictionWindow::onClosing() { WritePredictionSettings(PredictionSettingsPath(lottery_), currentSettings()); }

void PredictionWindow::initPredictionRange() {
    predictionPages_->setCurrentIndex(kTrendPage);
    if (FileExists(lottery_.drawingsFile)) {
        const DrawingHistory& drawings = history();
        QStringList labels;
        labels.reserve(static_cast<qsizetype>(drawings.size()));
        for (size_t i = 0; i < drawings.size(); ++i) labels << Q(drawings.label(i));
        for (QComboBox* box : {fromComboBox_, toComboBox_}) {
            box->clear();
            box->addItems(labels);
        }
        const int count = static_cast<int>(labels.size());
        // The range preselects the last twenty drawings: 50 labels give From 30 and To 49; an
        // empty history gives -1 to both, leaving them with no current item.
        fromComboBox_->setCurrentIndex(std::max(count - 20, -1));
        toComboBox_->setCurrentIndex(count - 1);
    }
    // A failure creating the folder is reported but does not stop the position list and trend from
    // being built.
    Guarded([this] { EnsureLotteryFolder(lottery_); });
    buildPositionsList();
    fillDrawingsTrend();
}

void PredictionWindow::buildPositionsList() {
    // Blocks itemChanged while the items are rebuilt, so adding each checkable item does not
    // refill the trend.
    const QSignalBlocker blocker(positionsList_);
    positionsList_->clear();
    const int count = lottery_.matchCount + lottery_.bonusCount;
    for (int p = 1; p <= count; ++p) {
        auto* item = new QListWidgetItem(QString::number(p), positionsList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // Main positions start ticked, bonus ones not: 5 main and 1 bonus number tick 1 to 5 and
        // leave 6 unticked.
        item->setCheckState(p <= lottery_.matchCount ? Qt::Checked : Qt::Unchecked);
    }
}

void PredictionWindow::applySettings(const PredictionSettings& s) {
    // The memo gets at least one line per main number, padded with " "; a saved line beyond those
    // is kept only if it is not empty, so 3 main numbers and lines a, "", c, "", x give a, "", c,
    // x.
    std::vector<std::string> lines(static_cast<size_t>(std::max(lottery_.matchCount, 0)), " ");
    for (size_t i = 0; i < s.memoLines.size(); ++i) {
        if (i < lines.size()) lines[i] = s.memoLines[i];
        else if (!s.memoLines[i].empty()) lines.push_back(s.memoLines[i]);
    }
    QStringList text;
    for (const std::string& line : lines) text << Q(line);
    predictionMemo_->setPlainText(text.join('\n'));
    formulaComboBox_->setCurrentIndex(s.formulaIndex);
    predictionCountBox_->setCurrentIndex(s.precountIndex);
    // Checking a radio button here runs its click handler, as a click does.
    if (s.digit) {
        digitRadioButton_->setChecked(true);
        showTrendByDigit();
    }
    if (s.sign) {
        signRadioButton_->setChecked(true);
        showTrendBySign();
    }
    signComboBox_->setCurrentIndex(s.signIndex);
    // The saved title font is always bold and the cell font never is.
    setTrendGridLook({GridFont(s.titleFontName, s.titleFontSize, true), TColorToQColor(s.titleFontColor),
                      GridFont(s.fontName, s.fontSize, false), TColorToQColor(s.fontColor),
                      TColorToQColor(s.gridColor)});
}

PredictionSettings PredictionWindow::currentSettings() const {
    PredictionSettings s;
    s.drawingsIndex1 = fromComboBox_->currentIndex();
    s.drawingsIndex2 = toComboBox_->currentIndex();
    s.formulaIndex = formulaComboBox_->currentIndex();
    s.precountIndex = predictionCountBox_->currentIndex();
    const std::vector<std::string> lines = memoLines();
    // The settings keep a fixed number of memo lines: extra lines are dropped and missing ones
    // saved empty.
    for (size_t i = 0; i < s.memoLines.size(); ++i) s.memoLines[i] = i < lines.size() ? lines[i] : std::string();
    s.digit = digitRadioButton_->isChecked();
    s.sign = signRadioButton_->isChecked();
    s.signIndex = signComboBox_->currentIndex();
    // Sizes are saved in points, converted from pixels when a font has none.
    s.titleFontSize = PointSizeOf(look_.titleFont);
    s.titleFontName = look_.titleFont.family().toStdString();
    s.titleFontColor = QColorToTColor(look_.titleColor);
    s.fontSize = PointSizeOf(look_.cellFont);
    s.fontName = look_.cellFont.family().toStdString();
    s.fontColor = QColorToTColor(look_.cellColor);
    s.gridColor = QColorToTColor(look_.background);
    return s;
}

void PredictionWindow::setTrendGridLook(const TrendGridLook& look) {
    // Kept so currentSettings can save the look.
    look_ = look;
    DataGrid* grid = trendGrid_;
    grid->setFont(look.cellFont);
    QPalette palette = grid->palette();
    // TrendCellDelegate overrides the text colour of the digit cells, so the cell colour shows in
    // the first two columns and any beyond the fourth group.
    palette.setColor(QPalette::Text, look.cellColor);
    palette.setColor(QPalette::Base, look.background);
    grid->setPalette(palette);
    QHeaderView* header = grid->horizontalHeader();
    header->setFont(look.titleFont);
    QPalette titles = header->palette();
    titles.setColor(QPalette::ButtonText, look.titleColor);
    // The title colour goes to both text roles a header may draw with.
    titles.setColor(QPalette::WindowText, look.titleColor);
    header->setPalette(titles);
    // Both viewports are repainted so the new look shows at once.
    grid->viewport()->update();
    header->viewport()->update();
}

// ------------------------------------------------------------------ range, positions, mode, pages

const DrawingHistory& PredictionWindow::history() {
    // The history is read from the drawings file once, on first use, unless one was handed to the
    // constructor; later calls share it.
    if (!history_) history_ = std::make_shared<const DrawingHistory>(DrawingHistory::read(lottery_.drawingsFile));
    return *history_;
}

int PredictionWindow::trendCellCount() const { return TrendCellCount(lottery_.matchCount); }

void PredictionWindow::showChosenRange() {
    const DrawingRange range = SelectDrawingRange(history(), fromComboBox_->currentText().toStdString(),
                                                  toComboBox_->currentText().toStdString());
    // The label counts the drawings between the From and To labels, read through
    // SelectDrawingRange.
    totalLabel_->setText("Total Drawings: " + QString::number(range.size()));
    fillDrawingsTrend();
}

void PredictionWindow::onPageChanged() {
    const int page = predictionPages_->currentIndex();
    // The run button and the formula and count boxes are for predicting and verifying, so the
    // trend tab hides them.
    runButton_->setVisible(page != kTrendPage);
    if (page == kPredictorPage) runButton_->setText(kPredictNow);
    if (page == kVerificationPage) runButton_->setText(kVerification);
    // The button text chosen here is what onRunClicked dispatches on.
    addToPanelButton_->setVisible(page == kPredictorPage);
    for (QWidget* w :
         std::initializer_list<QWidget*>{formulaLabel_, formulaComboBox_, predictionCountLabel_, predictionCountBox_}) {
        w->setVisible(page != kTrendPage);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{fromLabel_, fromComboBox_, toLabel_, toComboBox_}) {
        // The range boxes are disabled on the predictor tab because predictNow works on the whole
        // history, not the chosen range.
        w->setEnabled(page != kPredictorPage);
    }
    // Positions only affect the trend, so they are usable only on its tab.
    positionsLabel_->setEnabled(page == kTrendPage);
    positionsList_->setEnabled(page == kTrendPage);
    if (page == kTrendPage) return;

    predictionRows_->close();
    // Reopening rereads the prediction table each time a non-trend tab is shown.
    predictionRows_->open();
    if (page != kVerificationPage) return;

    verificationRows_->close();
    // Reopened so the grid and frequency statistics read the table as it is now, before a fresh
    // verification runs.
    verificationRows_->open();
    fillFrequencyStatistics(verificationGrid_, correctCountChart_, "Correct Count",
                            CorrectCountColumn(lottery_.matchCount));
    // The run button reads "Verification" here, so this runs verify on every switch to this tab.
    onRunClicked();
    // The skip list column is reset to 70 px after each refill, before the grids are fitted.
    frequencyGrid_->setColumnWidth(kSkipListField, 70);
    fitVerificationGrids();
}

void PredictionWindow::showTrendByDigit() {
    signComboBox_->setEnabled(false);
    fillDrawingsTrend();
}

void PredictionWindow::showTrendBySign() {
    signComboBox_->setEnabled(true);
    // The trend is refilled for the chosen sign now that the sign list is enabled.
    showTrendOfChosenSign();
    fillDrawingsTrend();
}

void PredictionWindow::showTrendOfChosenSign() { fillDrawingsTrend(); }

void PredictionWindow::showTrendOfTickedPositions() { fillDrawingsTrend(); }

// ------------------------------------------------------------------ drawings trend and marks

std::string PredictionWindow::marksPathIfSafe() const {
    try {
        // Forming the path can throw FileError; callers then get an empty path instead of an
        // error.
        return NextDrawingMarksPath(lottery_);
    } catch (const FileError&) {
        return {};
    }
}

void PredictionWindow::reopenTrend() {
    Dataset& trend = *trendRows_;
    trend.close();
    trend.open();
    // Moving to the last row matters because the "Next Drawing" row is looked for there by the
    // clear and pick commands.
    trend.last();
}

void PredictionWindow::fillDrawingsTrend() {
    trendPositions_.clear();
    for (int i = 0; i < positionsList_->count(); ++i) {
        const QListWidgetItem* item = positionsList_->item(i);
        // The item texts are the 1-based position numbers written by buildPositionsList.
        if (item->checkState() == Qt::Checked) trendPositions_.push_back(StrToInt(item->text().toStdString()));
    }
    Dataset& trend = *trendRows_;
    Connection& db = trend.connection();
    // The grid shows the table once, when the refill is over or has failed.
    const ControlsDetached detached(trend);
    if (!FileExists(lottery_.drawingsFile)) {
        // With no drawings file, one is created and the trend table is emptied, so the grid shows
        // no rows.
        CreateMissingDrawingsFile(lottery_);
        WriteTrendRows(db, {});
        reopenTrend();
        return;
    }
    const DrawingRange range = SelectDrawingRange(history(), fromComboBox_->currentText().toStdString(),
                                                  toComboBox_->currentText().toStdString());
    TrendSign sign;
    // The sign stays at its default unless the Sign mode is on.
    if (signRadioButton_->isChecked()) sign = signComboBox_->currentText().toStdString();
    try {
        RefillDrawingsTrend(db, history(), range, trendPositions_, sign, ReadMarksLine(marksPathIfSafe()),
                            trendCellCount());
    } catch (...) {
        // Reopened before rethrowing, so the grid still shows the table after a failed refill and
        // the caller's guard reports the error.
        reopenTrend();
        throw;
    }
    reopenTrend();
}

std::vector<std::string> PredictionWindow::nextDrawingCells() {
    const Dataset& trend = *trendRows_;
    std::vector<std::string> cells;
    // The digit cells are fields 2 onward of the current record, capped by the dataset's field
    // count.
    for (int f = 2; f < trendCellCount() + 2 && f < trend.fieldCount(); ++f) cells.push_back(trend.field(f).asString());
    return cells;
}

void PredictionWindow::toggleNextDrawingMark(int column) {
    Dataset& trend = *trendRows_;
    // Column 0 holds the row label, so clicking it never toggles; nothing happens without an open
    // dataset and a current record.
    if (column <= 0 || !trend.active() || trend.recNo() < 0) return;
    // Only the "Next Drawing" row takes marks; clicks on history rows are ignored.
    if (trend.field(0).asString() != kNextDrawingLabel) return;
    const DatasetModel* model = trendGrid_->datasetModel();
    // Grid columns can differ from dataset fields, so the model maps the column to its field; an
    // unmapped column gives -1.
    const int field = model->fieldIndexOfColumn(column);
    if (field < 0) return;
    // The column's title, a digit from buildPages, tells ToggledMark which mark to set or clear.
    const std::string caption = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    trend.edit();
    trend.setField(field, ToggledMark(trend.field(field).asString(), caption));
    trend.post();
    trendGrid_->viewport()->update();
    // The marks file is rewritten after every toggle; unlike marksPathIfSafe, a FileError here
    // reaches the guard in clickTrendCell.
    SaveMarksLine(NextDrawingMarksPath(lottery_), MarksLineOf(nextDrawingCells(), trendCellCount()));
}

void PredictionWindow::onClearNextDrawingNumbersClicked() {
    Dataset& trend = *trendRows_;
    // Only the last row is cleared, and only when it is the "Next Drawing" row; the marks file is
    // cleared either way when its path can be formed.
    if (trend.active() && !trend.isEmpty()) {
        trend.last();
        if (trend.field(0).asString() == kNextDrawingLabel) {
            trend.edit();
            for (int f = 2; f < trendCellCount() + 2 && f < trend.fieldCount(); ++f) trend.setField(f, kUnmarked);
            trend.post();
        }
    }
    const std::string path = marksPathIfSafe();
    if (!path.empty()) ClearMarksFile(path);
}

// ------------------------------------------------------------------ prediction run and verification

void PredictionWindow::pause(int milliseconds) const {
    // Sleeps the interface thread, and only when progressPauses_ is set.
    if (progressPauses_) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void PredictionWindow::onRunClicked() {
    if (runButton_->text() == kPredictNow) predictNow();
    else if (runButton_->text() == kVerification) verify();
}

PredictionSetup PredictionWindow::predictionSetup() const {
    // Window size from the chosen formula, count from the chosen text ("6" gives 6), then the
    // lottery's match count and lowest number.
    return {WindowSizeOfFormula(formulaComboBox_->currentIndex()),
            StrToInt(predictionCountBox_->currentText().toStdString()), lottery_.matchCount, lottery_.fromNumber};
}

void PredictionWindow::predictNow() {
    const PredictionSetup setup = predictionSetup();
    // The bar is stepped once before the prediction runs and released when it ends.
    ScopedProgress progress(this, 4);
    progress.step();
    pause(60);
    const NextDrawingPrediction prediction = PredictNextDrawing(history(), setup);
    if (prediction.tooFewDrawings) {
        // The progress window is released before the message, so the message is not under it.
        progress.release();
        Dialogs::ShowMessage(this, Q(TooFewDrawingsMessage(setup.windowSize)));
        return;
    }
    QStringList lines;
    for (const std::string& line : PredictionMemoLines(prediction.positions)) lines << Q(line);
    predictionMemo_->setPlainText(lines.join('\n'));
    progress.release();
    Dialogs::Message(this,
                     "Prediction numbers has been generated! \n"
                     "You can click   Add to Panel   button add the numbers to the numbers panel.",
                     "Congratulations!", Dialogs::Icon::Information);
}

void PredictionWindow::verify() {
    const PredictionSetup setup = predictionSetup();
    // One step per drawing of the formula's window, taken by the callback that VerifyPrediction
    // calls.
    ScopedProgress progress(this, setup.windowSize);
    const Verification result =
        VerifyPrediction(history(), fromComboBox_->currentIndex(), toComboBox_->currentIndex(), setup, [&] {
            // Pauses only while the bar is still moving, so no sleeps are added once it is full.
            if (progress.step()) pause(10);
        });

    Dataset& validation = *verificationRows_;
    {
        // The rows are written and the table reopened, with the grid detached, before any failure
        // is rethrown, so whatever rows were produced are shown.
        const ControlsDetached detached(validation);
        validation.close();
        WriteValidationRows(validation.connection(), result.rows);
        validation.open();
    }
    progress.release();
    // A failure captured during the verification is raised only after the progress window is gone.
    if (result.failure) std::rethrow_exception(result.failure);
    if (result.tooFewDrawings) {
        Dialogs::ShowMessage(this, Q(TooFewDrawingsMessage(setup.windowSize)));
        return;
    }
    verificationGrid_->setFocus();
    fillFrequencyStatistics(verificationGrid_, correctCountChart_, "Correct Count",
                            CorrectCountColumn(lottery_.matchCount));
    fitVerificationGrids();
}

void PredictionWindow::fitVerificationGrids() {
    // The window grows to show the grids whole (unless the user has sized
    // it), and each takes the room its columns need.
    growToContent();
    // The splitter fit runs later, after the window has grown.
    gridsFit_->fitLater();
}

void PredictionWindow::fillFrequencyStatistics(DataGrid* grid, PagedLineChart* chart, const QString& title,
                                               int column) {
    Dataset& rowsSet = grid->datasetModel()->dataset();
    // The current record is remembered so it can be restored after the statistics are built.
    const int current = rowsSet.recNo();
    std::vector<std::vector<std::string>> rows;
    if (rowsSet.active()) {
        rows.reserve(static_cast<size_t>(rowsSet.recordCount()));
        for (int r = 0; r < rowsSet.recordCount(); ++r) {
            std::vector<std::string> row;
            // Every field of every row is copied as text, so the statistics do not depend on the
            // grid's column layout.
            for (int c = 0; c < rowsSet.fieldCount(); ++c) row.push_back(rowsSet.valueAt(r, c).asString());
            rows.push_back(std::move(row));
        }
    }
    const FrequencyStatistics statistics = BuildFrequencyStatistics(rows, column);
    std::vector<StatPoint> points;
    points.reserve(statistics.points.size());
    // Integer coordinates become the chart's doubles; the label goes to the hover tooltip.
    for (const FrequencyPoint& p : statistics.points) points.push_back({double(p.x), double(p.y), p.label});
    chart->setPoints(std::move(points), TColorToQColor(kChartPointTColor));
    chart->setTitle(title);

    // The frequency rows go to the tmp dataset that frequencyGrid_ shows.
    ShowTmpRows(*frequencyRows_, statistics.rows);
    if (current >= 0 && rowsSet.active()) rowsSet.moveTo(current);
}

// ------------------------------------------------------------------ taking numbers out

std::vector<std::string> PredictionWindow::memoLines() const {
    const QString text = predictionMemo_->toPlainText();
    std::vector<std::string> lines;
    // An empty memo gives no lines rather than one empty line, which split would give.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    return lines;
}

void PredictionWindow::showPickedNumbers() {
    const int cellCount = trendCellCount();
    PickedNumbersWindow dialog(this);
    // The groups stay empty unless the trend's last row is the "Next Drawing" row.
    std::array<std::string, 4> groups;
    Dataset& trend = *trendRows_;
    if (trend.active() && !trend.isEmpty()) {
        trend.last();
        if (trend.field(0).asString() == kNextDrawingLabel) groups = MarkedGroupTexts(nextDrawingCells(), cellCount);
    }
    dialog.showLines(PickedNumbersLines(groups, cellCount));
    dialog.exec();
}

void PredictionWindow::onPickClicked() { showPickedNumbers(); }

void PredictionWindow::onPickNextDrawingNumbersClicked() { showPickedNumbers(); }

void PredictionWindow::onAddToPanelClicked() {
    const std::vector<std::string> texts = HandOverTexts(memoLines(), lottery_.matchCount);
    // An empty result means nothing to hand over; otherwise the first four texts are passed on.
    if (texts.empty()) return;
    // The callback is optional; without it the numbers go nowhere, but the question is still
    // asked.
    if (applySelectedNumbers_) applySelectedNumbers_(texts[0], texts[1], texts[2], texts[3]);
    if (Dialogs::Ask(this,
                     "The prediction numbers has been add to the picking number panel. \n"
                     "Go to main windows now ?",
                     "Information!", Dialogs::Icon::Information)) {
        // Answering yes closes this window and returns to the main window.
        close();
    }
}

// ------------------------------------------------------------------ display and export

void PredictionWindow::onDisplayClicked() {
    DrawingsDisplayWindow dialog(this);
    dialog.exec();
}

void PredictionWindow::onExportClicked() {
    PredictionExportWindow dialog(this,
                                  [this](int kind, QWidget* owner) { SaveGridToFile(trendGrid_, true, kind, owner); });
    dialog.exec();
}

void PredictionWindow::saveFocusedGrid(int kind) {
    DataGrid* chosen = nullptr;
    const QWidget* focused = focusWidget();
    // The grid holding the focus is chosen; with none focused the loop ends on the last grid,
    // verificationGrid_.
    for (DataGrid* grid : {trendGrid_, frequencyGrid_, verificationGrid_}) {
        chosen = grid;
        if (focused && (focused == grid || grid->isAncestorOf(focused))) break;
    }
    SaveGridToFile(chosen, true, kind);
}

// The kind numbers match the export window's: 3 for HTML, 1 for text, 2 for Excel.
void PredictionWindow::onSaveToHtmlClicked() { saveFocusedGrid(3); }

void PredictionWindow::onSaveToTxtClicked() { saveFocusedGrid(1); }

void PredictionWindow::onSaveToExcelClicked() { saveFocusedGrid(2); }
