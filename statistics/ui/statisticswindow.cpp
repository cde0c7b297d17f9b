// The statistics window's description, its building and its opening; its
// page refresh is in statisticswindowrefresh.cpp, its column chart and grid
// tools in statisticswindowtools.cpp.
#include "statistics/ui/statisticswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "conditions/frequencytable.h"
#include "core/datamod.h"
#include "platform/ui/columnfit.h"
#include "platform/ui/controlnames.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"
#include "platform/ui/pagecontrol.h"
#include "platform/ui/windowfit.h"
#include "statistics/gridlook.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/resultrowsmodel.h"
#include "statistics/ui/statisticchart.h"
#include "statistics/ui/statisticgrid.h"

namespace {

// ---- the window's description ------------------------------------------------

// The grids in the window's order: page grids with their side grids.
struct GridPlace {
    // The grid's object name.
    const char* name;
    int page;
    // True for a page's side grid, which shows the frequency rows; false for the page's own grid.
    bool side;
};
// Each entry becomes one grid; every page but Hits & Skip has a page grid here, and each page that
// has a chart also needs a side grid, since buildPage lays them out together.
constexpr GridPlace kGrids[] = {
    {"comDBGridEh", kBasePage, false},
    {"DBGridEh1", kBasePage, true},
    {"distributingDBGridEh", kDrawingsDistributingPage, false},
    {"drawingsDBGridEh", kDrawingsPage, false},
    {"DBGridEh5", kDrawingsPage, true},
    {"hotcoldDBGridEh", kHotColdPage, false},
    {"oddevenDBGridEh", kOddEvenPage, false},
    {"DBGridEh3", kOddEvenPage, true},
    {"bigsmallDBGridEh", kHighLowPage, false},
    {"DBGridEh4", kHighLowPage, true},
    {"bejoinedDBGridEh", kSuccessivePage, false},
    {"DBGridEh2", kSuccessivePage, true},
    {"sumDBGridEh", kSumPage, false},
    {"DBGridEh6", kSumPage, true},
    {"apartDBGridEh", kDistancePage, false},
    {"DBGridEh8", kDistancePage, true},
    {"intervalDBGridEh", kRangePage, false},
    {"DBGridEh10", kRangePage, true},
    {"acDBGridEh", kACPage, false},
    {"DBGridEh9", kACPage, true},
    {"divDBGridEh", kDividedPage, false},
    {"DBGridEh11", kDividedPage, true},
    {"multipleDBGridEh", kMultiplePage, false},
    {"DBGridEh12", kMultiplePage, true},
    {"appearDBGridEh", kAppearCountPage, false},
    {"beforedrawingsDBGridEh", kPriorDrawingsPage, false},
    {"DBGridEh13", kPriorDrawingsPage, true},
};

// Indexed by page; a null name means the page has no chart, and buildPage then shows its grid
// alone.
constexpr const char* kChartNames[kStatisticPageCount] = {
    "comChart2",      nullptr,     "drawingsChart2", nullptr,          "oddevenChart2", "bigsmallChart2",
    "bejoinedChart2", "sumChart2", "disChart2",      "intervalChart2", "acChart2",      "divChart2",
    "muChart2",       nullptr,     "priChart2",      nullptr};

// The "Switch" menu: one item per page, in page order.
struct SwitchItem {
    const char* name;
    // "&&" shows as one ampersand in a Qt menu item.
    const char* caption;
};
constexpr SwitchItem kSwitchItems[kStatisticPageCount] = {{"Base1", "Base"},
                                                          {"DrawingsDistributing1", "Drawings Distributing"},
                                                          {"Drawings1", "Drawings"},
                                                          {"HotCold1", "Hot-Cold"},
                                                          {"OddEven1", "Odd-Even"},
                                                          {"LowHigh1", "Low-High"},
                                                          {"Successive1", "Successive"},
                                                          {"Sum1", "Sum"},
                                                          {"Distance1", "Distance"},
                                                          {"Range1", "Range"},
                                                          {"AC1", "AC"},
                                                          {"Divided1", "Divided"},
                                                          {"Multiple1", "Multiple"},
                                                          {"LockedNumber1", "Locked Number"},
                                                          {"PriorDrawing1", "Prior Drawing"},
                                                          {"HitsSkip1", "Hits && Skip"}};

const QColor kSkyBlue(166, 202, 240);
const QColor kGreen(0, 128, 0);
const QColor kCream(255, 255, 217);

// The columns whose cells are coloured by their value, and the focus background.
struct Colouring {
    QColor focus;
    int firstColumn = -1;  // -1: no colouring
    int lastColumn = -1;   // -1: to the last column
};

// Side grids always get the sky-blue focus with colouring from column 2; the Drawings and
// appear-count page grids get no colouring and a default focus colour; odd-even and high-low
// colour only columns 4 to 7.
Colouring ColouringOf(const GridPlace& place) {
    if (place.side) return {kSkyBlue, 2};
    switch (place.page) {
        case kBasePage: return {kSkyBlue, 2};
        case kDrawingsDistributingPage: return {kSkyBlue};
        case kHotColdPage: return {kGreen, 5};
        case kOddEvenPage:
        case kHighLowPage: return {kGreen, 4, 7};
        case kDividedPage:
        case kMultiplePage: return {kGreen, 3};
        case kDrawingsPage:
        case kAppearCountPage: return {};
        default: return {kGreen, 2};
    }
}

// Unpacks 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor RgbColour(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

StatisticGrid::TextColour ValueColouring(const Colouring& colouring) {
    // An empty function, so the grid's textColourOf returns std::nullopt and every cell keeps the
    // grid's colour.
    if (colouring.firstColumn < 0) return {};
    return [colouring](int column, const QString& text) -> std::optional<QColor> {
        if (column < colouring.firstColumn || (colouring.lastColumn >= 0 && column > colouring.lastColumn)) {
            return std::nullopt;
        }
        // CellValueColour decides by the cell's text; no colour from it keeps the grid's colour
        // for that cell.
        const auto rgb = CellValueColour(text.toStdString());
        return rgb ? std::optional<QColor>(RgbColour(*rgb)) : std::nullopt;
    };
}

// The standard colours of the background colour box, white first.
const std::vector<std::pair<QString, QColor>>& BoxColours() {
    // Built once on first call; each item's data holds its colour.
    static const std::vector<std::pair<QString, QColor>> colours = {{"White", Qt::white},
                                                                    {"Black", Qt::black},
                                                                    {"Maroon", QColor(128, 0, 0)},
                                                                    {"Green", QColor(0, 128, 0)},
                                                                    {"Olive", QColor(128, 128, 0)},
                                                                    {"Navy", QColor(0, 0, 128)},
                                                                    {"Purple", QColor(128, 0, 128)},
                                                                    {"Teal", QColor(0, 128, 128)},
                                                                    {"Gray", QColor(128, 128, 128)},
                                                                    {"Silver", QColor(192, 192, 192)},
                                                                    {"Red", QColor(255, 0, 0)},
                                                                    {"Lime", QColor(0, 255, 0)},
                                                                    {"Yellow", QColor(255, 255, 0)},
                                                                    {"Blue", QColor(0, 0, 255)},
                                                                    {"Fuchsia", QColor(255, 0, 255)},
                                                                    {"Aqua", QColor(0, 255, 255)},
                                                                    {"Cream", kCream},
                                                                    {"Sky Blue", kSkyBlue}};
    return colours;
}

// Passes the length, so the view need not end in a null character.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// An empty strip of controls, laid out in a row (QHBoxLayout) or a column (QVBoxLayout).
template <class Layout>
std::pair<QWidget*, Layout*> Strip(QWidget* parent) {
    auto* strip = new QWidget(parent);
    auto* layout = new Layout(strip);
    // No margins, so the strips line up with the window's own layout.
    layout->setContentsMargins(0, 0, 0, 0);
    return {strip, layout};
}

QPushButton* ToolButton(const QString& caption, const QString& name, QWidget* parent) {
    QPushButton* button = NamedButton(caption, name, parent);
    // Reached by Tab, but a click leaves the keyboard focus on the grid (the saves take the focused grid).
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// ---- building the window ---------------------------------------------------------

StatisticsWindow::StatisticsWindow(QWidget* owner, const Lottery& lottery, SharedHistory history, DataModule& dataMod)
    : FormDialog(owner,
                 Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      lottery_(lottery),
      history_(history ? std::move(history) : std::make_shared<const DrawingHistory>()),
      dataMod_(dataMod),
      frequencyRows_(NewTmpRowsDataset(dataMod.mainConnection)) {
    // The positions, range boxes and first refresh wait for the first show, when onShowing fills
    // them from the lottery and history.
    onFirstShow([this] { onShowing(); });
    setObjectName("statisticForm");
    setWindowTitle("Statistics");
    // Closing deletes the window; the destructor then waits for any table write still running.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    setOpeningSize({1040, 570});
    // Centred on the owner's top-level window before it is first shown.
    if (owner) move(owner->window()->geometry().center() - rect().center());

    // One menu for the Save button, every grid's context menu and the page control's.
    editPopupMenu_ = new QMenu(this);
    editPopupMenu_->setObjectName("editPopupMenu");
    AddGuardedAction(editPopupMenu_, "Save To Html", "SaveGridToHtmlH1", [this] { saveGridToHtml(); });
    AddGuardedAction(editPopupMenu_, "Save To Txt", "SaveGridToTxtT1", [this] { saveGridToTxt(); });
    AddGuardedAction(editPopupMenu_, "Save To Excel", "SaveToExcel1", [this] { saveGridToExcel(); });

    for (const GridPlace& place : kGrids) {
        // Side grids each get their own DatasetModel over the one frequencyRows_ dataset; each
        // page grid gets a ResultRowsModel, kept in pageRows_ by page. The window owns them all.
        QAbstractItemModel* rows = place.side
                                       ? static_cast<QAbstractItemModel*>(new DatasetModel(frequencyRows_, {}, this))
                                       : (pageRows_[static_cast<size_t>(place.page)] = new ResultRowsModel(this));
        // Two frozen columns on every grid but the hot-cold and appear-count page grids, which
        // also get the white background below instead of cream.
        const bool frozen = place.side || (place.page != kHotColdPage && place.page != kAppearCountPage);
        auto* grid = new StatisticGrid(rows, place.name, frozen ? 2 : 0, this);
        const Colouring colouring = ColouringOf(place);
        grid->setFocusBackground(colouring.focus);
        grid->setTextColour(ValueColouring(colouring));
        const bool white = !place.side && (place.page == kHotColdPage || place.page == kAppearCountPage);
        grid->setBackground(white ? QColor(Qt::white) : kCream);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { editPopupMenu_->popup(grid->viewport()->mapToGlobal(at)); });
        grids_.push_back(grid);
        (place.side ? sideGrids_ : pageGrids_)[static_cast<size_t>(place.page)] = grid;
    }
    for (int page = 0; page < kStatisticPageCount; ++page) {
        if (kChartNames[page]) charts_[static_cast<size_t>(page)] = new StatisticChart(kChartNames[page], this);
    }

    // The tool column must come first: it makes gridColourBox_, which buildToolBar sets as its
    // colour label's buddy; buildPages uses the grids and charts made above.
    auto* tools = buildToolColumn();
    buildPages();
    auto* centre = new QVBoxLayout;
    centre->addWidget(buildToolBar());
    centre->addWidget(statisticsPages_, 1);
    centre->addWidget(buildRangeBar());
    // Tool bar, pages and range bar stack in the centre, which takes the spare width; the tool
    // column stands on the right.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(centre, 1);
    layout->addWidget(tools);
}

StatisticsWindow::~StatisticsWindow() {
    // A table still being written on the database's thread is written whole
    // before the window goes (its closing waited already, and showed a failure).
    if (tableWrite_.valid()) tableWrite_.wait();
}

StatisticsWindow* OpenedStatisticsWindow() {
    return FindWindow<StatisticsWindow>([](const StatisticsWindow& form) { return form.isOpen(); });
}

void StatisticsWindow::buildPages() {
    statisticsPages_ = new PageControl(this);  // the hot-cold and appear-count pages have no tab
    statisticsPages_->setObjectName("RzPageControl");
    statisticsPages_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the page control opens the same save menu.
    connect(statisticsPages_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu_->popup(statisticsPages_->mapToGlobal(at)); });
    intervalBox_ = new QComboBox(this);
    intervalBox_->setObjectName("IntervalRzComboBox");
    // Range choices for the Range page and divisors 3 to 10 for the Divided page; both boxes are
    // made here and placed by buildPage.
    intervalBox_->addItems({"2", "3", "4"});
    divisorBox_ = new QComboBox(this);
    divisorBox_->setObjectName("divRzComboBox");
    for (int d = 3; d <= 10; ++d) divisorBox_->addItem(QString::number(d));
    for (QComboBox* box : {intervalBox_, divisorBox_}) {
        // activated fires only on the user's choice, so setting a box's index in code refreshes
        // nothing.
        connect(box, &QComboBox::activated, this, [this] { Guarded([this] { onIntervalChosen(); }); });
    }
    hitsMemo_ = new QPlainTextEdit(this);
    hitsMemo_->setObjectName("HitsMemo");
    hitsMemo_->setReadOnly(true);
    // Lines are not wrapped, so a long line scrolls sideways.
    hitsMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (int page = 0; page < kStatisticPageCount; ++page) {
        // Added in page order, so each tab's index equals its page number; hidden tabs' pages can
        // still be shown through setActivePage.
        statisticsPages_->addTab(buildPage(page), PageInfo(page).caption);
        statisticsPages_->setTabVisible(page, PageInfo(page).tabShown);
    }
    // Connected after every tab exists, so adding the first tab, which makes it current, does not
    // call onPageChanged.
    connect(statisticsPages_, &QTabWidget::currentChanged, this, [this] { Guarded([this] { onPageChanged(); }); });
}

QWidget* StatisticsWindow::buildPage(int page) {
    auto* sheet = new QWidget;
    // Sheets are numbered from 1: page 0 is TabSheet1.
    sheet->setObjectName(QString("TabSheet%1").arg(page + 1));
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(2, 2, 2, 2);
    if (page == kHitsSkipPage) {
        // The Hits & Skip page holds only the memo.
        layout->addWidget(hitsMemo_);
        return sheet;
    }
    // Adds a row of a caption whose buddy is the box, then the box, kept at the left by a stretch.
    const auto labelled = [&](const QString& caption, QComboBox* box) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(caption, sheet);
        label->setBuddy(box);
        row->addWidget(label);
        row->addWidget(box);
        row->addStretch(1);
        layout->addLayout(row);
    };
    if (page == kRangePage) labelled("Range:", intervalBox_);
    if (page == kDividedPage) labelled("Divided by:", divisorBox_);
    StatisticGrid* grid = pageGrid(page);
    StatisticChart* chart = pageChart(page);
    // The page's views are named after it (a grid's hint tells what a double click does).
    const QString name = NameOfCaption(PageInfo(page).caption);
    grid->setAccessibleName(name);
    if (!chart) {
        layout->addWidget(grid, 1);
        // Both pages show the hint, but only the hot-cold grid is given a double-click handler
        // here.
        if (page == kHotColdPage || page == kAppearCountPage) grid->setToolTip("Double Click Show Chart");
        if (page == kHotColdPage) {
            connect(grid, &QAbstractItemView::doubleClicked, this,
                    [this] { Guarded([this] { onHitsGridDoubleClicked(); }); });
        }
        return sheet;
    }
    sideGrid(page)->setAccessibleName(name + " Values");
    // The skip lists lengthen with the range: their column shows what the grid has room for.
    ColumnFitOf(*sideGrid(page))->setGivesWay(kSkipListField);
    chart->setChartAccessibleName(name + " Chart");
    auto* tables = new QSplitter(Qt::Horizontal, sheet);
    tables->addWidget(grid);
    tables->addWidget(sideGrid(page));
    // The page grid takes three parts of the spare width to the side grid's two.
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 2);
    // Short of room the side grid shows whole first: the page grid may scroll sideways.
    tableFits_[static_cast<size_t>(page)] = new SplitterFit(*tables, 1);
    auto* split = new QSplitter(Qt::Vertical, sheet);
    split->addWidget(chart);
    split->addWidget(tables);
    // The chart above the grids, starting at 260 pixels against 200.
    split->setSizes({260, 200});
    layout->addWidget(split, 1);
    connect(grid, &StatisticGrid::cellClicked, this,
            [this, page] { Guarded([this, page] { chartThirdColumn(page); }); });
    return sheet;
}

