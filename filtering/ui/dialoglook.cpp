/*
 * Builds a named button through NamedButton and sets its caption colour to navy on a copy of its
 * palette.
 */
#include "dialoglook.h"

#include <QPushButton>

#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"

QPushButton* NavyButton(const QString& caption, const QString& name, QWidget* parent) {
    QPushButton* button = NamedButton(caption, name, parent);
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, TColorToQColor(TColors::Navy));
    button->setPalette(navy);
    return button;
}
