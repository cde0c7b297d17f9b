// The filter grids of the main window: pages, check boxes, the selection
// commands, the hints and the condition edit over the Condition cell.
#include "filterwindow.h"

#include "editors/ui/baseconditionwindow.h"
#include "editors/ui/datasetfieldedit.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/filtergrid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gridaccessible.h"
#include "support/namedchild.h"
#include "support/partof.h"
#include "support/screens.h"
#include "support/textfits.h"
#include "support/ticketscontrols.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

// Two drawings; the menu test expects the later date, 1/2/2020, to name the current drawing.
LotteryFixture ThreeDigitLottery() {
    LotteryFixture lottery;
    lottery.drawings = {"1/1/2020 1 2 3", "1/2/2020 4 5 6"};
    return lottery;
}

// The column of a field among the columns the grid shows (as assistive technology numbers them).
int TableColumnOf(FilterGrid* grid, const QString& field) {
    // The result is -1 when the field's column is hidden, since it is then not in the shown list.
    const std::vector<int> shown = grid->shownColumns();
    const auto at = std::find(shown.begin(), shown.end(), ColumnOf(grid, field));
    return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
}

// Space on the check box of a kind's row.
void PressSpaceOnCheckBox(FilterGrid* grid, int kind) {
    // Focus first so the key reaches the grid, and make the Checked cell current so Space acts on
    // that row.
    grid->setFocus();
    grid->setCurrentIndex(CellOf(grid, kind, "Checked"));
    QTest::keyClick(grid, Qt::Key_Space);
}

void Trigger(MainWindow& w, const char* command) {
    // In this void helper QVERIFY returns on a missing item, so nothing is triggered.
    QAction* action = FilterMenuItem(w, command);
    QVERIFY(action);
    action->trigger();
}

void ShowPage(MainWindow& w, const char* page) {
    // The page is found by its object name under the tab widget.
    FilterPages(w)->setCurrentWidget(FilterPages(w)->findChild<QWidget*>(page));
}

// The Checked values in the order the kinds are given.
std::vector<std::string> CheckedOf(FilterWindow& run, const std::vector<int>& kinds) {
    std::vector<std::string> checked;
    for (int kind : kinds) checked.push_back(run.field(kind, "Checked"));
    return checked;
}

}  // namespace

