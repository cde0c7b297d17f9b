/*
 * Builds the "Filters Report" window around its own Dataset on the main connection, which runs
 * kFilterReportSql with FilterReport as its editable table. The grid shares that dataset through
 * the shared pointer, and onShowing reopens it on every show, so the grid reflects the table at
 * that moment. A context menu saves the grid in three formats, and ShowLastFilteringReport raises
 * the window without waiting.
 */
#include "filterreportwindow.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/datamod.h"
#include "core/ui/savegrid.h"
#include "filtering/filterreport.h"
#include "filtering/ui/dialoglook.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"

FilterReportWindow::FilterReportWindow(QWidget* owner, DataModule& dataMod)
    : KeylessDialog(owner),
      reportRows_(std::make_shared<Dataset>(dataMod.mainConnection, kFilterReportSql, EditableTable{"FilterReport"})) {
    onEveryShow([this] { onShowing(); });
    setUpFixed("filterrepForm", "Filters Report", {369, 382}, kFixedOnTopDialog);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("RzPageControl1");
    pages_->setFixedHeight(349);
    pages_->setStyleSheet("QTabBar::tab { color: navy; }");
    reportPage_ = new QWidget;
    reportPage_->setObjectName("TabSheet1");
    pages_->addTab(reportPage_, "Filters Report");
    reportGrid_ = new DataGrid(reportRows_, {}, reportPage_);
    reportGrid_->setObjectName("DBGridEhFBase");
    SetHint(reportGrid_, "Filters");
    // Edits are turned off in the grid even though the dataset names an editable table.
    reportGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportGrid_->setStyleSheet(QString("QTableView { background-color: %1; color: %2; font-family: 'MS Sans Serif';"
                                       " font-size: 12px; font-weight: bold; }"
                                       " QHeaderView::section { color: navy; }")
                                   .arg(TColorToQColor(14286847).name(), TColorToQColor(TColors::OrangeRed).name()));
    auto* sheet = new QVBoxLayout(reportPage_);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(reportGrid_);

    editPopupMenu_ = new QMenu(this);
    editPopupMenu_->setObjectName("editPopupMenu");
    // All three menu entries share this helper; the member pointer picks the handler each one
    // calls.
    const auto addItem = [this](const QString& caption, const char* name, void (FilterReportWindow::*handler)()) {
        AddGuardedAction(editPopupMenu_, caption, name, [this, handler] { (this->*handler)(); });
    };
    addItem("Save To Html", "SaveGridToHtmlH1", &FilterReportWindow::onSaveToHtmlClicked);
    addItem("Save To Txt", "SaveGridToTxtT1", &FilterReportWindow::onSaveToTxtClicked);
    addItem("Save To Excel", "SaveToExcel1", &FilterReportWindow::onSaveToExcelClicked);
    reportGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates for this grid, so it is mapped from the
    // viewport to global coordinates.
    connect(reportGrid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu_->popup(reportGrid_->viewport()->mapToGlobal(at)); });

    closeButton_ = NavyButton("Close", "BitBtnCnacel", this);
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
}

void FilterReportWindow::onShowing() {
    Dataset& query = *reportRows_;
    // Close, set the SQL, open, first: each show reruns the query from the start and puts the
    // cursor on the first row.
    query.close();
    query.setSql(kFilterReportSql);
    query.open();
    query.first();
}

void FilterReportWindow::onCloseClicked() { close(); }

// Format codes passed on to SaveGridToFile: 3 for HTML, 1 for text, 2 for Excel.
void FilterReportWindow::onSaveToHtmlClicked() { SaveGridToFile(reportGrid_, true, 3); }
void FilterReportWindow::onSaveToTxtClicked() { SaveGridToFile(reportGrid_, true, 1); }
void FilterReportWindow::onSaveToExcelClicked() { SaveGridToFile(reportGrid_, true, 2); }

void ShowLastFilteringReport(FilterReportWindow& form) {
    form.show();
    form.raise();
    form.activateWindow();
}
