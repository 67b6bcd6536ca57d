/*
 * Exercises UdpEndpoints over real loopback sockets: the two listeners, which only one may hold,
 * the rebroadcast sender with its extra forward targets, the local-sender filter and the guard
 * that keeps the program's own output from being handled again. Most tests configure port 0 so the
 * system chooses a free port, then read the real one back with boundPort. Delivery is watched
 * through the datagramReceived and bindFailed signals with QSignalSpy, whose wait spins the event
 * loop so queued socket reads can arrive.
 */
#include "UdpEndpoints.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

// Returns a null address when the machine has only loopback, which the caller treats as a reason
// to skip.
QHostAddress firstNonLoopbackIPv4()
{
    for (const QHostAddress &a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a;
    return {};
}

} // namespace

TEST(UdpEndpoints, defaultsAndPortTexts)
{
    UdpEndpoints udp;
    EXPECT_EQ(udp.port(UdpEndpoints::wsjtUDPServer), 2237);
    EXPECT_EQ(udp.port(UdpEndpoints::JTAlertUDPServer), 2334);
    EXPECT_EQ(UdpEndpoints::RebroadcastPort, 2240);
    EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    EXPECT_FALSE(udp.rebroadcastActive());
    EXPECT_TRUE(udp.interfaceUdpChecked());
    EXPECT_FALSE(udp.jtAlertUdpChecked());
    EXPECT_FALSE(udp.rebroadcastChecked());

    // Surrounding spaces are trimmed, while empty text, letters, negatives and values above 65535
    // such as 70000 all give no port.
    EXPECT_EQ(UdpEndpoints::portFromText(QStringLiteral(" 2237 ")), std::optional<quint16>(2237));
    EXPECT_EQ(UdpEndpoints::portFromText(QStringLiteral("2334")), std::optional<quint16>(2334));
    EXPECT_FALSE(UdpEndpoints::portFromText(QStringLiteral("abc")));
    EXPECT_FALSE(UdpEndpoints::portFromText(QStringLiteral("")));
    EXPECT_FALSE(UdpEndpoints::portFromText(QStringLiteral("70000")));
    EXPECT_FALSE(UdpEndpoints::portFromText(QStringLiteral("-1")));
}

TEST(UdpEndpoints, listenerDeliversUntilDeactivated)
{
    UdpEndpoints udp;
    // Port 0 asks the system for any free port; port() keeps reporting 0 while boundPort reports
    // the port actually bound.
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    const quint16 port = udp.boundPort(UdpEndpoints::wsjtUDPServer);
    ASSERT_NE(port, 0);

    QSignalSpy received(&udp, &UdpEndpoints::datagramReceived);
    QUdpSocket client;
    client.writeDatagram(QByteArray("one"), QHostAddress::LocalHost, port);
    ASSERT_TRUE(received.wait(2000));
    const auto d = received.at(0).at(0).value<QNetworkDatagram>();
    EXPECT_EQ(d.data(), QByteArray("one"));
    // The delivered datagram keeps the client's source port, so an answer can be addressed back to
    // it.
    EXPECT_EQ(d.senderPort(), client.localPort());

    udp.deactivate(UdpEndpoints::wsjtUDPServer);
    EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    client.writeDatagram(QByteArray("two"), QHostAddress::LocalHost, port);
    // Once deactivated, the socket no longer hears the port, so nothing arrives within 300 ms.
    EXPECT_FALSE(received.wait(300));
}

