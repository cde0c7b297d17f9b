/*
 * Prepares a throw-away program folder for one lottery and only then starts the main window run on
 * it. The folder gets a settings file naming the lottery, its match count and drawings file, the
 * drawings themselves and, optionally, the lottery's own folder. The test helpers read and write
 * one filters row by its Condition_Tag through their own Dataset queries. They also locate the
 * filter panel's grids, cells, edit box and menu items by object name, so tests can click them as
 * a user would.
 */
#include "filterwindow.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "support/namedchild.h"
#include "support/shownsofar.h"

#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "editors/ui/datasetfieldedit.h"
#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"

#include <QTabWidget>

namespace {

// Spaces become underscores, e.g. "Test Pick-3" gives "Test_Pick-3.dat". The constructor and
// drawingsFile both use this, so they name the same file.
std::string DrawingsFileName(const std::string& lotteryName) {
    std::string fileName = lotteryName + ".dat";
    for (char& c : fileName) c = c == ' ' ? '_' : c;
    return fileName;
}

}  // namespace

FilterWindow::FilterWindow(const LotteryFixture& lottery) : lottery_(lottery) {
    const std::string fileName = DrawingsFileName(lottery.name);
    // Written with CRLF line ends; the match count comes from the fixture and the drawings file
    // name from the helper above.
    folder_.writeFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + lottery.name +
                                             "\r\nFrom=9\r\nMatch=" + std::to_string(lottery.match) +
                                             "\r\nBouns=0\r\nLotteryFile=" + fileName + "\r\n");
    folder_.writeDrawings(fileName, lottery.drawings);
    // Writing an empty Current_Set.ini under the lottery's name is what makes its folder exist.
    if (lottery.folderExists) folder_.writeFile(lottery.name + "/Current_Set.ini", "");
    // The run starts only after every file is written, so the window loads a complete folder.
    run_.emplace();
}

// Members are destroyed in reverse order, so run_ and its window go before lottery_ and folder_.
FilterWindow::~FilterWindow() = default;

std::string FilterWindow::drawingsFile() const {
    return folder_.path() + "Drawings/" + DrawingsFileName(lottery_.name);
}

bool FilterWindow::show() {
    run_->window().show();
    // True once the window is exposed within QTest's default wait, false on timeout.
    return QTest::qWaitForWindowExposed(&run_->window());
}

std::string FilterWindow::field(int kind, const std::string& name) {
    Dataset row(data().mainConnection);
    row.setSql("select * from filters where Condition_Tag = ?", {FieldValue(std::to_string(kind))});
    row.open();
    return row.asString(name);
}

// EditableTable makes the selected row writable back to filters; edit, setField and post must come
// in that order for the change to reach the table.
void FilterWindow::setField(int kind, const std::string& name, const std::string& value) {
    Dataset row(data().mainConnection);
    row.setSql("select * from filters where Condition_Tag = ?", {FieldValue(std::to_string(kind))},
               EditableTable{"filters"});
    row.open();
    row.edit();
    row.setField(name, FieldValue(value));
    row.post();
}

std::vector<std::string> FilterWindow::errorsShown() {
    std::vector<std::string> errors;
    for (const QString& text : ShownTexts("error")) errors.push_back(text.toStdString());
    return errors;
}

// A linear search of the grid's dataset comparing the tag's text with the kind's decimal text, so
// a tag stored as "022" would not match 22; -1 when no row matches.
int RowOfKind(FilterGrid* grid, int kind) {
    const Dataset& rows = grid->datasetModel()->dataset();
    const int tag = rows.fieldIndex("Condition_Tag");
    for (int row = 0; row < rows.recordCount(); ++row) {
        if (rows.valueAt(row, tag).asString() == std::to_string(kind)) return row;
    }
    return -1;
}

// -1 when the grid shows no column for the field, which makes CellOf's index invalid.
int ColumnOf(FilterGrid* grid, const QString& field) {
    const auto& columns = grid->datasetModel()->columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].field == field) return static_cast<int>(c);
    }
    return -1;
}

QModelIndex CellOf(FilterGrid* grid, int kind, const QString& field) {
    return grid->datasetModel()->index(RowOfKind(grid, kind), ColumnOf(grid, field));
}

// Scrolls first so the cell has an on-screen rectangle. The style option with a check indicator
// lets the grid's own style report where it draws the box inside that cell. The pointer is moved
// there before the left click at the box's centre.
void ClickCheckBox(FilterGrid* grid, int kind) {
    const QModelIndex cell = CellOf(grid, kind, "Checked");
    grid->scrollTo(cell);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(cell);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.widget = grid;
    const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
    QTest::mouseMove(grid->viewport(), box.center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
}

// Every helper here searches by object name on each call, starting from the panel.
FilterPanel& FilterPanelOf(QWidget& main) { return *main.findChild<FilterPanel*>("FilterPanel"); }
QTabWidget* FilterPages(QWidget& main) { return FilterPanelOf(main).findChild<QTabWidget*>("RzPageControl2"); }
FilterGrid* BaseFiltersGrid(QWidget& main) { return FilterPanelOf(main).findChild<FilterGrid*>("DBGridEhFBase"); }
FilterGrid* AdvancedFiltersGrid(QWidget& main) { return FilterPanelOf(main).findChild<FilterGrid*>("DBGridEhAdv1"); }
DatasetFieldEdit* ConditionEdit(QWidget& main) {
    return FilterPanelOf(main).findChild<DatasetFieldEdit*>("condDBEditEh");
}
QAction* FilterMenuItem(QWidget& main, const char* name) {
    return Named<QAction>(*Named<QMenu>(main, "PopupMenu2"), name);
}

// Kinds 1–21 and 41–56: 37 plain kinds.
std::vector<int> PlainKinds() {
    std::vector<int> kinds;
    for (int k = 1; k <= 21; ++k) kinds.push_back(k);
    for (int k = 41; k <= 56; ++k) kinds.push_back(k);
    return kinds;
}

// Kinds 22–39: 18 advanced kinds.
std::vector<int> AdvancedKinds() {
    std::vector<int> kinds;
    for (int k = 22; k <= 39; ++k) kinds.push_back(k);
    return kinds;
}
