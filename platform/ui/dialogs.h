#pragma once
// Every message box, question and file dialog of the program goes through
// here, so that tests can answer them and see what was shown.
//
// Only the GUI thread shows windows. A message or error box asked for on
// another thread (a worker) is shown by the GUI thread when its event loop
// next runs; questions and file dialogs need an answer at once, so asking one
// on another thread throws std::logic_error.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace Dialogs {

enum class Icon { None, Information, Warning, Error, Question };

struct Shown {
    QString kind;  // "message", "question", "save", "open", "error"
    QString caption;
    QString text;
    Icon icon = Icon::None;
    QPointer<QWidget> owner;  // the window it was shown over; null for none
};

// Every box and dialog shows over the window of its `owner` (the window that
// opens it), an always-on-top window included.

// Message box with an OK button.
void Message(QWidget* owner, const QString& text, const QString& caption, Icon icon = Icon::Information);
// The plain message box of small dialogs: the application title as caption, no icon.
void ShowMessage(QWidget* owner, const QString& text);
// The standard error box for an exception that reached the event loop, over
// the window the user is working in (the modal one, if any).
void ErrorBox(const QString& text);
// Yes/No question; true when answered Yes.
bool Ask(QWidget* owner, const QString& text, const QString& caption, Icon icon, bool noIsDefault = false);
// File dialogs; `filter` is written "Description|*.ext|Description|*.ext"
// (platform/filefilters.h). Masks match file names without regard to case,
// and each filter names its masks once. An empty result means the dialog was
// cancelled.
// A save dialog may start on a given file name.
QString SaveFileName(QWidget* owner, const QString& title, const QString& filter,
                     const QString& initialPath = QString());
QString OpenFileName(QWidget* owner, const QString& title, const QString& filter);

// Test scripting: while scripting, nothing is shown; questions take the next
// scripted answer (No when none is left), file dialogs the next scripted path
// (cancel when none is left), and everything is recorded.
void StartScripting();
void StopScripting();
void ScriptAnswer(bool yes);
void ScriptPath(const QString& path);
const std::vector<Shown>& ShownSoFar();
void ClearShown();

}  // namespace Dialogs
