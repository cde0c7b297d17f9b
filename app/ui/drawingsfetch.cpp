/*
 * DrawingsFetch runs one HTTP GET at a time through a network manager it owns, with a single-shot
 * timer as the deadline for the whole request. start drops any earlier request, clears the body
 * and the recorded failure, and wires the reply's header, data and finish signals to this object.
 * Size checks on the declared length and on the bytes received go through stopWith, which records
 * the first reason and aborts the reply, so every outcome reaches onFinished. onFinished picks one
 * error, in the order recorded failure, network error, status other than 200 and length mismatch,
 * then releases the reply and emits finished. MachineLooksOffline asks the test hook when one is
 * set, otherwise the platform's reachability.
 */
#include "drawingsfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
// When set, MachineLooksOffline returns this answer instead of asking the platform.
std::function<bool()> offlineCheck;
}

DrawingsFetch::DrawingsFetch(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), deadline_(new QTimer(this)) {
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] { stopWith("The server did not answer in time."); });
}

DrawingsFetch::~DrawingsFetch() { abort(); }

void DrawingsFetch::start(const QUrl& url, const DrawingsFetchLimits& limits) {
    // Only one request runs at a time; a running one is dropped without a finished signal.
    abort();
    limits_ = limits;
    body_.clear();
    failure_.clear();
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // A 3xx answer is not followed; it ends with that status, which onFinished refuses as not 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &DrawingsFetch::onMetaData);
    connect(reply_, &QIODevice::readyRead, this, &DrawingsFetch::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &DrawingsFetch::onFinished);
    deadline_->start(limits_.timeoutMs);
}

void DrawingsFetch::abort() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    // The reply is disconnected before it is aborted, so the finished signal that abort raises
    // reaches no slot here.
    release();
    reply->abort();
    reply->deleteLater();
}

void DrawingsFetch::release() {
    deadline_->stop();
    disconnect(reply_, nullptr, this, nullptr);
    reply_ = nullptr;
}

void DrawingsFetch::stopWith(const QString& error) {
    if (!reply_) return;
    // The first reason wins, so a later timeout cannot replace an earlier size failure.
    if (failure_.isEmpty()) failure_ = error;
    reply_->abort();  // finishes the reply, which reports the failure
}

void DrawingsFetch::onMetaData() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A declared length over the limit stops the request before any body is read; with no
    // Content-Length header only onReadyRead bounds the size.
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) stopWith("The server's answer is too large.");
}

void DrawingsFetch::onReadyRead() {
    body_ += reply_->readAll();
    // Counts the bytes actually received, so a server that sends no length or a wrong one is still
    // bounded.
    if (body_.size() > limits_.maxBytes) stopWith("The server's answer is too large.");
}

void DrawingsFetch::onFinished() {
    QNetworkReply* reply = reply_;
    // A released reply has already been handled, so nothing is emitted twice.
    if (!reply) return;
    if (failure_.isEmpty()) body_ += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    QString error = failure_;
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError) error = reply->errorString();
    if (error.isEmpty() && status != 200) error = QString("The server answered with the status %1.").arg(status);
    // A declared 1000 bytes with 900 received fails here, even with the status 200.
    if (error.isEmpty() && length.isValid() && length.toLongLong() != body_.size()) {
        error = "The server's answer was cut short.";
    }
    // Released before emitting, so running() is false and a slot may call start again at once.
    release();
    reply->deleteLater();
    const QByteArray body = error.isEmpty() ? body_ : QByteArray();
    body_.clear();
    emit finished(error.isEmpty(), body, error);
}

bool MachineLooksOffline() {
    if (offlineCheck) return offlineCheck();
    // The static means the backend is loaded once, on the first call made without a hook.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    // No backend, no instance or an unknown reachability gives false; only a definite Disconnected
    // counts as offline.
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

void SetOfflineCheckForTesting(std::function<bool()> check) { offlineCheck = std::move(check); }
