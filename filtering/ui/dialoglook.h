#pragma once
// What the filtering dialog and the report window share: a fixed dialog kept
// on top, navy button captions, and no key that presses a button for them.
#include <QString>

class QDialog;
class QKeyEvent;
class QPushButton;
class QWidget;

// Caption, object name, a fixed client size, a close box, kept on top of other windows.
void MakeFixedDialogOnTop(QDialog* dialog, const QString& name, const QString& title, int width, int height);
// A button with a navy caption that Enter never presses.
QPushButton* NavyButton(const QString& caption, const QString& name, QWidget* parent);
// True (and the key taken) for Enter and Escape, which these dialogs bind to nothing.
bool TakeEnterAndEscape(QKeyEvent* event);
