#pragma once
// The filter panel of the main window: the title bar with its "Menu" button,
// the pages "Base Filters" and "Advanced Filters" with a grid of filter rows
// each, the condition edit over the Condition cell, the panel's menu, and the
// default-conditions builder.
#include <QWidget>
#include <string>

#include "core/drawinghistory.h"

class DatasetFieldEdit;
class FilterGrid;
class QMenu;
class QPushButton;
class QTabWidget;
class ShellContext;

class FilterPanel : public QWidget {
    Q_OBJECT
public:
    // `owner` is the window the panel's menu and progress window belong to.
    FilterPanel(ShellContext& shell, QWidget* owner);

    // Loads the rows of the page on show into the filters query.
    void RzPageControl2Change();
    // Default conditions from the previous n drawings, counted back from the current one.
    void BuildDefaultConditions(int n);

    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void DBGridEhFBaseColumns1UpdateData(const std::string& newKey);
    void DBGridEhFBaseCellClick(int column);
    void DBGridEhFBaseDrawColumnCell(FilterGrid* grid);
    void TabSheet4Enter();
    void TabSheet5Enter();
    void DBGridEhTicketsColEnter();
    void condDBEditEhEditButtons0Click();
    void DBGridEhFBaseDblClick();
    void ClearFiltersValue1Click();
    void PopupMenu2Popup();

    // Fills the main menu "&Filters(&F)" with the panel's commands.
    void fillFiltersMenu(QMenu* menu);

    QTabWidget* RzPageControl2 = nullptr;
    FilterGrid* DBGridEhFBase = nullptr;
    FilterGrid* DBGridEhAdv1 = nullptr;
    DatasetFieldEdit* condDBEditEh = nullptr;  // the Condition cell's edit with its "..." button
    QMenu* PopupMenu2 = nullptr;
    QPushButton* MenuButtonTwo = nullptr;

private:
    bool baseFiltersOnShow() const;
    FilterGrid* makeGrid(QWidget* page, const QString& name);
    void buildMenu();
    void setCheckedOnPageOnShow(const std::string& wanted);
    void moveConditionEditTo(FilterGrid* grid);

    ShellContext& shell_;
    QWidget* owner_;
};
