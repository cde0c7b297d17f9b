/*
 * Implements the filter assistant, a modal window that charts the values of one filter kind over a
 * chosen range of past drawings and proposes a default condition value. RunAssistant creates it,
 * offers positions, sets the filter tag and item source, then runs it. On first show the From/To
 * boxes are filled from the drawing history, the latest drawings are preselected and charted, and
 * the left column is widened to fit. Each change of range, ticked positions or chart mode goes
 * through refreshChart. It builds a request from the window's state (filterTag_,
 * selectedPositions_, range_, itemSource_), fills results_ and the chosen chart, and updates
 * context_.assistantAnswer. The closing buttons decide what that answer is when the window closes.
 */
#include "editors/ui/filterassistantwindow.h"

#include <QApplication>
#include <QBarSeries>
#include <QBuffer>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "conditions/ui/statchart.h"
#include "core/datamod.h"
#include "editors/labelrange.h"
#include "editors/ui/editorwidgets.h"
#include "platform/textfile.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/launcher.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/windowfit.h"

namespace {

constexpr int kBoxColour = 14286847;  // the assistant's boxes, lists and grids
// The left column's design width, also used as the minimum in fitLeftColumn.
constexpr int kLeftColumnWidth = 233;
// The results grid keeps this fixed height; the drawings grid above it takes the rest of the
// column.
constexpr int kResultsGridHeight = 181;

// Background 14286847 and navy text.
void SetBoxLook(QWidget* widget) {
    // Base colours the input area and Text the entries; autoFillBackground makes the widget paint
    // its background from the palette.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, TColorToQColor(kBoxColour));
    palette.setColor(QPalette::Text, QColor("navy"));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetNavyText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor("navy"));
    palette.setColor(QPalette::ButtonText, QColor("navy"));
    widget->setPalette(palette);
}

