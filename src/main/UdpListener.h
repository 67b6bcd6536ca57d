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
// Lives in its worker thread; other threads call it through queued invocations
// (UdpEndpoints does that).
class UdpListener : public QObject
{
    Q_OBJECT

public:
    explicit UdpListener(LocalSenderFilter filter, QObject *parent = nullptr);

    // Binds the port (0: any free port); false with the socket layer's error text.
    bool bind(quint16 port, QString *error);
    void close();
    bool isBound() const;
    quint16 boundPort() const;

    // Sends from the listening socket, or from an unbound one while not listening.
    void send(const QByteArray &datagram, const QHostAddress &address, quint16 port);

Q_SIGNALS:
    void datagramReceived(const QNetworkDatagram &datagram);

private:
    void readPending();
    QUdpSocket *socket();

    LocalSenderFilter m_filter;
    QUdpSocket *m_socket = nullptr;
    QUdpSocket *m_spare = nullptr;
};