TEST(UdpEndpoints, aPortInUseIsReportedAndTheListenerStaysInactive)
{
    QUdpSocket holder;
    // DontShareAddress makes the holder keep the port to itself, so the listener's own bind on it
    // has to fail.
    ASSERT_TRUE(holder.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress));
    UdpEndpoints udp;
    QSignalSpy failed(&udp, &UdpEndpoints::bindFailed);
    udp.setPort(UdpEndpoints::JTAlertUDPServer, holder.localPort());
    QString error;
    EXPECT_FALSE(udp.activate(UdpEndpoints::JTAlertUDPServer, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    ASSERT_EQ(failed.count(), 1);
    // The signal's second argument carries the same error text that activate wrote to its
    // out-parameter.
    EXPECT_EQ(failed.at(0).at(1).toString(), error);
}

TEST(UdpEndpoints, launchOrderLeavesOneListenerActive)
{
    UdpEndpoints udp;
    ASSERT_TRUE(udp.activateExclusive(UdpEndpoints::JTAlertUDPServer, 0));
    EXPECT_TRUE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    ASSERT_TRUE(udp.activateExclusive(UdpEndpoints::wsjtUDPServer, 0));
    EXPECT_TRUE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    // activateExclusive also stores the given port as the configured one, here 0.
    EXPECT_EQ(udp.port(UdpEndpoints::wsjtUDPServer), 0);
}

TEST(UdpEndpoints, checkingOneListenerUnchecksAndStopsTheOther)
{
    UdpEndpoints udp;
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    udp.setPort(UdpEndpoints::JTAlertUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    QSignalSpy allowed(&udp, &UdpEndpoints::activityAllowedChanged);

    // Checking JTAlert unchecks the interface listener and stops it, but starts nothing;
    // activityAllowedChanged reports false.
    udp.setJTAlertUdpChecked(true);
    EXPECT_TRUE(udp.jtAlertUdpChecked());
    EXPECT_FALSE(udp.interfaceUdpChecked());
    EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer)) << "choosing does not activate";
    ASSERT_EQ(allowed.count(), 1);
    EXPECT_FALSE(allowed.at(0).at(0).toBool());

    ASSERT_TRUE(udp.activate(UdpEndpoints::JTAlertUDPServer));
    // The reverse choice likewise stops the running JTAlert listener without starting the
    // interface one, and reports true.
    udp.setInterfaceUdpChecked(true);
    EXPECT_TRUE(udp.interfaceUdpChecked());
    EXPECT_FALSE(udp.jtAlertUdpChecked());
    EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
    ASSERT_EQ(allowed.count(), 2);
    EXPECT_TRUE(allowed.at(1).at(0).toBool());

    // Unchecking does nothing more.
    udp.setInterfaceUdpChecked(false);
    EXPECT_FALSE(udp.interfaceUdpChecked());
    EXPECT_FALSE(udp.jtAlertUdpChecked());
    EXPECT_EQ(allowed.count(), 2);
}

TEST(UdpEndpoints, rebroadcastSwitchAndSend)
{
    QUdpSocket target;
    ASSERT_TRUE(target.bind(QHostAddress::LocalHost, 0));
    UdpEndpoints udp;
    udp.setRebroadcastTarget(QHostAddress::LocalHost, target.localPort());

    // Checking starts the sender, but only deactivateRebroadcast stops it again.
    udp.setRebroadcastChecked(true);
    EXPECT_TRUE(udp.rebroadcastActive());
    udp.setRebroadcastChecked(false);
    EXPECT_TRUE(udp.rebroadcastActive()) << "unchecking leaves the sender active";

    // The length 6 is passed explicitly so the embedded zero byte is kept rather than ending the
    // string.
    const QByteArray bytes("\xad\xbc\xcb\xda\x00\x01", 6);
    udp.rebroadcast(bytes);
    ASSERT_TRUE(target.waitForReadyRead(2000));
    EXPECT_EQ(target.receiveDatagram().data(), bytes);

    udp.deactivateRebroadcast();
    EXPECT_FALSE(udp.rebroadcastActive());
}

TEST(UdpEndpoints, answersGoOutFromTheInterfaceListenersSocket)
{
    QUdpSocket decoder;
    ASSERT_TRUE(decoder.bind(QHostAddress::LocalHost, 0));
    UdpEndpoints udp;
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    // The reply leaves from the interface listener's socket, so its source port is that listener's
    // bound port and a decoder answering it reaches the listener.
    udp.sendToDecoder(QByteArray("reply"), QHostAddress::LocalHost, decoder.localPort());
    ASSERT_TRUE(decoder.waitForReadyRead(2000));
    const QNetworkDatagram d = decoder.receiveDatagram();
    EXPECT_EQ(d.data(), QByteArray("reply"));
    EXPECT_EQ(d.senderPort(), udp.boundPort(UdpEndpoints::wsjtUDPServer));
}

TEST(UdpEndpoints, datagramsFromOtherMachinesAreDropped)
{
    // Round false gives the filter an empty address source, so the machine's own address looks
    // foreign and its datagram must be dropped; round true uses the default source, which must see
    // that address, so the same datagram is delivered.
    const QHostAddress own = firstNonLoopbackIPv4();
    if (own.isNull())
        GTEST_SKIP() << "this machine has no address besides loopback";

    // The machine's own interface address stands for "another machine" when the
    // filter is told that it has no interface addresses at all.
    for (bool knowsOwnAddress : {false, true}) {
        // A default-constructed AddressSource is passed in round true; the second argument is the
        // QObject parent.
        UdpEndpoints udp(knowsOwnAddress ? LocalSenderFilter::AddressSource()
                                         : LocalSenderFilter::AddressSource([] { return QList<QHostAddress>(); }),
                         nullptr);
        udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
        ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
        const quint16 port = udp.boundPort(UdpEndpoints::wsjtUDPServer);
        QSignalSpy received(&udp, &UdpEndpoints::datagramReceived);
        QUdpSocket outsider;
        ASSERT_TRUE(outsider.bind(own, 0));
        // The datagram goes out from and to the interface address rather than loopback, so only
        // the filter decides whether it counts as local.
        outsider.writeDatagram(QByteArray("from afar"), own, port);
        EXPECT_EQ(received.wait(500), knowsOwnAddress);
    }
}