class FilterGridsTest : public QObject {
    Q_OBJECT
private slots:
    // The shared filters query holds the shown page's rows: the plain kinds first, then the
    // advanced kinds once TabSheet5 is current.
    void pagesHoldTheirRows() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        QCOMPARE(run.data().filterRows.recordCount(), static_cast<int>(PlainKinds().size()));
        ShowPage(w, "TabSheet5");
        QCOMPARE(run.data().filterRows.recordCount(), static_cast<int>(AdvancedKinds().size()));
        QCOMPARE(AdvancedFiltersGrid(w)->model()->rowCount(), static_cast<int>(AdvancedKinds().size()));
        const auto* header = BaseFiltersGrid(w)->horizontalHeader();
        QStringList shown;
        for (int c = 0; c < BaseFiltersGrid(w)->model()->columnCount(); ++c) {
            if (!header->isSectionHidden(c)) shown << BaseFiltersGrid(w)->columnTitle(c);
        }
        QCOMPARE(shown, (QStringList{"ID", "Checked", "Filter Name", "Condition"}));
        QVERIFY(run.errorsShown().empty());
    }

    // Five rows are ticked straight in the database, so the click on row 4 makes six. The hint
    // counts ticked rows on both pages, not just the grid's own.
    void tickingWritesTheRowAndCountsEveryTickedRow() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        for (int kind : {1, 2, 3, 22, 25}) run.setField(kind, "Checked", "1");
        w.refreshFilterGrids();

        ClickCheckBox(BaseFiltersGrid(w), 4);
        QCOMPARE(run.field(4, "Checked"), std::string("1"));
        QCOMPARE(BaseFiltersGrid(w)->toolTip(), QString("Total Selected: 6 Filters"));
        QCOMPARE(Named<QLabel>(w, "RzFieldStatus")->text(),
                 QString("Total Selected: 6 Filters"));  // the mouse is over the grid
        // The clicked row also becomes the query's current row.
        QCOMPARE(run.data().filterRows.asString("Condition_Tag"), std::string("4"));

        PressSpaceOnCheckBox(BaseFiltersGrid(w), 1);
        QCOMPARE(run.field(1, "Checked"), std::string("0"));
        QCOMPARE(BaseFiltersGrid(w)->toolTip(), QString("Total Selected: 5 Filters"));

        ShowPage(w, "TabSheet5");
        // Ticking on the advanced grid updates only that grid's hint; the base grid still shows
        // its earlier count.
        PressSpaceOnCheckBox(AdvancedFiltersGrid(w), 39);
        QCOMPARE(run.field(39, "Checked"), std::string("1"));
        QCOMPARE(AdvancedFiltersGrid(w)->toolTip(), QString("Total Selected: 6 Filters"));
        QCOMPARE(BaseFiltersGrid(w)->toolTip(), QString("Total Selected: 5 Filters"));
        QVERIFY(run.errorsShown().empty());
    }

    // The Checked cell is checkable and offers only the toggle action, which writes the row the
    // same way as a click.
    void checkBoxesToggleThroughTheirAccessibleAction() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        FilterGrid* grid = BaseFiltersGrid(run.window());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->role(), QAccessible::Table);
        const auto cell = [&](int kind, const QString& field) {
            return table->tableInterface()->cellAt(RowOfKind(grid, kind), TableColumnOf(grid, field));
        };
        const QString toggle = QAccessibleActionInterface::toggleAction();

        QAccessibleInterface* odd = cell(1, "Checked");
        QVERIFY(odd->state().checkable);
        QVERIFY(!odd->state().checked);
        QCOMPARE(odd->actionInterface()->actionNames(), QStringList{toggle});
        odd->actionInterface()->doAction(toggle);
        QCOMPARE(run.field(1, "Checked"), std::string("1"));
        QVERIFY(cell(1, "Checked")->state().checked);
        QCOMPARE(grid->toolTip(), QString("Total Selected: 1 Filters"));
        cell(1, "Checked")->actionInterface()->doAction(toggle);
        QCOMPARE(run.field(1, "Checked"), std::string("0"));

        // The panel's rules hold: the thousands digit stays unticked on a Pick 3 lottery.
        cell(41, "Checked")->actionInterface()->doAction(toggle);
        QCOMPARE(run.field(41, "Checked"), std::string("0"));
        // Other cells read their text and offer no toggle.
        QAccessibleInterface* caption = cell(5, "Condition_Caption");
        QCOMPARE(caption->text(QAccessible::Name), QString("Prime"));
        QVERIFY(caption->actionInterface()->actionNames().isEmpty());
        // The table's children: the header row and column come first, hidden columns not at all.
        const int index = table->indexOfChild(caption);
        QCOMPARE(table->child(index), caption);
        const int shown = static_cast<int>(grid->shownColumns().size());
        // Every row, the header row included, has one child per shown column plus a leading row
        // header. A cell at row r and column c is therefore (r + 1) * (shown + 1) + c + 1; with
        // four columns shown, row 0 column 2 is 8.
        QCOMPARE(index, (RowOfKind(grid, 5) + 1) * (shown + 1) + TableColumnOf(grid, "Condition_Caption") + 1);
        // Child c + 1 is the header of shown column c, because child 0 is the corner before the
        // header row.
        QCOMPARE(table->child(TableColumnOf(grid, "Condition_Caption") + 1)->text(QAccessible::Name),
                 QString("Filter Name"));
        QVERIFY(run.errorsShown().empty());
    }

    // What a screen reader asks of a table: the title of every column, the
    // header of a cell, and a cell's own text (nothing for an empty one).
    void headersAndCellsReadAsTheGridShowsThem() {
        // Kind 5 gets an empty condition and kind 6 a set one, so both reading cases appear in one
        // grid.
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        run.setField(5, "Condition", "");
        run.setField(6, "Condition", "1-3");
        w.refreshFilterGrids();
        FilterGrid* grid = BaseFiltersGrid(w);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        const QHeaderView* titles = grid->horizontalHeader();

        // Only the shown columns are the table's: the detail columns are hidden.
        const std::vector<int> shown = grid->shownColumns();
        QCOMPARE(table->tableInterface()->columnCount(), static_cast<int>(shown.size()));
        // One child per row and per shown column, each count raised by one for the header row and
        // the row-header column.
        QCOMPARE(table->childCount(), (grid->model()->rowCount() + 1) * (static_cast<int>(shown.size()) + 1));
        QStringList shownTitles;
        for (int c = 0; c < static_cast<int>(shown.size()); ++c) {
            const int column = shown[static_cast<size_t>(c)];
            QAccessibleInterface* header = table->child(c + 1);  // the header row comes first
            QVERIFY(header);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QCOMPARE(header->text(QAccessible::Name), grid->model()->headerData(column, Qt::Horizontal).toString());
            QCOMPARE(table->tableInterface()->columnDescription(c), header->text(QAccessible::Name));
            shownTitles << header->text(QAccessible::Name);
            // The header's rect is its header section, mapped to screen coordinates.
            QCOMPARE(header->rect().size(), QSize(titles->sectionSize(column), titles->height()));
            QCOMPARE(header->rect().topLeft(),
                     titles->viewport()->mapToGlobal(QPoint(titles->sectionViewportPosition(column), 0)));

            // Every cell of the column names this header as its own.
            QAccessibleInterface* cell = table->tableInterface()->cellAt(RowOfKind(grid, 5), c);
            const QList<QAccessibleInterface*> cellHeaders = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(cellHeaders.size(), qsizetype(1));
            QCOMPARE(cellHeaders.first(), header);
            QCOMPARE(table->indexOfChild(cellHeaders.first()), c + 1);
            QCOMPARE(cell->tableCellInterface()->rowHeaderCells().first()->role(), QAccessible::RowHeader);
        }
        QCOMPARE(shownTitles, (QStringList{"ID", "Checked", "Filter Name", "Condition"}));

        const auto name = [&](int kind, const QString& field) {
            return table->tableInterface()
                ->cellAt(RowOfKind(grid, kind), TableColumnOf(grid, field))
                ->text(QAccessible::Name);
        };
        QCOMPARE(name(5, "Condition"), QString());  // empty, not the column's title
        QCOMPARE(name(6, "Condition"), QString("1-3"));
        QCOMPARE(name(5, "Condition_Caption"), QString("Prime"));
        QCOMPARE(name(5, "ID"), grid->model()->index(RowOfKind(grid, 5), ColumnOf(grid, "ID")).data().toString());
        QCOMPARE(name(5, "Checked"), QString("Prime, Checked"));  // its filter, then its column
        QVERIFY(run.errorsShown().empty());
    }

    // The focus and selection events of a cell name it by the number a screen
    // reader then asks the table for, though hidden columns stand before it in
    // the model (the events themselves go out only on a desktop with assistive
    // technology running).
    void aCellIsToldByItsNumberAmongTheShownColumns() {
        // The Condition column has a hidden column just before it in the model, so its model
        // column and its shown column differ.
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        FilterGrid* grid = BaseFiltersGrid(run.window());
        run.setField(6, "Condition", "1-3");
        run.window().refreshFilterGrids();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        const QModelIndex condition = CellOf(grid, 6, "Condition");
        QVERIFY(grid->isColumnHidden(condition.column() - 1));
        // GridChildIndex is the number the table's child() accepts, counted among shown columns
        // only.
        QAccessibleInterface* told = table->child(GridChildIndex(*grid, condition));
        QVERIFY(told);
        QCOMPARE(told->text(QAccessible::Name), QString("1-3"));
        QCOMPARE(told, table->tableInterface()->cellAt(condition.row(), TableColumnOf(grid, "Condition")));
        // A cell of a hidden column is never told.
        QCOMPARE(GridChildIndex(*grid, CellOf(grid, 6, "Condition_Memo")), -1);
    }

    // The number of numbers per drawing decides whether the thousands row may be ticked.
    void thousandsDigitTicksOnlyOnFourNumberLotteries_data() {
        QTest::addColumn<int>("match");
        QTest::addColumn<QString>("checked");
        QTest::newRow("Pick 3") << 3 << "0";
        QTest::newRow("Pick 4") << 4 << "1";
    }
    // Space and "Select All" keep the same rule for row 41.
    void thousandsDigitTicksOnlyOnFourNumberLotteries() {
        QFETCH(int, match);
        QFETCH(QString, checked);
        LotteryFixture lottery = ThreeDigitLottery();
        lottery.match = match;
        FilterWindow run(lottery);
        QVERIFY(run.show());
        PressSpaceOnCheckBox(BaseFiltersGrid(run.window()), 41);
        QCOMPARE(QString::fromStdString(run.field(41, "Checked")), checked);
        Trigger(run.window(), "SelectAllFilters1");
        QCOMPARE(QString::fromStdString(run.field(41, "Checked")), checked);
    }

    // "Select All" acts only on the page in view and skips row 41 here. It returns the query to
    // its first record with controls enabled, keeps the page's rows, and leaves the hint as it
    // was.
    void selectAllActsOnThePageOnShow() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        const QString hint = BaseFiltersGrid(w)->toolTip();

        Trigger(w, "SelectAllFilters1");
        for (int kind : PlainKinds()) {
            QCOMPARE(run.field(kind, "Checked"), std::string(kind == 41 ? "0" : "1"));
        }
        QCOMPARE(CheckedOf(run, AdvancedKinds()), std::vector<std::string>(AdvancedKinds().size(), "0"));
        QCOMPARE(BaseFiltersGrid(w)->toolTip(), hint);
        QCOMPARE(run.data().filterRows.recNo(), 0);
        QVERIFY(!run.data().filterRows.controlsDisabled());
        QCOMPARE(BaseFiltersGrid(w)->model()->rowCount(), static_cast<int>(PlainKinds().size()));

        // On the advanced page it ticks every advanced row, and "Unselect All" on the base page
        // clears only the plain rows.
        ShowPage(w, "TabSheet5");
        Trigger(w, "SelectAllFilters1");
        QCOMPARE(CheckedOf(run, AdvancedKinds()), std::vector<std::string>(AdvancedKinds().size(), "1"));

        ShowPage(w, "TabSheet4");
        Trigger(w, "UnselectAllFilters1");
        QCOMPARE(CheckedOf(run, PlainKinds()), std::vector<std::string>(PlainKinds().size(), "0"));
        QCOMPARE(CheckedOf(run, AdvancedKinds()), std::vector<std::string>(AdvancedKinds().size(), "1"));
        QVERIFY(run.errorsShown().empty());
    }

    // Row 10's tag is made unreadable. The command ticks rows in order, stops there with one
    // error, and still re-enables the query's controls.
    void selectAllStopsAtATagThatIsNoNumber() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        run.setField(10, "Condition_Tag", "x");
        Trigger(w, "SelectAllFilters1");
        QCOMPARE(run.errorsShown(), std::vector<std::string>{"'x' is not a valid integer value"});
        for (int kind = 1; kind <= 9; ++kind) QCOMPARE(run.field(kind, "Checked"), std::string("1"));
        QCOMPARE(run.field(11, "Checked"), std::string("0"));
        QVERIFY(!run.data().filterRows.controlsDisabled());
        // Unselecting does not read the kind.
        Trigger(w, "UnselectAllFilters1");
        QCOMPARE(run.errorsShown().size(), size_t{1});
        QCOMPARE(run.field(1, "Checked"), std::string("0"));
    }

    // Every filter name, title and condition in view shows whole in the
    // platform's font, at the window's opening size and maximised.
    void namesAndConditionsShowWhole_data() {
        // An invalid size keeps the size the window opens with.
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("opening size") << QSize();
        QTest::newRow("maximised") << QSize(1400, 1000);
    }
    // A long condition on row 6 tests the widest text. CutGridTexts lists every text shown cut
    // off, and a screenshot of each page is saved under the data tag and page name.
    void namesAndConditionsShowWhole() {
        QFETCH(QSize, windowSize);
        FilterWindow run(ThreeDigitLottery());
        run.setField(6, "Condition", "10-20,22,25-27");
        QVERIFY(run.show());
        MainWindow& w = run.window();
        const QSize opening = w.size();
        if (windowSize.isValid()) w.resize(windowSize);
        for (const char* page : {"TabSheet4", "TabSheet5"}) {
            ShowPage(w, page);
            FilterGrid* grid = QString(page) == "TabSheet4" ? BaseFiltersGrid(w) : AdvancedFiltersGrid(w);
            QCOMPARE(CutGridTexts(*grid), QStringList());
            QVERIFY(grid->columnWidth(ColumnOf(grid, "Condition_Caption")) >= 93);
            SaveScreen(w, QString("main-filters-%1-%2").arg(QTest::currentDataTag()).arg(page).replace(' ', '-'));
        }
        // Moving between pages must not resize the window.
        if (!windowSize.isValid()) QCOMPARE(w.size(), opening);
    }

    // Clicking a filter name puts it in the hints of both grids. Clicking another column moves the
    // current row but keeps the last named filter in the hint.
    void filterNameClickNamesTheFilterInBothHints() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        FilterGrid* grid = BaseFiltersGrid(w);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(CellOf(grid, 5, "Condition_Caption")).center());
        QCOMPARE(grid->toolTip(), QString("Filter Name: Prime"));
        QCOMPARE(AdvancedFiltersGrid(w)->toolTip(), QString("Filter Name: Prime"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(CellOf(grid, 6, "ID")).center());
        QCOMPARE(run.data().filterRows.asString("Condition_Caption"), std::string("Number Sum"));
        QCOMPARE(grid->toolTip(), QString("Filter Name: Prime"));
    }

    // The edit stays hidden until a Condition cell becomes current. It then lies exactly over that
    // cell and shows its text read-only.
    void conditionEditCoversTheSelectedConditionCell() {
        FilterWindow run(ThreeDigitLottery());
        run.setField(6, "Condition", "10-20");
        QVERIFY(run.show());
        MainWindow& w = run.window();
        FilterGrid* grid = BaseFiltersGrid(w);
        QVERIFY(ConditionEdit(w)->isHidden());
        grid->setFocus();
        grid->setCurrentIndex(CellOf(grid, 6, "Condition"));
        QTRY_VERIFY(ConditionEdit(w)->isVisible());
        QCOMPARE(ConditionEdit(w)->geometry(), grid->currentCellRect("Condition"));
        QCOMPARE(ConditionEdit(w)->text(), QString("10-20"));
        QVERIFY(ConditionEdit(w)->isReadOnly());

        // Another column of the tickets grid becoming current moves the
        // filter grid off its Condition column, which hides the edit.
        run.data().mainConnection.execute("insert into Tickets values (1, '1 2 3', ' ')");
        run.data().ticketRows.open();
        auto* tickets = qobject_cast<QAbstractItemView*>(TicketsGrid(PartOf<TicketsPanel>(w)));
        QVERIFY(tickets);
        tickets->setCurrentIndex(tickets->model()->index(0, 0));
        // Moving the tickets grid from its first column to its second moves the filter grid to
        // Condition_Caption.
        tickets->setCurrentIndex(tickets->model()->index(0, 1));
        QCOMPARE(grid->currentField(), QString("Condition_Caption"));
        QTRY_VERIFY(ConditionEdit(w)->isHidden());

        // The edit moves to the page that the focus enters.
        ShowPage(w, "TabSheet5");
        AdvancedFiltersGrid(w)->setFocus();
        // The edit is reparented to the page the focus enters before it shows there.
        QTRY_COMPARE(ConditionEdit(w)->parentWidget(), AdvancedFiltersGrid(w)->parentWidget());
        AdvancedFiltersGrid(w)->setCurrentIndex(CellOf(AdvancedFiltersGrid(w), 25, "Condition"));
        QTRY_VERIFY(ConditionEdit(w)->isVisible());
    }

    void conditionButtonOpensTheRowsEditor() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // The first base row is "Odd": the base editor opens for it, and what it stores shows in the edit.
        QString caption;
        // A zero-delay timer runs once the editor's modal loop has started; it types a condition
        // and presses OK.
        QTimer::singleShot(0, [&caption] {
            BaseConditionWindow* editor = FindWindow<BaseConditionWindow>();
            QVERIFY(editor);
            caption = editor->windowTitle();
            editor->findChild<QLineEdit*>("filterEdit")->setText("1-2");
            editor->findChild<QPushButton*>("BitBtnOk")->click();
        });
        ConditionEdit(w)->button()->click();
        QCOMPARE(caption, QString("Base Filters: Odd"));
        QCOMPARE(run.field(1, "Condition"), std::string("1-2"));
        QCOMPARE(ConditionEdit(w)->text(), QString("1-2"));
        QVERIFY(run.errorsShown().empty());
        // An unreadable tag stops the editor from opening with one error, and an empty query makes
        // the button do nothing, with no further error.
        run.setField(1, "Condition_Tag", "x");
        w.refreshFilterGrids();
        ConditionEdit(w)->button()->click();
        QCOMPARE(run.errorsShown(), std::vector<std::string>{"'x' is not a valid integer value"});
        run.data().filterRows.setSql("select * from filters where ID < 0");
        run.data().filterRows.open();
        ConditionEdit(w)->button()->click();
        QCOMPARE(run.errorsShown().size(), size_t{1});
    }

    void filterMenusRunTheirCommands() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // The items are checked in order, with separators as "-".
        QMenu* main = w.commandPlaces().filtersMenu;
        QCOMPARE(main->title(), QString("&Filters(&F)"));
        QStringList items;
        for (const QAction* action : main->actions()) items << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(items, (QStringList{"Select All Filters", "Unselect All Filters", "-", "Save Filters ...",
                                     "Load Filters...", "-", "Clear All Filter Condition", "Generate Default Condition",
                                     "-", "Started Filtering..."}));
        run.setField(2, "Condition", "0-2");
        // The scripted message box answers yes to the clearing question.
        Dialogs::ScriptAnswer(true);
        main->findChild<QAction*>("ClearFiltersValue2")->trigger();
        QCOMPARE(run.field(2, "Condition"), std::string());
        QVERIFY(FilterMenuItem(w, "ClearFiltersValue1")->isEnabled());
        main->findChild<QAction*>("SelectAllFilters2")->trigger();
        QCOMPARE(run.field(2, "Checked"), std::string("1"));

        // A double click on the base grid opens the assistant for the row's kind.
        int tag = 0;
        // The assistant is read and cancelled from inside its modal loop.
        QTimer::singleShot(0, [&tag] {
            FilterAssistantWindow* assistant = FindWindow<FilterAssistantWindow>();
            QVERIFY(assistant);
            tag = assistant->filterTag();
            assistant->findChild<QToolButton*>("BtnCancel")->click();
        });
        // The base grid's current row is the first one, kind 1, so the assistant opens with tag 1.
        emit BaseFiltersGrid(w)->doubleClicked(BaseFiltersGrid(w)->currentIndex());
        QCOMPARE(tag, 1);
    }

    void menuNamesTheCurrentDrawing() {
        FilterWindow run(ThreeDigitLottery());
        QVERIFY(run.show());
        MainWindow& w = run.window();
        // The caption takes the date of the last drawing, 1/2/2020, while the panel's menu button
        // keeps its plain "Menu" text.
        FilterPanelOf(w).nameCurrentDrawingInMenu();
        QCOMPARE(FilterMenuItem(w, "GenerateCurrentDrawingsCondition1")->text(),
                 QString("Generate Current Drawings Conditions(1/2/2020)"));
        QCOMPARE(FilterPanelOf(w).findChild<QPushButton*>("MenuButtonTwo")->text(), QString("Menu"));
    }
};

// Supplies main() and runs every private slot above as a test.
QTEST_MAIN(FilterGridsTest)
#include "filtergrids_test.moc"
