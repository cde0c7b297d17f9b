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

constexpr int kTrendPage = 0;
constexpr int kPredictorPage = 1;
constexpr int kVerificationPage = 2;
constexpr int kChartPointTColor = 16711680;  // blue
const char* const kPredictNow = "Predict Now";
const char* const kVerification = "Verification";

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void PaintBoxBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, TColorToQColor(kPredictionBoxTColor));
    widget->setPalette(palette);
}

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
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

int PointSizeOf(const QFont& font) {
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
        const bool moving = !form.full();
        form.step();
        return moving;
    }
    void release() { progress_.release(); }

private:
    ScopedProgressWindow progress_;
};

std::vector<int> ValidationWidths(int matchCount) {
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
    onFirstShow([this] { onShowing(); });
    setObjectName("PredictionForm");
    setWindowTitle("Prediction");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setOpeningSize({979, 550});

    auto* layout = new QVBoxLayout(this);
    buildTopBand();
    buildPages();
    buildBottomBand();
    buildPopupMenu();
    connectHandlers();

    look_ = {GridFont("MS Sans Serif", 9, true), TColorToQColor(0), GridFont("MS Sans Serif", 9, false),
             TColorToQColor(17919), TColorToQColor(kPredictionBoxTColor)};
    setTrendGridLook(look_);
    layout->setSpacing(4);
}

PredictionWindow::~PredictionWindow() = default;

