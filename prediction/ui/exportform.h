#pragma once
// "Export": saves the trend grid as an HTML, text or Excel file.
#include "platform/ui/widgets.h"

class DataGrid;
class QPushButton;
class QRadioButton;

class TexportForm : public KeylessDialog {
    Q_OBJECT
public:
    TexportForm(QWidget* owner, DataGrid* trendGrid);

    // Saves the trend grid in the chosen format and closes.
    void onSaveClicked();
    // Closes without saving.
    void onCloseClicked();

private:
    QRadioButton* htmlRadioButton = nullptr;
    QRadioButton* txtRadioButton = nullptr;
    QRadioButton* excelRadioButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;

    DataGrid* trendGrid_;
};
