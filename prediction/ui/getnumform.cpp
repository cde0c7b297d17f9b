/*
 * A fixed-size dialog showing lines of text in one bold, orange-red memo, with an Ok button that
 * only closes it. ShowLines fills the memo; the button runs RzBitBtn2Click through ConnectGuarded.
 */
#include "getnumform.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/guard.h"
#include "platform/ui/tcolor.h"

TgetmnuForm::TgetmnuForm(QWidget* owner) : KeylessDialog(owner) {
    setUpFixed("getmnuForm", "Pick Next Drawing Numbers", {324, 209});

    Memo = EditableMemo("Memo", this);
    Memo->setAccessibleName("Pick Next Drawing Numbers");
    QFont font = Memo->font();
    font.setBold(true);
    Memo->setFont(font);
    QPalette palette = Memo->palette();
    // Only the Text role is changed, so the memo keeps its own background and just its characters
    // take the colour.
    palette.setColor(QPalette::Text, TColorToQColor(TColors::OrangeRed));
    Memo->setPalette(palette);
    RzBitBtn2 = NamedButton("Ok(&S)", "RzBitBtn2", this);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TgetmnuForm::RzBitBtn2Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
}

void TgetmnuForm::ShowLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    // setPlainText replaces whatever the memo held before; an empty vector leaves it empty.
    Memo->setPlainText(text.join('\n'));
}

void TgetmnuForm::RzBitBtn2Click() { close(); }
