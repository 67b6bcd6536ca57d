// The Activity cells as data: where entries go, how they are coloured, what a
// double click and the automatic answer send.

#include "ActivityBoard.h"
#include "ActivitySettings.h"
#include "DatagramBuilder.h"
#include "DatagramTransport.h"
#include "IntakeState.h"
#include "SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 NewCountry = 0xFF0000, NewOnBand = 0x008000, NewOnMode = 0x008001, NewCall = 0x0000FF,
                  NewCallOnBand = 0xFF00FF;
constexpr quint32 LocColour = 0xFBFFD5, Rr73Colour = 0x00FFFF, CqColour = 0xC0C0C0;

struct Settings : ActivitySettings
{
    bool locNew = true, rr73 = false, allCq = false, repeat = false, onlyNew = false, sound = false,
         dxccRec = false, autoAnswer = false, newCallCapture = false, newLotw = false, eqslNew = false;
    QString call;
    quint32 categoryColour(int find) const override
    {
        switch (find) {
        case 1: return NewCountry;
        case 2: return NewOnBand;
        case 6: return NewOnMode;
        case 5: return NewCall;
        case 4: return NewCallOnBand;
        default: return 0x123456;
        }
    }
    quint32 backgroundColour() const override { return White; }
    bool cbLocNew() const override { return locNew; }
    quint32 newLocatorColour() const override { return LocColour; }
    bool cbRR73() const override { return rr73; }
    quint32 rr73Colour() const override { return Rr73Colour; }
    bool cbAllCQ() const override { return allCq; }
    quint32 allCqColour() const override { return CqColour; }
    int fontSize() const override { return 10; }
    bool cbRepeat() const override { return repeat; }
    bool cbNew() const override { return onlyNew; }
    bool cbPlaySound() const override { return sound; }
    bool cbDXCCRec() const override { return dxccRec; }
    bool cbautoAnswer() const override { return autoAnswer; }
    bool cbNewCall() const override { return newCallCapture; }
    bool cbNewLotw() const override { return newLotw; }
    bool cbeQSLNew() const override { return eqslNew; }
    QString edcall() const override { return call; }
};

struct Transport : DatagramTransport
{
    QList<QByteArray> sent;
    void rebroadcast(const QByteArray &) override {}
    bool rebroadcastActive() const override { return false; }
    void deactivateRebroadcast() override {}
    void sendToDecoder(const QByteArray &d, const QHostAddress &, quint16) override { sent << d; }
};

struct Sound : SoundPlayer
{
    int plays = 0;
    void play(const QString &file) override
    {
        EXPECT_EQ(file, QStringLiteral("1.wav"));
        ++plays;
    }
};

class Board : public ::testing::Test
{
public:
    Board()
    {
        state.decoderId = QStringLiteral("WSJT-X");
        state.decoderPort = 2237;
        state.decoderAddress = QHostAddress::LocalHost;
    }
    // The state of one decode: its raw form and the flags the interpretation set.
    void decode(const QString &message, bool cq = true, bool rr73 = false)
    {
        state.rawDecode = Datagrams::decode(message);
        state.cqFlag = cq;
        state.rr73Flag = rr73;
    }
    int save(const QString &call, int find, int locnew = 0) { return board.SaveStringGrid(call, find, locnew); }

    Settings settings;
    IntakeState state;
    Transport transport;
    Sound sound;
    bool notConfirmed = false;
    ActivityBoard board{{&settings, &state, &transport, &sound, [this] { return notConfirmed; }}};
};

} // namespace

TEST_F(Board, entriesFillCellsInOrderColouredByTheirFindCode)
{
    const struct
    {
        const char *call;
        int find;
        const char *text;
        quint32 colour;
    } entries[] = {
        {"K1ABC", 1, " K1ABC ", NewCountry},   {"W9XYZ", 5, " W9XYZ ", NewCall},
        {"DL1AA", 3, "DL1AA", ActivityBoard::Black}, {"JA1XX", 2, " JA1XX ", NewOnBand},
        {"VK2AB", 6, " VK2AB ", NewOnMode},  {"G4ABC", 4, " G4ABC ", NewCallOnBand},
        {"F5XYZ", 0, "", 0},
    };
    int number = 0;
    for (const auto &e : entries) {
        SCOPED_TRACE(e.call);
        decode(QStringLiteral("CQ %1 FN42").arg(QLatin1String(e.call)));
        ASSERT_EQ(save(QLatin1String(e.call), e.find), number);
        const ActivityCell &cell = board.cell(number);
        EXPECT_EQ(cell.text, QLatin1String(e.text));
        if (e.find != 0)
            EXPECT_EQ(cell.textColour, e.colour);
        EXPECT_EQ(cell.background, White);
        // Every entry keeps its raw decode, also the one that shows nothing.
        EXPECT_EQ(cell.slot, state.rawDecode);
        ++number;
    }
    EXPECT_EQ(board.nextCell(), number);
}

