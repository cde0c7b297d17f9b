/*
 * Downloads the current lottery's drawing history and puts it in place of the drawings file.
 * "Update" shows the waiting label and arms a single-shot three-second timer. The timer's timeout
 * runs download(), which builds the URL from the hidden server box and the lottery name and starts
 * the fetch. The fetch's finished signal reaches downloaded(), which applies the body, reports a
 * problem or the count of added drawings, and then closes the window. openedByEditor() sets the
 * baseline for that count and the editor's callback before the result arrives.
 */
#include "drawingsupdatewindow.h"

#include "app/drawingsdownload.h"
#include "core/ui/shellcontext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kFileError = "Can't find the drawing file, please contact the developer.";
}

DrawingsUpdateWindow::DrawingsUpdateWindow(QWidget* owner, ShellContext& shell)
    : ShellDialog(owner, "Drawings Update"), shell_(shell), lottery_(shell.lottery()), fetch_(new DrawingsFetch(this)) {
    setObjectName("updateForm");
    QWidget* page = singlePage("Drawings Update");
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(" Drawings Update  ", page);
    auto* groupLayout = new QVBoxLayout(group);
    downloadLabel_ = new QLabel("Downloading historical data, please wait...", group);
    downloadLabel_->setObjectName("DownloadLabel");
    downloadLabel_->hide();
    groupLayout->addWidget(downloadLabel_);
    auto* hostLabel = new QLabel("Host:", group);
    serverBox_ = new QComboBox(group);
    serverBox_->setObjectName("RzComboBox");
    // The box holds a single entry read from the application folder. It is made current so that
    // download() can take the host from currentText().
    serverBox_->addItem(QString::fromStdString(ReadDrawingsServer(lottery_.appPath)));
    serverBox_->setCurrentIndex(0);
    hostLabel->hide();
    serverBox_->hide();
    groupLayout->addWidget(hostLabel);
    groupLayout->addWidget(serverBox_);
    updateButton_ = NamedButton("Update", "RzBitBtn1", group);
    groupLayout->addWidget(updateButton_, 0, Qt::AlignCenter);
    pageLayout->addWidget(group);
    page->setMinimumWidth(320);

    closeButton_ = NamedButton("Close", "BitBtnOk", this);
    buttonRow({}, {closeButton_});

    downloadTimer_ = new QTimer(this);
    downloadTimer_->setObjectName("Timer1");
    downloadTimer_->setInterval(3000);
    downloadTimer_->setSingleShot(true);

    connect(updateButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onUpdateClicked(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    connect(downloadTimer_, &QTimer::timeout, this, [this] { Guarded([this] { download(); }); });
    connect(fetch_, &DrawingsFetch::finished, this, [this](bool ok, const QByteArray& body, const QString& error) {
        Guarded([&] { downloaded(ok, body, error); });
    });
    setTabOrder(updateButton_, closeButton_);
    finishLayout();
}

void DrawingsUpdateWindow::onUpdateClicked() {
    downloadLabel_->show();
    // The label shows on every click. A second click while the timer waits or a fetch runs starts
    // nothing more.
    if (downloadTimer_->isActive() || fetch_->running()) return;
    downloadTimer_->start();
}

void DrawingsUpdateWindow::download() {
    // Stopping first matters when download() is called directly while the timer still waits: its
    // timeout then cannot start a second fetch.
    downloadTimer_->stop();
    if (MachineLooksOffline()) {
        Dialogs::Message(this,
                         "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, "
                         "Firewall or Proxy Server settings.",
                         "Connect Error");
        close();
        return;
    }
    const std::string url = DrawingsDownloadUrl(serverBox_->currentText().toStdString(), lottery_.name);
    fetch_->start(QUrl(QString::fromStdString(url)), limits_);
}

void DrawingsUpdateWindow::downloaded(bool ok, const QByteArray& body, const QString& error) {
    // The window closes after every attempt, whatever its outcome.
    struct CloseAtEnd {
        DrawingsUpdateWindow* form;
        // The destructor runs on both returns below, and also during unwinding if applying the
        // body throws.
        ~CloseAtEnd() { form->close(); }
    } closeAtEnd{this};
    // A failed fetch becomes a problem that carries its error text and zero lines, so it takes the
    // same path as a body that could not be applied.
    const DownloadApplied applied =
        ok ? ApplyDownloadedDrawings(lottery_, std::string_view(body.constData(), body.size()))
           : DownloadApplied{error.toStdString(), 0};
    if (!applied.problem.empty()) {
        // Whatever the problem, the user sees the fixed file message; the problem text itself is
        // not shown.
        Dialogs::Message(this, kFileError, "File Error");
        return;
    }
    reportCount(applied.lines);
}

void DrawingsUpdateWindow::reportCount(size_t lines) {
    // Lines now in the file minus the drawings the editor listed: 135 lines after a listing of 120
    // gives 15 added. A negative result shows no message but still refreshes.
    const long long added = static_cast<long long>(lines) - oldDrawingsCount_;
    if (added > 0) {
        Dialogs::Message(this, QString("Total added: %1 drawings.").arg(added), "Tip!");
    } else if (added == 0) {
        Dialogs::Message(this,
                         "You will need either enter past drawings manually or import \npast drawings to bring the "
                         "lottery database up-to-date.",
                         "Tip!");
    }
    // The file was replaced: the main window shows the new history, whatever its length.
    shell_.drawingsFileChanged();
    // Set only through openedByEditor(). It runs after the shell has been told of the new file.
    if (clearDrawingsChanged_) clearDrawingsChanged_();
}

void DrawingsUpdateWindow::openedByEditor(int drawingsListed, std::function<void()> clearDrawingsChanged) {
    oldDrawingsCount_ = drawingsListed;
    clearDrawingsChanged_ = std::move(clearDrawingsChanged);
}

void DrawingsUpdateWindow::onCloseClicked() { close(); }

void DrawingsUpdateWindow::done(int result) {
    // Closing before the download ends stops it: nothing is written then.
    downloadTimer_->stop();
    // Together with the stopped timer, this leaves neither a pending start nor a running request
    // once the dialog has ended.
    fetch_->abort();
    ShellDialog::done(result);
}