QWidget* StatisticsWindow::buildToolBar() {
    const auto [bar, row] = Strip<QHBoxLayout>(this);
    chartButton_ = ToolButton("Chart", "BtnInsertImage", bar);
    // The Chart button charts from the focused grid's column through chartFocusedColumn.
    connect(chartButton_, &QPushButton::clicked, this, [this] { Guarded([this] { chartFocusedColumn(); }); });
    auto* fontLabel = new QLabel("Font:", bar);
    gridFontBox_ = new QFontComboBox(bar);
    gridFontBox_->setObjectName("RzFontComboBox1");
    // Only listed fonts can be picked; the box starts at the form's font name.
    gridFontBox_->setEditable(false);
    gridFontBox_->setCurrentFont(QFont(StatisticGrid::kFormFontName));
    fontLabel->setBuddy(gridFontBox_);
    connect(gridFontBox_, &QComboBox::activated, this, [this] { Guarded([this] { onGridFontChosen(); }); });
    auto* colourLabel = new QLabel("Background Color:", bar);
    stayOnTopCheck_ = new QCheckBox("Stay On Top", bar);
    stayOnTopCheck_->setObjectName("stayRzCheckBox");
    // clicked fires on the user's click only, not when the check is set in code.
    connect(stayOnTopCheck_, &QCheckBox::clicked, this, [this] { Guarded([this] { onStayOnTopClicked(); }); });
    row->addWidget(chartButton_);
    row->addSpacing(12);
    row->addWidget(fontLabel);
    row->addWidget(gridFontBox_);
    row->addSpacing(12);
    row->addWidget(colourLabel);
    // gridColourBox_ already exists, made by buildToolColumn before this runs.
    colourLabel->setBuddy(gridColourBox_);
    row->addStretch(1);
    row->addWidget(stayOnTopCheck_);
    return bar;
}

