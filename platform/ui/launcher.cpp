#include "launcher.h"

#include "dialogs.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace Launcher {
namespace {
Hook hook;

// The desktop's opener of links and files.
const QString kOpener = "xdg-open";

QString Quoted(const QString& text) { return "\"" + text + "\""; }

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

QString OpenerFailure(int exitStatus) {
    return kOpener + " reported failure (exit status " + QString::number(exitStatus) + ")";
}

// Reported once the event loop runs again, to the window if it is still there.
void ReportLater(QWidget* owner, const QString& what, const QString& reason) {
    QTimer::singleShot(0,
                       [owner = QPointer<QWidget>(owner), what, reason] { ReportFailure(owner.data(), what, reason); });
}

// Runs the opener on `argument` and reports its failure when it ends. The
// process is nobody's child: an opener that waits for the program it started
// (a browser) goes on when this program ends, and deletes itself when it ends.
void RunOpener(QWidget* owner, const QString& opener, const QString& argument, const QString& what) {
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const QPointer<QWidget> window(owner);
    QObject::connect(process, &QProcess::finished, process,
                     [process, window, what](int code, QProcess::ExitStatus how) {
                         process->deleteLater();
                         if (how == QProcess::NormalExit && code == 0) return;
                         ReportFailure(window.data(), what,
                                       how == QProcess::NormalExit ? OpenerFailure(code) : kOpener + " stopped");
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, window, what](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the other errors end in finished()
        process->deleteLater();
        ReportFailure(window.data(), what, kOpener + " could not be started");
    });
    process->start();
}

// Opens a link or a file with the desktop's opener, or, where it has none,
// through Qt's own way of opening it.
void OpenWithDesktop(QWidget* owner, const QUrl& target, const QString& argument, const QString& what) {
    const QString opener = QStandardPaths::findExecutable(kOpener);
    if (!opener.isEmpty()) {
        RunOpener(owner, opener, argument, what);
    } else if (!QDesktopServices::openUrl(target)) {
        ReportFailure(owner, what, "no program to open it was found");
    }
}

// A replaced launch of the opener: refused at once, or failing soon after.
void OpenThroughHook(QWidget* owner, const QString& hookWhat, const QStringList& hookArguments, const QString& what) {
    const Outcome outcome = hook(hookWhat, hookArguments);
    if (!outcome.started) ReportFailure(owner, what, kOpener + " could not be started");
    else if (outcome.exitStatus != 0) ReportLater(owner, what, OpenerFailure(outcome.exitStatus));
}

}  // namespace

void ReportFailure(QWidget* owner, const QString& what, const QString& reason) {
    Dialogs::Message(owner, "Cannot open " + what + ": " + reason + ".", "Error", Dialogs::Icon::Warning);
}

void OpenLink(QWidget* owner, const QString& url, Links accepted) {
    const QString given = url.trimmed();
    const QString what = "the link " + Quoted(given);
    QUrl link = QUrl::fromUserInput(given);
    const QString scheme = link.scheme().toLower();
    const bool mail = scheme == "mailto" && accepted == Links::WebAndMail;
    if (scheme != "http" && scheme != "https" && !mail) {
        ReportFailure(owner, what,
                      given.isEmpty()          ? QString("no link is set")
                      : accepted == Links::Web ? QString("only http and https links are opened")
                                               : QString("only http, https and mailto links are opened"));
        return;
    }
    if (mail) link = AddressOnly(link);
    if (hook) OpenThroughHook(owner, link.toString(), {}, what);
    else OpenWithDesktop(owner, link, link.toString(QUrl::FullyEncoded), what);
}

void OpenFile(QWidget* owner, const QString& path) {
    const QString what = "the file " + Quoted(path);
    if (hook) OpenThroughHook(owner, kOpener, {path}, what);
    else OpenWithDesktop(owner, QUrl::fromLocalFile(path), path, what);
}

void StartProgram(QWidget* owner, const QString& program, const QStringList& arguments) {
    const bool started = hook ? hook(program, arguments).started : QProcess::startDetached(program, arguments);
    if (!started) ReportFailure(owner, "the program " + Quoted(program), "it could not be started");
}

void SetHookForTesting(Hook h) { hook = std::move(h); }

}  // namespace Launcher
