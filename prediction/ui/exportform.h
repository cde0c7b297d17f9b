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
    void RzBitBtn2Click();
    // Closes without saving.
    void RzBitBtn3Click();

    QRadioButton* htmlRadioButton = nullptr;
    QRadioButton* txtRadioButton = nullptr;
    QRadioButton* excelRadioButton = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;

private:
    DataGrid* trendGrid_;
};
