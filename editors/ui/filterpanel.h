#pragma once
// The filter panel of the main window: the title bar with its "Menu" button,
// the pages "Base Filters" and "Advanced Filters" with a grid of filter rows
// each, the condition edit over the Condition cell, the panel's menu, and the
// default-conditions builder.
#include <QWidget>
#include <string>

#include "core/drawinghistory.h"

class DatasetFieldEdit;
class QAction;
class FilterGrid;
class QMenu;
class QPushButton;
class QTabWidget;
class ShellContext;

// The items of the panel's menu and of the main menu "&Filters(&F)" that run
// the commands of other parts of the program, which connect them; each stays
// disabled until then. The main menu's items are there once the panel has
// filled that menu.
struct FilterPanelCommandItems {
    QAction* saveFilterSet = nullptr;             // "Save All Filters ..."
    QAction* loadFilterSet = nullptr;             // "Load All Filters..."
    QAction* startFiltering = nullptr;            // "Start Filtering..."
    QAction* filtersReport = nullptr;             // "Filters Report"
    QAction* saveFilterSetInMainMenu = nullptr;   // "Save Filters ..."
    QAction* loadFilterSetInMainMenu = nullptr;   // "Load Filters..."
    QAction* startFilteringInMainMenu = nullptr;  // "Started Filtering..."
};

class FilterPanel : public QWidget {
    Q_OBJECT
public:
    // `owner` is the window the panel's menu and progress window belong to.
    FilterPanel(ShellContext& shell, QWidget* owner);

    // Loads the rows of the page on show into the filters query.
    void loadFiltersOfPageOnShow();
    // Default conditions from the previous n drawings, counted back from the
    // current one; HoldRefused, before anything shows or changes, while
    // another copy of the program holds the switch lock (AnotherCopyAtWork)
    // or where this copy's run could not start (NoRunRegistered).
    void buildDefaultConditions(int n);

    // Ticks every filter row of the page on show that the lottery can use.
    void selectAllFilters();
    // Unticks every filter row of the page on show.
    void unselectAllFilters();
    // Ticks or unticks the current filter row and shows the number of filters ticked.
    void onFilterCheckEdited(const std::string& newKey);
    // Shows the clicked filter's name as the grid's hint.
    void onFilterCellClicked(int column);
    // Keeps the condition edit over the current row's Condition cell.
    void placeConditionEdit(FilterGrid* grid);
    // Moves the condition edit onto the "Base Filters" page.
    void onBasePageEntered();
    // Moves the condition edit onto the "Advanced Filters" page.
    void onAdvancedPageEntered();
    // Steers the grid's cursor off the Condition column, which the condition edit covers.
    void steerOffConditionColumn();
    // Opens the current filter row's condition editor and shows what it stored.
    void onConditionEditButtonClicked();
    // Opens the filter assistant for the current filter row.
    void onBaseFilterDoubleClicked();
    // Clears, once confirmed, the conditions of every filter on the page on show.
    void clearFilterConditions();
    // Names the current drawing in the menu's "Generate Current Drawings Conditions" entry.
    void nameCurrentDrawingInMenu();

    // Fills the main menu "&Filters(&F)" with the panel's commands.
    void fillFiltersMenu(QMenu* menu);
    // The items that run the commands of other parts of the program.
    const FilterPanelCommandItems& commandItems() const { return commandItems_; }

private:
    QTabWidget* filterPages_ = nullptr;
    FilterGrid* baseFiltersGrid_ = nullptr;
    FilterGrid* advancedFiltersGrid_ = nullptr;
    DatasetFieldEdit* conditionEdit_ = nullptr;  // the Condition cell's edit with its "..." button
    QMenu* filterMenu_ = nullptr;
    QPushButton* menuButton_ = nullptr;
    QWidget* basePage_ = nullptr;            // "Base Filters"
    QWidget* advancedPage_ = nullptr;        // "Advanced Filters"
    QAction* currentDrawingItem_ = nullptr;  // "Generate Current Drawings Condition"
    FilterPanelCommandItems commandItems_;

    // True while the "Base Filters" page is on show.
    bool baseFiltersOnShow() const;
    FilterGrid* makeGrid(QWidget* page, const QString& name);
    void buildMenu();
    // Ticks ("1") or unticks ("0") every filter row of the page on show.
    void setCheckedOnPageOnShow(const std::string& wanted);
    void moveConditionEditTo(FilterGrid* grid);

    ShellContext& shell_;
    QWidget* owner_;
};
