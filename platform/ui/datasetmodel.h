#pragma once
// A grid bound to a dataset: a table model that shows the dataset's rows and
// a table view that keeps its current row and the dataset's cursor in step.
#include "platform/ui/gridview.h"
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "platform/database.h"

class ColumnFit;

struct GridColumn {
    QString field;  // dataset field name
    QString title;  // column title
    int width = 0;  // pixels at least; 0 leaves the default
    bool readOnly = true;
    bool checkBox = false;  // shows "1"/"0" as a check box
    // For a check box: the field whose text in the box's row, then the
    // column's title, name the box to assistive technology ("Odd, Checked").
    QString namedAfterField = {};
};

// The model tells its views of every change as Qt's model contract asks: rows
// appended and deleted one by one, a reset when the dataset opens, closes or
// comes back from detached controls. While the dataset's controls are detached
// the model keeps the row count its views were last told.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // With no columns given, every field of the dataset is shown under its own name.
    explicit DatasetModel(Dataset& dataset, std::vector<GridColumn> columns = {}, QObject* parent = nullptr);
    // Over a dataset that a window owns for its grids: the model shares its
    // ownership, so that the dataset outlives the window's grids whatever
    // order the window's members and child objects go in.
    explicit DatasetModel(std::shared_ptr<Dataset> dataset, std::vector<GridColumn> columns = {},
                          QObject* parent = nullptr);
    ~DatasetModel() override;

    Dataset& dataset() { return dataset_; }
    const std::vector<GridColumn>& columns() const { return columns_; }
    int fieldIndexOfColumn(int column) const;
    // Gives a column another title; a grid that builds its columns from the
    // dataset's fields gets the field names back when the dataset reopens.
    void setColumnTitle(int column, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void cursorMoved(int row);

private:
    void onDatasetEvent(DatasetEvent event);
    void reset();
    // True when the views know the dataset's rows as they are (not while detached).
    bool inStep() const;
    std::vector<GridColumn> effectiveColumns() const;
    // What a check box cell is named for assistive technology.
    QString checkBoxName(int row, const GridColumn& column) const;

    std::shared_ptr<Dataset> owned_;  // set when the model shares the dataset's ownership
    Dataset& dataset_;
    std::vector<GridColumn> columns_;
    bool autoColumns_;
    int rowCount_ = 0;  // the rows the views were last told of
    bool inserting_ = false;
    bool deleting_ = false;
    int observerId_;
};

// Keeps a view's current row and the cursor of the model's dataset in step:
// the view follows the cursor, and the cursor moves with the view's current row.
void KeepCursorInStep(QTableView& view, DatasetModel& model);

// The data-aware grid: shows a dataset and moves its cursor with the selection.
// Column widths are minimums: each column grows to show its title and the
// cells in view whole, and the last column takes the room left (ColumnFit).
class DataGrid : public GridView {
    Q_OBJECT
public:
    explicit DataGrid(Dataset& dataset, std::vector<GridColumn> columns = {}, QWidget* parent = nullptr);
    // Over a dataset that a window owns for its grids (see DatasetModel).
    explicit DataGrid(std::shared_ptr<Dataset> dataset, std::vector<GridColumn> columns = {},
                      QWidget* parent = nullptr);
    DatasetModel* datasetModel() const { return model_; }
    // Every cell as text, with the column titles (for exports and copies).
    std::vector<QString> titles() const;

protected:
    void updateGeometries() override;

private:
    DataGrid(DatasetModel* model, QWidget* parent);
    void applyWidths();
    DatasetModel* model_;
    ColumnFit* fit_ = nullptr;  // made once the model is set
};
