#pragma once
// Starts other programs (with an argument list, never through a shell) and
// opens web and mail links and files in the desktop's programs. Whatever
// cannot be opened is said in one message owned by the window that asked:
// at once when the launch is refused, and, for a link or a file, when the
// desktop's opener ends reporting failure (it is watched while the program
// goes on). Tests replace the launches to see what would be started.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Launcher {

// The links a command opens: web links, or web and mail links.
enum class Links { Web, WebAndMail };

// Opens a link of the kinds given in the desktop's program; other schemes are
// refused. A mailto link opens with its address only.
void OpenLink(QWidget* owner, const QString& url, Links accepted = Links::WebAndMail);
// Opens a file (the help file) in the desktop's program for it.
void OpenFile(QWidget* owner, const QString& path);
// Starts a program detached; the message says when it could not be started.
void StartProgram(QWidget* owner, const QString& program, const QStringList& arguments = {});
// The message for `what` (a link, a file, a program) that cannot be opened:
// "Cannot open <what>: <reason>."
void ReportFailure(QWidget* owner, const QString& what, const QString& reason);

// What a replaced launch does: refused (not started), or started and, for a
// link or a file, the opener ending with `exitStatus` soon after.
struct Outcome {
    Outcome(bool started = true, int exitStatus = 0) : started(started), exitStatus(exitStatus) {}
    bool started;
    int exitStatus;
};
// Called for each launch with what would be started: the link itself, the
// opener and the file, or the program and its arguments.
using Hook = std::function<Outcome(const QString& what, const QStringList& arguments)>;
// While set, the launches call the hook instead.
void SetHookForTesting(Hook hook);

}  // namespace Launcher
