#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>

#include <functional>

// Responsibility: tells whether a datagram's sender is this machine. Decoder,
// Orvanta and the host log run on one machine; a datagram from elsewhere could
// move the decoder address or put a QSO into the log, so it is not let in.
class LocalSenderFilter
{
public:
    using AddressSource = std::function<QList<QHostAddress>()>;

    // By default the machine's own interface addresses; tests give their own.
    explicit LocalSenderFilter(AddressSource source = {});

    // Loopback (127.0.0.0/8, ::1, also written IPv4-mapped) or an address of one
    // of this machine's interfaces.
    bool isLocal(const QHostAddress &sender);

private:
    bool inKnown(const QHostAddress &address) const;

    AddressSource m_source;
    QList<QHostAddress> m_known;
    QDeadlineTimer m_refreshAllowed;
};
