#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

class QLocalSocket;

// Responsibility: a client of the stand-in host log's window socket: sends one
// request and, unless it is posted, waits for its answer. Connects on demand, so
// a host log started later is found; a host log that is not there answers nothing.
class WindowSocketClient
{
public:
    explicit WindowSocketClient(QString socketPath = QString());
    ~WindowSocketClient();
    WindowSocketClient(const WindowSocketClient &) = delete;
    WindowSocketClient &operator=(const WindowSocketClient &) = delete;

    // The answer's result; undefined when the host log is not there or did not answer.
    QJsonValue call(const QString &op, QJsonObject arguments = {});
    void post(const QString &op, QJsonObject arguments = {});

    static constexpr int AnswerTimeoutMs = 10000;

private:
    bool ensureConnected();
    bool write(const QJsonObject &request);

    QString m_path;
    QLocalSocket *m_socket = nullptr;
    qint64 m_nextId = 1;
};
