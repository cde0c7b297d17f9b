#pragma once
// What assistive technology sees of a filter grid: a table of cells, each
// check box cell with a toggle action that ticks or unticks its filter row the
// way a click does (through the grid's report, so the panel's rules apply).
// The default table of Qt toggles a cell's selection instead.
#include <QAccessibleWidget>
#include <QHash>

class FilterGrid;

class FilterGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FilterGridAccessible(FilterGrid* grid);
    ~FilterGridAccessible() override;

    // Makes every filter grid use this interface (once per program).
    static void Install();

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Forgets the cells it handed out once the grid's rows or columns change.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The title cell of a column (row -1) or the indicator cell of a row (column -1).
    QAccessibleInterface* headerCell(int row, int column) const;

private:
    FilterGrid* grid() const;
    // A cell, -1 standing for the header row or column (as Qt numbers a table's children).
    QAccessibleInterface* cell(int row, int column) const;
    void forgetCells();

    mutable QHash<QPair<int, int>, QAccessible::Id> cells_;
};
