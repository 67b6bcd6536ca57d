#pragma once

#include "UdpEndpoints.h"

#include <QHostAddress>
#include <QString>

#include <optional>

class LocalSenderFilter;

// Responsibility: what the texts of the extended UDP settings may hold: a
// multicast group for the Interface listener, and further forward targets, which
// must be programs on this machine and must not be one of Orvanta's own ports.
class UdpExtensionRules
{
public:
    // Empty: no group (a null address). An IPv4 multicast address (224.0.0.0 to
    // 239.255.255.255): that group. Anything else: nothing, with why.
    static std::optional<QHostAddress> multicastGroup(const QString &text, bool russian, QString *why);

    // A target from its host and port texts (blanks trimmed). The host must be this
    // machine (loopback or one of its addresses): what Orvanta passes on stays here.
    // The port must be a port, and none that Orvanta listens on or passes on to
    // already (ownPorts), or the datagrams would come back. Nothing, with why.
    static std::optional<UdpEndpoints::ForwardTarget> forwardTarget(const QString &host, const QString &port,
                                                                   LocalSenderFilter &thisMachine,
                                                                   const QList<quint16> &ownPorts, bool russian,
                                                                   QString *why);
};