// Every toolbar button gets the same fixed width and text-under-icon style, and its accessible
// name equals its caption.
QToolButton* ToolButton(QToolBar* bar, const QString& caption, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(bar->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedWidth(60);
    button->setAccessibleName(caption);
    SetNavyText(button);
    bar->addWidget(button);
    return button;
}

// A chart of the assistant, paged by its arrow buttons: line charts show
// their points with their values; bar charts show bars only.
class PagedAssistantChart : public PagedStatChart {
public:
    // The QChart takes ownership of the series through addSeries. The horizontal rubber band lets
    // the user drag to zoom along the x axis only.
    PagedAssistantChart(const char* name, QAbstractSeries* series, QWidget* parent)
        : PagedStatChart(new QChart, Pager::Never, parent) {
        chart()->addSeries(series);
        chart()->setBackgroundBrush(Qt::white);
        chart()->setTitle(QString());
        setObjectName(name);
        view()->setRubberBand(QChartView::HorizontalRubberBand);
    }

protected:
    // Only the first series is checked. A bar series fails the cast, so bar charts get no point
    // markers or values.
    void dressPage() override {
        if (auto* line = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
            line->setPointsVisible(true);
            markPointValues(line);
        }
    }
};

// A print-to-file output name counts as available even when no printer is installed.
bool PrinterAvailable(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
}

// The hourglass cursor for a scope.
class WaitCursor {
public:
    // The cursor is restored on every exit from the scope, including an exception. Copying is
    // deleted so each override is restored exactly once.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// results_ and rangeDrawings_ are datasets on the main connection, owned by the window and shown
// by its two grids. On first show, onShowing must come before fitLeftColumn, because the column
// width depends on the grids once they hold data.
FilterAssistantWindow::FilterAssistantWindow(QWidget* owner, const EditorContext& context)
    : FormDialog(owner),
      context_(context),
      results_(NewTmpRowsDataset(context.data.mainConnection)),
      rangeDrawings_(NewAssistantRangeDataset(context.data.mainConnection)) {
    onFirstShow([this] {
        onShowing();
        fitLeftColumn();
    });
    setObjectName("assistantfilterForm");
    setWindowTitle("Filters Assistant");
    setSizeGripEnabled(true);
    setOpeningSize({720, 496});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildToolBar());
    layout->addWidget(buildRangeBar());
    auto* body = new QHBoxLayout;
    body->addWidget(buildLeftColumn());
    body->addWidget(buildCharts(), 1);
    layout->addLayout(body, 1);
    layout->addWidget(buildValueBar());
    // Sets keyboard focus order to run through the range boxes, positions, grids, charts and the
    // two closing buttons.
    SetTabOrderChain({fromComboBox_, toComboBox_, positionsList_, drawingsGrid_, valueFrequencyGrid_, barChart_,
                      lineChart_, defaultValueButton_, closeWithoutValueButton_});
    fromComboBox_->setFocus();  // the range is what the user sets first
}

FilterAssistantWindow::~FilterAssistantWindow() = default;

QWidget* FilterAssistantWindow::buildToolBar() {
    assistantToolBar_ = new QToolBar(this);
    assistantToolBar_->setObjectName("RzToolbar1");
    assistantToolBar_->setAccessibleName("Assistant Tools");
    saveButton_ = ToolButton(assistantToolBar_, "Save", "BtnSave", QStyle::SP_DialogSaveButton);
    printButton_ = ToolButton(assistantToolBar_, "Print", "BtnPrint", QStyle::SP_FileDialogDetailedView);
    previousPageButton_ = ToolButton(assistantToolBar_, "Pre", "BtnLeft", QStyle::SP_ArrowLeft);
    nextPageButton_ = ToolButton(assistantToolBar_, "Next", "BtnRight", QStyle::SP_ArrowRight);
    barChartButton_ = ToolButton(assistantToolBar_, "Bar", "RzToolButtonBar", QStyle::SP_FileDialogListView);
    lineChartButton_ = ToolButton(assistantToolBar_, "Line", "RzToolButtonLine", QStyle::SP_FileDialogContentsView);
    helpButton_ = ToolButton(assistantToolBar_, "Help", "BtnHelp", QStyle::SP_DialogHelpButton);
    closeButton_ = ToolButton(assistantToolBar_, "Close", "BtnCancel", QStyle::SP_DialogCloseButton);
    SetHint(barChartButton_, "Bar Chart");
    SetHint(lineChartButton_, "Line Chart");
    // The exclusive group keeps exactly one chart mode checked. Bar is checked at start to match
    // buildCharts, which hides the line chart.
    auto* mode = new QButtonGroup(this);
    for (QToolButton* button : {barChartButton_, lineChartButton_}) {
        button->setCheckable(true);
        mode->addButton(button);
    }
    mode->setExclusive(true);
    barChartButton_->setChecked(true);

    // Each handler is run through OnClick, so an exception ends in the guard's error box instead
    // of leaving the window.
    OnClick(saveButton_, this, &FilterAssistantWindow::saveChartPicture);
    OnClick(printButton_, this, &FilterAssistantWindow::printChartOnShow);
    OnClick(previousPageButton_, this, &FilterAssistantWindow::showPreviousPage);
    OnClick(nextPageButton_, this, &FilterAssistantWindow::showNextPage);
    OnClick(barChartButton_, this, &FilterAssistantWindow::onBarChartClicked);
    OnClick(lineChartButton_, this, &FilterAssistantWindow::onLineChartClicked);
    OnClick(helpButton_, this, &FilterAssistantWindow::openUserManual);
    OnClick(closeButton_, this, &FilterAssistantWindow::closeAssistant);
    return assistantToolBar_;
}

QWidget* FilterAssistantWindow::buildRangeBar() {
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* range = new QHBoxLayout;
    const auto box = [this, bar](const char* name) {
        auto* combo = new QComboBox(bar);
        combo->setObjectName(name);
        combo->setMaxVisibleItems(20);
        combo->setMinimumWidth(110);
        SetBoxLook(combo);
        // activated fires only for a user's choice, not for setCurrentIndex. This is why onShowing
        // calls chartChosenRange itself.
        connect(combo, &QComboBox::activated, this, [this] { Guarded([this] { chartChosenRange(); }); });
        return combo;
    };
    auto* fromLabel = new QLabel("From:", bar);
    auto* toLabel = new QLabel("To:", bar);
    fromComboBox_ = box("fromComboBox");
    toComboBox_ = box("toComboBox");
    fromLabel->setBuddy(fromComboBox_);
    toLabel->setBuddy(toComboBox_);
    totalLabel_ = new QLabel(bar);
    totalLabel_->setObjectName("Label");
    for (QWidget* w :
         {static_cast<QWidget*>(fromLabel), static_cast<QWidget*>(toLabel), static_cast<QWidget*>(totalLabel_)})
        SetNavyText(w);
    range->addWidget(fromLabel);
    range->addWidget(fromComboBox_);
    range->addWidget(toLabel);
    range->addWidget(toComboBox_);
    range->addWidget(totalLabel_);
    range->addStretch();
    rows->addLayout(range);

    auto* positions = new QHBoxLayout;
    positionsLabel_ = new QLabel("Contain Positions:", bar);
    positionsLabel_->setObjectName("Label3");
    SetNavyText(positionsLabel_);
    positionsList_ = new CheckList(bar);
    positionsList_->setObjectName("seposCheckList");
    SetBoxLook(positionsList_);
    positionsLabel_->setBuddy(positionsList_);
    // setTicked from code emits no userTicked, so only user clicks re-chart here.
    connect(positionsList_, &CheckList::userTicked, this, [this] { Guarded([this] { chartTickedPositions(); }); });
    positions->addWidget(positionsLabel_);
    positions->addWidget(positionsList_);
    positions->addStretch();
    rows->addLayout(positions);
    return bar;
}

QWidget* FilterAssistantWindow::buildLeftColumn() {
    auto* column = new QWidget(this);
    leftColumn_ = column;
    column->setFixedWidth(kLeftColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The drawings grid shows rangeDrawings_, the drawings in the chosen range. The grid below
    // shows results_, the value/frequency table.
    drawingsGrid_ = new DataGrid(
        rangeDrawings_, {{"Drawing_Date", "Drawing_Date", 0}, {"Drawing_Numbers", "Drawing_Numbers", 120}}, column);
    drawingsGrid_->setObjectName("DBGridEhdrawings");
    valueFrequencyGrid_ = new DataGrid(
        results_, {{"Value", "Value", 0}, {"Frequency", "Frequency", 0}, {"Percent", "Percent", 90}}, column);
    valueFrequencyGrid_->setObjectName("DBGridEhFBase");
    valueFrequencyGrid_->setFixedHeight(kResultsGridHeight);
    drawingsGrid_->setAccessibleName("Drawings");
    valueFrequencyGrid_->setAccessibleName("Value Frequency");
    for (DataGrid* grid : {drawingsGrid_, valueFrequencyGrid_}) {
        SetBoxLook(grid);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setDefaultSectionSize(18);
        layout->addWidget(grid);
    }
    // Index 0 is the drawings grid: it takes all spare height, while the results grid keeps its
    // fixed height.
    layout->setStretch(0, 1);
    return column;
}

void FilterAssistantWindow::fitLeftColumn() {
    // The column keeps a fixed width: its design width, or what its grids
    // need to show their columns whole once filled.
    const int width =
        std::max({kLeftColumnWidth, GridWholeWidth(*drawingsGrid_), GridWholeWidth(*valueFrequencyGrid_)});
    leftColumn_->setFixedWidth(width);
}

QWidget* FilterAssistantWindow::buildCharts() {
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bars = new QBarSeries;
    bars->setObjectName("Series31");
    auto* line = new QLineSeries;
    line->setObjectName("BarSeries1");
    barChart_ = new PagedAssistantChart("Chart", bars, holder);
    lineChart_ = new PagedAssistantChart("Chart2", line, holder);
    barChart_->setChartAccessibleName("Bar Chart");
    lineChart_->setChartAccessibleName("Line Chart");
    layout->addWidget(barChart_);
    layout->addWidget(lineChart_);
    // Hidden at start, to match the bar button checked in buildToolBar.
    lineChart_->hide();
    return holder;
}

QWidget* FilterAssistantWindow::buildValueBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    defaultValueLabel_ = new QLabel("Default Condition Value:", bar);
    defaultValueLabel_->setObjectName("LabelDefault");
    SetNavyText(defaultValueLabel_);
    defaultValueEdit_ = new QLineEdit(bar);
    defaultValueEdit_->setObjectName("EditDefaultValue");
    // Read-only: the text is set only by refreshChart, and onDefaultValueClicked takes it from
    // here.
    defaultValueEdit_->setReadOnly(true);
    defaultValueEdit_->setFrame(false);
    SetBoxLook(defaultValueEdit_);
    defaultValueLabel_->setBuddy(defaultValueEdit_);
    defaultValueButton_ = NamedButton("Default Value (&S)", "BitBtnOkDefault", bar);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeWithoutValueButton_ = NamedButton("Closel(&C)", "BitBtnCnacel", bar);
    SetHint(closeWithoutValueButton_, "Close");
    SetNavyText(defaultValueButton_);
    SetNavyText(closeWithoutValueButton_);
    OnClick(defaultValueButton_, this, &FilterAssistantWindow::onDefaultValueClicked);
    OnClick(closeWithoutValueButton_, this, &FilterAssistantWindow::onCloseWithoutValueClicked);
    layout->addWidget(defaultValueLabel_);
    layout->addWidget(defaultValueEdit_);
    layout->addStretch();
    layout->addWidget(defaultValueButton_);
    layout->addWidget(closeWithoutValueButton_);
    return bar;
}

// ------------------------------------------------------------------ range and positions

void FilterAssistantWindow::onShowing() {
    const DrawingHistory& history = context_.drawings();
    // The range is reset and written once, and the drawings dataset opened, before the boxes are
    // filled. chartChosenRange below then writes the range actually chosen.
    range_ = {};
    WriteAssistantRange(context_.data.mainConnection, history, range_);
    rangeDrawings_->open();
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history.size()));
    // Both boxes get the same labels in history order, so an index means the same drawing in
    // either box.
    for (size_t i = 0; i < history.size(); ++i) labels << QString::fromStdString(std::string(history.label(i)));
    fromComboBox_->addItems(labels);
    toComboBox_->addItems(labels);
    // LastDrawingsIndexes picks the starting From and To indexes from the number of drawings.
    const RangeIndexes start = LastDrawingsIndexes(history.size());
    fromComboBox_->setCurrentIndex(start.from);
    toComboBox_->setCurrentIndex(start.to);
    // Called directly, because setting the current index above emits no activated signal.
    chartChosenRange();
    // Moves the results grid's cursor to the first row after the chart has filled it.
    results_->first();
}

