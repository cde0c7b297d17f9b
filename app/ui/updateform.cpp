/*
 * Runs the drawings update window. Update shows the waiting text and starts a single-shot
 * three-second timer. The timer's timeout checks for a connection and starts an asynchronous fetch
 * from the server in the hidden box. The fetch's finished signal reaches downloaded, which applies
 * the body to the lottery's drawings, reports the change against OldDrawingsCount and closes the
 * window whatever the outcome. done stops both the timer and the fetch, so closing midway ends the
 * attempt.
 */
#include "updateform.h"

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
// Shown for any problem, from the fetch or from applying the body; the problem's own text is not
// shown.
const QString kFileError = "Can't find the drawing file, please contact the developer.";
}

TupdateForm::TupdateForm(QWidget* owner, ShellContext& shell)
    : ShellDialog(owner, "Drawings Update"), shell_(shell), lottery_(shell.lottery()), fetch_(new DrawingsFetch(this)) {
    setObjectName("updateForm");
    QWidget* page = singlePage("Drawings Update");
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(" Drawings Update  ", page);
    auto* groupLayout = new QVBoxLayout(group);
    DownloadLabel = new QLabel("Downloading historical data, please wait...", group);
    DownloadLabel->setObjectName("DownloadLabel");
    DownloadLabel->hide();
    groupLayout->addWidget(DownloadLabel);
    auto* hostLabel = new QLabel("Host:", group);
    serverBox = new QComboBox(group);
    serverBox->setObjectName("RzComboBox");
    // The box holds one entry, the server read from the program folder, and stays hidden here, so
    // each download uses that server.
    serverBox->addItem(QString::fromStdString(ReadDrawingsServer(lottery_.appPath)));
    serverBox->setCurrentIndex(0);
    hostLabel->hide();
    serverBox->hide();
    groupLayout->addWidget(hostLabel);
    groupLayout->addWidget(serverBox);
    updateButton = NamedButton("Update", "RzBitBtn1", group);
    groupLayout->addWidget(updateButton, 0, Qt::AlignCenter);
    pageLayout->addWidget(group);
    page->setMinimumWidth(320);

    closeButton = NamedButton("Close", "BitBtnOk", this);
    buttonRow({}, {closeButton});

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);

    connect(updateButton, &QPushButton::clicked, this, [this] { Guarded([this] { onUpdateClicked(); }); });
    connect(closeButton, &QPushButton::clicked, this, [this] { Guarded([this] { onCloseClicked(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    connect(fetch_, &DrawingsFetch::finished, this, [this](bool ok, const QByteArray& body, const QString& error) {
        Guarded([&] { downloaded(ok, body, error); });
    });
    setTabOrder(updateButton, closeButton);
    finishLayout();
}

void TupdateForm::onUpdateClicked() {
    DownloadLabel->show();
    // The label shows on every press, but a press while the timer is pending or a fetch is running
    // starts nothing more.
    if (Timer1->isActive() || fetch_->running()) return;
    Timer1->start();
}

void TupdateForm::Timer1Timer() {
    Timer1->stop();
    // When offline, the window closes without starting any fetch.
    if (MachineLooksOffline()) {
        Dialogs::Message(this,
                         "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, "
                         "Firewall or Proxy Server settings.",
                         "Connect Error");
        close();
        return;
    }
    const std::string url = DrawingsDownloadUrl(serverBox->currentText().toStdString(), lottery_.name);
    fetch_->start(QUrl(QString::fromStdString(url)), Limits);
}

void TupdateForm::downloaded(bool ok, const QByteArray& body, const QString& error) {
    // The window closes after every attempt, whatever its outcome.
    struct CloseAtEnd {
        TupdateForm* form;
        ~CloseAtEnd() { form->close(); }
    } closeAtEnd{this};
    const DownloadApplied applied =
        ok ? ApplyDownloadedDrawings(lottery_, std::string_view(body.constData(), body.size()))
           : DownloadApplied{error.toStdString(), 0};
    if (!applied.problem.empty()) {
        Dialogs::Message(this, kFileError, "File Error");
        return;
    }
    reportCount(applied.lines);
}

void TupdateForm::reportCount(size_t lines) {
    // Signed, so a shorter download gives a negative count. With OldDrawingsCount 100, 105 lines
    // report 5 added, 100 lines ask for manual entry, and 95 lines show no message.
    const long long added = static_cast<long long>(lines) - OldDrawingsCount;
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
    if (ClearDrawingsChanged) ClearDrawingsChanged();
}

void TupdateForm::onCloseClicked() { close(); }

void TupdateForm::done(int result) {
    // Closing before the download ends stops it: nothing is written then.
    Timer1->stop();
    fetch_->abort();
    ShellDialog::done(result);
}
