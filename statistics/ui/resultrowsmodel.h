#pragma once
// What the grids of the statistics window's pages show: the rows a page's
// analysis made, held in memory as they were written to its result table, one
// column per field of that table under the field's name (fields past the
// rows' own show empty, as the table leaves them NULL).
#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "statistics/resulttables.h"

class ResultRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultRowsModel(QObject* parent = nullptr);

    // Shows new rows under the table's field names; the views are reset.
    void show(ResultRows rows, const std::vector<std::string>& fieldNames);
    void show(std::shared_ptr<const ResultRows> rows, const std::vector<std::string>& fieldNames);
    // Titles a column anew until the next show().
    void setColumnTitle(int column, const QString& title);
    // The text of a cell ("" for a field left unwritten).
    std::string_view text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ResultRows> rows_ = std::make_shared<const ResultRows>(0);
    QStringList titles_;
};
