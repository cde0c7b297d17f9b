#pragma once
// What the filtering dialog and the report window share: a fixed dialog kept
// on top with its close box, and navy button captions.
#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

// The window flags of both: a fixed dialog with a close box, kept on top of other windows.
inline const Qt::WindowFlags kFixedOnTopDialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                 Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
// A button with its caption, its object name and a navy caption.
QPushButton* NavyButton(const QString& caption, const QString& name, QWidget* parent);
