// The statistics window's page refresh: the analysis of the page on show over
// the chosen range and positions, its rows shown and written to its table,
// and the settings of the page on show.
#include "statistics/ui/statisticswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>

#include "conditions/frequencytable.h"
#include "conditions/statistic.h"
#include "core/datamod.h"
#include "core/ui/progresswindow.h"
#include "platform/convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/windowfit.h"
#include "statistics/hitsskipreport.h"
#include "statistics/statisticpages.h"
#include "statistics/ui/resultrowsmodel.h"
#include "statistics/ui/statisticgrid.h"

namespace {

// The progress window of a refresh: shown at its start, freed at its end or
// when it fails (before the error is shown).
class RefreshProgress {
public:
    RefreshProgress(QWidget* owner, int steps) : progress_(owner, steps) {}

    // Moves the bar to a share of its range and repaints it at once.
    void reach(double share) { progress_.form().showShareDone(share); }

private:
    ScopedProgressWindow progress_;
};

}  // namespace

// The writes of a page's refresh in one transaction, one commit for the
// page's table and the frequency table together. Left by an error, it keeps
// what was written before the error (each table's own writing is all or nothing).
class WritesOfARefresh {
public:
    explicit WritesOfARefresh(Connection& db) : transaction_(db) {}
    ~WritesOfARefresh() {
        try {
            transaction_.commit();
        } catch (...) {
            // Rolled back: the error that ended the refresh is the one shown.
        }
    }
    WritesOfARefresh(const WritesOfARefresh&) = delete;
    WritesOfARefresh& operator=(const WritesOfARefresh&) = delete;
    void commit() { transaction_.commit(); }

private:
    Connection::Transaction transaction_;
};

// ---- the page refresh ---------------------------------------------------------------

IntList StatisticsWindow::tickedPositions() const {
    IntList positions;
    for (int i = 0; i < positionsList_->count(); ++i) {
        const QListWidgetItem* item = positionsList_->item(i);
        if (item->checkState() == Qt::Checked) positions.push_back(StrToInt(item->text().toStdString()));
    }
    return positions;
}

void StatisticsWindow::showPageRows(std::shared_ptr<const ResultRows> rows) {
    // The grids show the rows as computed; the table is not read back.
    // Only the grid of the table's page holds rows.
    for (ResultRowsModel* other : pageRows_) {
        if (other && other != pageRows_[static_cast<size_t>(tablePage_)] && other->rowCount() > 0)
            other->show(ResultRows(0), {});
    }
    ResultRowsModel& shown = *pageRows_[static_cast<size_t>(tablePage_)];
    std::vector<std::string> fields;
    try {
        fields = ResultTableFields(dataMod_.mainConnection, pageTable_);
    } catch (...) {
        shown.show(ResultRows(0), {});
        throw;
    }
    shown.show(std::move(rows), fields);
}

void StatisticsWindow::writePageTable(ResultRows rows) {
    auto shared = std::make_shared<const ResultRows>(std::move(rows));
    showPageRows(shared);
    try {
        RefillResultTable(dataMod_.mainConnection, pageTable_, *shared);
    } catch (...) {
        pageRows_[static_cast<size_t>(tablePage_)]->show(ResultRows(0), {});
        throw;
    }
}

void StatisticsWindow::startTableWrite(std::shared_ptr<const ResultRows> rows,
                                       std::shared_ptr<WritesOfARefresh> writes) {
    // The table is written while the window goes on showing the page; any
    // other use of the database waits for the writing to end.
    tableWritePage_ = tablePage_;
    Connection& db = dataMod_.mainConnection;
    tableWrite_ = db.startBackgroundWork(
        [this, &db, table = pageTable_, rows = std::move(rows), writes = std::move(writes)]() mutable {
            try {
                RefillResultTable(db, table, *rows);
                if (writes) writes->commit();
                writes.reset();
            } catch (...) {
                writes.reset();  // keeps what the refresh wrote before
                // Shown as soon as the window's thread is free (or by the next refresh, if first).
                QMetaObject::invokeMethod(
                    this, [this] { Guarded([this] { finishTableWrite(); }); }, Qt::QueuedConnection);
                throw;
            }
        });
}