QWidget* StatisticsWindow::buildToolColumn() {
    const auto [column, tools] = Strip<QVBoxLayout>(this);
    printButton_ = ToolButton("Print", "BtnPrint", column);
    zoomInButton_ = ToolButton("Zoom In", "BtnInsertRecord", column);
    zoomOutButton_ = ToolButton("Zoom Out", "BtnDeleteRecord", column);
    saveButton_ = new QToolButton(column);
    saveButton_->setObjectName("BtnSave");
    saveButton_->setText("Save");
    saveButton_->setMenu(editPopupMenu_);
    // The Save button opens editPopupMenu_ at once when pressed.
    saveButton_->setPopupMode(QToolButton::InstantPopup);
    saveButton_->setFocusPolicy(Qt::TabFocus);
    saveButton_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    undoButton_ = ToolButton("Undo", "BtnUndo", column);
    helpButton_ = ToolButton("Help", "BtnHelp", column);
    exitButton_ = ToolButton("Exit", "BtnExit", column);
    gridColourBox_ = new QComboBox(column);
    gridColourBox_->setObjectName("RzColorComboBox1");
    for (const auto& [name, colour] : BoxColours()) {
        QPixmap swatch(12, 12);
        swatch.fill(colour);
        // Each colour shows as a 12-pixel swatch, its name as text and the colour as the item's
        // data.
        gridColourBox_->addItem(QIcon(swatch), name, colour);
    }
    connect(gridColourBox_, &QComboBox::activated, this, [this] { Guarded([this] { onGridColourChosen(); }); });
    // Each button and the member it runs; every click runs it inside Guarded.
    const std::pair<QPushButton*, void (StatisticsWindow::*)()> handlers[] = {
        {printButton_, &StatisticsWindow::previewAndPrint}, {zoomInButton_, &StatisticsWindow::zoomIn},
        {zoomOutButton_, &StatisticsWindow::zoomOut},       {undoButton_, &StatisticsWindow::restoreGridLooks},
        {helpButton_, &StatisticsWindow::openUserManual},   {exitButton_, &StatisticsWindow::onExitClicked},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this,
                [this, handler = handler] { Guarded([this, handler] { (this->*handler)(); }); });
    }
    // Stacked top to bottom in this order, with spare height below.
    for (QWidget* w : std::initializer_list<QWidget*>{printButton_, zoomInButton_, zoomOutButton_, saveButton_,
                                                      undoButton_, helpButton_, exitButton_, gridColourBox_}) {
        tools->addWidget(w);
    }
    tools->addStretch(1);
    return column;
}

