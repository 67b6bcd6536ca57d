#include "WindowSocketClient.h"

#include "WindowSocketProtocol.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLocalSocket>

WindowSocketClient::WindowSocketClient(QString socketPath)
    : m_path(socketPath.isEmpty() ? WindowSocketProtocol::socketPath() : std::move(socketPath))
{
}

WindowSocketClient::~WindowSocketClient()
{
    delete m_socket;
}

bool WindowSocketClient::ensureConnected()
{
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    delete m_socket;
    m_socket = new QLocalSocket;
    m_socket->connectToServer(m_path);
    if (m_socket->waitForConnected(1000))
        return true;
    delete m_socket;
    m_socket = nullptr;
    return false;
}

bool WindowSocketClient::write(const QJsonObject &request)
{
    if (!ensureConnected())
        return false;
    m_socket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    return m_socket->waitForBytesWritten(AnswerTimeoutMs) || m_socket->bytesToWrite() == 0;
}

void WindowSocketClient::post(const QString &op, QJsonObject arguments)
{
    arguments.insert(QStringLiteral("id"), m_nextId++);
    arguments.insert(QStringLiteral("op"), op);
    arguments.insert(QStringLiteral("post"), true);
    write(arguments);
}

QJsonValue WindowSocketClient::call(const QString &op, QJsonObject arguments)
{
    const qint64 id = m_nextId++;
    arguments.insert(QStringLiteral("id"), id);
    arguments.insert(QStringLiteral("op"), op);
    if (!write(arguments))
        return QJsonValue(QJsonValue::Undefined);

    const QDeadlineTimer deadline(AnswerTimeoutMs);
    while (!deadline.hasExpired()) {
        while (m_socket->canReadLine()) {
            const QJsonObject answer = QJsonDocument::fromJson(m_socket->readLine()).object();
            if (answer.value(QStringLiteral("id")).toInteger() == id)
                return answer.value(QStringLiteral("result"));
            // An answer to an earlier request that timed out: skip it.
        }
        if (m_socket->state() != QLocalSocket::ConnectedState)
            break;
        m_socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    // A host log that went away or hangs: start afresh next time.
    delete m_socket;
    m_socket = nullptr;
    return QJsonValue(QJsonValue::Undefined);
}
