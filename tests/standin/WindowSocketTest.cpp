// The window socket itself: what a client that sends nonsense gets, and that
// posted requests are answered by nothing.

#include "LumbraProcess.h"

#include <QJsonDocument>
#include <QLocalSocket>

#include <gtest/gtest.h>

namespace {

class RawClient
{
public:
    explicit RawClient(const QString &path)
    {
        m_socket.connectToServer(path);
        m_socket.waitForConnected(2000);
    }
    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(2000);
    }
    // The next answer line, or an empty object when none comes.
    QJsonObject answer()
    {
        while (!m_socket.canReadLine())
            if (!m_socket.waitForReadyRead(3000))
                return {};
        return QJsonDocument::fromJson(m_socket.readLine()).object();
    }
    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    QLocalSocket &socket() { return m_socket; }

private:
    QLocalSocket m_socket;
};

} // namespace

TEST(WindowSocket, malformedRequestsAreAnsweredWithNull)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const QByteArray editor = QByteArray::number(lumbra.findWindow(QStringLiteral("TfmEditNewQso")));
    const struct
    {
        QByteArray line;
        QJsonValue id;
    } cases[] = {
        {"not json at all", QJsonValue::Null},
        {"[1, 2, 3]", QJsonValue::Null},
        {R"({"op": "findWindow", "class": "TfmEditNewQso"})", QJsonValue::Null},
        {R"({"id": 7, "op": "noSuchOp"})", 7},
        {R"({"id": 8, "op": 42})", 8},
        {R"({"id": 9, "op": "findWindow"})", 9},
        {R"({"id": 10, "op": "findWindow", "class": 5})", 10},
        {R"({"id": 11, "op": "getText", "hwnd": ")" + editor + R"("})", 11},
        {R"({"id": 12, "op": "getText", "hwnd": )" + editor + "}", 12},
        {R"({"id": 13, "op": "mouse", "hwnd": )" + editor + R"(, "button": "middle", "x": 0, "y": 0})", 13},
        {R"({"id": 14, "op": "findChild", "parent": 1.5, "after": 0, "class": "TPanel"})", 14},
        {R"({"id": 15, "op": "standin.switchLog", "name": null})", 15},
        {R"({"id": "sixteen", "op": "getMenuState", "menu": 0})", QStringLiteral("sixteen")},
    };
    RawClient client(lumbra.socketPath());
    for (const auto &c : cases) {
        client.send(c.line + '\n');
        const QJsonObject answer = client.answer();
        EXPECT_TRUE(answer.contains(QStringLiteral("result"))) << c.line.constData();
        EXPECT_TRUE(answer.value(QStringLiteral("result")).isNull()) << c.line.constData();
        EXPECT_EQ(answer.value(QStringLiteral("id")), c.id) << c.line.constData();
    }
    // Well-formed requests on windows that are not there get "nothing", not null.
    client.send(R"({"id": 20, "op": "getText", "hwnd": 12345, "buffer": 10})" "\n");
    EXPECT_EQ(client.answer().value(QStringLiteral("result")), QJsonValue(QString()));
    client.send(R"({"id": 21, "op": "comboCount", "hwnd": 0})" "\n");
    EXPECT_EQ(client.answer().value(QStringLiteral("result")), QJsonValue(-1));
}

TEST(WindowSocket, aClientSendingAnEndlessLineIsCutOffAndOthersGoOn)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    RawClient bad(lumbra.socketPath());
    const QByteArray chunk(64 * 1024, 'x');
    for (int i = 0; i < 40 && bad.connected(); ++i) {
        bad.socket().write(chunk);
        bad.socket().waitForBytesWritten(1000);
    }
    EXPECT_TRUE(LumbraProcess::eventually([&] {
        bad.socket().waitForReadyRead(10);
        return !bad.connected();
    }));
    EXPECT_NE(lumbra.findWindow(QStringLiteral("TfmEditNewQso")), 0);
    EXPECT_EQ(lumbra.process().state(), QProcess::Running);
}

TEST(WindowSocket, postedRequestsGetNoAnswerAndAreCarriedOutLater)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const QByteArray editor = QByteArray::number(lumbra.findWindow(QStringLiteral("TfmEditNewQso")));
    RawClient client(lumbra.socketPath());
    client.send(R"({"id": 1, "op": "standin.setLayout", "standard": true, "post": true})" "\n"
                R"({"id": 2, "op": "findWindow", "class": "TfmEditNewQso"})" "\n");
    const QJsonObject answer = client.answer();
    EXPECT_EQ(answer.value(QStringLiteral("id")).toInt(), 2);
    EXPECT_EQ(answer.value(QStringLiteral("result")).toInteger(), editor.toLongLong());
    EXPECT_TRUE(LumbraProcess::eventually([&] { return lumbra.fields().value(QStringLiteral("standard")).toBool(); }));
}
