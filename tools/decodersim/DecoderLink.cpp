#include "DecoderLink.h"

#include <QNetworkDatagram>

DecoderLink::DecoderLink(const QHostAddress &server, quint16 port, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_port(port)
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &DecoderLink::readPending);
}

bool DecoderLink::open(QString *error)
{
    const QHostAddress any = m_server.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(QHostAddress::AnyIPv6)
                                                                                   : QHostAddress(QHostAddress::AnyIPv4);
    if (m_socket.bind(any, 0))
        return true;
    if (error)
        *error = m_socket.errorString();
    return false;
}

void DecoderLink::send(const QByteArray &datagram)
{
    // A server that is not (yet) listening is no fault of the decoder's.
    m_socket.writeDatagram(datagram, m_server, m_port);
}

void DecoderLink::readPending()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram();
        // A refused send shows up here as an empty read on Linux; it is no request.
        if (const std::optional<ServerRequest> request = ServerRequest::read(d.data()))
            emit requestReceived(*request);
    }
}
