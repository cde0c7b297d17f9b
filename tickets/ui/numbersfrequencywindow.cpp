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

    pages = new QTabWidget(this);
    pages->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    hitsMemo = EditableMemo("Memo", page);
    hitsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    hitsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    hitsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = hitsMemo->palette();
    palette.setColor(QPalette::Text, TColorToQColor(TColors::Navy));
    palette.setColor(QPalette::Base, TColorToQColor(kMemoBackground));
    hitsMemo->setPalette(palette);
    pageLayout->addWidget(hitsMemo);
    pages->addTab(page, "Numbers Hits");

    closeButton = NamedButton("Close(&C)", "RzBitBtn3", this);
    ConnectGuarded(closeButton, &QPushButton::clicked, this, &NumbersFrequencyWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    setOpeningSize({420, 360});
}

void NumbersFrequencyWindow::showHitsLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) hitsMemo->appendPlainText(QString::fromStdString(line));
    hitsMemo->moveCursor(QTextCursor::Start);
}

void NumbersFrequencyWindow::onCloseClicked() { close(); }
