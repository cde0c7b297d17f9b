#pragma once
// The drawn-index list's items: the label of every drawing of the shared
// history, read from the history itself, so that a long history fills the list
// at once instead of item by item.
#include <QAbstractListModel>

#include "core/drawinghistory.h"

class DrawingLabelsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit DrawingLabelsModel(QObject* parent = nullptr);

    // Shows the labels of another history (a model reset).
    void setHistory(SharedHistory history);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    SharedHistory history_;
};
