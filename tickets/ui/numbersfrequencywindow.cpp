/*
 * Builds the hits dialog: a single tab page holding a memo with navy text on a pale background,
 * and a Close button under it. A caller creates the window and passes the count lines to
 * showHitsLines, which appends them and scrolls back to the top. The window then stays open until
 * Close or the title bar closes it.
 */
#include "numbersfrequencywindow.h"

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
constexpr int kMemoBackground = 14286847;  // pale yellow
}

NumbersFrequencyWindow::NumbersFrequencyWindow(QWidget* owner) : FormDialog(owner) {
    setObjectName("frequencyForm");
    setWindowTitle("Numbers Hits");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    hitsMemo_ = EditableMemo("Memo", page);
    // No wrapping, and both scroll bars are always shown, so each count line stays on one row and
    // long lines scroll sideways.
    hitsMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    hitsMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    hitsMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The palette is read by value, changed, then set back; both colours are TColor values
    // converted for Qt.
    QPalette palette = hitsMemo_->palette();
    palette.setColor(QPalette::Text, TColorToQColor(TColors::Navy));
    palette.setColor(QPalette::Base, TColorToQColor(kMemoBackground));
    hitsMemo_->setPalette(palette);
    pageLayout->addWidget(hitsMemo_);
    pages_->addTab(page, "Numbers Hits");

    closeButton_ = NamedButton("Close(&C)", "RzBitBtn3", this);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &NumbersFrequencyWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);
    setOpeningSize({420, 360});
}

void NumbersFrequencyWindow::showHitsLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) hitsMemo_->appendPlainText(QString::fromStdString(line));
    // Lines are added after any text already there, so a second call adds a second set.
    // appendPlainText leaves the view at the end, and moving the cursor to the start shows the
    // first line.
    hitsMemo_->moveCursor(QTextCursor::Start);
}

void NumbersFrequencyWindow::onCloseClicked() { close(); }
