#include "WindowSocketServer.h"

#include "SocketOps.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

WindowSocketServer::WindowSocketServer(QList<SocketOps *> ops, QObject *parent)
    : QObject(parent)
    , m_ops(std::move(ops))
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool WindowSocketServer::listen(const QString &path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500)) {
        m_error = QStringLiteral("another host log answers at %1").arg(path);
        return false;
    }
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

void WindowSocketServer::readRequests(QLocalSocket *socket)
{
    while (socket->canReadLine())
        handle(socket, socket->readLine());
    if (socket->bytesAvailable() > MaxLine)
        socket->abort();
}

void WindowSocketServer::handle(QLocalSocket *socket, const QByteArray &line)
{
    if (line.trimmed().isEmpty())
        return;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    const QJsonObject request = doc.object();
    const QJsonValue id = request.value(QLatin1String("id"));
    const QJsonValue opValue = request.value(QLatin1String("op"));

    if (request.value(QLatin1String("post")).toBool(false) && opValue.isString()) {
        // Carried out later, in order with the other posted requests and the
        // program's own queued work; no answer.
        const QString op = opValue.toString();
        QMetaObject::invokeMethod(this, [this, op, request] { carryOut(op, request); }, Qt::QueuedConnection);
        return;
    }

    // A request names its op and has a number (or text) to answer it by.
    QJsonValue result(QJsonValue::Null);
    if (parseError.error == QJsonParseError::NoError && doc.isObject() && opValue.isString()
        && (id.isDouble() || id.isString()))
        result = carryOut(opValue.toString(), request);

    const QJsonObject answer{{QStringLiteral("id"), id.isUndefined() ? QJsonValue(QJsonValue::Null) : id},
                             {QStringLiteral("result"), result}};
    // Flushed now: the answer to standin.quit must leave before the program ends.
    socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    socket->flush();
}

QJsonValue WindowSocketServer::carryOut(const QString &op, const QJsonObject &args)
{
    for (SocketOps *ops : std::as_const(m_ops))
        if (const std::optional<QJsonValue> result = ops->run(op, args))
            return *result;
    return QJsonValue::Null;
}
