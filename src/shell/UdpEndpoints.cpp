/*
 * Owns two UDP listeners, each on a thread of its own, and a loopback socket that passes datagrams
 * on. The constructor starts both listener threads. activate, deactivate and boundPort reach a
 * listener through blocking queued calls, so each returns only after the listener thread has
 * acted. What a listener reads comes back queued to deliver, which drops the sender's own
 * rebroadcasts and emits the rest one at a time in order of arrival. The check-box setters never
 * leave both listener boxes checked, and rebroadcast sends each datagram to the rebroadcast target
 * and to every forward target from the one sender socket.
 */
#include "UdpEndpoints.h"

#include <algorithm>

#include "UdpListener.h"

#include <QScopeGuard>
#include <QThread>
#include <QUdpSocket>

UdpEndpoints::UdpEndpoints(QObject *parent)
    : UdpEndpoints(LocalSenderFilter::AddressSource(), parent)
{
}

UdpEndpoints::UdpEndpoints(LocalSenderFilter::AddressSource localAddresses, QObject *parent)
    : QObject(parent)
{
    // Registering the datagram type lets it travel as an argument of queued signals between
    // threads.
    qRegisterMetaType<QNetworkDatagram>();
    // Default ports are set before the threads start; neither listener is bound until activate.
    m_interface.port = DefaultInterfacePort;
    m_jtAlert.port = DefaultJTAlertPort;
    startListener(m_interface, localAddresses);
    startListener(m_jtAlert, localAddresses);
}

UdpEndpoints::~UdpEndpoints()
{
    for (Endpoint *e : {&m_interface, &m_jtAlert}) {
        // The listener is deleted on its own thread, and the deletion is awaited; only then is
        // that thread stopped, joined and deleted.
        QMetaObject::invokeMethod(e->listener, [l = e->listener] { delete l; }, Qt::BlockingQueuedConnection);
        e->thread->quit();
        e->thread->wait();
        delete e->thread;
    }
}

void UdpEndpoints::startListener(Endpoint &e, LocalSenderFilter::AddressSource source)
{
    e.thread = new QThread;
    e.thread->setObjectName(&e == &m_interface ? QStringLiteral("wsjtUDPServer")
                                               : QStringLiteral("JTAlertUDPServer"));
    // Each listener's filter gets its own copy of the address source; an empty source makes the
    // filter use the machine's interface addresses.
    e.listener = new UdpListener(LocalSenderFilter(std::move(source)));
    // Moved before its thread starts, so all of its work runs there from the first event on.
    e.listener->moveToThread(e.thread);
    // Queued: each listener reads on its own thread; the datagrams reach this
    // object's thread in the order they were read.
    connect(e.listener, &UdpListener::datagramsReceived, this, &UdpEndpoints::deliver, Qt::QueuedConnection);
    e.thread->start();
}

std::optional<quint16> UdpEndpoints::portFromText(const QString &text)
{
    bool ok = false;
    // Blanks are trimmed: " 2237 " gives 2237, while "65536" and "abc" give nothing, and "0" gives
    // 0, which a caller needing a real port must refuse itself.
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || value > 65535)
        return std::nullopt;
    return quint16(value);
}

quint16 UdpEndpoints::port(Listener which) const
{
    return endpoint(which).port;
}

void UdpEndpoints::setPort(Listener which, quint16 port)
{
    endpoint(which).port = port;
}

QString UdpEndpoints::rebroadcastPortRefusal(quint16 port) const
{
    return m_russian ? QStringLiteral("Порт %1 занят ретрансляцией (Rebroadcast UDP): принимать на нём нельзя. "
                                      "Выберите другой порт.")
                           .arg(port)
                     : QStringLiteral("Port %1 is where Orvanta passes the datagrams on (Rebroadcast UDP), so it "
                                      "cannot receive on it. Please choose another port.")
                           .arg(port);
}

bool UdpEndpoints::activate(Listener which, QString *error)
{
    Endpoint &e = endpoint(which);
    bool ok = false;
    QString text;
    const quint16 port = e.port;
    const bool forwardedThere = std::any_of(m_forwardTargets.cbegin(), m_forwardTargets.cend(),
                                            [port](const ForwardTarget &t) { return t.port == port; });
    // Port 0 skips the loop check and binds any free port (see boundPort). With rebroadcast to
    // 2240, activating a listener on 2240 fails with the refusal text, and an active listener
    // there is closed.
    if (port != 0 && (port == m_rebroadcastPort || forwardedThere)) {
        // Everything passed on would come straight back, again and again.
        text = rebroadcastPortRefusal(port);
        if (e.active)
            deactivate(which);
    } else {
        // Only the Interface listener joins the multicast group; the JTAlert listener always binds
        // unicast.
        const QHostAddress group = which == wsjtUDPServer ? m_multicastGroup : QHostAddress();
        // Blocking, so ok and text, captured by reference, are filled in before they are read
        // below.
        QMetaObject::invokeMethod(e.listener, [&] { ok = e.listener->bind(port, &text, group); },
                                  Qt::BlockingQueuedConnection);
    }
    // The refusal path leaves ok false as well, so it too clears active and emits bindFailed with
    // its text.
    e.active = ok;
    if (!ok) {
        if (error)
            *error = text;
        Q_EMIT bindFailed(which, text);
    }
    return ok;
}

void UdpEndpoints::deactivate(Listener which)
{
    Endpoint &e = endpoint(which);
    if (!e.active)
        return;
    // Close runs on the listener thread and is awaited, so the port is free once deactivate
    // returns.
    QMetaObject::invokeMethod(e.listener, [l = e.listener] { l->close(); }, Qt::BlockingQueuedConnection);
    e.active = false;
}

