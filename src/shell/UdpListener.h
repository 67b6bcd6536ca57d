#pragma once

#include "LocalSenderFilter.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>

class QUdpSocket;

// Responsibility: one UDP listener on a thread of its own: binds its port on all
// local addresses, lets in datagrams from this machine only, and sends bytes
// from its own socket.
//
// What is waiting on the socket is read at once and handed on as one batch, so a
// decoder's burst (or a flood) costs one hand-over to the user-interface thread,
// not one per datagram, and the system's receive buffer empties quickly.
//
// Lives in its worker thread; other threads call it through queued invocations
// (UdpEndpoints does that).
class UdpListener : public QObject
{
    Q_OBJECT

public:
    explicit UdpListener(LocalSenderFilter filter, QObject *parent = nullptr);

    // Binds the port (0: any free port); false with the socket layer's error text.
    // With a multicast group the port is shared with the other programs that hear
    // the group, and the group is joined on every interface that carries it.
    bool bind(quint16 port, QString *error, const QHostAddress &multicastGroup = QHostAddress());
    void close();
    bool isBound() const;
    quint16 boundPort() const;

    // Sends from the listening socket, or from an unbound one while not listening.
    void send(const QByteArray &datagram, const QHostAddress &address, quint16 port);

    // The system's receive buffer asked for: a burst that arrives while this thread
    // waits for the processor is kept there instead of being dropped.
    static constexpr int ReceiveBufferBytes = 8 * 1024 * 1024;
    // At most this many datagrams a batch, so that the first ones are not held back long.
    static constexpr int BatchLimit = 4096;

Q_SIGNALS:
    // Datagrams in the order they arrived.
    void datagramsReceived(const QList<QNetworkDatagram> &datagrams);

private:
    void readPending();
    static bool joinGroup(QUdpSocket &socket, const QHostAddress &group);
    QUdpSocket *socket();

    LocalSenderFilter m_filter;
    QUdpSocket *m_socket = nullptr;
    QUdpSocket *m_spare = nullptr;
};
