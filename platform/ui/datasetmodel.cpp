/*
 * Presents a dataset to Qt views as a table model and binds it to a grid. The model watches the
 * dataset's events and turns each into the matching Qt notice: one row inserted or removed, one
 * row changed, or a full reset. It keeps its own row count, which is the count it last gave its
 * views. DataGrid builds such a model, makes it a child, and sets column widths through ColumnFit.
 * KeepCursorInStep ties the view's current row to the dataset's cursor in both directions. Edits
 * go back through setData, which moves the cursor, edits, sets the field and posts.
 */
#include "datasetmodel.h"

#include "columnfit.h"
#include "guard.h"

#include <QHeaderView>

#include <memory>
#include <utility>

DatasetModel::DatasetModel(Dataset& dataset, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset), columns_(std::move(columns)), autoColumns_(columns_.empty()) {
    // autoColumns_ is fixed here, so reset() rebuilds the columns from the fields every time the
    // dataset opens, closes or refreshes, and any titles set in between are lost.
    if (autoColumns_) columns_ = effectiveColumns();
    rowCount_ = dataset_.active() ? dataset_.recordCount() : 0;
    observerId_ = dataset_.addObserver([this](DatasetEvent e) { onDatasetEvent(e); });
}

DatasetModel::DatasetModel(std::shared_ptr<Dataset> dataset, std::vector<GridColumn> columns, QObject* parent)
    : DatasetModel(*dataset, std::move(columns), parent) {
    // The delegated constructor has already bound dataset_ and registered the observer. owned_
    // then keeps the shared dataset alive for as long as the model lives.
    owned_ = std::move(dataset);
}

// The observer lambda captures this, so it must be removed before the model is gone.
DatasetModel::~DatasetModel() { dataset_.removeObserver(observerId_); }

std::vector<GridColumn> DatasetModel::effectiveColumns() const {
    std::vector<GridColumn> cols;
    if (!dataset_.active()) return cols;
    for (const auto& name : dataset_.fieldNames()) {
        GridColumn c;
        c.field = QString::fromStdString(name);
        c.title = c.field;
        cols.push_back(c);
    }
    return cols;
}

// For example, if the views were told of 10 rows and the dataset has 10, rows can be added or
// removed one by one. On any mismatch the matching Inserted or Deleted event falls back to
// reset().
bool DatasetModel::inStep() const { return dataset_.active() && rowCount_ == dataset_.recordCount(); }

void DatasetModel::reset() {
    beginResetModel();
    if (autoColumns_) columns_ = effectiveColumns();
    rowCount_ = dataset_.active() ? dataset_.recordCount() : 0;
    endResetModel();
}

void DatasetModel::onDatasetEvent(DatasetEvent event) {
    switch (event) {
        // This returns early, so the cursorMoved at the end is not sent a second time.
        case DatasetEvent::Scrolled: emit cursorMoved(dataset_.recNo()); return;
        case DatasetEvent::RowChanged: {
            const int row = dataset_.recNo();
            // A row the views were never told of is skipped. The notice covers the whole row, from
            // column 0 to the last column.
            if (row >= 0 && row < rowCount_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            return;
        }
        case DatasetEvent::RowInserting:
            // Rows are appended at the end.
            inserting_ = inStep();
            // With 10 rows known, this calls beginInsertRows(10, 10). inserting_ records whether a
            // begin was sent, so that RowInserted can pair it with an end.
            if (inserting_) beginInsertRows({}, rowCount_, rowCount_);
            return;
        case DatasetEvent::RowDeleting:
            // A negative recNo means there is no current record, so there is nothing to remove.
            deleting_ = inStep() && dataset_.recNo() >= 0;
            if (deleting_) beginRemoveRows({}, dataset_.recNo(), dataset_.recNo());
            return;
        case DatasetEvent::RowInserted:
            // std::exchange reads the flag and clears it in one step. An Inserted event without a
            // begun insert resets the model instead of ending an insert that never started.
            if (std::exchange(inserting_, false)) {
                ++rowCount_;
                endInsertRows();
            } else {
                reset();
            }
            break;
        case DatasetEvent::RowDeleted:
            if (std::exchange(deleting_, false)) {
                --rowCount_;
                endRemoveRows();
            } else {
                reset();
            }
            break;
        case DatasetEvent::Opened:
        case DatasetEvent::Closed:
        case DatasetEvent::Refreshed: reset(); break;
    }
    // After any change to the rows, the views learn where the cursor now stands.
    if (dataset_.active()) emit cursorMoved(dataset_.recNo());
}

int DatasetModel::fieldIndexOfColumn(int column) const {
    // This gives -1 for a column out of range or a closed dataset. Otherwise it returns whatever
    // the dataset answers for the column's field name.
    if (column < 0 || column >= static_cast<int>(columns_.size()) || !dataset_.active()) return -1;
    return dataset_.fieldIndex(columns_[static_cast<size_t>(column)].field.toStdString());
}

void DatasetModel::setColumnTitle(int column, const QString& title) {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return;
    columns_[static_cast<size_t>(column)].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    const int field = fieldIndexOfColumn(index.column());
    // While detached the views may ask for rows the dataset no longer has.
    if (field < 0 || index.row() < 0 || index.row() >= rowCount_ || index.row() >= dataset_.recordCount()) return {};
    const FieldValue& value = dataset_.valueAt(index.row(), field);
    const GridColumn& column = columns_[static_cast<size_t>(index.column())];
    if (column.checkBox) {
        // Only the text "1" counts as checked. Any other value shows as unchecked.
        if (role == Qt::CheckStateRole) return value.asString() == "1" ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole) return checkBoxName(index.row(), column);
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // Integer and real fields reach the view as numbers of their own type. Everything else
        // reaches it as text.
        if (value.isInteger()) return static_cast<qlonglong>(std::get<long long>(value.raw()));
        if (value.isReal()) return std::get<double>(value.raw());
        return QString::fromStdString(value.asString());
    }
    return {};
}