bool UdpEndpoints::isActive(Listener which) const
{
    return endpoint(which).active;
}

quint16 UdpEndpoints::boundPort(Listener which) const
{
    const Endpoint &e = endpoint(which);
    quint16 port = 0;
    // Asked on the listener thread, where the socket lives.
    QMetaObject::invokeMethod(e.listener, [&] { port = e.listener->boundPort(); },
                              Qt::BlockingQueuedConnection);
    return port;
}

bool UdpEndpoints::activateExclusive(Listener which, quint16 port, QString *error)
{
    // The port is stored first, so activate checks and binds the new one.
    setPort(which, port);
    deactivate(wsjtUDPServer);
    deactivate(JTAlertUDPServer);
    return activate(which, error);
}

void UdpEndpoints::setInterfaceUdpChecked(bool checked)
{
    m_interfaceChecked = checked;
    if (checked) {
        m_jtAlertChecked = false;
        deactivate(JTAlertUDPServer);
    }
    Q_EMIT listenerChoiceChanged(m_interfaceChecked, m_jtAlertChecked);
    // Only checking a box announces the Activity window's state; unchecking one announces nothing
    // there.
    if (checked)
        Q_EMIT activityAllowedChanged(true);
}

void UdpEndpoints::setJTAlertUdpChecked(bool checked)
{
    m_jtAlertChecked = checked;
    if (checked) {
        m_interfaceChecked = false;
        deactivate(wsjtUDPServer);
    }
    Q_EMIT listenerChoiceChanged(m_interfaceChecked, m_jtAlertChecked);
    if (checked)
        Q_EMIT activityAllowedChanged(false);
}

void UdpEndpoints::setRebroadcastChecked(bool checked)
{
    m_rebroadcastChecked = checked;
    // Unchecking does not deactivate the sender; only deactivateRebroadcast clears the flag.
    if (checked && !m_rebroadcastActive)
        activateRebroadcast();
}

void UdpEndpoints::activateRebroadcast()
{
    if (!m_rebroadcastSocket) {
        // Created on first use as a child of this object, so it lives on this object's thread and
        // is deleted with it.
        m_rebroadcastSocket = new QUdpSocket(this);
        // A port of its own, known before the first send, by which what comes back
        // from it is recognised. Sending works unbound too, should this fail.
        m_rebroadcastSocket->bind(QHostAddress::LocalHost, 0);
    }
    m_rebroadcastActive = true;
}

quint16 UdpEndpoints::rebroadcastSenderPort() const
{
    // Zero while unbound, which makes fromOwnRebroadcast let every datagram through.
    return m_rebroadcastSocket && m_rebroadcastSocket->state() == QAbstractSocket::BoundState
               ? m_rebroadcastSocket->localPort()
               : 0;
}

bool UdpEndpoints::fromOwnRebroadcast(const QNetworkDatagram &datagram) const
{
    const quint16 own = rebroadcastSenderPort();
    if (own == 0 || datagram.senderPort() != own)
        return false;
    bool isV4 = false;
    const quint32 v4 = datagram.senderAddress().toIPv4Address(&isV4);
    return isV4 && QHostAddress(v4) == m_rebroadcastSocket->localAddress();
}

void UdpEndpoints::deliver(const QList<QNetworkDatagram> &datagrams)
{
    for (const QNetworkDatagram &d : datagrams)
        if (!fromOwnRebroadcast(d))
            m_arrived.push_back(d);
    // A handler waiting in an event loop (a QSO's transfer) lets the next batch in
    // here; it queues behind the rest of this one, which the outer call emits first.
    if (m_delivering)
        return;
    m_delivering = true;
    // The guard resets the flag on every way out, so later batches are not left queueing forever.
    const auto done = qScopeGuard([this] { m_delivering = false; });
    while (!m_arrived.empty()) {
        // Taken off the queue before emitting, so a nested call that appends only adds behind it.
        const QNetworkDatagram next = std::move(m_arrived.front());
        m_arrived.pop_front();
        Q_EMIT datagramReceived(next);
    }
}

void UdpEndpoints::setRebroadcastTarget(const QHostAddress &address, quint16 port)
{
    // Takes effect with the next send; the sender socket stays bound where it is.
    m_rebroadcastAddress = address;
    m_rebroadcastPort = port;
}

void UdpEndpoints::deactivateRebroadcast()
{
    // The socket is kept, and the next rebroadcast call switches it back on.
    m_rebroadcastActive = false;
}

// Sent whenever "Rebroadcast UDP" is checked: a sender made inactive by the
// decoder's Close comes back with the next datagram, as the box still asks for it.
// A failed send is not reported.
void UdpEndpoints::rebroadcast(const QByteArray &datagram)
{
    if (!m_rebroadcastActive)
        activateRebroadcast();
    // The rebroadcast target goes first, then each forward target in list order, all from one
    // socket, whose address and port fromOwnRebroadcast recognises.
    m_rebroadcastSocket->writeDatagram(datagram, m_rebroadcastAddress, m_rebroadcastPort);
    for (const ForwardTarget &t : std::as_const(m_forwardTargets))
        m_rebroadcastSocket->writeDatagram(datagram, t.address, t.port);
}

void UdpEndpoints::sendToDecoder(const QByteArray &datagram, const QHostAddress &address, quint16 port)
{
    UdpListener *l = m_interface.listener;
    // The datagram and address are captured by value because the queued call runs after this
    // returns; the caller never learns whether the send worked.
    QMetaObject::invokeMethod(l, [l, datagram, address, port] { l->send(datagram, address, port); },
                              Qt::QueuedConnection);
}