void PredictionWindow::buildTopBand() {
    auto* band = new QHBoxLayout;
    fromComboBox = ListBox(this, "fromComboBox");
    fromLabel = Label(this, "Label1", "From:", fromComboBox);
    toComboBox = ListBox(this, "toComboBox");
    toLabel = Label(this, "Label4", "To:", toComboBox);
    totalLabel = Label(this, "LabelTotal", "Total: Drawings");
    formulaComboBox =
        ListBox(this, "formulaComboBox", {"Formula-1", "Formula-2", "Formula-3", "Formula-4", "Formula-5"});
    formulaComboBox->setCurrentIndex(0);
    formulaLabel = Label(this, "Label3", "Formula:", formulaComboBox);
    predictionCountBox = ListBox(this, "precountComboBox", {"3", "4", "5", "6", "7", "8"});
    predictionCountBox->setCurrentIndex(3);
    predictionCountLabel = Label(this, "Label5", "Prediction Count:", predictionCountBox);
    runButton = NamedButton(kPredictNow, "BitBtnBuild", this);
    SetHint(runButton, "Click Here Build Tickets Now");
    runButton->hide();
    for (QComboBox* box : {fromComboBox, toComboBox}) box->setMinimumContentsLength(10);
    band->addWidget(fromLabel);
    band->addWidget(fromComboBox);
    band->addWidget(toLabel);
    band->addWidget(toComboBox);
    band->addSpacing(12);
    band->addWidget(totalLabel);
    band->addStretch(1);
    band->addWidget(formulaLabel);
    band->addWidget(formulaComboBox);
    band->addWidget(predictionCountLabel);
    band->addWidget(predictionCountBox);
    band->addWidget(runButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(band);
}

void PredictionWindow::buildPages() {
    predictionPages = new QTabWidget(this);
    predictionPages->setObjectName("RzPageControl");
    Connection& db = dataMod_.mainConnection;

    // Drawings Trend: the trend grid and its side panel.
    trendPage = new QWidget;
    trendPage->setObjectName("TabSheet1");
    std::vector<QString> titles(2);
    for (int c = 0; c < trendCellCount(); ++c) titles.push_back(QString::number(c % 10));
    std::vector<GridColumn> trendColumns = TableColumns(db, "DrawingsDistributing", trendCellCount() + 2, titles);
    for (size_t c = 0; c < trendColumns.size(); ++c) trendColumns[c].width = c == 0 ? 80 : c == 1 ? 60 : 22;
    trendGrid = Grid(new DataGrid(trendRows_, std::move(trendColumns), trendPage), "distributingDBGridEh",
                     new TrendCellDelegate);
    // A click marks one cell: the cell is selected, not its row.
    trendGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    trendGrid->installEventFilter(this);
    displayButton = SideButton(trendPage, "setSpeedButton", "Display", "Drawings Display");
    exportButton = SideButton(trendPage, "expSpeedButton", "Export", "Export");
    pickButton = SideButton(trendPage, "getnumSpeedButton", "Pick", "Pick Nest Drawing Numbers");
    digitRadioButton = new QRadioButton("Digit", trendPage);
    digitRadioButton->setObjectName("digitRadioButton");
    digitRadioButton->setChecked(true);
    signRadioButton = new QRadioButton("Sign", trendPage);
    signRadioButton->setObjectName("signRadioButton");
    signComboBox =
        ListBox(trendPage, "signComboBox", {"A", "B", "C", "D", "E", "F", "G", "a", "b", "c", "d", "e", "f", "g"});
    signComboBox->setCurrentIndex(0);
    signComboBox->setEnabled(false);
    signComboBox->setAccessibleDescription("Sign");
    auto* side = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{displayButton, exportButton, pickButton, digitRadioButton,
                                                      signRadioButton, signComboBox}) {
        side->addWidget(w);
    }
    side->addStretch(1);
    auto* trend = new QHBoxLayout(trendPage);
    trend->addWidget(trendGrid, 1);
    trend->addLayout(side);
    predictionPages->addTab(trendPage, "Drawings Trend");

    // Predictor: the prediction text.
    predictorPage = new QWidget;
    predictorPage->setObjectName("TabSheet2");
    predictionMemo = new QPlainTextEdit(predictorPage);
    predictionMemo->setObjectName("RzMemo");
    predictionMemo->setReadOnly(true);
    predictionMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    predictionMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    predictionMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    predictionMemo->setAccessibleName("Prediction");
    PaintBoxBackground(predictionMemo);
    auto* predictor = new QVBoxLayout(predictorPage);
    predictor->addWidget(predictionMemo);
    predictionPages->addTab(predictorPage, "Predictor");

    // Verification: the chart over the verification grid and its frequency grid.
    verificationPage = new QWidget;
    verificationPage->setObjectName("TabSheet3");
    correctCountChart = new PagedLineChart(verificationPage);
    correctCountChart->setObjectName("comChart2");
    // The verification's columns are known before its first rows: the window opens wide enough for them.
    verificationGrid = Grid(
        new DataGrid(verificationRows_,
                     SelectColumns(db, ValidationSelectSql(lottery_.matchCount), ValidationWidths(lottery_.matchCount)),
                     verificationPage),
        "validationDBGridEh", new ValueColourDelegate);
    frequencyGrid = Grid(new DataGrid(frequencyRows_, TableColumns(db, "tmp", 6, {}), verificationPage), "DBGridEh1",
                         new ValueColourDelegate);
    // The frequency columns are as wide as their titles and values need, not a default width.
    frequencyGrid->horizontalHeader()->setDefaultSectionSize(frequencyGrid->horizontalHeader()->minimumSectionSize());
    // The skip lists lengthen with the verification: their column shows what the grid has room for.
    ColumnFitOf(*frequencyGrid)->setGivesWay(kSkipListField);
    verificationGrid->setAccessibleName("Verification");
    frequencyGrid->setAccessibleName("Correct Count Frequency");
    correctCountChart->setChartAccessibleName("Correct Count Chart");
    auto* grids = new QSplitter(Qt::Horizontal);
    grids->addWidget(verificationGrid);
    grids->addWidget(frequencyGrid);
    grids->setStretchFactor(0, 3);
    grids->setStretchFactor(1, 2);
    gridsFit_ = new SplitterFit(*grids);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(correctCountChart);
    split->addWidget(grids);
    split->setSizes({220, 240});
    auto* verification = new QVBoxLayout(verificationPage);
    verification->addWidget(split);
    predictionPages->addTab(verificationPage, "Verification");

    static_cast<QVBoxLayout*>(layout())->addWidget(predictionPages, 1);
}

void PredictionWindow::buildBottomBand() {
    positionsList = new QListWidget(this);
    positionsList->setObjectName("seposCheckList");
    positionsList->setFlow(QListView::LeftToRight);
    positionsList->setWrapping(false);
    positionsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    positionsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    positionsList->setFixedHeight(positionsList->fontMetrics().height() + 12);
    positionsList->setAccessibleName("Contain Positions");
    PaintBoxBackground(positionsList);
    positionsLabel = Label(this, "posLabel", "Contain Positions:", positionsList);
    addToPanelButton = NamedButton("Add to Panel", "addRzBitBtn", this);
    addToPanelButton->hide();
    auto* band = new QHBoxLayout;
    band->addWidget(positionsLabel);
    band->addWidget(positionsList, 1);
    band->addWidget(addToPanelButton);
    static_cast<QVBoxLayout*>(layout())->addLayout(band);
}