TEST_F(Board, excludedEntriesTakeNoCell)
{
    settings.repeat = true;
    settings.onlyNew = true;
    decode(QStringLiteral("CQ K1ABC FN42"));
    EXPECT_EQ(save(QStringLiteral("K1ABC"), 3), -1);
    EXPECT_EQ(save(QStringLiteral("K1ABC"), 4), -1);
    EXPECT_EQ(save(QStringLiteral("W9XYZ"), 5), 0);
    EXPECT_EQ(board.nextCell(), 1);
}

TEST_F(Board, theFiftyFirstEntryIsNotShownUntilTheNextClear)
{
    for (int i = 0; i < ActivityBoard::CellCount; ++i)
        ASSERT_EQ(save(QStringLiteral("K%1ABC").arg(i), 5), i);
    EXPECT_EQ(save(QStringLiteral("W9XYZ"), 1), -1);
    EXPECT_EQ(board.nextCell(), 50);

    board.ClearGrid();
    EXPECT_EQ(board.nextCell(), 0);
    for (int i = 0; i < ActivityBoard::CellCount; ++i) {
        EXPECT_TRUE(board.cell(i).text.isEmpty());
        EXPECT_TRUE(board.cell(i).slot.isEmpty());
        EXPECT_FALSE(board.cell(i).blinking);
    }
    EXPECT_EQ(save(QStringLiteral("W9XYZ"), 1), 0);
}

// Later backgrounds win: new locator, then RR73, then a CQ in All mode.
TEST_F(Board, backgroundsUnderlineAndTheirOrder)
{
    const struct
    {
        const char *what;
        bool cq, rr73, all, rr73Setting, allCqSetting;
        int locnew;
        quint32 background;
    } cases[] = {
        {"new locator", true, false, false, false, false, 1, LocColour},
        {"new locator, CQ backlight in All mode", true, false, true, false, true, 1, CqColour},
        {"CQ backlight but CQ-only mode", true, false, false, false, true, 1, LocColour},
        {"RR73 backlight", false, true, false, true, false, 0, Rr73Colour},
        {"RR73 without its setting", false, true, false, false, false, 0, White},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        board.ClearGrid();
        board.All = c.all;
        settings.rr73 = c.rr73Setting;
        settings.allCq = c.allCqSetting;
        decode(QStringLiteral("CQ K1ABC FN42"), c.cq, c.rr73);
        ASSERT_EQ(save(QStringLiteral("K1ABC"), 1, c.locnew), 0);
        EXPECT_EQ(board.cell(0).background, c.background);
    }

    // Underlined for a list's user only while that list is consulted.
    board.ClearGrid();
    state.lotwUser = true;
    save(QStringLiteral("K1ABC"), 5);
    board.LoTWUsers = true;
    save(QStringLiteral("K1ABC"), 5);
    EXPECT_FALSE(board.cell(0).underline);
    EXPECT_TRUE(board.cell(1).underline);
}

TEST_F(Board, unconfirmedEntitiesBlinkAndSoundByCode)
{
    settings.dxccRec = true;
    settings.sound = true;
    notConfirmed = true;
    save(QStringLiteral("G4ABC"), 4);
    EXPECT_TRUE(board.cell(0).blinking);
    EXPECT_EQ(sound.plays, 1);
    save(QStringLiteral("W9XYZ"), 5);
    EXPECT_TRUE(board.cell(1).blinking);
    EXPECT_EQ(sound.plays, 1) << "a new call blinks silently";
    save(QStringLiteral("K1ABC"), 1);
    EXPECT_FALSE(board.cell(2).blinking);
    EXPECT_EQ(sound.plays, 2) << "a new country always sounds with the setting";

    notConfirmed = false;
    save(QStringLiteral("G4XYZ"), 4);
    EXPECT_FALSE(board.cell(3).blinking);
    EXPECT_EQ(sound.plays, 2);

    // Without "Play sound for New DXCC" nothing sounds; blinking stays.
    settings.sound = false;
    notConfirmed = true;
    for (const int find : {1, 2, 6, 4, 5})
        save(QStringLiteral("K%1XYZ").arg(find), find);
    EXPECT_EQ(sound.plays, 2);
    EXPECT_TRUE(board.cell(7).blinking) << "code 4";
    EXPECT_TRUE(board.cell(8).blinking) << "code 5";
}

// Each exclusion alone hides exactly its own code.
TEST_F(Board, eachExclusionHidesItsCodeAlone)
{
    const struct
    {
        bool repeat, onlyNew;
        std::vector<int> hidden;
    } cases[] = {{true, false, {3}}, {false, true, {4}}, {false, false, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.repeat) + std::to_string(c.onlyNew));
        board.ClearGrid();
        settings.repeat = c.repeat;
        settings.onlyNew = c.onlyNew;
        int expected = 0;
        for (const int find : {0, 1, 2, 3, 4, 5, 6}) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), find) != c.hidden.end();
            EXPECT_EQ(save(QStringLiteral("K1ABC"), find), hidden ? -1 : expected) << "code " << find;
            if (!hidden)
                ++expected;
        }
    }
}

