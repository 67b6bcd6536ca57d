#pragma once

#include "DatagramTransport.h"
#include "LocalSenderFilter.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>

#include <deque>
#include <optional>

class QThread;
class QUdpSocket;
class UdpListener;

// Responsibility: the program's three UDP endpoints: the Interface UDP listener
// (wsjtUDPServer, 2237), the JTAlert UDP listener (JTAlertUDPServer, 2334) and
// the rebroadcast sender (RebroadcastUDP, 127.0.0.1:2240), with the rules for
// which listener is in use and when each is switched on. No widgets: the main
// window's group boxes drive it.
//
// What the program passes on must never come back into its own handling: the
// rebroadcast sender is bound to a port of its own on loopback, datagrams from
// that address and port are not delivered, and no listener may take the
// rebroadcast port itself, nor the port of a further target it passes on to.
class UdpEndpoints : public QObject, public DatagramTransport
{
    Q_OBJECT

public:
    enum Listener { wsjtUDPServer, JTAlertUDPServer };

    static constexpr quint16 DefaultInterfacePort = 2237;
    static constexpr quint16 DefaultJTAlertPort = 2334;
    static constexpr quint16 RebroadcastPort = 2240;

    explicit UdpEndpoints(QObject *parent = nullptr);
    // Tests give their own idea of which senders are local.
    UdpEndpoints(LocalSenderFilter::AddressSource localAddresses, QObject *parent);
    ~UdpEndpoints() override;

    // Texts of refusals in Russian (the thread locale is Russian).
    void setRussian(bool russian) { m_russian = russian; }

    // A port edit's text, blanks trimmed, as a port number; nothing when it is not one.
    static std::optional<quint16> portFromText(const QString &text);

    quint16 port(Listener which) const;
    void setPort(Listener which, quint16 port);
    // The Interface UDP listener hears a multicast group (WSJT-X's "UDP Server"
    // may be one, e.g. 239.255.0.1) on a port it shares with the group's other
    // programs; a null address: plain unicast, the port its own. Takes effect at
    // the next activation.
    void setMulticastGroup(const QHostAddress &group) { m_multicastGroup = group; }
    QHostAddress multicastGroup() const { return m_multicastGroup; }

    // Further programs on this machine that get every datagram passed on, besides
    // the rebroadcast port, byte for byte from the same socket (so the loop guard
    // knows them all). Only while "Rebroadcast UDP" is checked.
    struct ForwardTarget
    {
        QHostAddress address;
        quint16 port = 0;
        friend bool operator==(const ForwardTarget &, const ForwardTarget &) = default;
    };
    void setForwardTargets(const QList<ForwardTarget> &targets) { m_forwardTargets = targets; }
    QList<ForwardTarget> forwardTargets() const { return m_forwardTargets; }

    // Binds the listener's port on all local addresses. A port that cannot be
    // bound leaves the listener inactive; the socket layer's text is returned in
    // error and also signalled. The rebroadcast port is refused the same way, with
    // a text of its own: a listener there would hear everything passed on.
    bool activate(Listener which, QString *error = nullptr);
    void deactivate(Listener which);
    bool isActive(Listener which) const;
    // The port actually bound (differs from port() only when 0 asked for any).
    quint16 boundPort(Listener which) const;

    // The launchers' order: the listener in use gets its port, both are
    // deactivated, then that one is activated; at most one listens afterwards.
    bool activateExclusive(Listener which, quint16 port, QString *error = nullptr);

    // The listener choice of the two group boxes. Checking one unchecks the other
    // and deactivates the other's listener; neither activates anything.
    bool interfaceUdpChecked() const { return m_interfaceChecked; }
    bool jtAlertUdpChecked() const { return m_jtAlertChecked; }
    void setInterfaceUdpChecked(bool checked);
    void setJTAlertUdpChecked(bool checked);

    // "Rebroadcast UDP": checking it activates the sender; unchecking leaves it active.
    bool rebroadcastChecked() const { return m_rebroadcastChecked; }
    void setRebroadcastChecked(bool checked);
    void activateRebroadcast();
    void setRebroadcastTarget(const QHostAddress &address, quint16 port);
    // The port the rebroadcast sender sends from (0 while it has none).
    quint16 rebroadcastSenderPort() const;

    // DatagramTransport
    void rebroadcast(const QByteArray &datagram) override;
    bool rebroadcastActive() const override { return m_rebroadcastActive; }
    void deactivateRebroadcast() override;
    void sendToDecoder(const QByteArray &datagram, const QHostAddress &address, quint16 port) override;

    // What a listener read, handed over on this object's thread: each datagram is
    // emitted in order of arrival, also when a handler's wait lets a later batch in.
    void deliver(const QList<QNetworkDatagram> &datagrams);

Q_SIGNALS:
    // A datagram from this machine, delivered on this object's thread in order of arrival.
    void datagramReceived(const QNetworkDatagram &datagram);
    void bindFailed(UdpEndpoints::Listener which, const QString &error);
    void listenerChoiceChanged(bool interfaceUdp, bool jtAlertUdp);
    // The Activity window may be used only with the Interface UDP listener.
    void activityAllowedChanged(bool allowed);

private:
    bool fromOwnRebroadcast(const QNetworkDatagram &datagram) const;
    QString rebroadcastPortRefusal(quint16 port) const;

    struct Endpoint
    {
        QThread *thread = nullptr;
        UdpListener *listener = nullptr;
        quint16 port = 0;
        bool active = false;
    };
    void startListener(Endpoint &e, LocalSenderFilter::AddressSource source);
    Endpoint &endpoint(Listener which) { return which == wsjtUDPServer ? m_interface : m_jtAlert; }
    const Endpoint &endpoint(Listener which) const { return which == wsjtUDPServer ? m_interface : m_jtAlert; }

    Endpoint m_interface;
    Endpoint m_jtAlert;
    bool m_interfaceChecked = true;
    bool m_jtAlertChecked = false;

    std::deque<QNetworkDatagram> m_arrived;
    bool m_delivering = false;
    QHostAddress m_multicastGroup;
    QList<ForwardTarget> m_forwardTargets;
    QUdpSocket *m_rebroadcastSocket = nullptr;
    QHostAddress m_rebroadcastAddress{QHostAddress::LocalHost};
    quint16 m_rebroadcastPort = RebroadcastPort;
    bool m_rebroadcastChecked = false;
    bool m_rebroadcastActive = false;
    bool m_russian = false;
};
