#include "launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Launcher {
namespace {
Hook hook;
}

bool OpenLink(const QString& url) {
    const QUrl link = QUrl::fromUserInput(url.trimmed());
    const QString scheme = link.scheme().toLower();
    if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
    if (hook) return hook(link.toString(), {});
    return QDesktopServices::openUrl(link);
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (hook) return hook(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void SetHookForTesting(Hook h) { hook = std::move(h); }

}  // namespace Launcher
