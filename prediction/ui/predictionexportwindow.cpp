/*
 * A small dialog asking which file format to save the trend grid in. Its three radio buttons share
 * one group box, so at most one is checked; Save passes that choice's kind number and this dialog
 * to the callback given at construction, then closes, and Close closes without calling it.
 */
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
    htmlRadioButton_ = new QRadioButton("Export to Html", page);
    htmlRadioButton_->setObjectName("htmlRadioButton");
    // HTML is preselected, so Save always has a format to pass on.
    htmlRadioButton_->setChecked(true);
    txtRadioButton_ = new QRadioButton("Export to Txt", page);
    txtRadioButton_->setObjectName("txtRadioButton");
    excelRadioButton_ = new QRadioButton("Export to Excel", page);
    excelRadioButton_->setObjectName("excelRadioButton");
    auto* choices = new QVBoxLayout(page);
    choices->addWidget(htmlRadioButton_);
    choices->addWidget(txtRadioButton_);
    choices->addWidget(excelRadioButton_);

    saveButton_ = NamedButton("Ok(&S)", "RzBitBtn2", this);
    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    ConnectGuarded(saveButton_, &QPushButton::clicked, this, &PredictionExportWindow::onSaveClicked);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &PredictionExportWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
}

void PredictionExportWindow::onSaveClicked() {
    // The kinds handed to the callback are 3 for HTML, 1 for text and 2 for Excel.
    const std::pair<QRadioButton*, int> kinds[] = {{htmlRadioButton_, 3}, {txtRadioButton_, 1}, {excelRadioButton_, 2}};
    for (const auto& [button, kind] : kinds) {
        // The dialog is passed as the owner of any file dialog the callback opens, so that dialog
        // stacks above this one.
        if (button->isChecked()) saveTrendGrid_(kind, this);
    }
    // The dialog closes whether or not a button was checked and whatever the callback did.
    close();
}

void PredictionExportWindow::onCloseClicked() { close(); }
