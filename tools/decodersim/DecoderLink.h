#pragma once

#include "ServerRequest.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

// Responsibility: the decoder's one UDP socket, as WSJT-X's message client has it:
// datagrams go to the server's address and port from a port of its own, and
// whatever the server sends back to that port is read as a request.
class DecoderLink : public QObject
{
    Q_OBJECT

public:
    DecoderLink(const QHostAddress &server, quint16 port, QObject *parent = nullptr);

    // False (with the reason) when no socket could be opened.
    bool open(QString *error);
    void send(const QByteArray &datagram);
    quint16 localPort() const { return m_socket.localPort(); }

signals:
    void requestReceived(const ServerRequest &request);

private:
    void readPending();

    QHostAddress m_server;
    quint16 m_port;
    QUdpSocket m_socket;
};