void StatisticsWindow::finishTableWrite() {
    if (!tableWrite_.valid()) return;
    const std::shared_future<void> write = std::exchange(tableWrite_, {});
    try {
        write.get();
    } catch (...) {
        // As when the table could not be refilled at once: its page's grid shows no rows.
        pageRows_[static_cast<size_t>(tableWritePage_)]->show(ResultRows(0), {});
        throw;
    }
}

void StatisticsWindow::onClosing() {
    Guarded([this] { finishTableWrite(); });
}

void StatisticsWindow::refreshStatistics() {
    const int page = statisticsPages_->currentIndex();
    if (page != kHitsSkipPage) {
        pageTable_ = PageInfo(page).table;
        tablePage_ = page;
    }
    const RangeDrawings drawings(*history_, SelectRefreshLines(*history_, fromComboBox_->currentText().toStdString(),
                                                               toComboBox_->currentText().toStdString()));
    totalLabel_->setText(QString("Total: %1 Drawings").arg(drawings.size()));
    refreshedPositions_ = tickedPositions();
    if (page == kHitsSkipPage) {
        // The report reads the drawings itself; the table of the page before gets the drawings' rows.
        if (!pageTable_.empty()) {
            finishTableWrite();
            const std::shared_ptr<ResultRows> rows = refilledRows_.take();
            DrawingRows(drawings, *rows);
            showPageRows(rows);
            startTableWrite(rows, nullptr);
        }
        reportHitsSkip();
        return;
    }
    std::shared_ptr<const ResultRows> rows;
    {
        RefreshProgress progress(this, static_cast<int>(drawings.size()));
        PageOptions options;
        options.fromNumber = lottery_.fromNumber;
        options.rangeCount = RangeCountOf(intervalBox_->currentText().toStdString());
        options.divisor = StrToInt(divisorBox_->currentText().toStdString());
        try {
            const std::shared_ptr<ResultRows> refilled = refilledRows_.take();
            AnalyzePage(page, drawings, refreshedPositions_, options, *refilled);
            rows = refilled;
        } catch (...) {
            // The table and the grids keep the drawings' rows and the side
            // table is emptied, so that no figure of an earlier refresh stays;
            // the progress window goes before the error is shown.
            const WritesOfARefresh failed(dataMod_.mainConnection);
            writePageTable(DrawingRows(drawings));
            ShowTmpRows(*frequencyRows_, {});
            throw;
        }
        progress.reach(0.5);
        finishTableWrite();
        showPageRows(rows);
        progress.reach(1);
    }
    applyPageSettings(page);
    // The page's table and the frequency table are committed together, once the table is written.
    auto writes = std::make_shared<WritesOfARefresh>(dataMod_.mainConnection);
    try {
        if (IsChartedPage(page)) chartThirdColumn(page);
    } catch (...) {
        startTableWrite(std::move(rows), std::move(writes));
        throw;
    }
    startTableWrite(std::move(rows), std::move(writes));
}

void StatisticsWindow::applyPageSettings(int page) {
    StatisticGrid* grid = pageGrid(page);
    grid->focusFirstFreeColumn();
    switch (page) {
        case kDrawingsDistributingPage: setUpDistributingGrid(grid); return;
        case kHotColdPage:
            grid->setColumnWidth(1, 60);
            for (int c = 2; c <= 4; ++c) grid->setColumnWidth(c, 270);
            return;
        case kAppearCountPage:
            grid->setColumnWidth(1, 300);
            for (int c = 2; c <= 5; ++c) grid->setColumnWidth(c, 200);
            for (int c = 6; c <= 8; ++c) grid->setColumnHidden(c, true);
            return;
        case kDrawingsPage:
            for (int c = 2 + static_cast<int>(refreshedPositions_.size()); c <= 16; ++c) grid->setColumnHidden(c, true);
            break;
        case kRangePage: {
            // The range columns are titled by their bounds; the others keep their "Tmp" titles and hide.
            const auto captions = RangeCaptions(RangeCountOf(intervalBox_->currentText().toStdString()));
            for (size_t m = 0; m < captions.size(); ++m) {
                pageRows_[kRangePage]->setColumnTitle(2 + static_cast<int>(m), QString::fromStdString(captions[m]));
            }
            for (int c = 2; c < grid->model()->columnCount(); ++c) {
                if (grid->model()->headerData(c, Qt::Horizontal).toString().startsWith("Tmp"))
                    grid->setColumnHidden(c, true);
            }
            break;
        }
        case kDividedPage: {
            const int divisor = StrToInt(divisorBox_->currentText().toStdString());
            for (int c = divisor + 3; c <= 12; ++c) grid->setColumnHidden(c, true);
            break;
        }
        default: break;
    }
    grid->setColumnWidth(1, 60);
}