std::optional<std::string> FilterAssistantWindow::chosenLabel(const QComboBox* box) const {
    // An empty box has index -1. It is passed on as no label, leaving LabelRange to decide that
    // end of the range.
    if (box->currentIndex() < 0) return std::nullopt;
    return box->currentText().toStdString();
}

void FilterAssistantWindow::chartChosenRange() {
    const DrawingHistory& history = context_.drawings();
    const auto from = chosenLabel(fromComboBox_);
    const auto to = chosenLabel(toComboBox_);
    // LabelRange turns the two chosen labels into range_. The range is then written to the
    // database and the drawings dataset reopened, so the grid and the total below show the same
    // drawings the chart uses.
    range_ = LabelRange(history, from ? std::optional<std::string_view>(*from) : std::nullopt,
                        to ? std::optional<std::string_view>(*to) : std::nullopt);
    WriteAssistantRange(context_.data.mainConnection, history, range_);
    rangeDrawings_->open();
    // The total counts the rows of the reopened dataset.
    totalLabel_->setText(QString("Total: %1 Drawings").arg(rangeDrawings_->recordCount()));
    rebuildSelectedPositions();
    refreshChart();
}

// Reads the ticked texts as numbers; a hidden or empty position list gives an empty list.
void FilterAssistantWindow::rebuildSelectedPositions() { selectedPositions_ = positionsList_->tickedNumbers(); }

