/*
 * Lists the export line layouts and, on Export, asks for a text file name. It then passes the
 * tickets file, the lottery folder's export copy, the chosen row and the adjusted file name to
 * ExportTickets. Each show focuses the list and selects its first layout.
 */
#include "formatexportform.h"

#include "output/formatexport.h"
#include "core/lotterypaths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TforexpForm::TforexpForm(QWidget* owner, const Lottery& lottery)
    : FormDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      lottery_(lottery) {
    onEveryShow([this] { FormShow(); });
    setObjectName("forexpForm");
    setWindowTitle("Formate Export...");
    setSizeGripEnabled(true);

    Label1 = new QLabel("Select Lines Formate:", this);
    Label1->setObjectName("Label1");
    RzListBox = new QListWidget(this);
    RzListBox->setObjectName("RzListBox");
    // The rows follow ExportLayoutNames, so the current row is the layout index that ExportTickets
    // receives.
    for (const std::string& name : ExportLayoutNames()) RzListBox->addItem(QString::fromStdString(name));
    Label1->setBuddy(RzListBox);
    RzBitBtn2 = NamedButton("Export", "RzBitBtn2", this);
    RzBitBtn3 = NamedButton("Close", "RzBitBtn3", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(RzListBox, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);
    setOpeningSize({300, 220});

    // Both handlers run inside the error guard, so a failing export surfaces through the guard
    // rather than escaping the click.
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TforexpForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TforexpForm::RzBitBtn3Click);
    SetTabOrderChain({RzListBox, RzBitBtn2, RzBitBtn3});
}

void TforexpForm::FormShow() {
    RzListBox->setFocus();
    RzListBox->setCurrentRow(0);
}

void TforexpForm::RzBitBtn2Click() {
    const QString chosen = Dialogs::SaveFileName(this, "Save As", "Txt File(*.txt)|*.txt");
    // An empty name means the save dialog was cancelled, and nothing is exported.
    if (chosen.isEmpty()) return;
    // The chosen name is passed through FormattedExportPath before it becomes the target of the
    // export.
    ExportTickets(lottery_.ticketsFile, LotteryFolderFile(lottery_, kExportCopyName), RzListBox->currentRow(),
                  FormattedExportPath(chosen.toStdString()));
}

void TforexpForm::RzBitBtn3Click() { close(); }
