/*
 * A fixed-size dialog listing the picked numbers in one bold, orange-red memo, with an Ok button
 * that closes it. The owner calls showLines before exec; the button reaches onCloseClicked through
 * ConnectGuarded.
 */
#include "pickednumberswindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

PickedNumbersWindow::PickedNumbersWindow(QWidget* owner) : KeylessDialog(owner) {
    setUpFixed("getmnuForm", "Pick Next Drawing Numbers", {324, 209});

    numbersMemo_ = EditableMemo("Memo", this);
    numbersMemo_->setAccessibleName("Pick Next Drawing Numbers");
    QFont font = numbersMemo_->font();
    font.setBold(true);
    numbersMemo_->setFont(font);
    QPalette palette = numbersMemo_->palette();
    // Only the Text role changes, so the memo keeps its own background and just its characters are
    // coloured.
    palette.setColor(QPalette::Text, TColorToQColor(TColors::OrangeRed));
    numbersMemo_->setPalette(palette);
    closeButton_ = NamedButton("Ok(&S)", "RzBitBtn2", this);
    ConnectGuarded(closeButton_, &QPushButton::clicked, this, &PickedNumbersWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numbersMemo_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
}

void PickedNumbersWindow::showLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    // The lines are joined with newlines and replace the memo's whole text; an empty vector leaves
    // the memo empty.
    numbersMemo_->setPlainText(text.join('\n'));
}

void PickedNumbersWindow::onCloseClicked() { close(); }