QString DatasetModel::checkBoxName(int row, const GridColumn& column) const {
    const int named = dataset_.fieldIndex(column.namedAfterField.toStdString());
    // Example: namedAfterField "Name" holding "Odd", with title "Checked", gives "Odd, Checked". A
    // field that is empty or not found gives only the title.
    if (column.namedAfterField.isEmpty() || named < 0) return column.title;
    return QString::fromStdString(dataset_.valueAt(row, named).asString()) + ", " + column.title;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section < static_cast<int>(columns_.size())) {
        return columns_[static_cast<size_t>(section)].title;
    }
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.column() >= static_cast<int>(columns_.size())) return f;
    const GridColumn& column = columns_[static_cast<size_t>(index.column())];
    // While the dataset is not editable, no cell can be edited or checked, whatever its column
    // says.
    if (!dataset_.editable()) return f;
    if (column.checkBox) f |= Qt::ItemIsUserCheckable;
    else if (!column.readOnly) f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int field = fieldIndexOfColumn(index.column());
    if (field < 0) return false;
    const GridColumn& column = columns_[static_cast<size_t>(index.column())];
    FieldValue stored;
    if (column.checkBox && role == Qt::CheckStateRole) {
        // The stored "1" or "0" is the same text that data() reads back as a check state.
        stored = FieldValue(value.toInt() == Qt::Checked ? "1" : "0");
    } else if (!column.checkBox && role == Qt::EditRole) {
        stored = FieldValue(value.toString().toStdString());
    } else {
        return false;
    }
    // The order matters: the cursor must stand on the row before edit() and setField(). The result
    // is what Guarded reports for the whole sequence.
    return Guarded([&] {
        dataset_.moveTo(index.row());
        dataset_.edit();
        dataset_.setField(field, stored);
        dataset_.post();
    });
}

DataGrid::DataGrid(Dataset& dataset, std::vector<GridColumn> columns, QWidget* parent)
    : DataGrid(new DatasetModel(dataset, std::move(columns)), parent) {}

DataGrid::DataGrid(std::shared_ptr<Dataset> dataset, std::vector<GridColumn> columns, QWidget* parent)
    : DataGrid(new DatasetModel(std::move(dataset), std::move(columns)), parent) {}

DataGrid::DataGrid(DatasetModel* model, QWidget* parent) : GridView(parent), model_(model) {
    // As a child of the grid, the model is deleted with it.
    model_->setParent(this);
    setModel(model_);
    fit_ = new ColumnFit(*this);  // before the widths below, which it takes as minimums
    verticalHeader()->setDefaultSectionSize(20);
    applyWidths();
    // A reset can rebuild the columns, so the widths are applied again after each one.
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::applyWidths);
    KeepCursorInStep(*this, *model_);
}

void KeepCursorInStep(QTableView& view, DatasetModel& model) {
    // Both lambdas share this flag. Setting the view's current index fires currentRowChanged, and
    // moving the dataset fires cursorMoved; the flag stops each from echoing back into the other.
    const auto syncing = std::make_shared<bool>(false);
    QObject::connect(&model, &DatasetModel::cursorMoved, &view, [&view, &model, syncing](int row) {
        if (*syncing || row < 0) return;
        *syncing = true;
        // The current column is kept, or column 0 when the view has none (-1).
        view.setCurrentIndex(model.index(row, std::max(0, view.currentIndex().column())));
        *syncing = false;
    });
    QObject::connect(view.selectionModel(), &QItemSelectionModel::currentRowChanged, &view,
                     [&model, syncing](const QModelIndex& current) {
                         if (*syncing || !current.isValid()) return;
                         *syncing = true;
                         Guarded([&] { model.dataset().moveTo(current.row()); });
                         *syncing = false;
                     });
}

void DataGrid::applyWidths() {
    const auto& cols = model_->columns();
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].width <= 0) continue;
        fit_->setMinimumWidth(static_cast<int>(i), cols[i].width);
        setColumnWidth(static_cast<int>(i), cols[i].width);
    }
}

void DataGrid::updateGeometries() {
    GridView::updateGeometries();
    // fit_ is null while setModel() runs in the constructor, which can call this before the
    // ColumnFit is made.
    if (fit_) fit_->fitLater();  // columns shown or hidden change the room left
}

std::vector<QString> DataGrid::titles() const {
    std::vector<QString> out;
    for (const auto& c : model_->columns()) out.push_back(c.title);
    return out;
}