// A listener on the rebroadcast port would hear everything passed on: it is
// refused as a port in use is, with a text that says why.
TEST(UdpEndpoints, theRebroadcastPortIsRefusedToAListener)
{
    for (bool russian : {false, true}) {
        UdpEndpoints udp;
        udp.setRussian(russian);
        QSignalSpy failed(&udp, &UdpEndpoints::bindFailed);
        // The rebroadcast port 2240 is refused before any bind is tried, and the error names the
        // port in whichever language setRussian chose.
        udp.setPort(UdpEndpoints::wsjtUDPServer, UdpEndpoints::RebroadcastPort);
        QString error;
        EXPECT_FALSE(udp.activate(UdpEndpoints::wsjtUDPServer, &error));
        EXPECT_FALSE(udp.isActive(UdpEndpoints::wsjtUDPServer));
        EXPECT_TRUE(error.contains(QStringLiteral("2240"))) << error.toStdString();
        EXPECT_EQ(error.contains(QStringLiteral("Порт")), russian) << error.toStdString();
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(1).toString(), error);
        // activateExclusive refuses the same port and leaves the JTAlert listener inactive too.
        EXPECT_FALSE(udp.activateExclusive(UdpEndpoints::JTAlertUDPServer, UdpEndpoints::RebroadcastPort));
        EXPECT_FALSE(udp.isActive(UdpEndpoints::JTAlertUDPServer));
    }
}

// What the program passes on does not come back into its handling, even where the
// rebroadcast reaches its own listener; anyone else on the same machine still does.
// A logged QSO's transfer waits in an event loop; a batch the listener reads in
// the meantime must not overtake the rest of the batch the QSO came in.
TEST(UdpEndpoints, datagramsStayInOrderWhenAHandlerWaitsInTheEventLoop)
{
    UdpEndpoints udp;
    const auto datagram = [](const char *text) { return QNetworkDatagram(QByteArray(text)); };
    QList<QByteArray> order;
    // The handler for "logged 1" queues a further batch and then spins the event loop for 50 ms,
    // so that batch becomes runnable while the first batch is still being handed out.
    QObject::connect(&udp, &UdpEndpoints::datagramReceived, &udp, [&](const QNetworkDatagram &d) {
        order << d.data();
        if (d.data() == "logged 1") {
            QMetaObject::invokeMethod(&udp, [&] { udp.deliver({datagram("status")}); }, Qt::QueuedConnection);
            QTest::qWait(50);
        }
    });
    // deliver is called directly with a batch; "status" must still come after "logged 2", so a
    // batch arriving during a handler waits until the current batch is finished.
    udp.deliver({datagram("logged 1"), datagram("logged 2")});
    // This second wait lets the queued "status" batch run if it has not already.
    QTest::qWait(50);
    EXPECT_EQ(order, (QList<QByteArray>{"logged 1", "logged 2", "status"}));
}

TEST(UdpEndpoints, ownRebroadcastIsNotDeliveredBack)
{
    UdpEndpoints udp;
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    const quint16 port = udp.boundPort(UdpEndpoints::wsjtUDPServer);
    // The rebroadcast is aimed at the program's own listener, the loop the guard must break.
    udp.setRebroadcastTarget(QHostAddress::LocalHost, port);
    udp.setRebroadcastChecked(true);
    // The sender is already bound when it is switched on, so its port can be compared with
    // incoming senders before the first send.
    ASSERT_NE(udp.rebroadcastSenderPort(), 0) << "the sender's port is known before it sends";

    QSignalSpy received(&udp, &UdpEndpoints::datagramReceived);
    udp.rebroadcast(QByteArray("passed on"));
    QUdpSocket other;
    ASSERT_TRUE(other.bind(QHostAddress::LocalHost, 0));
    // A datagram from a different local socket is sent after the rebroadcast and must still be
    // delivered.
    other.writeDatagram(QByteArray("from the decoder"), QHostAddress::LocalHost, port);
    ASSERT_TRUE(received.wait(2000));
    // The extra wait gives a late echo of the rebroadcast time to arrive; exactly one datagram,
    // the decoder's, may be counted.
    received.wait(300);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<QNetworkDatagram>().data(), QByteArray("from the decoder"));
}

