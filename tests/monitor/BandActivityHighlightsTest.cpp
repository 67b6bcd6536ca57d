// WSJT-X's Band Activity coloured as the Activity window: what is sent, to whom,
// how often, and how it is taken away again.

#include "ActivityCell.h"
#include "BandActivityHighlights.h"
#include "DatagramTransport.h"
#include "IntakeState.h"
#include "OutgoingDatagrams.h"

#include <gtest/gtest.h>

namespace {

struct Transport : DatagramTransport
{
    QList<QByteArray> sent;
    QList<quint16> ports;
    void rebroadcast(const QByteArray &) override {}
    bool rebroadcastActive() const override { return false; }
    void deactivateRebroadcast() override {}
    void sendToDecoder(const QByteArray &d, const QHostAddress &a, quint16 port) override
    {
        EXPECT_EQ(a, QHostAddress(QHostAddress::LocalHost));
        sent << d;
        ports << port;
    }
};

ActivityCell cell(const char *text, quint32 colour, quint32 background)
{
    ActivityCell c;
    c.text = QLatin1String(text);
    c.textColour = colour;
    c.background = background;
    return c;
}

QByteArray highlight(const char *call, quint32 colour, quint32 background)
{
    return OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X"), QLatin1String(call),
                                                OutgoingDatagrams::Colours{background, colour});
}

QByteArray removal(const char *call)
{
    return OutgoingDatagrams::HighlightCallsign(QStringLiteral("WSJT-X"), QLatin1String(call), std::nullopt);
}

class Highlights : public ::testing::Test
{
protected:
    Highlights()
    {
        state.decoderId = QStringLiteral("WSJT-X");
        state.decoderAddress = QHostAddress::LocalHost;
        state.decoderPort = 2237;
    }
    IntakeState state;
    Transport transport;
    bool enabled = true;
    BandActivityHighlights highlights{state, transport, [this] { return enabled; }};
};

} // namespace

TEST_F(Highlights, eachStationOncePerPeriodInItsCellsColours)
{
    highlights.placed(cell(" K1ABC DX * ", 0xFF0000, 0xD5FFFB));
    highlights.placed(cell("W9XYZ", 0x000000, 0xFFFFFF));
    highlights.placed(cell(" K1ABC DX ", 0x00FF00, 0xFFFFFF));
    EXPECT_EQ(transport.sent, (QList<QByteArray>{highlight("K1ABC", 0xFF0000, 0xD5FFFB), highlight("W9XYZ", 0, 0xFFFFFF)}));
    EXPECT_EQ(transport.ports, (QList<quint16>{2237, 2237}));

    highlights.newPeriod();
    highlights.placed(cell(" K1ABC ", 0x00FF00, 0xFFFFFF));
    EXPECT_EQ(transport.sent.last(), highlight("K1ABC", 0x00FF00, 0xFFFFFF));
    EXPECT_EQ(highlights.outstanding(), (QStringList{QStringLiteral("W9XYZ"), QStringLiteral("K1ABC")}));

    transport.sent.clear();
    highlights.removeAll();
    EXPECT_EQ(transport.sent, (QList<QByteArray>{removal("W9XYZ"), removal("K1ABC")}));
    EXPECT_TRUE(highlights.outstanding().isEmpty());
}

// The oldest highlight goes before the hundred-and-first comes.
TEST_F(Highlights, noMoreThanAHundredStand)
{
    for (int i = 0; i < BandActivityHighlights::MostOutstanding; ++i)
        highlights.placed(cell(qPrintable(QStringLiteral("K%1AA").arg(i)), 0xFF0000, 0xFFFFFF));
    ASSERT_EQ(transport.sent.size(), 100);
    highlights.placed(cell("W9XYZ", 0xFF0000, 0xFFFFFF));
    EXPECT_EQ(transport.sent.mid(100), (QList<QByteArray>{removal("K0AA"), highlight("W9XYZ", 0xFF0000, 0xFFFFFF)}));
    EXPECT_EQ(highlights.outstanding().size(), 100);
    EXPECT_EQ(highlights.outstanding().first(), QStringLiteral("K1AA"));
}

TEST_F(Highlights, onlyToWsjtxAndOnlyWhenSwitchedOn)
{
    const struct
    {
        const char *id;
        bool enabled;
        int sent;
    } cases[] = {{"WSJT-X", true, 1}, {"WSJT-X - rig 2", true, 1}, {"JTDX", true, 0}, {"MSHV", true, 0},
                 {"WSJT-X", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        transport.sent.clear();
        highlights.removeAll();
        transport.sent.clear();
        state.decoderId = QLatin1String(c.id);
        enabled = c.enabled;
        highlights.placed(cell("K1ABC", 0xFF0000, 0xFFFFFF));
        EXPECT_EQ(transport.sent.size(), c.sent);
        if (c.sent)
            EXPECT_TRUE(transport.sent.first().contains(c.id)) << "the decoder's own Id";
    }
}
