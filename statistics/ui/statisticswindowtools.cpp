// The statistics window's column chart and grid tools: the chart of the
// focused column with its frequency table, zoom, font and colour, printing
// and saving.
#include "statistics/ui/statisticswindow.h"

#include <QDate>
#include <QFontComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTime>
#include <QVBoxLayout>

#include "conditions/frequencytable.h"
#include "conditions/statistic.h"
#include "core/projectsettings.h"
#include "core/ui/savegrid.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/ui/guard.h"
#include "platform/ui/launcher.h"
#include "statistics/gridlook.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/resultrowsmodel.h"
#include "statistics/ui/statisticchart.h"
#include "statistics/ui/statisticgrid.h"
#include "statistics/ui/statisticprint.h"

namespace {

// The page caption as shown ("&&" is one ampersand).
QString ShownCaption(int page) { return QString(PageInfo(page).caption).replace("&&", "&"); }

}  // namespace

// ---- column chart ------------------------------------------------------------------

void StatisticsWindow::chartGridColumn(StatisticGrid* grid, StatisticChart* chart, const QString& title) {
    // Labels come from column 0 of every row and values from the focused column. When the model is
    // not a ResultRowsModel, or no column in range is focused, both lists stay empty, so the chart
    // and the frequency table are filled from nothing.
    const int column = grid->focusedColumn();
    std::vector<std::string> labels, cells;
    const auto* shown = qobject_cast<const ResultRowsModel*>(grid->model());
    if (shown && column >= 0 && column < shown->columnCount()) {
        const int count = shown->rowCount();
        labels.reserve(static_cast<size_t>(count));
        cells.reserve(static_cast<size_t>(count));
        for (int r = 0; r < count; ++r) {
            labels.emplace_back(shown->text(r, 0));
            cells.emplace_back(shown->text(r, column));
        }
    }
    const QString columnTitle = grid->model()->headerData(column, Qt::Horizontal).toString();
    chart->setTitle(title + " (" + columnTitle + ")");
    // cells is passed without std::move because the next line still reads it before moving it
    // away; labels is not used again, so it is moved here.
    chart->setPoints(ColumnPoints(std::move(labels), cells));
    ShowTmpRows(*frequencyRows_, FrequencyRows(NonEmptyCells(std::move(cells))));
    // Column 6 is hidden on the side grid of every page, not just the current one; pages whose
    // sideGrid is null are skipped.
    for (int page = 0; page < kStatisticPageCount; ++page) {
        if (sideGrid(page)) sideGrid(page)->setColumnHidden(6, true);
    }
    // Only the current page's side grid gets its first column fitted to its contents.
    if (StatisticGrid* side = sideGrid(statisticsPages_->currentIndex()))
        side->resizeColumnToContents(0);  // "Max Frequency"
}

void StatisticsWindow::focusFirstFreeColumn(int page) { pageGrid(page)->focusFirstFreeColumn(); }

// The Hot-Cold page opens its own chart window; other charted pages chart their third column; any
// other page does nothing.
void StatisticsWindow::chartFocusedColumn() {
    const int page = statisticsPages_->currentIndex();
    if (page == kHotColdPage) onHitsGridDoubleClicked();
    else if (IsChartedPage(page)) chartThirdColumn(page);
}