QWidget* StatisticsWindow::buildRangeBar() {
    const auto [bar, row] = Strip<QHBoxLayout>(this);
    fromComboBox_ = new QComboBox(bar);
    fromComboBox_->setObjectName("fromComboBox");
    toComboBox_ = new QComboBox(bar);
    toComboBox_->setObjectName("toComboBox");
    for (QComboBox* box : {fromComboBox_, toComboBox_}) {
        box->setMaxVisibleItems(20);
        box->setMinimumContentsLength(10);
        // Choosing either end of the range refreshes for it; up to 20 labels show when the list
        // opens.
        connect(box, &QComboBox::activated, this, [this] { Guarded([this] { refreshForChosenRange(); }); });
    }
    totalLabel_ = new QLabel(bar);
    totalLabel_->setObjectName("totalLabel");
    positionsList_ = new QListWidget(bar);
    positionsList_->setObjectName("seposCheckList");
    positionsList_->setAccessibleName("Contain Position");
    positionsList_->setFlow(QListView::LeftToRight);
    positionsList_->setWrapping(false);
    // One row high: one line of the window's font plus 14.
    positionsList_->setFixedHeight(fontMetrics().height() + 14);
    positionsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    positionsList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(positionsList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Ticking or unticking a position refreshes with that position's row; onShowing blocks
        // this while it fills the list.
        Guarded([this, item] { refreshForTickedPositions(positionsList_->row(item)); });
    });
    switchMenu_ = new QMenu(this);
    switchMenu_->setObjectName("PopupMenu");
    for (int page = 0; page < kStatisticPageCount; ++page) {
        // One item per page, in page order, each making its page the active one.
        AddGuardedAction(switchMenu_, kSwitchItems[page].caption, kSwitchItems[page].name,
                         [this, page] { setActivePage(page); });
    }
    switchMenuButton_ = new QToolButton(bar);
    switchMenuButton_->setObjectName("switchMenuButton");
    switchMenuButton_->setText("Switch");
    switchMenuButton_->setMenu(switchMenu_);
    switchMenuButton_->setPopupMode(QToolButton::InstantPopup);
    const auto label = [bar](const QString& caption, QWidget* buddy) {
        auto* l = new QLabel(caption, bar);
        l->setBuddy(buddy);
        return l;
    };
    row->addWidget(label("From:", fromComboBox_));
    row->addWidget(fromComboBox_);
    row->addWidget(label("To:", toComboBox_));
    row->addWidget(toComboBox_);
    row->addWidget(totalLabel_);
    row->addSpacing(12);
    row->addWidget(label("Contain Position:", positionsList_));
    row->addWidget(positionsList_, 1);
    row->addWidget(switchMenuButton_);
    return bar;
}

