/*
 * Key helpers for the tickets dialogs: one swallows Escape and Enter before QDialog sees them, the
 * other takes the default roles away from buttons.
 */
#include "dialogkeys.h"

#include <QKeyEvent>
#include <QPushButton>

bool SwallowDialogCloseKey(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    event->accept();
    return true;
}

void NeverDefault(std::initializer_list<QPushButton*> buttons) {
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
