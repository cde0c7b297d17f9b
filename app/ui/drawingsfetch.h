#pragma once
// One HTTP GET of a lottery's drawing history from the drawings server,
// bounded by a timeout and a size limit, that leaves the event loop running
// (the window that waits for it keeps repainting and can be closed).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

struct DrawingsFetchLimits {
    int timeoutMs = 60000;               // the whole request
    qint64 maxBytes = 16 * 1024 * 1024;  // the body (a long history is a few hundred kilobytes)
};

class DrawingsFetch : public QObject {
    Q_OBJECT
public:
    explicit DrawingsFetch(QObject* parent = nullptr);
    ~DrawingsFetch() override;

    // Sends the GET (Accept "text/html, */*"; redirects are not followed).
    void start(const QUrl& url, const DrawingsFetchLimits& limits = {});
    // Stops a running request; `finished` is not emitted for it.
    void abort();
    bool running() const { return reply_ != nullptr; }

signals:
    // `ok` when the whole body arrived with the status 200 within the limits;
    // otherwise `error` says what went wrong and `body` is empty.
    void finished(bool ok, const QByteArray& body, const QString& error);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void stopWith(const QString& error);
    void release();

    QNetworkAccessManager* manager_;
    QTimer* deadline_;
    QNetworkReply* reply_ = nullptr;
    QByteArray body_;
    QString failure_;
    DrawingsFetchLimits limits_;
};

// True only when the platform reports that the machine has no network; when
// it cannot tell, the request's own timeout decides.
bool MachineLooksOffline();
// Tests replace the platform's answer (an empty function restores it).
void SetOfflineCheckForTesting(std::function<bool()> check);
