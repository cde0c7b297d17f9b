#pragma once
// Starts other programs (with an argument list, never through a shell) and
// opens web and mail links. Tests replace it to see what would be started.
#include <QString>
#include <QStringList>
#include <functional>

namespace Launcher {

// Opens an http, https or mailto link in the desktop's program; other schemes
// are refused. A mailto link opens with its address only.
bool OpenLink(const QString& url);
// Starts a program detached; false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments = {});

using Hook = std::function<bool(const QString& what, const QStringList& arguments)>;
// While set, OpenLink and StartProgram call the hook instead.
void SetHookForTesting(Hook hook);

}  // namespace Launcher
