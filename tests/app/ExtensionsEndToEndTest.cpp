// Beyond the original program, end to end: the program in this process over real
// UDP, the stand-in host log as a separate process. A multicast group shared with
// another program, WSJT-X's Band Activity coloured like the Activity window, and
// further forward targets, all stored in a section of their own.

#include "ActivityBoard.h"
#include "DatagramBuilder.h"
#include "IniDocument.h"
#include "OutgoingDatagrams.h"
#include "ProgramExtensions.h"
#include "ProgramRig.h"
#include "TfrmWSJTMonitor.h"
#include "UdpEndpoints.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace {

const QHostAddress Group(QStringLiteral("239.255.0.1"));

QNetworkInterface loopback()
{
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
            return i;
    return {};
}

class Extensions : public ::testing::Test, public ProgramRig
{
protected:
    // The next datagram back of the given type, skipping others.
    QByteArray receiveType(int type)
    {
        for (int i = 0; i < 10; ++i) {
            const QByteArray d = receive();
            if (d.isEmpty() || (d.size() > 11 && d.at(11) == type))
                return d;
        }
        return {};
    }
    QString settingsFile() const { return folder.filePath(QStringLiteral("Orvanta.ini")); }
};

} // namespace

// WSJT-X's UDP Server on a multicast group: Orvanta and another program on the
// same port both hear it, and Orvanta still answers the decoder itself.
TEST_F(Extensions, aMulticastGroupIsSharedAndTheDecoderAnswered)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("[Extensions]\r\nedMulticastGroup_Text=239.255.0.1\r\n")));
    EXPECT_EQ(program->endpoints().multicastGroup(), Group);
    QUdpSocket tracker;
    ASSERT_TRUE(tracker.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    ASSERT_TRUE(tracker.joinMulticastGroup(Group, loopback()));

    // The decoder's Close empties the mode, so its next Heartbeat is answered.
    decoder.setMulticastInterface(loopback());
    QSignalSpy handled(&program->dispatcher(), &MessageDispatcher::datagramHandled);
    for (const QByteArray &d : {Datagrams::close(), Datagrams::heartbeat(QStringLiteral("WSJT-X"), QStringLiteral("2.6.1"))})
        decoder.writeDatagram(d, Group, port);
    ASSERT_TRUE(waitFor([&] { return handled.count() >= 2; }));
    EXPECT_EQ(receiveType(7).size() > 11, true) << "a Replay request back to the decoder itself";
    int heard = 0;
    while (waitFor([&] { return tracker.hasPendingDatagrams(); }, 1000) && tracker.receiveDatagram().isValid())
        ++heard;
    EXPECT_EQ(heard, 2) << "the other program heard both";
}

// Each placed station is highlighted in WSJT-X in its cell's colours; a Clear of
// the decoder takes the highlights away again.
TEST_F(Extensions, wsjtxBandActivityTakesTheActivityColours)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n"
                                                        "[Extensions]\r\ncbHighlightWsjtx_Checked=True\r\n")));
    handle({Datagrams::decode(QStringLiteral("CQ ZS6ABC KG33")), Datagrams::decode(QStringLiteral("CQ DX ZS6ABC KG33"))});
    const ActivityCell &cell = program->monitorWindow().board().cell(0);
    ASSERT_EQ(cell.text, QStringLiteral(" ZS6ABC "));
    const QByteArray highlight = receiveType(13);
    EXPECT_EQ(highlight, OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X"), QStringLiteral("ZS6ABC"),
                                                              OutgoingDatagrams::Colours{cell.background, cell.textColour}));
    QTest::qWait(200);
    EXPECT_FALSE(decoder.hasPendingDatagrams()) << "once a period";

    handle({Datagrams::clear()});
    EXPECT_EQ(receiveType(13),
              OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X"), QStringLiteral("ZS6ABC"), std::nullopt));
}