void FilterAssistantWindow::chartTickedPositions() {
    rebuildSelectedPositions();
    refreshChart();
}

// ------------------------------------------------------------------ the chart

void FilterAssistantWindow::refreshChart() {
    // The chart mode comes from the checked button, and both charts' visibility follows it.
    const bool bars = barChartButton_->isChecked();
    barChart_->setVisible(bars);
    lineChart_->setVisible(!bars);
    Dataset& results = *results_;
    ShowStatTable(results, StatResult{});  // the results table empties first; a failure below leaves it so
    // Puts the drawings grid back on its first row.
    rangeDrawings_->first();

    AssistantRequest request;
    request.filterTag = filterTag_;
    request.positions = selectedPositions_;
    request.matchCount = context_.lottery.matchCount;
    request.fromNumber = context_.lottery.fromNumber;
    // The item is asked for only when an item source was given; otherwise the request keeps its
    // default item.
    if (itemSource_) request.item = itemSource_->assistantItem();
    // When AssistantChartData yields nothing, the results table stays empty, the charts keep their
    // previous data, and the value box still shows the previous answer.
    if (auto chart = AssistantChartData(context_.drawings(), range_, request, bars)) {
        // A series caption replaces the whole title, including the suffix that RunAssistant
        // appended.
        if (chart->series.caption) setWindowTitle(QString::fromStdString(*chart->series.caption));
        ShowStatTable(results, chart->result);
        // An empty range proposes nothing: the answer stays as it was.
        if (chart->result.conditionText) context_.assistantAnswer = *chart->result.conditionText;
        (bars ? barChart_ : lineChart_)->setData(std::move(chart->result.chart));
        // The first column's title follows the filter kind, as reported by the result.
        valueFrequencyGrid_->datasetModel()->setColumnTitle(0,
                                                            QString::fromStdString(chart->result.firstColumnCaption));
    }
    // Set again after every refresh, to the widths the grids were built with.
    valueFrequencyGrid_->setColumnWidth(2, 90);
    drawingsGrid_->setColumnWidth(1, 120);
    defaultValueEdit_->setText(QString::fromStdString(context_.assistantAnswer));
}