void PredictionWindow::buildPopupMenu() {
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    const auto item = [this](const char* name, const char* caption, void (PredictionWindow::*handler)()) {
        QAction* action = editPopupMenu->addAction(caption);
        action->setObjectName(name);
        ConnectGuarded(action, &QAction::triggered, this, handler);
    };
    item("SaveGridToHtmlH1", "Save To Html", &PredictionWindow::onSaveToHtmlClicked);
    item("SaveGridToTxtT1", "Save To Txt", &PredictionWindow::onSaveToTxtClicked);
    item("SaveToExcel1", "Save To Excel", &PredictionWindow::onSaveToExcelClicked);
    editPopupMenu->addSeparator();
    item("PickNestDrawingNumbers1", "Pick Next Drawing Numbers", &PredictionWindow::onPickNextDrawingNumbersClicked);
    item("ClearNextDrawingsNumbers1", "Clear Next Drawings Numbers",
         &PredictionWindow::onClearNextDrawingNumbersClicked);
    for (DataGrid* grid : {trendGrid, frequencyGrid, verificationGrid}) {
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { editPopupMenu->exec(grid->viewport()->mapToGlobal(at)); });
    }
}

void PredictionWindow::connectHandlers() {
    const auto on = [this](auto* sender, auto signal, void (PredictionWindow::*handler)()) {
        ConnectGuarded(sender, signal, this, handler);
    };
    on(fromComboBox, &QComboBox::activated, &PredictionWindow::showChosenRange);
    on(toComboBox, &QComboBox::activated, &PredictionWindow::showChosenRange);
    on(predictionPages, &QTabWidget::currentChanged, &PredictionWindow::onPageChanged);
    on(digitRadioButton, &QRadioButton::clicked, &PredictionWindow::showTrendByDigit);
    on(signRadioButton, &QRadioButton::clicked, &PredictionWindow::showTrendBySign);
    on(signComboBox, &QComboBox::activated, &PredictionWindow::showTrendOfChosenSign);
    on(positionsList, &QListWidget::itemChanged, &PredictionWindow::showTrendOfTickedPositions);
    on(runButton, &QPushButton::clicked, &PredictionWindow::onRunClicked);
    on(addToPanelButton, &QPushButton::clicked, &PredictionWindow::onAddToPanelClicked);
    on(displayButton, &QToolButton::clicked, &PredictionWindow::onDisplayClicked);
    on(exportButton, &QToolButton::clicked, &PredictionWindow::onExportClicked);
    on(pickButton, &QToolButton::clicked, &PredictionWindow::onPickClicked);
    connect(trendGrid, &QAbstractItemView::clicked, this, &PredictionWindow::clickTrendCell);
}

void PredictionWindow::clickTrendCell(const QModelIndex& cell) {
    if (!cell.isValid()) return;
    Guarded([&] {
        trendRows_->moveTo(cell.row());
        toggleNextDrawingMark(cell.column());
    });
}

// ------------------------------------------------------------------ opening and closing

