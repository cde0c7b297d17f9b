#include "launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Launcher {
namespace {
Hook hook;

// A mail link carries its address only: anything after it (a query, a
// fragment, an encoded "?") could give the mail program other orders, such as
// files to attach.
QUrl AddressOnly(const QUrl& mail) {
    const QString address = mail.path(QUrl::FullyDecoded);
    QUrl only;
    only.setScheme("mailto");
    only.setPath(address.left(address.indexOf('?') < 0 ? address.size() : address.indexOf('?')));
    return only;
}
}  // namespace

bool OpenLink(const QString& url) {
    QUrl link = QUrl::fromUserInput(url.trimmed());
    const QString scheme = link.scheme().toLower();
    if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
    if (scheme == "mailto") link = AddressOnly(link);
    if (hook) return hook(link.toString(), {});
    return QDesktopServices::openUrl(link);
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (hook) return hook(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void SetHookForTesting(Hook h) { hook = std::move(h); }

}  // namespace Launcher
