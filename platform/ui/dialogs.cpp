#include "dialogs.h"

#include "platform/filefilters.h"
#include "platform/ui/windowfit.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <deque>
#include <functional>
#include <stdexcept>

namespace Dialogs {
namespace {

struct Script {
    bool active = false;
    std::deque<bool> answers;
    std::deque<QString> paths;
    std::vector<Shown> shown;
} script;

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Information: return QMessageBox::Information;
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Error: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

QStringList ToQt(const std::vector<std::string>& entries) {
    QStringList out;
    for (const std::string& entry : entries) out << QString::fromStdString(entry);
    return out;
}

// A file dialog whose filters match file names without regard to case, as
// the platform this program comes from does. Qt's own dialog matches so by
// itself and lists the filters as written; a native dialog compares masks
// letter by letter, so it is given masks that match either case. Which one
// opens is known only as it opens (Qt then hides its own widgets).
class CaseBlindFileDialog : public QFileDialog {
public:
    CaseBlindFileDialog(QWidget* owner, const QString& title, const QString& filter, const QString& start)
        : QFileDialog(owner, title, start),
          shown_(ToQt(ShownFileFilters(filter.toStdString()))),
          caseBlind_(ToQt(CaseBlindFileFilters(filter.toStdString()))) {
        setFilter(QFileDialog::filter() & ~QDir::CaseSensitive);
        setNameFilters(shown_);
    }

    void setVisible(bool visible) override {
        if (!visible) {
            QFileDialog::setVisible(false);
            return;
        }
        setNameFilters(caseBlind_);  // what a native dialog takes as it opens
        QFileDialog::setVisible(true);
        if (!testAttribute(Qt::WA_DontShowOnScreen)) setNameFilters(shown_);  // Qt's own dialog is up
    }

    QString chosen() { return exec() == QDialog::Accepted ? selectedFiles().value(0) : QString(); }

private:
    QStringList shown_;
    QStringList caseBlind_;
};

void Record(const QString& kind, const QString& caption, const QString& text, Icon icon, QWidget* owner) {
    if (script.active) script.shown.push_back({kind, caption, text, icon, owner ? owner->window() : nullptr});
}

// The window the user is working in: the modal window, if one is up, or the active one.
QWidget* WorkingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void MessageBox(QWidget* owner, const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Ok, owner);
    KeepTitleWhole(box);
    box.exec();
}

bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Off the GUI thread: queues `show` to the GUI thread's event loop and returns
// true. On the GUI thread: returns false, and the caller shows at once.
bool QueuedToGuiThread(std::function<void()> show) {
    if (OnGuiThread()) return false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(show), Qt::QueuedConnection);
    return true;
}

void RequireGuiThread(const char* what) {
    if (!OnGuiThread()) throw std::logic_error(std::string(what) + " can be shown only by the GUI thread.");
}

}  // namespace

void Message(QWidget* owner, const QString& text, const QString& caption, Icon icon) {
    if (QueuedToGuiThread(
            [owner = QPointer<QWidget>(owner), text, caption, icon] { Message(owner, text, caption, icon); })) {
        return;
    }
    Record("message", caption, text, icon, owner);
    if (!script.active) MessageBox(owner, text, caption, icon);
}

void ShowMessage(QWidget* owner, const QString& text) {
    if (QueuedToGuiThread([owner = QPointer<QWidget>(owner), text] { ShowMessage(owner, text); })) return;
    Message(owner, text, QApplication::applicationDisplayName(), Icon::None);
}

void ErrorBox(const QString& text) {
    if (QueuedToGuiThread([text] { ErrorBox(text); })) return;
    const QString caption = QApplication::applicationDisplayName();
    QWidget* owner = WorkingWindow();
    Record("error", caption, text, Icon::Error, owner);
    if (!script.active) MessageBox(owner, text, caption, Icon::Error);
}

bool Ask(QWidget* owner, const QString& text, const QString& caption, Icon icon, bool noIsDefault) {
    RequireGuiThread("A question");
    Record("question", caption, text, icon, owner);
    if (script.active) {
        if (script.answers.empty()) return false;
        const bool yes = script.answers.front();
        script.answers.pop_front();
        return yes;
    }
    QMessageBox box(ToQt(icon), caption, text, QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(noIsDefault ? QMessageBox::No : QMessageBox::Yes);
    KeepTitleWhole(box);
    return box.exec() == QMessageBox::Yes;
}

static QString ScriptedPath() {
    if (script.paths.empty()) return {};
    const QString path = script.paths.front();
    script.paths.pop_front();
    return path;
}

QString SaveFileName(QWidget* owner, const QString& title, const QString& filter, const QString& initialPath) {
    RequireGuiThread("A file dialog");
    Record("save", title, filter, Icon::None, owner);
    if (script.active) return ScriptedPath();
    CaseBlindFileDialog dialog(owner, title, filter, initialPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.chosen();
}

QString OpenFileName(QWidget* owner, const QString& title, const QString& filter) {
    RequireGuiThread("A file dialog");
    Record("open", title, filter, Icon::None, owner);
    if (script.active) return ScriptedPath();
    CaseBlindFileDialog dialog(owner, title, filter, QString());
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.chosen();
}

void StartScripting() {
    script = Script{};
    script.active = true;
}

void StopScripting() { script = Script{}; }
void ScriptAnswer(bool yes) { script.answers.push_back(yes); }
void ScriptPath(const QString& path) { script.paths.push_back(path); }
const std::vector<Shown>& ShownSoFar() { return script.shown; }
void ClearShown() { script.shown.clear(); }

}  // namespace Dialogs
