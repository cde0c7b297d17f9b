// The drawn-index list's model keeps Qt's model contract as the history it
// shows changes: QAbstractItemModelTester watches it.
#include "app/ui/drawinglabelsmodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

SharedHistory HistoryOf(std::vector<std::string> lines) {
    return std::make_shared<const DrawingHistory>(std::move(lines));
}

QString Label(const DrawingLabelsModel& model, int row) {
    return model.data(model.index(row, 0), Qt::DisplayRole).toString();
}

}  // namespace

class DrawingLabelsModelTest : public QObject {
    Q_OBJECT
private slots:
    void keepsTheModelContractAsTheHistoryChanges() {
        DrawingLabelsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        model.setHistory(HistoryOf({"01/02/2020 1 2 3", "01/03/2020 4 5 6"}));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(Label(model, 1), QString("01/03/2020"));
        model.setHistory(HistoryOf({"a 1 2 3", "b 4 5 6", "c 7 8 9", "no-blank"}));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(Label(model, 3), QString());  // a line without a blank has no label
        model.setHistory(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(DrawingLabelsModelTest)
#include "drawinglabelsmodel_test.moc"
