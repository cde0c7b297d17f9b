#pragma once
// Dialogs of the tickets windows bind no key of their own: Escape and Enter
// close nothing (QDialog would reject or press a default button).
#include <initializer_list>

class QKeyEvent;
class QPushButton;

// True, with the event accepted, for Escape and Enter; the caller's
// keyPressEvent then returns without passing the key to QDialog.
bool SwallowDialogCloseKey(QKeyEvent* event);

// Buttons that Enter never presses (no default and no auto-default button).
void NeverDefault(std::initializer_list<QPushButton*> buttons);
