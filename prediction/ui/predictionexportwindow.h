#pragma once
// "Export": saves the trend grid as an HTML, text or Excel file.
#include <functional>

#include "platform/ui/widgets.h"

class QPushButton;
class QRadioButton;

class PredictionExportWindow : public KeylessDialog {
    Q_OBJECT
public:
    // Saves the trend grid as a file of the kind given (as SaveGridToFile
    // takes it), its file dialog owned by `dialog`.
    using SaveTrendGridFn = std::function<void(int kind, QWidget* dialog)>;

    PredictionExportWindow(QWidget* owner, SaveTrendGridFn saveTrendGrid);

    // Saves the trend grid in the chosen format and closes.
    void onSaveClicked();
    // Closes without saving.
    void onCloseClicked();

private:
    QRadioButton* htmlRadioButton_ = nullptr;
    QRadioButton* txtRadioButton_ = nullptr;
    QRadioButton* excelRadioButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    SaveTrendGridFn saveTrendGrid_;
};
