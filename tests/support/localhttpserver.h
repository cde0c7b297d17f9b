#pragma once
// A small HTTP server on 127.0.0.1 for tests of the drawings download: it
// reads a request, then sends the canned answer and closes the connection,
// or, when silent, sends nothing and keeps the connection open.
#include <QByteArray>
#include <QString>
#include <QTcpServer>

class LocalHttpServer {
public:
    LocalHttpServer();
    // "http://127.0.0.1:<port>"
    QString address() const;
    // Everything the clients sent so far.
    const QByteArray& request() const { return request_; }

    // What it answers every request with.
    void answerWith(const QByteArray& answer) { answer_ = answer; }
    // Sends nothing from now on and keeps the connections open.
    void keepSilent() { silent_ = true; }

private:
    QTcpServer server_;
    QByteArray request_;
    QByteArray answer_;
    bool silent_ = false;
};

// A whole answer with the given status and body; `declaredLength` other than
// -1 is sent as the Content-Length in place of the body's.
QByteArray HttpAnswer(const QByteArray& status, const QByteArray& body, qint64 declaredLength = -1);
