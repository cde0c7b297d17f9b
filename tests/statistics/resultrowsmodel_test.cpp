// The statistics grids' model keeps Qt's model contract through every change
// a page makes to it: QAbstractItemModelTester watches it.
#include "statistics/ui/resultrowsmodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// `rows` rows of `fields` fields, each cell holding "<row>.<field>".
ResultRows FilledRows(size_t rows, size_t fields, size_t cellsPerRow = 0) {
    ResultRows filled(fields, cellsPerRow);
    for (size_t r = 0; r < rows; ++r) {
        const size_t row = filled.appendRow();
        const size_t written = cellsPerRow == 0 ? fields : cellsPerRow;
        for (size_t f = 0; f < written; ++f) filled.set(row, f, std::to_string(r) + "." + std::to_string(f));
    }
    return filled;
}

QString Cell(const ResultRowsModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

}  // namespace

class ResultRowsModelTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTheModelContractThroughEveryChange() {
        ResultRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show(FilledRows(3, 2), {"No", "Sum"});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(Cell(model, 2, 1), QString("2.1"));
        model.setColumnTitle(1, "Sums");
        model.setColumnTitle(2, "past the last column");
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Sums"));
        // More titles than the rows have fields: the fields past theirs show empty.
        model.show(FilledRows(5, 2), {"No", "Sum", "Next"});
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(Cell(model, 4, 2), QString());
        // A wide table whose rows write few of their fields.
        model.show(FilledRows(4, 6, 2), {"A", "B", "C", "D", "E", "F"});
        QCOMPARE(Cell(model, 3, 1), QString("3.1"));
        QCOMPARE(Cell(model, 3, 5), QString());
        model.show(ResultRows(0), {});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ResultRowsModelTest)
#include "resultrowsmodel_test.moc"
