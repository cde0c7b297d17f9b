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
constexpr int kLeftColumnWidth = 233;
constexpr int kResultsGridHeight = 181;

// Background 14286847 and navy text.
void SetBoxLook(QWidget* widget) {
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
    PagedAssistantChart(const char* name, QAbstractSeries* series, QWidget* parent)
        : PagedStatChart(new QChart, Pager::Never, parent) {
        chart()->addSeries(series);
        chart()->setBackgroundBrush(Qt::white);
        chart()->setTitle(QString());
        setObjectName(name);
        view()->setRubberBand(QChartView::HorizontalRubberBand);
    }

protected:
    void dressPage() override {
        if (auto* line = qobject_cast<QLineSeries*>(chart()->series().value(0))) {
            line->setPointsVisible(true);
            markPointValues(line);
        }
    }
};

bool PrinterAvailable(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty() || !QPrinterInfo::availablePrinters().isEmpty();
}

// The hourglass cursor for a scope.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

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
    SetTabOrderChain({fromComboBox, toComboBox, positionsList, drawingsGrid, valueFrequencyGrid, barChart, lineChart,
                      defaultValueButton, closeWithoutValueButton});
    fromComboBox->setFocus();  // the range is what the user sets first
}

FilterAssistantWindow::~FilterAssistantWindow() = default;

QWidget* FilterAssistantWindow::buildToolBar() {
    assistantToolBar = new QToolBar(this);
    assistantToolBar->setObjectName("RzToolbar1");
    assistantToolBar->setAccessibleName("Assistant Tools");
    saveButton = ToolButton(assistantToolBar, "Save", "BtnSave", QStyle::SP_DialogSaveButton);
    printButton = ToolButton(assistantToolBar, "Print", "BtnPrint", QStyle::SP_FileDialogDetailedView);
    previousPageButton = ToolButton(assistantToolBar, "Pre", "BtnLeft", QStyle::SP_ArrowLeft);
    nextPageButton = ToolButton(assistantToolBar, "Next", "BtnRight", QStyle::SP_ArrowRight);
    barChartButton = ToolButton(assistantToolBar, "Bar", "RzToolButtonBar", QStyle::SP_FileDialogListView);
    lineChartButton = ToolButton(assistantToolBar, "Line", "RzToolButtonLine", QStyle::SP_FileDialogContentsView);
    helpButton = ToolButton(assistantToolBar, "Help", "BtnHelp", QStyle::SP_DialogHelpButton);
    closeButton = ToolButton(assistantToolBar, "Close", "BtnCancel", QStyle::SP_DialogCloseButton);
    SetHint(barChartButton, "Bar Chart");
    SetHint(lineChartButton, "Line Chart");
    auto* mode = new QButtonGroup(this);
    for (QToolButton* button : {barChartButton, lineChartButton}) {
        button->setCheckable(true);
        mode->addButton(button);
    }
    mode->setExclusive(true);
    barChartButton->setChecked(true);

    OnClick(saveButton, this, &FilterAssistantWindow::saveChartPicture);
    OnClick(printButton, this, &FilterAssistantWindow::printChartOnShow);
    OnClick(previousPageButton, this, &FilterAssistantWindow::showPreviousPage);
    OnClick(nextPageButton, this, &FilterAssistantWindow::showNextPage);
    OnClick(barChartButton, this, &FilterAssistantWindow::onBarChartClicked);
    OnClick(lineChartButton, this, &FilterAssistantWindow::onLineChartClicked);
    OnClick(helpButton, this, &FilterAssistantWindow::openUserManual);
    OnClick(closeButton, this, &FilterAssistantWindow::closeAssistant);
    return assistantToolBar;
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
        connect(combo, &QComboBox::activated, this, [this] { Guarded([this] { chartChosenRange(); }); });
        return combo;
    };
    auto* fromLabel = new QLabel("From:", bar);
    auto* toLabel = new QLabel("To:", bar);
    fromComboBox = box("fromComboBox");
    toComboBox = box("toComboBox");
    fromLabel->setBuddy(fromComboBox);
    toLabel->setBuddy(toComboBox);
    totalLabel = new QLabel(bar);
    totalLabel->setObjectName("Label");
    for (QWidget* w :
         {static_cast<QWidget*>(fromLabel), static_cast<QWidget*>(toLabel), static_cast<QWidget*>(totalLabel)})
        SetNavyText(w);
    range->addWidget(fromLabel);
    range->addWidget(fromComboBox);
    range->addWidget(toLabel);
    range->addWidget(toComboBox);
    range->addWidget(totalLabel);
    range->addStretch();
    rows->addLayout(range);

    auto* positions = new QHBoxLayout;
    positionsLabel = new QLabel("Contain Positions:", bar);
    positionsLabel->setObjectName("Label3");
    SetNavyText(positionsLabel);
    positionsList = new CheckList(bar);
    positionsList->setObjectName("seposCheckList");
    SetBoxLook(positionsList);
    positionsLabel->setBuddy(positionsList);
    connect(positionsList, &CheckList::userTicked, this, [this] { Guarded([this] { chartTickedPositions(); }); });
    positions->addWidget(positionsLabel);
    positions->addWidget(positionsList);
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
    drawingsGrid = new DataGrid(
        rangeDrawings_, {{"Drawing_Date", "Drawing_Date", 0}, {"Drawing_Numbers", "Drawing_Numbers", 120}}, column);
    drawingsGrid->setObjectName("DBGridEhdrawings");
    valueFrequencyGrid = new DataGrid(
        results_, {{"Value", "Value", 0}, {"Frequency", "Frequency", 0}, {"Percent", "Percent", 90}}, column);
    valueFrequencyGrid->setObjectName("DBGridEhFBase");
    valueFrequencyGrid->setFixedHeight(kResultsGridHeight);
    drawingsGrid->setAccessibleName("Drawings");
    valueFrequencyGrid->setAccessibleName("Value Frequency");
    for (DataGrid* grid : {drawingsGrid, valueFrequencyGrid}) {
        SetBoxLook(grid);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setDefaultSectionSize(18);
        layout->addWidget(grid);
    }
    layout->setStretch(0, 1);
    return column;
}

