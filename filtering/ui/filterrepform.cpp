/*
 * Builds the "Filters Report" dialog on the data module's filterrepQuery: one tab holding a
 * read-only grid, a context menu that saves the grid as HTML, text or Excel, and a Close button.
 * FormShow reopens the query each time the dialog is shown, so the grid shows the report rows as
 * they stand then. ShowLastFilteringReport brings the dialog up without waiting.
 */
#include "filterrepform.h"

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

TfilterrepForm::TfilterrepForm(QWidget* owner, TDataMod& dataMod) : KeylessDialog(owner), dataMod_(dataMod) {
    // Registered for every show, not just the first, so each opening requeries the report.
    onEveryShow([this] { FormShow(); });
    setUpFixed("filterrepForm", "Filters Report", {369, 382}, kFixedOnTopDialog);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    RzPageControl1->setFixedHeight(349);
    RzPageControl1->setStyleSheet("QTabBar::tab { color: navy; }");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Filters Report");
    // The grid is bound to the same filterrepQuery that FormShow reopens.
    DBGridEhFBase = new DataGrid(dataMod_.filterrepQuery, {}, TabSheet1);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    SetHint(DBGridEhFBase, "Filters");
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->setStyleSheet(QString("QTableView { background-color: %1; color: %2; font-family: 'MS Sans Serif';"
                                         " font-size: 12px; font-weight: bold; }"
                                         " QHeaderView::section { color: navy; }")
                                     .arg(TColorToQColor(14286847).name(), TColorToQColor(TColors::OrangeRed).name()));
    auto* sheet = new QVBoxLayout(TabSheet1);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(DBGridEhFBase);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    // Each item calls a member handler through a member pointer, wrapped by AddGuardedAction.
    const auto addItem = [this](const QString& caption, const char* name, void (TfilterrepForm::*handler)()) {
        AddGuardedAction(editPopupMenu, caption, name, [this, handler] { (this->*handler)(); });
    };
    addItem("Save To Html", "SaveGridToHtmlH1", &TfilterrepForm::SaveGridToHtmlH1Click);
    addItem("Save To Txt", "SaveGridToTxtT1", &TfilterrepForm::SaveGridToTxtT1Click);
    addItem("Save To Excel", "SaveToExcel1", &TfilterrepForm::SaveToExcel1Click);
    DBGridEhFBase->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhFBase, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(DBGridEhFBase->viewport()->mapToGlobal(at)); });

    BitBtnCnacel = NavyButton("Close", "BitBtnCnacel", this);
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnCnacelClick(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons);
}

void TfilterrepForm::FormShow() {
    Dataset& query = dataMod_.filterrepQuery;
    // Closed before the SQL is set again, then reopened and moved to its first row.
    query.close();
    query.setSql(kFilterReportSql);
    query.open();
    query.first();
}

void TfilterrepForm::BitBtnCnacelClick() { close(); }

// The third argument picks the format, matching the menu captions: 3 HTML, 1 text, 2 Excel.
void TfilterrepForm::SaveGridToHtmlH1Click() { SaveGridToFile(DBGridEhFBase, true, 3); }
void TfilterrepForm::SaveGridToTxtT1Click() { SaveGridToFile(DBGridEhFBase, true, 1); }
void TfilterrepForm::SaveToExcel1Click() { SaveGridToFile(DBGridEhFBase, true, 2); }

void ShowLastFilteringReport(TfilterrepForm& form) {
    // show() returns at once; raise and activateWindow bring an already open dialog to the front.
    form.show();
    form.raise();
    form.activateWindow();
}
