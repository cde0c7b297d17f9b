/*
 * Provides a fixed-size dialog with one tab holding a wrapping plain-text box. SetLines fills the
 * box, Lines reads it back as separate lines, and OkFlag records which of the two buttons closed
 * the dialog, so callers read it after closing.
 */
#include "editors/ui/texteditform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "filtering/conditionmemo.h"
#include "editors/ui/editorwidgets.h"
#include "platform/textfile.h"

TftexteditForm::TftexteditForm(QWidget* owner) : FormDialog(owner) {
    setObjectName("ftexteditForm");
    setWindowTitle("Text Editer");
    // The fixed-size hint, together with the SetFixedSize constraint below, keeps the dialog from
    // being resized.
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, "Text Editer");
    textMemo = EditableMemo("textMemo", page);
    textMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setMinimumSize(360, 260);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(textMemo);

    BitBtnOk = NamedButton("Ok(&O)", "BitBtnOk", this);
    BitBtnCnacel = NamedButton("Closel(&C)", "BitBtnCnacel", this);
    OnClick(BitBtnOk, this, &TftexteditForm::BitBtnOkClick);
    OnClick(BitBtnCnacel, this, &TftexteditForm::BitBtnCnacelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    textMemo->setFocus();
}

void TftexteditForm::SetLines(const std::vector<std::string>& lines) {
    QString text;
    // A newline goes only between lines, so ["a", "b"] becomes "a\nb" with no trailing empty line.
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + QString::fromStdString(lines[i]);
    textMemo->setPlainText(text);
}

std::vector<std::string> TftexteditForm::Lines() const { return SplitLines(textMemo->toPlainText().toStdString()); }

void TftexteditForm::BitBtnOkClick() {
    // OkFlag is set before close, so code that runs after closing sees which button was used.
    OkFlag = true;
    close();
}

void TftexteditForm::BitBtnCnacelClick() {
    OkFlag = false;
    close();
}
