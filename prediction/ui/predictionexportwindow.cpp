#include "predictionexportwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"

PredictionExportWindow::PredictionExportWindow(QWidget* owner, SaveTrendGridFn saveTrendGrid)
    : KeylessDialog(owner), saveTrendGrid_(std::move(saveTrendGrid)) {
    setUpFixed("exportForm", "Export", {280, 175});

    auto* page = new QGroupBox("Export  ", this);
    htmlRadioButton = new QRadioButton("Export to Html", page);
    htmlRadioButton->setObjectName("htmlRadioButton");
    htmlRadioButton->setChecked(true);
    txtRadioButton = new QRadioButton("Export to Txt", page);
    txtRadioButton->setObjectName("txtRadioButton");
    excelRadioButton = new QRadioButton("Export to Excel", page);
    excelRadioButton->setObjectName("excelRadioButton");
    auto* choices = new QVBoxLayout(page);
    choices->addWidget(htmlRadioButton);
    choices->addWidget(txtRadioButton);
    choices->addWidget(excelRadioButton);

    saveButton = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    ConnectGuarded(saveButton, &QPushButton::clicked, this, &PredictionExportWindow::onSaveClicked);
    ConnectGuarded(closeButton, &QPushButton::clicked, this, &PredictionExportWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void PredictionExportWindow::onSaveClicked() {
    const std::pair<QRadioButton*, int> kinds[] = {{htmlRadioButton, 3}, {txtRadioButton, 1}, {excelRadioButton, 2}};
    for (const auto& [button, kind] : kinds) {
        if (button->isChecked()) saveTrendGrid_(kind, this);
    }
    close();
}

void PredictionExportWindow::onCloseClicked() { close(); }
