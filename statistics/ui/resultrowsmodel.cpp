/*
 * Presents an immutable, shared ResultRows as a flat Qt table: show() swaps the rows and column
 * titles inside a model reset, the titles set the column count and the rows set the row count.
 * Cells are read through text(), which checks bounds against the rows' own field count, so with
 * four titles and rows of three fields the fourth column shows empty.
 */
#include "statistics/ui/resultrowsmodel.h"

ResultRowsModel::ResultRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultRowsModel::show(ResultRows rows, const std::vector<std::string>& fieldNames) {
    show(std::make_shared<const ResultRows>(std::move(rows)), fieldNames);
}

// Holding the rows through a shared pointer to const lets callers hand over rows they also keep;
// the reset makes attached views query everything again.
void ResultRowsModel::show(std::shared_ptr<const ResultRows> rows, const std::vector<std::string>& fieldNames) {
    beginResetModel();
    rows_ = std::move(rows);
    titles_.clear();
    for (const std::string& name : fieldNames) titles_ << QString::fromStdString(name);
    endResetModel();
}

void ResultRowsModel::setColumnTitle(int column, const QString& title) {
    // An out-of-range column is ignored; a valid one notifies views through headerDataChanged
    // without a reset.
    if (column < 0 || column >= titles_.size()) return;
    titles_[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

std::string_view ResultRowsModel::text(int row, int column) const {
    // Rows start as an empty ResultRows, so before the first show every cell is empty and rowCount
    // gives 0.
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= rows_->size() ||
        static_cast<size_t>(column) >= rows_->fieldCount()) {
        return {};
    }
    return rows_->get(static_cast<size_t>(row), static_cast<size_t>(column));
}

int ResultRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_->size());
}

int ResultRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ResultRowsModel::data(const QModelIndex& index, int role) const {
    // Only the display and edit roles carry the text, decoded as UTF-8; other roles return an
    // empty QVariant so views use their defaults.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string_view cell = text(index.row(), index.column());
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant ResultRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= titles_.size()) return {};
    return titles_[section];
}
