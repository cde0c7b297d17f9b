#pragma once
// A one-line edit that shows one field of a dataset's current row and
// follows the cursor, with an ellipsis button beside it.
#include <QWidget>
#include <string>

#include "platform/database.h"

class QLineEdit;
class QToolButton;

class DatasetFieldEdit : public QWidget {
    Q_OBJECT
public:
    DatasetFieldEdit(Dataset& dataset, std::string field, QWidget* parent = nullptr);
    ~DatasetFieldEdit() override;

    QString text() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    QToolButton* button() const { return button_; }
    // Shows the field of the current row again.
    void refresh();

signals:
    void buttonClicked();

private:
    Dataset& dataset_;
    std::string field_;
    int observerId_;
    QLineEdit* edit_;
    QToolButton* button_;
};
