/*
 * Builds the three groups of controls around the tickets grid. The top bar holds only the "Menu"
 * button, which drops down whatever menu setListMenu gives it. The bottom bar lays its picture
 * buttons out in three rows above the statistics button and re-emits each click as a signal of its
 * own, so the panel connects to signals rather than to buttons. The reduction box fills a combo
 * box from ReductionItems(), reports the user's choice through shareChosen, and hands back the
 * chosen item's text.
 */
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

// The label and the box share this hint.
const QString kReductionHint = "Wheel Reduction Guarantee";

// A layout on `owner` with no margins and 2-pixel spacing; each bar uses one as its outer layout.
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
    // An empty hint sets no hint at all; the paging buttons pass "" and rely on their name.
    if (*hint) SetHint(button, hint);
    // Without `name` the hint doubles as the accessible name, as with "Clear All Tickets".
    button->setAccessibleName(name ? name : hint);
    row->addWidget(button);
    return button;
}

}  // namespace

TicketsTopBar::TicketsTopBar(QWidget* parent) : QWidget(parent) {
    // The stretch after the button keeps it at the left edge.
    auto* row = TightLayout<QHBoxLayout>(this);
    menuButton_ = new QPushButton("Menu", this);
    menuButton_->setObjectName("MenuButtonThree");
    row->addWidget(menuButton_);
    row->addStretch();
}

void TicketsTopBar::setListMenu(QMenu* menu) { menuButton_->setMenu(menu); }

TicketsBottomBar::TicketsBottomBar(QWidget* parent) : QWidget(parent) {
    auto* rows = TightLayout<QVBoxLayout>(this);
    // Each inner row is created without a parent, and `rows` takes it over in addLayout; its
    // 2-pixel spacing is set here to match TightLayout.
    auto* paging = new QHBoxLayout;
    paging->setSpacing(2);
    // The paging buttons have no hint, so the last argument supplies their accessible names.
    priorPageButton_ = ImageButton(this, paging, "BitBtnPrior", QStyle::SP_ArrowLeft, "", "Prior Page");
    nextPageButton_ = ImageButton(this, paging, "BitBtnNext", QStyle::SP_ArrowRight, "", "Next Page");
    paging->addStretch();
    rows->addLayout(paging);
    auto* list = new QHBoxLayout;
    list->setSpacing(2);
    saveTextButton_ = ImageButton(this, list, "BitBtnSaveTxt", QStyle::SP_DialogSaveButton, "Save Tickets to Txt File");
    loadTextButton_ =
        ImageButton(this, list, "BitBtnLoadTxt", QStyle::SP_DialogOpenButton, "Load Tickets From Txt File");
    deleteXTagButton_ = ImageButton(this, list, "RzBitBtn14", QStyle::SP_TrashIcon, "Delete 'x' Tag Tickets");
    clearTicketsButton_ =
        ImageButton(this, list, "BitBtnClearTickets", QStyle::SP_DialogResetButton, "Clear All Tickets");
    list->addStretch();
    rows->addLayout(list);
    auto* output = new QHBoxLayout;
    output->setSpacing(2);
    printButton_ = ImageButton(this, output, "BitBtnPrintPaper", QStyle::SP_FileDialogContentsView, "Print to paper");
    checkWinningsButton_ = ImageButton(this, output, "BitBtnCheckWin", QStyle::SP_DialogApplyButton, "Check Win");
    // "Formate" is the program's own text, misspelling and all: kept on purpose.
    formatExportButton_ = ImageButton(this, output, "RzBitBtn13", QStyle::SP_FileDialogDetailedView, "Formate Export");
    output->addStretch();
    rows->addLayout(output);
    numbersStatisticsButton_ = new QPushButton("Numbers Statistics", this);
    numbersStatisticsButton_->setObjectName("RzBitBtn11");
    SetHint(numbersStatisticsButton_, "Tickets Numbers Statistics");
    rows->addWidget(numbersStatisticsButton_);

    // Each button is paired with the bar signal of the same meaning. A new button needs a signal
    // in the header and a pair here.
    const std::pair<QPushButton*, void (TicketsBottomBar::*)()> clicks[] = {
        {priorPageButton_, &TicketsBottomBar::priorPageClicked},
        {nextPageButton_, &TicketsBottomBar::nextPageClicked},
        {saveTextButton_, &TicketsBottomBar::saveTextClicked},
        {loadTextButton_, &TicketsBottomBar::loadTextClicked},
        {deleteXTagButton_, &TicketsBottomBar::deleteXTagClicked},
        {clearTicketsButton_, &TicketsBottomBar::clearTicketsClicked},
        {printButton_, &TicketsBottomBar::printClicked},
        {checkWinningsButton_, &TicketsBottomBar::checkWinningsClicked},
        {formatExportButton_, &TicketsBottomBar::formatExportClicked},
        {numbersStatisticsButton_, &TicketsBottomBar::numbersStatisticsClicked}};
    // Connecting a signal to a signal re-emits it. The `checked` argument of clicked is dropped
    // because the bar's signals take none.
    for (const auto& [button, signal] : clicks) connect(button, &QPushButton::clicked, this, signal);
}

TicketsReductionBox::TicketsReductionBox(QWidget* parent) : QWidget(parent) {
    auto* rows = TightLayout<QVBoxLayout>(this);
    wrgLabel_ = new QLabel("WRG (ver. 1.0) :", this);
    wrgLabel_->setObjectName("wrgLabel");
    SetHint(wrgLabel_, kReductionHint);
    rows->addWidget(wrgLabel_);
    reductionBox_ = new QComboBox(this);
    reductionBox_->setObjectName("wrgRzComboBox");
    // The box is not editable, so chosenShare() always reads the text of a listed item, never
    // typed text.
    reductionBox_->setEditable(false);
    for (const auto& item : ReductionItems()) reductionBox_->addItem(QString::fromStdString(item));
    // The box starts on the first item, which chooseWholeList() returns to later.
    reductionBox_->setCurrentIndex(0);
    SetHint(reductionBox_, kReductionHint);
    rows->addWidget(reductionBox_);
    rows->addStretch();
    // activated fires only on a user's choice, not on setCurrentIndex, so chooseWholeList() does
    // not emit shareChosen.
    connect(reductionBox_, &QComboBox::activated, this, &TicketsReductionBox::shareChosen);
}

// The label is greyed out with the box so that the two read as one control.
void TicketsReductionBox::setReductionEnabled(bool enabled) {
    reductionBox_->setEnabled(enabled);
    wrgLabel_->setEnabled(enabled);
}

void TicketsReductionBox::chooseWholeList() { reductionBox_->setCurrentIndex(0); }

// The caller gets the item's text as shown, for example "100%", and not its index.
std::string TicketsReductionBox::chosenShare() const { return reductionBox_->currentText().toStdString(); }