// Forward targets from the settings: one on this machine gets the datagrams, one
// elsewhere is refused and switched off; the section is written back at the close.
TEST_F(Extensions, forwardTargetsFromTheSettingsAndBackToThem)
{
    QUdpSocket target;
    ASSERT_TRUE(target.bind(QHostAddress::LocalHost, 0));
    const QString lines = QStringLiteral("gbRebroadcast_Checked=True\r\n[Extensions]\r\n"
                                         "cbForward1_Checked=True\r\nedForward1Port_Text=%1\r\n"
                                         "cbForward2_Checked=True\r\nedForward2Host_Text=192.0.2.77\r\n")
                              .arg(target.localPort());
    // The start-up shows one warning here, for the target elsewhere.
    startMessages = 1;
    ASSERT_NO_FATAL_FAILURE(startProgram(lines));
    EXPECT_TRUE(messages.first().contains(QLatin1String("192.0.2.77")));
    auto &dialog = program->extensions().forwardTargetsDialog();
    EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("cbForward2"))->isChecked());
    ASSERT_EQ(program->endpoints().forwardTargets().size(), 1);

    // The start-up's Heartbeat and Status went there too.
    QTest::qWait(200);
    int startUp = 0;
    while (target.hasPendingDatagrams() && target.receiveDatagram().isValid())
        ++startUp;
    EXPECT_EQ(startUp, 2);
    Datagrams::StatusFields fields;
    fields.dxCall = QStringLiteral("PJ4/K1ABC");
    const QByteArray status = Datagrams::status(fields);
    handle({status});
    ASSERT_TRUE(waitFor([&] { return target.hasPendingDatagrams(); }));
    EXPECT_EQ(target.receiveDatagram().data(), status);

    program->mainWindow().close();
    IniDocument ini;
    ini.load(settingsFile());
    EXPECT_EQ(ini.value(QStringLiteral("Extensions"), QStringLiteral("edForward1Port_Text")),
              std::optional<QString>(QString::number(target.localPort())));
    EXPECT_EQ(ini.value(QStringLiteral("Extensions"), QStringLiteral("cbForward2_Checked")),
              std::optional<QString>(QStringLiteral("False")));
}

// The user's way: "More..." on the UDP tab, a row ticked and OK takes the target;
// Cancel puts back what the dialog showed and leaves the targets as they were.
TEST_F(Extensions, forwardTargetsTakenFromTheDialogsOkAndLeftByItsCancel)
{
    QUdpSocket target;
    ASSERT_TRUE(target.bind(QHostAddress::LocalHost, 0));
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("gbRebroadcast_Checked=True\r\n")));
    ASSERT_TRUE(program->endpoints().forwardTargets().isEmpty());
    auto *more = program->mainWindow().findChild<QPushButton *>(QStringLiteral("btnForwardTargets"));
    ASSERT_NE(more, nullptr);
    QDialog &dialog = program->extensions().forwardTargetsDialog();
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("cbForward1"));
    auto *portEdit = dialog.findChild<QLineEdit *>(QStringLiteral("edForward1Port"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
    ASSERT_TRUE(box && portEdit && buttons);

    // What the user does inside the dialog, once it is open; then the button.
    const auto fillAndPress = [&](bool tick, const QString &port, QDialogButtonBox::StandardButton button) {
        bool pressed = false;
        QTimer::singleShot(0, &dialog, [&] {
            ASSERT_TRUE(dialog.isVisible());
            box->setChecked(tick);
            portEdit->setText(port);
            QTest::mouseClick(buttons->button(button), Qt::LeftButton);
            pressed = true;
            // A button that does not close the dialog fails the test, not hangs it.
            QTimer::singleShot(2000, &dialog, [d = &dialog] {
                if (d->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    d->done(QDialog::Rejected);
                }
            });
        });
        QTest::mouseClick(more, Qt::LeftButton);
        EXPECT_TRUE(pressed);
        EXPECT_FALSE(dialog.isVisible());
    };

    fillAndPress(true, QString::number(target.localPort()), QDialogButtonBox::Ok);
    const QList<UdpEndpoints::ForwardTarget> taken{{QHostAddress(QHostAddress::LocalHost), target.localPort()}};
    EXPECT_EQ(program->endpoints().forwardTargets(), taken);
    const QByteArray status = Datagrams::status(Datagrams::StatusFields{});
    handle({status});
    ASSERT_TRUE(waitFor([&] { return target.hasPendingDatagrams(); }));
    EXPECT_EQ(target.receiveDatagram().data(), status);

    fillAndPress(false, QStringLiteral("2299"), QDialogButtonBox::Cancel);
    EXPECT_TRUE(box->isChecked()) << "Cancel puts the dialog back as it was";
    EXPECT_EQ(portEdit->text(), QString::number(target.localPort()));
    EXPECT_EQ(program->endpoints().forwardTargets(), taken);
}

// A settings file of the original layout gets no section of the new settings.
TEST_F(Extensions, anOriginalSettingsFileStaysWithoutTheNewSection)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QString()));
    program->mainWindow().close();
    IniDocument ini;
    ini.load(settingsFile());
    EXPECT_EQ(ini.value(QStringLiteral("Extensions"), QStringLiteral("cbHighlightWsjtx_Checked")), std::nullopt);
    EXPECT_TRUE(ini.value(QStringLiteral("TfrmMain"), QStringLiteral("edIntUDPPort_Text")).has_value());
}