void FilterAssistantWindow::fitLeftColumn() {
    // The column keeps a fixed width: its design width, or what its grids
    // need to show their columns whole once filled.
    const int width = std::max({kLeftColumnWidth, GridWholeWidth(*drawingsGrid), GridWholeWidth(*valueFrequencyGrid)});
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
    barChart = new PagedAssistantChart("Chart", bars, holder);
    lineChart = new PagedAssistantChart("Chart2", line, holder);
    barChart->setChartAccessibleName("Bar Chart");
    lineChart->setChartAccessibleName("Line Chart");
    layout->addWidget(barChart);
    layout->addWidget(lineChart);
    lineChart->hide();
    return holder;
}

QWidget* FilterAssistantWindow::buildValueBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    defaultValueLabel = new QLabel("Default Condition Value:", bar);
    defaultValueLabel->setObjectName("LabelDefault");
    SetNavyText(defaultValueLabel);
    defaultValueEdit = new QLineEdit(bar);
    defaultValueEdit->setObjectName("EditDefaultValue");
    defaultValueEdit->setReadOnly(true);
    defaultValueEdit->setFrame(false);
    SetBoxLook(defaultValueEdit);
    defaultValueLabel->setBuddy(defaultValueEdit);
    defaultValueButton = NamedButton("Default Value (&S)", "BitBtnOkDefault", bar);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeWithoutValueButton = NamedButton("Closel(&C)", "BitBtnCnacel", bar);
    SetHint(closeWithoutValueButton, "Close");
    SetNavyText(defaultValueButton);
    SetNavyText(closeWithoutValueButton);
    OnClick(defaultValueButton, this, &FilterAssistantWindow::onDefaultValueClicked);
    OnClick(closeWithoutValueButton, this, &FilterAssistantWindow::onCloseWithoutValueClicked);
    layout->addWidget(defaultValueLabel);
    layout->addWidget(defaultValueEdit);
    layout->addStretch();
    layout->addWidget(defaultValueButton);
    layout->addWidget(closeWithoutValueButton);
    return bar;
}

// ------------------------------------------------------------------ range and positions

void FilterAssistantWindow::onShowing() {
    const DrawingHistory& history = context_.drawings();
    range_ = {};
    WriteAssistantRange(context_.data.mainConnection, history, range_);
    rangeDrawings_->open();
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(history.size()));
    for (size_t i = 0; i < history.size(); ++i) labels << QString::fromStdString(std::string(history.label(i)));
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    const RangeIndexes start = LastDrawingsIndexes(history.size());
    fromComboBox->setCurrentIndex(start.from);
    toComboBox->setCurrentIndex(start.to);
    chartChosenRange();
    results_->first();
}

std::optional<std::string> FilterAssistantWindow::chosenLabel(const QComboBox* box) const {
    if (box->currentIndex() < 0) return std::nullopt;
    return box->currentText().toStdString();
}

void FilterAssistantWindow::chartChosenRange() {
    const DrawingHistory& history = context_.drawings();
    const auto from = chosenLabel(fromComboBox);
    const auto to = chosenLabel(toComboBox);
    range_ = LabelRange(history, from ? std::optional<std::string_view>(*from) : std::nullopt,
                        to ? std::optional<std::string_view>(*to) : std::nullopt);
    WriteAssistantRange(context_.data.mainConnection, history, range_);
    rangeDrawings_->open();
    totalLabel->setText(QString("Total: %1 Drawings").arg(rangeDrawings_->recordCount()));
    rebuildSelectedPositions();
    refreshChart();
}

void FilterAssistantWindow::rebuildSelectedPositions() { selectedPositions_ = positionsList->tickedNumbers(); }