// ---- showing and closing -------------------------------------------------------------

void StatisticsWindow::onShowing() {
    {
        // Blocked so that adding and ticking items doesn't run refreshForTickedPositions once per
        // item.
        const QSignalBlocker quiet(positionsList_);
        positionsList_->clear();
        // One item per position, main numbers then bonus ones, main ticked and bonus not: 6 main
        // and 1 bonus give 1 to 6 ticked and 7 unticked.
        for (int n = 1; n <= lottery_.matchCount + lottery_.bonusCount; ++n) {
            auto* item = new QListWidgetItem(QString::number(n), positionsList_);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(n <= lottery_.matchCount ? Qt::Checked : Qt::Unchecked);
        }
    }
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history_->size()));
    // One label per drawing, in the history's order, so a box index is a drawing index.
    for (size_t i = 0; i < history_->size(); ++i) labels << ToQString(history_->label(i));
    // Both boxes get the same list, refilled with their signals blocked.
    for (QComboBox* box : {fromComboBox_, toComboBox_}) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(labels);
    }
    const DefaultRangeSelection selection = DefaultRange(history_->size());
    // DefaultRange picks the starting ends by the history's size; a missing end leaves its box
    // with no choice (-1).
    fromComboBox_->setCurrentIndex(selection.from ? static_cast<int>(*selection.from) : -1);
    toComboBox_->setCurrentIndex(selection.to ? static_cast<int>(*selection.to) : -1);
    // The first refresh is for this default range.
    refreshForChosenRange();
}
