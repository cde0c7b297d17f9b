#include "ticketspagebars.h"

#include "platform/ui/widgets.h"
#include "tickets/tickettransforms.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {

const QString kReductionHint = "Wheel Reduction Guarantee";

template <class Layout>
Layout* TightLayout(QWidget* owner) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

// A small button that shows a picture; what it does is its hint, where it has
// one, and its accessible name in any case.
QPushButton* ImageButton(QWidget* owner, QBoxLayout* row, const char* objectName, QStyle::StandardPixmap picture,
                         const char* hint, const char* name = nullptr) {
    auto* button = new QPushButton(owner);
    button->setObjectName(objectName);
    button->setIcon(owner->style()->standardIcon(picture));
    button->setFixedSize(26, 24);
    if (*hint) SetHint(button, hint);
    button->setAccessibleName(name ? name : hint);
    row->addWidget(button);
    return button;
}

}  // namespace

TicketsTopBar::TicketsTopBar(QWidget* parent) : QWidget(parent) {
    auto* row = TightLayout<QHBoxLayout>(this);
    menuButton = new QPushButton("Menu", this);
    menuButton->setObjectName("MenuButtonThree");
    row->addWidget(menuButton);
    row->addStretch();
}

void TicketsTopBar::setListMenu(QMenu* menu) { menuButton->setMenu(menu); }

TicketsBottomBar::TicketsBottomBar(QWidget* parent) : QWidget(parent) {
    auto* rows = TightLayout<QVBoxLayout>(this);
    auto* paging = new QHBoxLayout;
    paging->setSpacing(2);
    priorPageButton = ImageButton(this, paging, "BitBtnPrior", QStyle::SP_ArrowLeft, "", "Prior Page");
    nextPageButton = ImageButton(this, paging, "BitBtnNext", QStyle::SP_ArrowRight, "", "Next Page");
    paging->addStretch();
    rows->addLayout(paging);
    auto* list = new QHBoxLayout;
    list->setSpacing(2);
    saveTextButton = ImageButton(this, list, "BitBtnSaveTxt", QStyle::SP_DialogSaveButton, "Save Tickets to Txt File");
    loadTextButton =
        ImageButton(this, list, "BitBtnLoadTxt", QStyle::SP_DialogOpenButton, "Load Tickets From Txt File");
    deleteXTagButton = ImageButton(this, list, "RzBitBtn14", QStyle::SP_TrashIcon, "Delete 'x' Tag Tickets");
    clearTicketsButton =
        ImageButton(this, list, "BitBtnClearTickets", QStyle::SP_DialogResetButton, "Clear All Tickets");
    list->addStretch();
    rows->addLayout(list);
    auto* output = new QHBoxLayout;
    output->setSpacing(2);
    printButton = ImageButton(this, output, "BitBtnPrintPaper", QStyle::SP_FileDialogContentsView, "Print to paper");
    checkWinningsButton = ImageButton(this, output, "BitBtnCheckWin", QStyle::SP_DialogApplyButton, "Check Win");
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    formatExportButton = ImageButton(this, output, "RzBitBtn13", QStyle::SP_FileDialogDetailedView, "Formate Export");
    output->addStretch();
    rows->addLayout(output);
    numbersStatisticsButton = new QPushButton("Numbers Statistics", this);
    numbersStatisticsButton->setObjectName("RzBitBtn11");
    SetHint(numbersStatisticsButton, "Tickets Numbers Statistics");
    rows->addWidget(numbersStatisticsButton);

    const std::pair<QPushButton*, void (TicketsBottomBar::*)()> clicks[] = {
        {priorPageButton, &TicketsBottomBar::priorPageClicked},
        {nextPageButton, &TicketsBottomBar::nextPageClicked},
        {saveTextButton, &TicketsBottomBar::saveTextClicked},
        {loadTextButton, &TicketsBottomBar::loadTextClicked},
        {deleteXTagButton, &TicketsBottomBar::deleteXTagClicked},
        {clearTicketsButton, &TicketsBottomBar::clearTicketsClicked},
        {printButton, &TicketsBottomBar::printClicked},
        {checkWinningsButton, &TicketsBottomBar::checkWinningsClicked},
        {formatExportButton, &TicketsBottomBar::formatExportClicked},
        {numbersStatisticsButton, &TicketsBottomBar::numbersStatisticsClicked}};
    for (const auto& [button, signal] : clicks) connect(button, &QPushButton::clicked, this, signal);
}

TicketsReductionBox::TicketsReductionBox(QWidget* parent) : QWidget(parent) {
    auto* rows = TightLayout<QVBoxLayout>(this);
    wrgLabel = new QLabel("WRG (ver. 1.0) :", this);
    wrgLabel->setObjectName("wrgLabel");
    SetHint(wrgLabel, kReductionHint);
    rows->addWidget(wrgLabel);
    reductionBox = new QComboBox(this);
    reductionBox->setObjectName("wrgRzComboBox");
    reductionBox->setEditable(false);
    for (const auto& item : ReductionItems()) reductionBox->addItem(QString::fromStdString(item));
    reductionBox->setCurrentIndex(0);
    SetHint(reductionBox, kReductionHint);
    rows->addWidget(reductionBox);
    rows->addStretch();
    connect(reductionBox, &QComboBox::activated, this, &TicketsReductionBox::shareChosen);
}

void TicketsReductionBox::setReductionEnabled(bool enabled) {
    reductionBox->setEnabled(enabled);
    wrgLabel->setEnabled(enabled);
}

void TicketsReductionBox::chooseWholeList() { reductionBox->setCurrentIndex(0); }

std::string TicketsReductionBox::chosenShare() const { return reductionBox->currentText().toStdString(); }
