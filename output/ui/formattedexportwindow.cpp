/*
 * Lets the user pick one of the export line layouts and writes the lottery's tickets to a text
 * file in that layout. The constructor fills the list from ExportLayoutNames in order, so a list
 * row number is the layout index handed on. Each showing focuses the list and selects row 0, so
 * the first layout is chosen until the user picks another. Export asks for a file name and then
 * passes four things to ExportTickets: the tickets file, a copy path in the lottery folder, the
 * current row and the export path derived from the name.
 */
#include "formattedexportwindow.h"

#include "core/lotterypaths.h"
#include "output/formatexport.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

FormattedExportWindow::FormattedExportWindow(QWidget* owner, const Lottery& lottery)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      lottery_(lottery) {
    // Registered for every showing, so reopening the window resets the choice to the first layout.
    onEveryShow([this] { onShowing(); });
    setObjectName("forexpForm");
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    setWindowTitle("Formate Export...");
    setSizeGripEnabled(true);

    layoutLabel_ = new QLabel("Select Lines Formate:", this);
    layoutLabel_->setObjectName("Label1");
    layoutList_ = new QListWidget(this);
    layoutList_->setObjectName("RzListBox");
    for (const std::string& name : ExportLayoutNames()) layoutList_->addItem(QString::fromStdString(name));
    layoutLabel_->setBuddy(layoutList_);
    exportButton_ = NamedButton("Export", "RzBitBtn2", this);
    closeButton_ = NamedButton("Close", "RzBitBtn3", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(layoutLabel_);
    layout->addWidget(layoutList_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    setOpeningSize({300, 220});

    ConnectGuarded(exportButton_, &QPushButton::clicked, this, &FormattedExportWindow::onExportClicked);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &FormattedExportWindow::onCloseClicked);
    SetTabOrderChain({layoutList_, exportButton_, closeButton_});
}

void FormattedExportWindow::onShowing() {
    layoutList_->setFocus();
    layoutList_->setCurrentRow(0);
}

void FormattedExportWindow::onExportClicked() {
    const QString chosen = Dialogs::SaveFileName(this, "Save As", "Txt File(*.txt)|*.txt");
    // An empty name is a cancelled save dialog, so nothing is written.
    if (chosen.isEmpty()) return;
    // The row index is passed as is; it is -1 only if the list has no current item.
    ExportTickets(lottery_.ticketsFile, LotteryFolderFile(lottery_, kExportCopyName), layoutList_->currentRow(),
                  FormattedExportPath(chosen.toStdString()));
}

void FormattedExportWindow::onCloseClicked() { close(); }
