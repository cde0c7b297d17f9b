/*
 * Shows lines of text in a wrapping memo on a single page and reports whether "Ok(&O)" closed it.
 * A caller fills it with setLines, shows it, then reads okPressed and lines; both buttons close
 * the window, and only the flag they set tells the two apart.
 */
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

    editorPages_ = new QTabWidget(this);
    editorPages_->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    editorPages_->addTab(page, "Text Editer");
    textMemo_ = EditableMemo("textMemo", page);
    textMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo_->setMinimumSize(360, 260);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(textMemo_);

    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    // "Closel" is the program's own text, misspelling and all: kept on purpose.
    closeButton_ = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    OnClick(okButton_, this, &ConditionTextWindow::onOkClicked);
    OnClick(closeButton_, this, &ConditionTextWindow::onCloseClicked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editorPages_);
    layout->addLayout(buttons);
    // The window's size follows the layout's size hint, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    textMemo_->setFocus();
}

void ConditionTextWindow::setLines(const std::vector<std::string>& lines) {
    QString text;
    // Puts a line end between items only: {"a", "b"} gives "a\nb", and an empty vector gives an
    // empty memo.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + QString::fromStdString(lines[i]);
    textMemo_->setPlainText(text);
}

std::vector<std::string> ConditionTextWindow::lines() const {
    return SplitLines(textMemo_->toPlainText().toStdString());
}

void ConditionTextWindow::onOkClicked() {
    // Set before close() so that a caller reading okPressed after the window has closed sees the
    // choice.
    okPressed_ = true;
    close();
}

void ConditionTextWindow::onCloseClicked() {
    // Cleared again so that a window reused after an earlier OK reports this close as no OK.
    okPressed_ = false;
    close();
}