PagedStatChart* FilterAssistantWindow::shownChart() const {
    // isVisibleTo checks visibility relative to this window, so the right chart is found even when
    // the window itself is not yet shown.
    return barChart_->isVisibleTo(this) ? barChart_ : lineChart_;
}

void FilterAssistantWindow::turnPages(int by) {
    // Both charts turn by the same step, the hidden one too.
    for (PagedStatChart* chart : {barChart_, lineChart_}) chart->turnPages(by);
}

void FilterAssistantWindow::showPreviousPage() { turnPages(-1); }

void FilterAssistantWindow::showNextPage() { turnPages(1); }

// By the time clicked fires, the button group has already checked this button, so refreshChart
// reads the new mode.
void FilterAssistantWindow::onBarChartClicked() { refreshChart(); }

void FilterAssistantWindow::onLineChartClicked() { refreshChart(); }

// ------------------------------------------------------------------ save, print, help

void FilterAssistantWindow::saveChartPicture() {
    const QString chosen = Dialogs::SaveFileName(this, "Save", "Bitmap file (*.Bmp)|*.Bmp");
    if (chosen.isEmpty()) return;
    // A name without the ".Bmp" ending gets it appended; for example, "chart" becomes "chart.Bmp".
    const std::string path = chosen.endsWith(".Bmp") ? chosen.toStdString() : chosen.toStdString() + ".Bmp";
    // Answering No to the replace question returns without writing.
    if (FileExists(path) && !Dialogs::Ask(this, "File exists replace it? ", "Replace?", Dialogs::Icon::Warning)) return;
    PagedStatChart* chart = shownChart();
    // The image has the chart widget's size and is filled white before rendering.
    QImage picture(chart->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        chart->render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded to memory first, so a failed encoding throws before the file on disk
    // is touched; only then is it written in one replacement.
    if (!picture.save(&buffer, "BMP")) throw FileError("Cannot save the chart as a picture.");
    ReplaceFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void FilterAssistantWindow::printChart(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Printing failed.");
    // The printable area is measured in device pixels at the printer's resolution.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int w = page.width();
    const int h = page.height();
    // Worked example: a page 1000 by 1500 pixels gives a target from (200, 500) to (800, 1200),
    // that is w/5 and h/3 in from the top left, and w/5 and h/5 in from the bottom right.
    const QRect target(QPoint(w / 5, h / 3), QPoint(w - w / 5, h - h / 5));
    shownChart()->renderChart(painter, QRectF(target));
    painter.end();
}

QPrinter& FilterAssistantWindow::printer() {
    // Created on first use and kept, so later prints reuse the same printer object.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void FilterAssistantWindow::printChartOnShow() {
    // The wait cursor covers both the availability check and the printing, and is restored even
    // when printing throws.
    const WaitCursor wait;
    if (!PrinterAvailable(printer())) {
        Dialogs::Message(this, "Please install the printer!", "Error!", Dialogs::Icon::Error);
        return;
    }
    printChart(printer());
}

void FilterAssistantWindow::openUserManual() {
    // Opened only when present in the program folder; no message otherwise.
    const std::string manual = context_.lottery.appPath + "Manual.Chm";
    // appPath is joined to the file name directly, so it must already end with a separator.
    if (FileExists(manual)) Launcher::OpenFile(this, QString::fromStdString(manual));
}

// ------------------------------------------------------------------ closing

void FilterAssistantWindow::closeAssistant() { close(); }

void FilterAssistantWindow::onDefaultValueClicked() {
    // Stores what the value box shows, which is the answer refreshChart last set.
    context_.assistantAnswer = defaultValueEdit_->text().toStdString();
    close();
}

void FilterAssistantWindow::onCloseWithoutValueClicked() {
    // Clears the answer before closing. The toolbar's Close, through closeAssistant, leaves the
    // answer as refreshChart last set it.
    context_.assistantAnswer.clear();
    close();
}

// ------------------------------------------------------------------ openers

void FilterAssistantWindow::offerPositions(const std::optional<std::vector<std::pair<QString, bool>>>& positions) {
    // Without positions, the label and list are hidden and selectedPositions_ stays empty for
    // every chart.
    if (!positions) {
        positionsLabel_->hide();
        positionsList_->hide();
        return;
    }
    QStringList texts;
    for (const auto& [text, ticked] : *positions) texts << text;
    // Four columns, so for example six positions take two rows.
    positionsList_->setItemTexts(texts, 4);
    for (size_t i = 0; i < positions->size(); ++i) {
        // setTicked emits no userTicked, so nothing is charted until the first show.
        positionsList_->setTicked(static_cast<int>(i), (*positions)[i].second);
    }
}

void FilterAssistantWindow::chartFor(int filterTag, const AssistantItemSource* itemSource) {
    // Only stored here. They take effect at the next refreshChart, so they must be set before the
    // window is shown.
    filterTag_ = filterTag;
    itemSource_ = itemSource;
}

void RunAssistant(QWidget* owner, const AssistantOpening& opening, const EditorContext& context) {
    FilterAssistantWindow form(owner, context);
    form.offerPositions(opening.positions);
    form.chartFor(opening.filterTag, opening.itemSource);
    // The suffix follows the window's own title; refreshChart may later replace the whole title
    // with the series caption.
    form.setWindowTitle(form.windowTitle() + opening.captionSuffix);
    form.exec();
}
