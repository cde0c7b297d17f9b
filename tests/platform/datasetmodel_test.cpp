// The grid model over a dataset keeps Qt's model contract: QAbstractItemModelTester
// watches every change, and the views hear of each appended or deleted row.
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"

#include "support/testprogramfolder.h"
#include "support/textfits.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The Tickets table of a throw-away database, open in an editable dataset
// with a row for each of `ids`.
struct TicketsTable {
    TestProgramFolder folder;
    Connection db;
    Dataset tickets{db, "select * from Tickets", EditableTable{"Tickets"}};

    explicit TicketsTable(std::initializer_list<int> ids = {}) {
        db.setDatabasePath(folder.path() + "Data/Ombrel_data.mdb");
        db.open();
        tickets.open();
        for (int id : ids) append(id);
    }
    void append(int id, const std::string& tag = " ") {
        tickets.append();
        tickets.setField("ID", id);
        tickets.setField("Tickets", std::to_string(id) + " 0 0");
        tickets.setField("Tag", tag);
        tickets.post();
    }
};

std::vector<GridColumn> TicketColumns() {
    GridColumn tag{"Tag", "Tag"};
    tag.checkBox = true;
    return {{"ID", "ID"}, {"Tickets", "Tickets"}, tag};
}

QVariant IdAt(const DatasetModel& model, int row) { return model.data(model.index(row, 0), Qt::DisplayRole); }

}  // namespace

class DatasetModelTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheModelContractThroughEveryChange() {
        TicketsTable t;
        DatasetModel model(t.tickets, TicketColumns());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int id : {1, 2, 3, 4}) t.append(id);
        t.tickets.moveTo(1);
        t.tickets.edit();
        t.tickets.setField("Tag", "1");
        t.tickets.post();
        t.tickets.moveTo(1);
        t.tickets.deleteRow();  // from the middle
        t.tickets.last();
        t.tickets.deleteRow();  // the last one
        {
            ControlsDetached quiet(t.tickets);
            t.append(5);
            t.tickets.first();
            t.tickets.deleteRow();
        }
        t.tickets.close();
        t.tickets.open();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(IdAt(model, 0), QVariant(3LL));
        QCOMPARE(IdAt(model, 1), QVariant(5LL));
    }

    void anAppendedOrDeletedRowIsAnnouncedAloneWithoutAReset() {
        TicketsTable t{1, 2, 3};
        DatasetModel model(t.tickets, TicketColumns());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        t.append(4);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        QCOMPARE(inserted.at(0).at(2).toInt(), 3);
        t.tickets.moveTo(1);
        t.tickets.deleteRow();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(IdAt(model, 1), QVariant(3LL));
    }

    // Views see the rows they were told of until the controls come back, then one reset.
    void whileDetachedTheViewsKeepTheRowsTheyWereToldOf() {
        TicketsTable t{1, 2, 3};
        DatasetModel model(t.tickets, TicketColumns());
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        {
            ControlsDetached quiet(t.tickets);
            QCOMPARE(model.rowCount(), 3);
            t.tickets.first();
            t.tickets.deleteRow();
            t.tickets.deleteRow();
            QCOMPARE(model.rowCount(), 3);
            QCOMPARE(IdAt(model, 2), QVariant());  // a row the dataset no longer has
            QCOMPARE(resets.count(), 0);
        }
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(IdAt(model, 0), QVariant(3LL));
    }

    // A column's set width is a minimum: the column keeps it when its title
    // and cells need less, and grows to show them whole when they need more,
    // whether the width comes with the columns or is set later.
    void columnWidthsAreMinimumsThatGrowToTheirTexts_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("setLater");
        QTest::addColumn<bool>("keepsWidth");
        QTest::newRow("room to spare") << "ID" << 7 << 120 << false << true;
        QTest::newRow("a long title") << "Identifier of the ticket" << 7 << 20 << false << false;
        QTest::newRow("a long value") << "ID" << 1234567890 << 20 << false << false;
        QTest::newRow("set later, room to spare") << "ID" << 7 << 120 << true << true;
        QTest::newRow("set later, a long value") << "ID" << 1234567890 << 10 << true << false;
    }
    void columnWidthsAreMinimumsThatGrowToTheirTexts() {
        QFETCH(QString, title);
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(bool, setLater);
        QFETCH(bool, keepsWidth);
        TicketsTable t({id, 2});
        DataGrid grid(t.tickets, {{"ID", title, setLater ? 0 : width}, {"Tickets", "Tickets", 60}});
        grid.resize(600, 200);
        grid.show();
        if (setLater) grid.setColumnWidth(0, width);
        QCOMPARE(CutGridTexts(grid).join(" / "), QString());
        if (keepsWidth) QCOMPARE(grid.columnWidth(0), width);
        else QVERIFY(grid.columnWidth(0) > width);
        // The last column takes the room left at the grid's right.
        QCOMPARE(grid.columnViewportPosition(1) + grid.columnWidth(1), grid.viewport()->width());
    }

    void aReadOnlyDatasetOffersNoEditing() {
        TicketsTable t;
        t.append(1, "1");
        Dataset readOnly(t.db, "select * from Tickets");
        readOnly.open();
        std::vector<GridColumn> columns = TicketColumns();
        columns[1].readOnly = false;
        DatasetModel editable(t.tickets, columns);
        DatasetModel shown(readOnly, columns);
        QVERIFY(editable.flags(editable.index(0, 1)).testFlag(Qt::ItemIsEditable));
        QVERIFY(editable.flags(editable.index(0, 2)).testFlag(Qt::ItemIsUserCheckable));
        QVERIFY(!shown.flags(shown.index(0, 1)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!shown.flags(shown.index(0, 2)).testFlag(Qt::ItemIsUserCheckable));
        QCOMPARE(shown.data(shown.index(0, 2), Qt::CheckStateRole), QVariant(Qt::Checked));
    }

    // A window's own dataset stays while a grid shows it, though the window's
    // members go before its child widgets, and goes with the last grid.
    void aGridKeepsTheDatasetItShares() {
        TicketsTable t{1, 2};
        auto owned = std::make_shared<Dataset>(t.db, "select * from Tickets");
        auto* grid = new DataGrid(owned, TicketColumns());
        const std::weak_ptr<Dataset> watch = owned;
        owned.reset();
        QVERIFY(!watch.expired());
        grid->datasetModel()->dataset().open();
        QCOMPARE(grid->model()->rowCount(), 2);
        delete grid;
        QVERIFY(watch.expired());
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    DatasetModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "datasetmodel_test.moc"
