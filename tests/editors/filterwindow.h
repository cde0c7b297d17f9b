#pragma once
// The main window on a throw-away program folder, for the tests of the filter
// panel: one lottery, its drawings, the data module and scripted dialogs.
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "support/mainwindowrun.h"
#include "support/testprogramfolder.h"

struct LotteryFixture {
    std::string name = "Test Pick-3";
    int match = 3;
    std::vector<std::string> drawings;
    bool folderExists = true;  // false: the window makes it and builds default conditions
};

class FilterWindow {
public:
    explicit FilterWindow(const LotteryFixture& lottery);
    ~FilterWindow();
    FilterWindow(const FilterWindow&) = delete;
    FilterWindow& operator=(const FilterWindow&) = delete;

    MainWindow& window() { return run_->window(); }
    DataModule& data() { return run_->data(); }
    const TestProgramFolder& folder() const { return folder_; }
    std::string drawingsFile() const;
    // Shows the window, which loads the lottery (and its first-show work).
    bool show();

    // A field of the filters row of one kind, read from the table.
    std::string field(int kind, const std::string& name);
    // Writes a field of the filters row of one kind into the table.
    void setField(int kind, const std::string& name, const std::string& value);
    // Errors shown in the error box so far.
    static std::vector<std::string> errorsShown();

private:
    TestProgramFolder folder_;
    LotteryFixture lottery_;
    std::optional<MainWindowRun> run_;
};

class DatasetFieldEdit;
class FilterGrid;
class FilterPanel;
class QAction;
class QModelIndex;
class QString;
class QTabWidget;

// The main window's filter panel and its controls, found by their object names.
FilterPanel& FilterPanelOf(QWidget& main);
QTabWidget* FilterPages(QWidget& main);
FilterGrid* BaseFiltersGrid(QWidget& main);
FilterGrid* AdvancedFiltersGrid(QWidget& main);
DatasetFieldEdit* ConditionEdit(QWidget& main);
// An item of the panel's menu, by its object name.
QAction* FilterMenuItem(QWidget& main, const char* name);

// The row of a kind in a filter grid (-1 when the grid does not show it), the
// column of a field, and the cell of both.
int RowOfKind(FilterGrid* grid, int kind);
int ColumnOf(FilterGrid* grid, const QString& field);
QModelIndex CellOf(FilterGrid* grid, int kind, const QString& field);
// A left click on the check box of a kind's row.
void ClickCheckBox(FilterGrid* grid, int kind);

// The kinds of the plain and the advanced rows, in the table's order.
std::vector<int> PlainKinds();
std::vector<int> AdvancedKinds();
