/*
 * Builds the fixed-size "Goto Specify Page" dialog: a page list with Cancel and OK buttons.
 * ListPages fills the list and selects the current page. OK and Cancel each set OkPressed and then
 * close, so the caller reads OkPressed after the dialog ends. An event filter on the combo box
 * makes Enter in the list click OK.
 */
#include "gotoform.h"

#include "platform/ui/tcolor.h"
#include "tickets/ticketsview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TgotoForm::TgotoForm(QWidget* owner) : FormDialog(owner) {
    setObjectName("gotoForm");
    setWindowTitle("Goto Specify Page");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    Label1 = new QLabel("Specify Page:", this);
    Label1->setObjectName("Label1");
    ComboPage = new QComboBox(this);
    ComboPage->setObjectName("ComboPage");
    // Not editable, so the chosen text is always one of the listed items.
    ComboPage->setEditable(false);
    ComboPage->setMaxVisibleItems(15);
    QPalette palette = ComboPage->palette();
    palette.setColor(QPalette::ButtonText, TColorToQColor(TColors::Navy));
    palette.setColor(QPalette::Text, TColorToQColor(TColors::Navy));
    ComboPage->setPalette(palette);
    // The form filters the combo's own key presses, so Enter there reaches ComboPageKeyDown before
    // the combo handles it.
    ComboPage->installEventFilter(this);
    Label1->setBuddy(ComboPage);
    // Enter presses OK only from the page list.
    cancelButton = NamedButton("Cancel(&C)", "BitBtnCnacel", this);
    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    connect(okButton, &QPushButton::clicked, this, &TgotoForm::onOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &TgotoForm::onCancelClicked);

    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    choice->addWidget(Label1);
    choice->addWidget(ComboPage, 1);
    layout->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    setFixedOpeningSize();  // the size its layout prefers, or what its controls and title need
    // Focus moves from the list to Cancel and then to OK, the same left-to-right order as the
    // button row.
    setTabOrder(ComboPage, cancelButton);
    setTabOrder(cancelButton, okButton);
}

void TgotoForm::ListPages(int totalPages, int currentPage) {
    // The list is cleared first, so a second ListPages call replaces the items instead of adding
    // to them.
    ComboPage->clear();
    for (const auto& page : PageChooserItems(totalPages)) ComboPage->addItem(QString::fromStdString(page));
    // The selected row is whatever PageChooserIndex computes from the current page and the total.
    ComboPage->setCurrentIndex(PageChooserIndex(currentPage, totalPages));
}

void TgotoForm::onOkClicked() {
    OkPressed = true;
    close();
}

void TgotoForm::onCancelClicked() {
    OkPressed = false;
    close();
}

bool TgotoForm::ComboPageKeyDown(const QKeyEvent* key) {
    // Only Return and Enter are taken here; every other key goes on to the combo box as usual.
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // click() runs onOkClicked through the connection, so Enter and a mouse click end the same
    // way, with OkPressed set.
    okButton->click();
    return true;
}

bool TgotoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboPage && event->type() == QEvent::KeyPress && ComboPageKeyDown(static_cast<QKeyEvent*>(event))) {
        // Returning true consumes the key, so neither the combo nor the dialog sees it.
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}
