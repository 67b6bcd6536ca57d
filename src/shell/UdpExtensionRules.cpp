/*
 * Checks the texts of the extended UDP settings and turns them into values for UdpEndpoints, or
 * into nothing plus a reason in English or Russian. multicastGroup accepts an empty text as no
 * group, or an IPv4 multicast address. forwardTarget checks the host, then the port, then the
 * ports already in use, and reports only the first problem it finds.
 */
#include "UdpExtensionRules.h"

#include "LocalSenderFilter.h"

std::optional<QHostAddress> UdpExtensionRules::multicastGroup(const QString &text, bool russian, QString *why)
{
    const QString trimmed = text.trimmed();
    // An empty or blank text is no failure: the null address it returns means plain unicast.
    if (trimmed.isEmpty())
        return QHostAddress();
    const QHostAddress group(trimmed);
    if (group.protocol() == QAbstractSocket::IPv4Protocol && group.isMulticast())
        return group;
    if (why)
        *why = russian ? QStringLiteral("\"%1\" не адрес группы multicast (от 224.0.0.0 до 239.255.255.255).").arg(trimmed)
                       : QStringLiteral("\"%1\" is not a multicast group address (224.0.0.0 to 239.255.255.255).")
                             .arg(trimmed);
    return std::nullopt;
}

std::optional<UdpEndpoints::ForwardTarget> UdpExtensionRules::forwardTarget(const QString &host, const QString &port,
                                                                            LocalSenderFilter &thisMachine,
                                                                            const QList<quint16> &ownPorts,
                                                                            bool russian, QString *why)
{
    // QHostAddress parses only literal addresses, so a name such as "localhost" gives a null
    // address and is refused.
    const QHostAddress address(host.trimmed());
    const std::optional<quint16> number = UdpEndpoints::portFromText(port);
    QString problem;
    // isLocal may refresh its list of interface addresses, which is why the filter is taken by
    // non-const reference.
    if (address.isNull() || !thisMachine.isLocal(address))
        problem = russian ? QStringLiteral("\"%1\" не адрес этого компьютера: данные передаются только программам на нём.")
                                .arg(host.trimmed())
                          : QStringLiteral("\"%1\" is not an address of this computer: the datagrams are passed on "
                                           "only to programs on it.")
                                .arg(host.trimmed());
    else if (!number || *number == 0)
        problem = russian ? QStringLiteral("\"%1\" не номер порта.").arg(port.trimmed())
                          : QStringLiteral("\"%1\" is not a port number.").arg(port.trimmed());
    else if (ownPorts.contains(*number))
        problem = russian ? QStringLiteral("Порт %1 уже используется Orvanta: данные вернулись бы к ней.").arg(*number)
                          : QStringLiteral("Port %1 is one of Orvanta's own: the datagrams would come back to it.")
                                .arg(*number);
    if (!problem.isEmpty()) {
        if (why)
            *why = problem;
        return std::nullopt;
    }
    return UdpEndpoints::ForwardTarget{address, *number};
}