TEST_F(Board, doubleClickSendsTheCellsDecodeAsAReplyEachTime)
{
    decode(QStringLiteral("CQ K1ABC FN42"));
    const QByteArray original = state.rawDecode;
    save(QStringLiteral("K1ABC"), 5);
    EXPECT_TRUE(board.DoubleClick(0));
    EXPECT_TRUE(board.DoubleClick(0));
    QByteArray reply = original;
    reply[11] = 4;
    EXPECT_EQ(transport.sent, (QList<QByteArray>{reply, reply}));
    EXPECT_EQ(board.cell(0).slot, original);
    EXPECT_FALSE(board.DoubleClick(1)) << "an empty cell holds nothing";
    EXPECT_FALSE(board.DoubleClick(50));
}

// Only for JTDX, only while the operator is idle; the cell then holds the Reply.
TEST_F(Board, autoCaptureConditions)
{
    struct Case
    {
        const char *what;
        int find;
        std::function<void(Board &)> setUp;
        bool sent;
    };
    const Case cases[] = {
        {"new entity", 1, [](Board &) {}, true},
        {"new call", 5, [](Board &t) { t.settings.newCallCapture = true; t.settings.autoAnswer = false; }, true},
        {"new call to a direction", 5,
         [](Board &t) { t.settings.newCallCapture = true; t.state.cqDirection = QStringLiteral("DX"); }, false},
        {"new call to a park", 5,
         [](Board &t) { t.settings.newCallCapture = true; t.state.cqDirection = QStringLiteral("POTA"); }, false},
        {"new entity calling a park", 1, [](Board &t) { t.state.cqDirection = QStringLiteral("POTA"); }, true},
        {"WSJT-X", 1, [](Board &t) { t.state.decoderId = QStringLiteral("WSJT-X"); }, false},
        {"Tx enabled", 1, [](Board &t) { t.state.txEnabled = true; }, false},
        {"operator has a call", 1, [](Board &t) { t.settings.call = QStringLiteral("DL1AA"); }, false},
        {"neither CQ nor RR73", 2, [](Board &t) { t.state.cqFlag = false; }, false},
        {"RR73 ends a QSO", 6, [](Board &t) { t.state.cqFlag = false; t.state.rr73Flag = true; }, true},
        {"users only, not a user", 1, [](Board &t) { t.settings.newLotw = true; }, false},
        {"users only, eQSL user", 1, [](Board &t) { t.settings.eqslNew = true; t.state.eqslUser = true; }, true},
        {"worked call", 3, [](Board &) {}, false},
        // Each rule has its own switch, and code 4 is never answered by itself.
        {"new call, only new entities chosen", 5, [](Board &) {}, false},
        {"new entity, only new calls chosen", 1,
         [](Board &t) { t.settings.autoAnswer = false; t.settings.newCallCapture = true; }, false},
        {"new on band, both chosen", 2, [](Board &t) { t.settings.newCallCapture = true; }, true},
        {"new on mode", 6, [](Board &) {}, true},
        {"new call on band, both chosen", 4, [](Board &t) { t.settings.newCallCapture = true; }, false},
        {"new entity to a direction", 1, [](Board &t) { t.state.cqDirection = QStringLiteral("DX"); }, true},
        {"users only, LoTW user", 1, [](Board &t) { t.settings.eqslNew = true; t.state.lotwUser = true; }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Board &t = *this;
        board.ClearGrid();
        transport.sent.clear();
        settings = Settings();
        settings.autoAnswer = true;
        state.decoderId = QStringLiteral("JTDX");
        state.txEnabled = false;
        state.cqDirection.clear();
        state.lotwUser = state.eqslUser = false;
        decode(QStringLiteral("CQ K1ABC FN42"));
        c.setUp(t);
        ASSERT_EQ(save(QStringLiteral("K1ABC"), c.find), 0);
        EXPECT_EQ(transport.sent.size(), c.sent ? 1 : 0);
        EXPECT_EQ(board.cell(0).slot.at(11), c.sent ? 4 : 2);
        // A captured cell's slot is the Reply already: a double click sends nothing more.
        EXPECT_EQ(board.DoubleClick(0), !c.sent);
    }
}

// Whoever listens hears of every cell that shows a station and of every clear.
TEST(BoardListeners, toldOfShownCellsAndClears)
{
    Settings settings;
    IntakeState state;
    QStringList heard;
    ActivityBoard::Ports ports{&settings, &state, nullptr, nullptr, [] { return false; }};
    ports.placed = [&heard](const ActivityCell &c) { heard << c.text; };
    ports.cleared = [&heard] { heard << QStringLiteral("clear"); };
    ActivityBoard board(ports);
    board.SaveStringGrid(QStringLiteral("K1ABC"), 1, 0);
    board.SaveStringGrid(QStringLiteral("W9XYZ"), 0, 0);
    board.SaveStringGrid(QStringLiteral("DL1AA"), 3, 0);
    board.ClearGrid();
    EXPECT_EQ(heard, (QStringList{QStringLiteral(" K1ABC "), QStringLiteral("DL1AA"), QStringLiteral("clear")}));
}