void FilterAssistantWindow::chartTickedPositions() {
    rebuildSelectedPositions();
    refreshChart();
}

// ------------------------------------------------------------------ the chart

void FilterAssistantWindow::refreshChart() {
    const bool bars = barChartButton->isChecked();
    barChart->setVisible(bars);
    lineChart->setVisible(!bars);
    Dataset& results = *results_;
    ShowStatTable(results, StatResult{});  // the results table empties first; a failure below leaves it so
    rangeDrawings_->first();

    AssistantRequest request;
    request.filterTag = filterTag_;
    request.positions = selectedPositions_;
    request.matchCount = context_.lottery.matchCount;
    request.fromNumber = context_.lottery.fromNumber;
    if (itemSource_) request.item = itemSource_->assistantItem();
    if (auto chart = AssistantChartData(context_.drawings(), range_, request, bars)) {
        if (chart->series.caption) setWindowTitle(QString::fromStdString(*chart->series.caption));
        ShowStatTable(results, chart->result);
        // An empty range proposes nothing: the answer stays as it was.
        if (chart->result.conditionText) context_.assistantAnswer = *chart->result.conditionText;
        (bars ? barChart : lineChart)->setData(std::move(chart->result.chart));
        valueFrequencyGrid->datasetModel()->setColumnTitle(0, QString::fromStdString(chart->result.firstColumnCaption));
    }
    valueFrequencyGrid->setColumnWidth(2, 90);
    drawingsGrid->setColumnWidth(1, 120);
    defaultValueEdit->setText(QString::fromStdString(context_.assistantAnswer));
}

PagedStatChart* FilterAssistantWindow::shownChart() const { return barChart->isVisibleTo(this) ? barChart : lineChart; }

void FilterAssistantWindow::turnPages(int by) {
    for (PagedStatChart* chart : {barChart, lineChart}) chart->turnPages(by);
}

void FilterAssistantWindow::showPreviousPage() { turnPages(-1); }

void FilterAssistantWindow::showNextPage() { turnPages(1); }

void FilterAssistantWindow::onBarChartClicked() { refreshChart(); }

void FilterAssistantWindow::onLineChartClicked() { refreshChart(); }

// ------------------------------------------------------------------ save, print, help

void FilterAssistantWindow::saveChartPicture() {
    const QString chosen = Dialogs::SaveFileName(this, "Save", "Bitmap file (*.Bmp)|*.Bmp");
    if (chosen.isEmpty()) return;
    const std::string path = chosen.endsWith(".Bmp") ? chosen.toStdString() : chosen.toStdString() + ".Bmp";
    if (FileExists(path) && !Dialogs::Ask(this, "File exists replace it? ", "Replace?", Dialogs::Icon::Warning)) return;
    PagedStatChart* chart = shownChart();
    QImage picture(chart->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        chart->render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP")) throw FileError("Cannot save the chart as a picture.");
    ReplaceFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void FilterAssistantWindow::printChart(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Printing failed.");
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int w = page.width();
    const int h = page.height();
    const QRect target(QPoint(w / 5, h / 3), QPoint(w - w / 5, h - h / 5));
    shownChart()->renderChart(painter, QRectF(target));
    painter.end();
}

QPrinter& FilterAssistantWindow::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void FilterAssistantWindow::printChartOnShow() {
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
    if (FileExists(manual)) Launcher::OpenFile(this, QString::fromStdString(manual));
}

// ------------------------------------------------------------------ closing

void FilterAssistantWindow::closeAssistant() { close(); }

void FilterAssistantWindow::onDefaultValueClicked() {
    context_.assistantAnswer = defaultValueEdit->text().toStdString();
    close();
}

void FilterAssistantWindow::onCloseWithoutValueClicked() {
    context_.assistantAnswer.clear();
    close();
}

// ------------------------------------------------------------------ openers

void FilterAssistantWindow::offerPositions(const std::optional<std::vector<std::pair<QString, bool>>>& positions) {
    if (!positions) {
        positionsLabel->hide();
        positionsList->hide();
        return;
    }
    QStringList texts;
    for (const auto& [text, ticked] : *positions) texts << text;
    positionsList->setItemTexts(texts, 4);
    for (size_t i = 0; i < positions->size(); ++i) {
        positionsList->setTicked(static_cast<int>(i), (*positions)[i].second);
    }
}

void FilterAssistantWindow::chartFor(int filterTag, const AssistantItemSource* itemSource) {
    filterTag_ = filterTag;
    itemSource_ = itemSource;
}

void RunAssistant(QWidget* owner, const AssistantOpening& opening, const EditorContext& context) {
    FilterAssistantWindow form(owner, context);
    form.offerPositions(opening.positions);
    form.chartFor(opening.filterTag, opening.itemSource);
    form.setWindowTitle(form.windowTitle() + opening.captionSuffix);
    form.exec();
}