bool PredictionWindow::eventFilter(QObject* watched, QEvent* event) {
    // Space marks the current cell of the trend grid as a click does.
    if (watched == trendGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        clickTrendCell(trendGrid->currentIndex());
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}

void PredictionWindow::onShowing() {
    initPredictionRange();
    const std::string settingsPath = PredictionSettingsPath(lottery_);
    if (FileExists(settingsPath)) applySettings(ReadPredictionSettings(settingsPath));
    showChosenRange();
    buildPositionsList();
    fillDrawingsTrend();
    onPageChanged();
}

void PredictionWindow::onClosing() { WritePredictionSettings(PredictionSettingsPath(lottery_), currentSettings()); }

void PredictionWindow::initPredictionRange() {
    predictionPages->setCurrentIndex(kTrendPage);
    if (FileExists(lottery_.drawingsFile)) {
        const DrawingHistory& drawings = history();
        QStringList labels;
        labels.reserve(static_cast<qsizetype>(drawings.size()));
        for (size_t i = 0; i < drawings.size(); ++i) labels << Q(drawings.label(i));
        for (QComboBox* box : {fromComboBox, toComboBox}) {
            box->clear();
            box->addItems(labels);
        }
        const int count = static_cast<int>(labels.size());
        fromComboBox->setCurrentIndex(std::max(count - 20, -1));
        toComboBox->setCurrentIndex(count - 1);
    }
    Guarded([this] { EnsureLotteryFolder(lottery_); });
    buildPositionsList();
    fillDrawingsTrend();
}

void PredictionWindow::buildPositionsList() {
    const QSignalBlocker blocker(positionsList);
    positionsList->clear();
    const int count = lottery_.matchCount + lottery_.bonusCount;
    for (int p = 1; p <= count; ++p) {
        auto* item = new QListWidgetItem(QString::number(p), positionsList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(p <= lottery_.matchCount ? Qt::Checked : Qt::Unchecked);
    }
}

void PredictionWindow::applySettings(const PredictionSettings& s) {
    std::vector<std::string> lines(static_cast<size_t>(std::max(lottery_.matchCount, 0)), " ");
    for (size_t i = 0; i < s.memoLines.size(); ++i) {
        if (i < lines.size()) lines[i] = s.memoLines[i];
        else if (!s.memoLines[i].empty()) lines.push_back(s.memoLines[i]);
    }
    QStringList text;
    for (const std::string& line : lines) text << Q(line);
    predictionMemo->setPlainText(text.join('\n'));
    formulaComboBox->setCurrentIndex(s.formulaIndex);
    predictionCountBox->setCurrentIndex(s.precountIndex);
    // Checking a radio button here runs its click handler, as a click does.
    if (s.digit) {
        digitRadioButton->setChecked(true);
        showTrendByDigit();
    }
    if (s.sign) {
        signRadioButton->setChecked(true);
        showTrendBySign();
    }
    signComboBox->setCurrentIndex(s.signIndex);
    setTrendGridLook({GridFont(s.titleFontName, s.titleFontSize, true), TColorToQColor(s.titleFontColor),
                      GridFont(s.fontName, s.fontSize, false), TColorToQColor(s.fontColor),
                      TColorToQColor(s.gridColor)});
}

PredictionSettings PredictionWindow::currentSettings() const {
    PredictionSettings s;
    s.drawingsIndex1 = fromComboBox->currentIndex();
    s.drawingsIndex2 = toComboBox->currentIndex();
    s.formulaIndex = formulaComboBox->currentIndex();
    s.precountIndex = predictionCountBox->currentIndex();
    const std::vector<std::string> lines = memoLines();
    for (size_t i = 0; i < s.memoLines.size(); ++i) s.memoLines[i] = i < lines.size() ? lines[i] : std::string();
    s.digit = digitRadioButton->isChecked();
    s.sign = signRadioButton->isChecked();
    s.signIndex = signComboBox->currentIndex();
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
    look_ = look;
    DataGrid* grid = trendGrid;
    grid->setFont(look.cellFont);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Text, look.cellColor);
    palette.setColor(QPalette::Base, look.background);
    grid->setPalette(palette);
    QHeaderView* header = grid->horizontalHeader();
    header->setFont(look.titleFont);
    QPalette titles = header->palette();
    titles.setColor(QPalette::ButtonText, look.titleColor);
    titles.setColor(QPalette::WindowText, look.titleColor);
    header->setPalette(titles);
    grid->viewport()->update();
    header->viewport()->update();
}

// ------------------------------------------------------------------ range, positions, mode, pages

const DrawingHistory& PredictionWindow::history() {
    if (!history_) history_ = std::make_shared<const DrawingHistory>(DrawingHistory::Read(lottery_.drawingsFile));
    return *history_;
}

int PredictionWindow::trendCellCount() const { return TrendCellCount(lottery_.matchCount); }

void PredictionWindow::showChosenRange() {
    const DrawingRange range = SelectDrawingRange(history(), fromComboBox->currentText().toStdString(),
                                                  toComboBox->currentText().toStdString());
    totalLabel->setText("Total Drawings: " + QString::number(range.size()));
    fillDrawingsTrend();
}

void PredictionWindow::onPageChanged() {
    const int page = predictionPages->currentIndex();
    runButton->setVisible(page != kTrendPage);
    if (page == kPredictorPage) runButton->setText(kPredictNow);
    if (page == kVerificationPage) runButton->setText(kVerification);
    addToPanelButton->setVisible(page == kPredictorPage);
    for (QWidget* w :
         std::initializer_list<QWidget*>{formulaLabel, formulaComboBox, predictionCountLabel, predictionCountBox}) {
        w->setVisible(page != kTrendPage);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{fromLabel, fromComboBox, toLabel, toComboBox}) {
        w->setEnabled(page != kPredictorPage);
    }
    positionsLabel->setEnabled(page == kTrendPage);
    positionsList->setEnabled(page == kTrendPage);
    if (page == kTrendPage) return;

    predictionRows_->close();
    predictionRows_->open();
    if (page != kVerificationPage) return;

    verificationRows_->close();
    verificationRows_->open();
    fillFrequencyStatistics(verificationGrid, correctCountChart, "Correct Count",
                            CorrectCountColumn(lottery_.matchCount));
    onRunClicked();
    frequencyGrid->setColumnWidth(kSkipListField, 70);
    fitVerificationGrids();
}

void PredictionWindow::showTrendByDigit() {
    signComboBox->setEnabled(false);
    fillDrawingsTrend();
}

void PredictionWindow::showTrendBySign() {
    signComboBox->setEnabled(true);
    showTrendOfChosenSign();
    fillDrawingsTrend();
}

void PredictionWindow::showTrendOfChosenSign() { fillDrawingsTrend(); }

void PredictionWindow::showTrendOfTickedPositions() { fillDrawingsTrend(); }

// ------------------------------------------------------------------ drawings trend and marks

std::string PredictionWindow::marksPathIfSafe() const {
    try {
        return NextDrawingMarksPath(lottery_);
    } catch (const FileError&) {
        return {};
    }
}

void PredictionWindow::reopenTrend() {
    Dataset& trend = *trendRows_;
    trend.close();
    trend.open();
    trend.last();
}

void PredictionWindow::fillDrawingsTrend() {
    trendPositions_.clear();
    for (int i = 0; i < positionsList->count(); ++i) {
        const QListWidgetItem* item = positionsList->item(i);
        if (item->checkState() == Qt::Checked) trendPositions_.push_back(StrToInt(item->text().toStdString()));
    }
    Dataset& trend = *trendRows_;
    Connection& db = trend.connection();
    // The grid shows the table once, when the refill is over or has failed.
    const ControlsDetached detached(trend);
    if (!FileExists(lottery_.drawingsFile)) {
        CreateMissingDrawingsFile(lottery_);
        WriteTrendRows(db, {});
        reopenTrend();
        return;
    }
    const DrawingRange range = SelectDrawingRange(history(), fromComboBox->currentText().toStdString(),
                                                  toComboBox->currentText().toStdString());
    TrendSign sign;
    if (signRadioButton->isChecked()) sign = signComboBox->currentText().toStdString();
    try {
        RefillDrawingsTrend(db, history(), range, trendPositions_, sign, ReadMarksLine(marksPathIfSafe()),
                            trendCellCount());
    } catch (...) {
        reopenTrend();
        throw;
    }
    reopenTrend();
}

std::vector<std::string> PredictionWindow::nextDrawingCells() {
    const Dataset& trend = *trendRows_;
    std::vector<std::string> cells;
    for (int f = 2; f < trendCellCount() + 2 && f < trend.fieldCount(); ++f) cells.push_back(trend.field(f).asString());
    return cells;
}

void PredictionWindow::toggleNextDrawingMark(int column) {
    Dataset& trend = *trendRows_;
    if (column <= 0 || !trend.active() || trend.recNo() < 0) return;
    if (trend.field(0).asString() != kNextDrawingLabel) return;
    const DatasetModel* model = trendGrid->datasetModel();
    const int field = model->fieldIndexOfColumn(column);
    if (field < 0) return;
    const std::string caption = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    trend.edit();
    trend.setField(field, ToggledMark(trend.field(field).asString(), caption));
    trend.post();
    trendGrid->viewport()->update();
    SaveMarksLine(NextDrawingMarksPath(lottery_), MarksLineOf(nextDrawingCells(), trendCellCount()));
}

void PredictionWindow::onClearNextDrawingNumbersClicked() {
    Dataset& trend = *trendRows_;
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
    if (progressPauses_) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void PredictionWindow::onRunClicked() {
    if (runButton->text() == kPredictNow) predictNow();
    else if (runButton->text() == kVerification) verify();
}

PredictionSetup PredictionWindow::predictionSetup() const {
    return {WindowSizeOfFormula(formulaComboBox->currentIndex()),
            StrToInt(predictionCountBox->currentText().toStdString()), lottery_.matchCount, lottery_.fromNumber};
}

void PredictionWindow::predictNow() {
    const PredictionSetup setup = predictionSetup();
    ScopedProgress progress(this, 4);
    progress.step();
    pause(60);
    const NextDrawingPrediction prediction = PredictNextDrawing(history(), setup);
    if (prediction.tooFewDrawings) {
        progress.release();
        Dialogs::ShowMessage(this, Q(TooFewDrawingsMessage(setup.windowSize)));
        return;
    }
    QStringList lines;
    for (const std::string& line : PredictionMemoLines(prediction.positions)) lines << Q(line);
    predictionMemo->setPlainText(lines.join('\n'));
    progress.release();
    Dialogs::Message(this,
                     "Prediction numbers has been generated! \n"
                     "You can click   Add to Panel   button add the numbers to the numbers panel.",
                     "Congratulations!", Dialogs::Icon::Information);
}

void PredictionWindow::verify() {
    const PredictionSetup setup = predictionSetup();
    ScopedProgress progress(this, setup.windowSize);
    const Verification result =
        VerifyPrediction(history(), fromComboBox->currentIndex(), toComboBox->currentIndex(), setup, [&] {
            if (progress.step()) pause(10);
        });

    Dataset& validation = *verificationRows_;
    {
        const ControlsDetached detached(validation);
        validation.close();
        WriteValidationRows(validation.connection(), result.rows);
        validation.open();
    }
    progress.release();
    if (result.failure) std::rethrow_exception(result.failure);
    if (result.tooFewDrawings) {
        Dialogs::ShowMessage(this, Q(TooFewDrawingsMessage(setup.windowSize)));
        return;
    }
    verificationGrid->setFocus();
    fillFrequencyStatistics(verificationGrid, correctCountChart, "Correct Count",
                            CorrectCountColumn(lottery_.matchCount));
    fitVerificationGrids();
}

void PredictionWindow::fitVerificationGrids() {
    // The window grows to show the grids whole (unless the user has sized
    // it), and each takes the room its columns need.
    growToContent();
    gridsFit_->fitLater();
}

void PredictionWindow::fillFrequencyStatistics(DataGrid* grid, PagedLineChart* chart, const QString& title,
                                               int column) {
    Dataset& rowsSet = grid->datasetModel()->dataset();
    const int current = rowsSet.recNo();
    std::vector<std::vector<std::string>> rows;
    if (rowsSet.active()) {
        rows.reserve(static_cast<size_t>(rowsSet.recordCount()));
        for (int r = 0; r < rowsSet.recordCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < rowsSet.fieldCount(); ++c) row.push_back(rowsSet.valueAt(r, c).asString());
            rows.push_back(std::move(row));
        }
    }
    const FrequencyStatistics statistics = BuildFrequencyStatistics(rows, column);
    std::vector<StatPoint> points;
    points.reserve(statistics.points.size());
    for (const FrequencyPoint& p : statistics.points) points.push_back({double(p.x), double(p.y), p.label});
    chart->setPoints(std::move(points), TColorToQColor(kChartPointTColor));
    chart->setTitle(title);

    ShowTmpRows(*frequencyRows_, statistics.rows);
    if (current >= 0 && rowsSet.active()) rowsSet.moveTo(current);
}

// ------------------------------------------------------------------ taking numbers out

std::vector<std::string> PredictionWindow::memoLines() const {
    const QString text = predictionMemo->toPlainText();
    std::vector<std::string> lines;
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    return lines;
}

void PredictionWindow::showPickedNumbers() {
    const int cellCount = trendCellCount();
    PickedNumbersWindow dialog(this);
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
    if (texts.empty()) return;
    if (applySelectedNumbers_) applySelectedNumbers_(texts[0], texts[1], texts[2], texts[3]);
    if (Dialogs::Ask(this,
                     "The prediction numbers has been add to the picking number panel. \n"
                     "Go to main windows now ?",
                     "Information!", Dialogs::Icon::Information)) {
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
                                  [this](int kind, QWidget* owner) { SaveGridToFile(trendGrid, true, kind, owner); });
    dialog.exec();
}

void PredictionWindow::saveFocusedGrid(int kind) {
    DataGrid* chosen = nullptr;
    const QWidget* focused = focusWidget();
    for (DataGrid* grid : {trendGrid, frequencyGrid, verificationGrid}) {
        chosen = grid;
        if (focused && (focused == grid || grid->isAncestorOf(focused))) break;
    }
    SaveGridToFile(chosen, true, kind);
}

void PredictionWindow::onSaveToHtmlClicked() { saveFocusedGrid(3); }

void PredictionWindow::onSaveToTxtClicked() { saveFocusedGrid(1); }

void PredictionWindow::onSaveToExcelClicked() { saveFocusedGrid(2); }
