#include "LocalSenderFilter.h"

#include <QNetworkInterface>

namespace {

QHostAddress plain(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4 && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(v4);
    QHostAddress a = address;
    a.setScopeId(QString());
    return a;
}

} // namespace

LocalSenderFilter::LocalSenderFilter(AddressSource source)
    : m_source(source ? std::move(source) : AddressSource(&QNetworkInterface::allAddresses))
    , m_refreshAllowed(0)
{
}

bool LocalSenderFilter::inKnown(const QHostAddress &address) const
{
    for (const QHostAddress &known : m_known)
        if (plain(known) == address)
            return true;
    return false;
}

bool LocalSenderFilter::isLocal(const QHostAddress &sender)
{
    const QHostAddress address = plain(sender);
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    if (inKnown(address))
        return true;
    // Interfaces come and go (a new address after a reconnect): look again, but
    // not more than once a second, so a flood from outside costs little.
    if (!m_refreshAllowed.hasExpired())
        return false;
    m_known = m_source();
    m_refreshAllowed.setRemainingTime(1000);
    return inKnown(address);
}