// "Rebroadcast UDP" to three further programs at once, byte for byte, from the
// one socket the loop guard knows: a target that is our own listener hears
// nothing back, and no listener may take a target's port.
TEST(UdpEndpoints, forwardTargetsGetEveryDatagramAndAreGuardedLikeTheRebroadcast)
{
    QUdpSocket rebroadcast, first, second, third;
    for (QUdpSocket *s : {&rebroadcast, &first, &second, &third})
        ASSERT_TRUE(s->bind(QHostAddress::LocalHost, 0));
    UdpEndpoints udp;
    udp.setPort(UdpEndpoints::wsjtUDPServer, 0);
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer));
    const quint16 own = udp.boundPort(UdpEndpoints::wsjtUDPServer);
    udp.setRebroadcastTarget(QHostAddress::LocalHost, rebroadcast.localPort());
    // The fourth target is the program's own listener port, which tests the loop guard through a
    // forward target.
    udp.setForwardTargets({{QHostAddress(QHostAddress::LocalHost), first.localPort()},
                           {QHostAddress(QHostAddress::LocalHost), second.localPort()},
                           {QHostAddress(QHostAddress::LocalHost), third.localPort()},
                           {QHostAddress(QHostAddress::LocalHost), own}});
    udp.setRebroadcastChecked(true);

    QSignalSpy received(&udp, &UdpEndpoints::datagramReceived);
    // The payload, including its zero bytes, must reach every target unchanged.
    const QByteArray bytes = QByteArray::fromHex("adbccbda0000000200000000ff00fe");
    udp.rebroadcast(bytes);
    for (QUdpSocket *s : {&rebroadcast, &first, &second, &third}) {
        ASSERT_TRUE(s->waitForReadyRead(2000));
        const QNetworkDatagram d = s->receiveDatagram();
        EXPECT_EQ(d.data(), bytes);
        // Each copy leaves from the single rebroadcast socket, so the guard's one sender port
        // covers the forward targets as well.
        EXPECT_EQ(d.senderPort(), udp.rebroadcastSenderPort());
    }
    received.wait(300);
    EXPECT_EQ(received.count(), 0) << "what went to our own listener is not handled again";

    udp.deactivate(UdpEndpoints::wsjtUDPServer);
    // The listener is first released, then pointed at a forward target's port, which is refused
    // with an error naming that port.
    udp.setPort(UdpEndpoints::wsjtUDPServer, second.localPort());
    QString error;
    EXPECT_FALSE(udp.activate(UdpEndpoints::wsjtUDPServer, &error));
    EXPECT_TRUE(error.contains(QString::number(second.localPort()))) << error.toStdString();
}

// With a multicast group the port is shared: another program joined to the group
// on the same port hears every datagram too.
TEST(UdpEndpoints, aMulticastGroupIsHeardOnASharedPort)
{
    const QHostAddress group(QStringLiteral("239.255.0.1"));
    QUdpSocket probe;
    // Binding to port 0 and closing again gives a port number that was free a moment earlier.
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    const quint16 port = probe.localPort();
    probe.close();

    UdpEndpoints udp;
    udp.setMulticastGroup(group);
    udp.setPort(UdpEndpoints::wsjtUDPServer, port);
    QString error;
    ASSERT_TRUE(udp.activate(UdpEndpoints::wsjtUDPServer, &error)) << error.toStdString();
    QUdpSocket tracker;
    // The tracker binds the very port the listener holds, with address sharing, standing for
    // another program joined to the group.
    ASSERT_TRUE(tracker.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    // Picks the loopback interface, or an invalid interface if none is flagged as loopback.
    const QNetworkInterface loopback = [] {
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
            if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
                return i;
        return QNetworkInterface();
    }();
    ASSERT_TRUE(tracker.joinMulticastGroup(group, loopback));

    QUdpSocket decoder;
    ASSERT_TRUE(decoder.bind(QHostAddress::AnyIPv4, 0));
    // Sending through loopback with multicast loopback on makes the datagram reach sockets on this
    // machine.
    decoder.setMulticastInterface(loopback);
    decoder.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    QSignalSpy received(&udp, &UdpEndpoints::datagramReceived);
    decoder.writeDatagram(QByteArray("to the group"), group, port);
    // The listener and the tracker must each get their own copy of the one datagram.
    ASSERT_TRUE(received.wait(2000));
    EXPECT_EQ(received.at(0).at(0).value<QNetworkDatagram>().data(), QByteArray("to the group"));
    ASSERT_TRUE(tracker.waitForReadyRead(2000));
    EXPECT_EQ(tracker.receiveDatagram().data(), QByteArray("to the group"));
}
