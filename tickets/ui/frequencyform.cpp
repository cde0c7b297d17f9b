/*
 * Builds the "Numbers Hits" dialog: one tab that holds a memo with navy text, and a Close button
 * at the right below it. The form writes no text into the memo itself; the code that opens it
 * fills Memo.
 */
#include "frequencyform.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMemoBackground = 14286847;  // pale yellow
}

TfrequencyForm::TfrequencyForm(QWidget* owner) : FormDialog(owner) {
    setObjectName("frequencyForm");
    setWindowTitle("Numbers Hits");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    Memo = EditableMemo("Memo", page);
    // With no wrapping and both scroll bars always shown, each long count line stays on one row
    // and scrolls sideways instead of folding.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Memo->palette();
    palette.setColor(QPalette::Text, TColorToQColor(TColors::Navy));
    palette.setColor(QPalette::Base, TColorToQColor(kMemoBackground));
    Memo->setPalette(palette);
    pageLayout->addWidget(Memo);
    RzPageControl1->addTab(page, "Numbers Hits");

    RzBitBtn3 = NamedButton("Close(&C)", "RzBitBtn3", this);
    // Connected through the guard, so an exception from the handler goes to the shared error
    // handling.
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TfrequencyForm::RzBitBtn3Click);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the tab page all extra height, and the button row keeps its natural
    // size.
    layout->addWidget(RzPageControl1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(RzBitBtn3);
    layout->addLayout(bottom);
    // Only an opening size of 420 by 360 is set; unlike the fixed-size dialogs, this window gets
    // no fixed-size hint.
    setOpeningSize({420, 360});
}

void TfrequencyForm::RzBitBtn3Click() { close(); }
