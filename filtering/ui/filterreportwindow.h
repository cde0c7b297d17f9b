#pragma once
// The "Filters Report" window: the FilterReport table of the last finished
// run in a grid, saved as HTML, text or Excel from the grid's menu. Made once
// and kept; shown modally after every run and modelessly by its menu command.
#include <memory>

#include "platform/ui/escapekept.h"
#include "platform/ui/widgets.h"

class DataGrid;
class Dataset;
class QMenu;
class QTabWidget;
class DataModule;

class FilterReportWindow : public KeylessDialog, public KeepsEscape {
    Q_OBJECT
public:
    std::string_view whyEscapeIsKept() const override { return "the report has no cancel button"; }
    FilterReportWindow(QWidget* owner, DataModule& dataMod);

    // Shows the report of the last filtering.
    void onShowing();
    // Closes the window.
    void onCloseClicked();
    // Saves the report to an HTML file the user picks.
    void onSaveToHtmlClicked();
    // Saves the report to a text file the user picks.
    void onSaveToTxtClicked();
    // Saves the report to an Excel file the user picks.
    void onSaveToExcelClicked();

    // The rows of the FilterReport table that the grid shows.
    Dataset& reportRows() const { return *reportRows_; }

private:
    std::shared_ptr<Dataset> reportRows_;

    QTabWidget* pages_ = nullptr;
    QWidget* reportPage_ = nullptr;
    DataGrid* reportGrid_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QMenu* editPopupMenu_ = nullptr;
};

// The "Filters Report" command: shows the window without waiting, on top of the others.
void ShowLastFilteringReport(FilterReportWindow& form);
