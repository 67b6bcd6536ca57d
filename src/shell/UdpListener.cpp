#include "UdpListener.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

UdpListener::UdpListener(LocalSenderFilter filter, QObject *parent)
    : QObject(parent)
    , m_filter(std::move(filter))
{
}

QUdpSocket *UdpListener::socket()
{
    // Created on first use, so it belongs to the worker thread.
    if (!m_socket) {
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &UdpListener::readPending);
    }
    return m_socket;
}

bool UdpListener::bind(quint16 port, QString *error, const QHostAddress &multicastGroup)
{
    QUdpSocket *s = socket();
    if (s->state() != QAbstractSocket::UnconnectedState)
        s->close();
    const bool multicast = !multicastGroup.isNull();
    // Without a group, no address sharing: a port another program holds must fail
    // to bind, not split the datagrams between us. A group is meant to be shared:
    // every program that joins it hears each datagram.
    const bool bound = multicast ? s->bind(QHostAddress::AnyIPv4, port,
                                           QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)
                                 : s->bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress);
    if (bound && multicast && !joinGroup(*s, multicastGroup)) {
        if (error)
            *error = s->errorString();
        s->close();
        return false;
    }
    if (bound) {
        // The system grants what its limit allows; a smaller buffer still works.
        s->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, QVariant(ReceiveBufferBytes));
        return true;
    }
    if (error)
        *error = s->errorString();
    s->close();
    return false;
}

// A decoder on this machine sends the group's datagrams out through the
// interfaces it is set to (the loopback one by default): joined on each.
bool UdpListener::joinGroup(QUdpSocket &socket, const QHostAddress &group)
{
    bool joined = false;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp)
            && (flags.testFlag(QNetworkInterface::CanMulticast) || flags.testFlag(QNetworkInterface::IsLoopBack)))
            joined = socket.joinMulticastGroup(group, i) || joined;
    }
    return joined;
}

void UdpListener::close()
{
    if (m_socket)
        m_socket->close();
}

bool UdpListener::isBound() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

quint16 UdpListener::boundPort() const
{
    return isBound() ? m_socket->localPort() : 0;
}

void UdpListener::send(const QByteArray &datagram, const QHostAddress &address, quint16 port)
{
    QUdpSocket *s = m_socket && isBound() ? m_socket : nullptr;
    if (!s) {
        if (!m_spare)
            m_spare = new QUdpSocket(this);
        s = m_spare;
    }
    s->writeDatagram(datagram, address, port);
}

void UdpListener::readPending()
{
    QList<QNetworkDatagram> batch;
    while (m_socket->hasPendingDatagrams()) {
        QNetworkDatagram d = m_socket->receiveDatagram();
        if (!d.isValid() || !m_filter.isLocal(d.senderAddress()))
            continue;
        batch.append(std::move(d));
        if (batch.size() >= BatchLimit) {
            Q_EMIT datagramsReceived(batch);
            batch.clear();
        }
    }
    if (!batch.isEmpty())
        Q_EMIT datagramsReceived(batch);
}
