#include "dialoglook.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/tcolor.h"

void MakeFixedDialogOnTop(QDialog* dialog, const QString& name, const QString& title, int width, int height) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(width, height);
}

QPushButton* NavyButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, TColorToQColor(TColors::Navy));
    button->setPalette(navy);
    return button;
}

bool TakeEnterAndEscape(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    event->accept();
    return true;
}
