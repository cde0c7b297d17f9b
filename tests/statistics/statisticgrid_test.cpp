// The frozen columns of a statistics grid (shown over its left side) keep the
// grid's own widths, showing and title height whatever the form, the column
// fit or the user change, one column at a time or all at once.
#include <QHeaderView>
#include <QStandardItemModel>
#include <QtTest>

#include "statistics/ui/statisticgrid.h"

namespace {

QTableView* FrozenViewOf(const StatisticGrid& grid) {
    return grid.findChild<QTableView*>(grid.objectName() + "Frozen");
}

// Once the grid has laid itself out, the frozen view shows exactly the grid's
// frozen columns, as wide as the grid shows them, under titles as high as the grid's.
void ExpectFrozenViewFollows(const StatisticGrid& grid) {
    QApplication::processEvents();
    const QTableView* frozen = FrozenViewOf(grid);
    QVERIFY(frozen);

    int width = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c) {
        const bool shown = c < grid.frozenColumns() && !grid.isColumnHidden(c);
        QCOMPARE(frozen->isColumnHidden(c), !shown);
        if (!shown) continue;
        QCOMPARE(frozen->columnWidth(c), grid.columnWidth(c));
        width += grid.columnWidth(c);
    }
    QCOMPARE(frozen->width(), width);
    QCOMPARE(frozen->horizontalHeader()->height(), grid.horizontalHeader()->height());
}

}  // namespace

class StatisticGridTest : public QObject {
    Q_OBJECT
private slots:
    void frozenColumnsFollowTheGrid() {
        QStandardItemModel model(20, 6);
        model.setHorizontalHeaderLabels({"No", "Date", "Sum", "Odd", "Even", "Next"});
        StatisticGrid grid(&model, "sumDBGridEh", 2);
        grid.resize(500, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        ExpectFrozenViewFollows(grid);

        grid.setColumnWidth(1, 140);  // a frozen column, as the form sets it
        ExpectFrozenViewFollows(grid);
        grid.setColumnWidth(3, 200);  // a free column
        ExpectFrozenViewFollows(grid);
        grid.setColumnHidden(0, true);
        ExpectFrozenViewFollows(grid);
        grid.setColumnHidden(0, false);
        grid.setColumnWidth(0, 30);
        ExpectFrozenViewFollows(grid);

        grid.setTitleFontSize(20);  // taller titles
        ExpectFrozenViewFollows(grid);
        grid.resetColumns();
        ExpectFrozenViewFollows(grid);

        model.setColumnCount(8);  // columns built anew
        ExpectFrozenViewFollows(grid);
    }
};

QTEST_MAIN(StatisticGridTest)
#include "statisticgrid_test.moc"