void StatisticsWindow::setUpDistributingGrid(StatisticGrid* grid) {
    static const QColor kGroupColours[] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128),
                                           QColor(0, 128, 128)};
    const int cells = lottery_.matchCount == 4 ? 40 : 30;
    for (int k = 0; k < grid->model()->columnCount(); ++k) {
        if (k >= cells + 2) grid->setColumnHidden(k, true);
        else if (k >= 2) {
            pageRows_[kDrawingsDistributingPage]->setColumnTitle(k, QString::number((k - 2) % 10));
            grid->setColumnWidth(k, 24);
        }
    }
    grid->setTextColour([cells](int column, const QString&) -> std::optional<QColor> {
        if (column < 2 || column >= cells + 2) return std::nullopt;
        return kGroupColours[(column - 2) / 10];
    });
    grid->setColumnWidth(1, 60);
}

void StatisticsWindow::chartThirdColumn(int page) {
    if (pageGrid(page)->focusedColumn() < 2) return;
    chartGridColumn(pageGrid(page), pageChart(page), PageInfo(page).chartTitle);
    sideGrid(page)->setColumnWidth(kSkipListField, 70);
    // The grids filled: each takes the room its columns need.
    tableFits_[static_cast<size_t>(page)]->fitLater();
}

void StatisticsWindow::reportHitsSkip() {
    const RangeDrawings drawings(*history_, SelectReportLines(*history_, fromComboBox_->currentText().toStdString(),
                                                              toComboBox_->currentText().toStdString()));
    const KeptNumbers kept = KeepNumbers(drawings, refreshedPositions_, NumbersReading::AsStored);
    totalLabel_->setText(QString("Total: %1 Drawings").arg(drawings.size()));
    RefreshProgress progress(this, static_cast<int>(drawings.size()));
    QStringList lines;
    for (const std::string& line : HitsSkipReportLines(kept)) lines << QString::fromStdString(line);
    progress.reach(1);
    hitsMemo_->setPlainText(lines.join('\n'));
    QTextCursor start = hitsMemo_->textCursor();
    start.setPosition(0);
    hitsMemo_->setTextCursor(start);
}

void StatisticsWindow::refreshForChosenRange() { refreshStatistics(); }

void StatisticsWindow::onPageChanged() { refreshStatistics(); }

void StatisticsWindow::onIntervalChosen() { refreshStatistics(); }

void StatisticsWindow::refreshForTickedPositions(int index) {
    if (tickedPositions().size() < 2) {
        {
            const QSignalBlocker quiet(positionsList_);
            positionsList_->item(index)->setCheckState(Qt::Checked);
        }
        Dialogs::Message(this, "Contain Positions must >=2. ", "Tip");
        return;
    }
    refreshStatistics();  // which takes the ticked positions
}

void StatisticsWindow::setActivePage(int page) { statisticsPages_->setCurrentIndex(page); }

int StatisticsWindow::activePage() const { return statisticsPages_->currentIndex(); }

void StatisticsWindow::selectDivisor(int divisor) {
    const QSignalBlocker quiet(divisorBox_);
    divisorBox_->setCurrentIndex(divisor - 3);
}

bool StatisticsWindow::staysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void StatisticsWindow::setStayOnTop(bool onTop) {
    if (staysOnTop() == onTop) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) show();
}

void StatisticsWindow::onStayOnTopClicked() { setStayOnTop(stayOnTopCheck_->isChecked()); }
