#pragma once

#include <QByteArray>
#include <QHostAddress>

// Responsibility: where the datagram handling sends bytes: the rebroadcast port,
// and the decoder (from the Interface UDP listener's socket).
class DatagramTransport
{
public:
    virtual ~DatagramTransport() = default;
    virtual void rebroadcast(const QByteArray &datagram) = 0;
    virtual bool rebroadcastActive() const = 0;
    virtual void deactivateRebroadcast() = 0;
    virtual void sendToDecoder(const QByteArray &datagram, const QHostAddress &address, quint16 port) = 0;
};
