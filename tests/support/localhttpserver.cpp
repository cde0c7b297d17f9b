/*
 * Serves a set answer over loopback TCP: every connection's bytes join one request buffer, and
 * once that buffer holds a header end the answer is written and the connection closed.
 */
#include "localhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system pick a free port, which address() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_ += socket->readAll();
                if (!request_.contains("\r\n\r\n") || silent_) return;
                socket->write(answer_);
                socket->flush();
                socket->disconnectFromHost();
            });
        }
    });
}

QString LocalHttpServer::address() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

QByteArray HttpAnswer(const QByteArray& status, const QByteArray& body, qint64 declaredLength) {
    // A declared length of 10 with body "abc" announces 10 bytes but sends 3.
    const qint64 length = declaredLength < 0 ? body.size() : declaredLength;
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nConnection: close\r\n\r\n" + body;
}
