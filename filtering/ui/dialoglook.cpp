#include "dialoglook.h"

#include <QPushButton>

#include "platform/tcolor.h"
#include "platform/widgets.h"

QPushButton* NavyButton(const QString& caption, const QString& name, QWidget* parent) {
    QPushButton* button = NamedButton(caption, name, parent);
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, TColorToQColor(TColors::Navy));
    button->setPalette(navy);
    return button;
}
