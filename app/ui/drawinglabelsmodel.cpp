/*
 * Serves each drawing's label straight from a shared, read-only history and keeps history_
 * non-null by putting an empty history in place of a null one.
 */
#include "drawinglabelsmodel.h"

DrawingLabelsModel::DrawingLabelsModel(QObject* parent)
    : QAbstractListModel(parent), history_(std::make_shared<const DrawingHistory>()) {}

void DrawingLabelsModel::setHistory(SharedHistory history) {
    beginResetModel();
    history_ = history ? std::move(history) : std::make_shared<const DrawingHistory>();
    endResetModel();
}

int DrawingLabelsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(history_->size());
}

QVariant DrawingLabelsModel::data(const QModelIndex& index, int role) const {
    // Rows past the history's end and roles other than display and edit give an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const std::string_view label = history_->label(static_cast<size_t>(index.row()));
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}
