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
    onEveryShow([this] { onShowing(); });
    setObjectName("forexpForm");
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    setWindowTitle("Formate Export...");
    setSizeGripEnabled(true);

    layoutLabel = new QLabel("Select Lines Formate:", this);
    layoutLabel->setObjectName("Label1");
    layoutList = new QListWidget(this);
    layoutList->setObjectName("RzListBox");
    for (const std::string& name : ExportLayoutNames()) layoutList->addItem(QString::fromStdString(name));
    layoutLabel->setBuddy(layoutList);
    exportButton = NamedButton("Export", "RzBitBtn2", this);
    closeButton = NamedButton("Close", "RzBitBtn3", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(layoutLabel);
    layout->addWidget(layoutList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    setOpeningSize({300, 220});

    ConnectGuarded(exportButton, &QPushButton::clicked, this, &FormattedExportWindow::onExportClicked);
    ConnectGuarded(closeButton, &QPushButton::clicked, this, &FormattedExportWindow::onCloseClicked);
    SetTabOrderChain({layoutList, exportButton, closeButton});
}

void FormattedExportWindow::onShowing() {
    layoutList->setFocus();
    layoutList->setCurrentRow(0);
}

void FormattedExportWindow::onExportClicked() {
    const QString chosen = Dialogs::SaveFileName(this, "Save As", "Txt File(*.txt)|*.txt");
    if (chosen.isEmpty()) return;
    ExportTickets(lottery_.ticketsFile, LotteryFolderFile(lottery_, kExportCopyName), layoutList->currentRow(),
                  FormattedExportPath(chosen.toStdString()));
}

void FormattedExportWindow::onCloseClicked() { close(); }
