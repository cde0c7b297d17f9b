#pragma once
// Dialogs of the tickets windows bind no key of their own: Escape and Enter
// close nothing (QDialog would reject or press a default button).
class QKeyEvent;

// True, with the event accepted, for Escape and Enter; the caller's
// keyPressEvent then returns without passing the key to QDialog.
bool SwallowDialogCloseKey(QKeyEvent* event);
