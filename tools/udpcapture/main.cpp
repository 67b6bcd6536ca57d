// udp-capture: writes the datagrams a decoder sends, one line of hex each, in the
// form of the test fixtures (tests/fixtures/*.hex): a Decode's message text stands
// in the comment line above it. Listens on 127.0.0.1 and the port given (2237 by
// default, a decoder's default UDP server) until Ctrl+C.
//
//     udp-capture [port] [--decodes-only] > capture.hex

#include "DatagramReader.h"
#include "DatagramUnreadable.h"
#include "DecodeMessage.h"
#include "TerminationRequests.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QTextStream>
#include <QUdpSocket>

namespace {

// The message text of a Decode, empty for any other datagram.
QString decodeMessage(const QByteArray &datagram)
{
    DatagramReader reader(datagram);
    if (!reader.locateHeader() || reader.messageType() != DatagramReader::Decode)
        return {};
    try {
        return DecodeMessage::read(reader).message;
    } catch (const DatagramUnreadable &) {
        return {};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool decodesOnly = args.removeAll(QStringLiteral("--decodes-only")) > 0;
    bool ok = true;
    const quint16 port = args.isEmpty() ? 2237 : args.first().toUShort(&ok);
    QTextStream err(stderr);
    if (!ok || port == 0) {
        err << "usage: udp-capture [port] [--decodes-only]\n";
        return 2;
    }

    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, port)) {
        err << "udp-capture: " << socket.errorString() << '\n';
        return 1;
    }
    TerminationRequests termination;
    QObject::connect(&termination, &TerminationRequests::requested, &app, &QCoreApplication::quit);

    QTextStream out(stdout);
    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&] {
        while (socket.hasPendingDatagrams()) {
            const QByteArray data = socket.receiveDatagram().data();
            const QString message = decodeMessage(data);
            if (decodesOnly && message.isEmpty())
                continue;
            if (!message.isEmpty())
                out << "# " << message << '\n';
            out << data.toHex() << '\n';
            out.flush();
        }
    });
    err << "udp-capture: listening on 127.0.0.1:" << port << ", Ctrl+C ends\n";
    return app.exec();
}
