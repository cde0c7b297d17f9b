#include "pickednumberswindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

PickedNumbersWindow::PickedNumbersWindow(QWidget* owner) : KeylessDialog(owner) {
    setUpFixed("getmnuForm", "Pick Next Drawing Numbers", {324, 209});

    numbersMemo = EditableMemo("Memo", this);
    numbersMemo->setAccessibleName("Pick Next Drawing Numbers");
    QFont font = numbersMemo->font();
    font.setBold(true);
    numbersMemo->setFont(font);
    QPalette palette = numbersMemo->palette();
    palette.setColor(QPalette::Text, TColorToQColor(TColors::OrangeRed));
    numbersMemo->setPalette(palette);
    closeButton = NamedButton("Ok(&S)", "RzBitBtn2", this);
    ConnectGuarded(closeButton, &QPushButton::clicked, this, &PickedNumbersWindow::onCloseClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(numbersMemo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void PickedNumbersWindow::showLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    numbersMemo->setPlainText(text.join('\n'));
}

void PickedNumbersWindow::onCloseClicked() { close(); }
