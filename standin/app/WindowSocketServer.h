#pragma once

#include <QList>
#include <QObject>

class QLocalServer;
class QLocalSocket;
class SocketOps;

// Responsibility: the stand-in's end of the window socket: accepts clients,
// reads one JSON request a line, carries out a sent request at once and answers
// it, and queues a posted one behind the work already waiting, as a posted
// window message is. A client that sends nonsense gets null answers; one that
// sends an endless line is cut off; neither disturbs the others.
class WindowSocketServer : public QObject
{
    Q_OBJECT
public:
    // The longest request line taken; longer ones end the connection.
    static constexpr qsizetype MaxLine = 1 << 20;

    explicit WindowSocketServer(QList<SocketOps *> ops, QObject *parent = nullptr);

    // Listens at the path, only for this user. A socket file left behind by a
    // program that ended is removed; a live one means another host log runs,
    // and nothing is taken over from it.
    bool listen(const QString &path);
    QString errorString() const { return m_error; }

private:
    void readRequests(QLocalSocket *socket);
    void handle(QLocalSocket *socket, const QByteArray &line);
    QJsonValue carryOut(const QString &op, const QJsonObject &args);

    QList<SocketOps *> m_ops;
    QLocalServer *m_server;
    QString m_error;
};