void StatisticsWindow::onHitsGridDoubleClicked() {
    // The hits columns (hot, cold, other) over the range, in a chart window of their own.
    StatisticGrid* grid = pageGrid(kHotColdPage);
    const int column = grid->focusedColumn();
    // Only columns 5 to 7 are charted; with any other focused column, including none (-1), no
    // window opens.
    if (column < 5 || column > 7) return;
    std::vector<std::string> labels, cells;
    const ResultRowsModel& shown = *pageRows_[kHotColdPage];
    for (int r = 0; r < shown.rowCount(); ++r) {
        // The row whose first cell reads "Next Drawing" goes into neither list, so labels and
        // values stay paired row by row.
        if (shown.text(r, 0) == "Next Drawing") continue;
        labels.emplace_back(shown.text(r, 0));
        cells.emplace_back(shown.text(r, column));
    }
    // Owned by this window, which stays on top, and shown above it.
    auto* window = new KeylessDialog(this, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->setObjectName("hotcoldChartWindow");
    // The window deletes itself when closed, and each call builds a new one, so several hot-cold
    // charts can be open at once.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Hot-Cold Chart");
    auto* chart = new StatisticChart("hotcoldChart", window);
    chart->setChartAccessibleName("Hot-Cold Chart");  // as the pages' charts are named
    chart->setTitle("Hot-Cold (" + grid->model()->headerData(column, Qt::Horizontal).toString() + ")");
    chart->setPoints(ColumnPoints(std::move(labels), cells));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(chart);
    window->resize(800, 400);
    window->show();
}

// ---- grid tools -----------------------------------------------------------------------

void StatisticsWindow::forEveryGrid(void (*change)(StatisticGrid&)) {
    // change is a plain function pointer, so only lambdas that capture nothing can be passed, as
    // every caller here does.
    for (StatisticGrid* grid : grids_) change(*grid);
}

void StatisticsWindow::zoomIn() {
    forEveryGrid([](StatisticGrid& g) {
        // A grid whose font is already larger than kLargestZoomedSize is left as it is, in both
        // zoom directions; the title font is stepped along with the body font.
        if (g.fontSize() > kLargestZoomedSize) return;
        g.setFontSize(ZoomedIn(g.fontSize()));
        g.setTitleFontSize(ZoomedIn(g.titleFontSize()));
    });
}

void StatisticsWindow::zoomOut() {
    forEveryGrid([](StatisticGrid& g) {
        if (g.fontSize() > kLargestZoomedSize) return;
        g.setFontSize(ZoomedOut(g.fontSize()));
        g.setTitleFontSize(ZoomedOut(g.titleFontSize()));
    });
}

void StatisticsWindow::onGridFontChosen() {
    const QString name = gridFontBox_->currentFont().family();
    for (StatisticGrid* grid : grids_) {
        grid->setFontName(name);
        grid->setTitleFontName(name);
    }
}

void StatisticsWindow::onGridColourChosen() {
    // The colour is read from the chosen item's data, not from its text.
    const QColor colour = gridColourBox_->currentData().value<QColor>();
    for (StatisticGrid* grid : grids_) grid->setBackground(colour);
}

void StatisticsWindow::restoreGridLooks() {
    forEveryGrid([](StatisticGrid& g) {
        g.setFontSize(StatisticGrid::kFormFontSize);
        g.setFontName(StatisticGrid::kFormFontName);
        g.setTitleFontSize(StatisticGrid::kFormFontSize);
        g.setTitleFontName(StatisticGrid::kFormFontName);
        g.setBackground(Qt::white);
    });
    // The boxes' change signals are blocked while they are set back, so resetting them only shows
    // the looks already applied above. The blockers release at the end of the function.
    const QSignalBlocker quietFont(gridFontBox_);
    gridFontBox_->setCurrentFont(QFont(StatisticGrid::kFormFontName));
    const QSignalBlocker quietColour(gridColourBox_);
    gridColourBox_->setCurrentIndex(0);
}

// Header, title and footers come from the project's settings file; a missing key reads as an empty
// string. The Hits-Skip page prints its memo as text, and every other page prints its grid as a
// table. The result is whatever the chosen print function returns.
int StatisticsWindow::printActivePage(QPrinter& printer) {
    const int page = statisticsPages_->currentIndex();
    const IniFile settings(ProjectSettingsPath(lottery_));
    PrintTexts texts;
    texts.headerCentre =
        QString::fromStdString(settings.readString("LotteryParam", "ProgramName", "")) + " - Lottery Software";
    texts.title = QString::fromStdString(lottery_.name) + ": " + ShownCaption(page) + " Analysis Report";
    const QLocale locale;
    // The right footer is the current time in long form, then the date in short form, both in the
    // default locale.
    texts.footerRight = locale.toString(QTime::currentTime(), QLocale::LongFormat) + " " +
                        locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    texts.footerLeft = QString::fromStdString(settings.readString("LotteryParam", "Websiteurl", ""));
    if (page == kHitsSkipPage) return PrintTextPages(printer, hitsMemo_->toPlainText(), texts);
    return PrintTablePages(printer, PrintTableOf(*pageGrid(page)), texts);
}

void StatisticsWindow::previewAndPrint() {
    setStayOnTop(false);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("PrintDBGridEh");
    // paintRequested fires each time the preview renders, so the pages are built again on each
    // render. Any error is handled inside Guarded.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { Guarded([this, p] { printActivePage(*p); }); });
    preview.exec();
}

// Returns the grid that has keyboard focus, else the last one in grids_; grids_ must not be empty
// here.
StatisticGrid* StatisticsWindow::gridToSave() const {
    for (StatisticGrid* grid : grids_) {
        if (grid->hasFocus()) return grid;
    }
    return grids_.back();
}

void StatisticsWindow::saveGridToHtml() { SaveGridToFile(gridToSave(), true, 3); }
void StatisticsWindow::saveGridToTxt() { SaveGridToFile(gridToSave(), true, 1); }
void StatisticsWindow::saveGridToExcel() { SaveGridToFile(gridToSave(), true, 2); }

void StatisticsWindow::openUserManual() {
    // Opened only when present in the program folder; no message otherwise.
    const std::string manual = lottery_.appPath + "Manual.Chm";
    // appPath is joined without a separator, so it must already end with one.
    if (FileExists(manual)) Launcher::OpenFile(this, QString::fromStdString(manual));
}

void StatisticsWindow::onExitClicked() { close(); }
