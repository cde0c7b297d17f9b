#include "editors/ui/conditiontextwindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editors/ui/editorwidgets.h"
#include "filtering/conditionmemo.h"
#include "platform/textfile.h"

ConditionTextWindow::ConditionTextWindow(QWidget* owner) : FormDialog(owner) {
    setObjectName("ftexteditForm");
    // "Editer" is the program's own text, misspelling and all: kept on purpose.
    setWindowTitle("Text Editer");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    editorPages = new QTabWidget(this);
    editorPages->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    editorPages->addTab(page, "Text Editer");
    textMemo = EditableMemo("textMemo", page);
    textMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setMinimumSize(360, 260);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(textMemo);

    okButton = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    OnClick(okButton, this, &ConditionTextWindow::onOkClicked);
    OnClick(closeButton, this, &ConditionTextWindow::onCloseClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editorPages);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    textMemo->setFocus();
}

void ConditionTextWindow::setLines(const std::vector<std::string>& lines) {
    QString text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + QString::fromStdString(lines[i]);
    textMemo->setPlainText(text);
}

std::vector<std::string> ConditionTextWindow::lines() const {
    return SplitLines(textMemo->toPlainText().toStdString());
}

void ConditionTextWindow::onOkClicked() {
    okPressed_ = true;
    close();
}

void ConditionTextWindow::onCloseClicked() {
    okPressed_ = false;
    close();
}
