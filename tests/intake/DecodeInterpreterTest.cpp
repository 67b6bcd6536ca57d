#include "ActivityGrid.h"
#include "DatagramBuilder.h"
#include "DatagramTransport.h"
#include "DecodeInterpreter.h"
#include "DecodeLookups.h"
#include "DecodeMessage.h"
#include "DecodeSettings.h"
#include "Fixtures.h"
#include "IntakeSettings.h"
#include "IntakeState.h"
#include "MessageDispatcher.h"
#include "ProcessTable.h"
#include "UserLists.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// An entry as the Activity window receives it, with the state's flags as they
// stand at that moment (the window reads them while it places the entry).
struct Saved
{
    QString entry;
    int find = -1;
    int locnew = -1;
    bool cq = false;
    bool rr73 = false;
    bool lotw = false;
    bool eqsl = false;
    QString direction;
    QByteArray rawDecode;
};

struct FakeActivity : ActivityGrid
{
    const IntakeState *state = nullptr;
    bool showing = true, cqOnly = true, all = false, lotw = false, eqsl = false;
    std::vector<Saved> saved;
    QStringList events;

    void ClearGrid() override { events << QStringLiteral("clear"); }
    void hideMenuModes() override {}
    bool isShowing() const override { return showing; }
    bool cqOnlyChecked() const override { return cqOnly; }
    bool allChecked() const override { return all; }
    bool lotwUsersChecked() const override { return lotw; }
    bool eqslUsersChecked() const override { return eqsl; }
    void SaveStringGrid(const QString &call, int find, int locnew) override
    {
        events << QStringLiteral("save ") + call;
        saved.push_back({call, find, locnew, state->cqFlag, state->rr73Flag, state->lotwUser, state->eqslUser,
                         state->cqDirection, state->rawDecode});
    }
    int clears() const { return int(events.count(QStringLiteral("clear"))); }
};

struct FakeLookups : DecodeLookups
{
    std::optional<int> find = 4;
    bool gridFails = false;
    QStringList newLocators;
    QList<QStringList> findCalls;  // call, band, mode
    QList<QStringList> gridAsked;  // locator, mode
    std::function<void()> duringLookup = [] {};

    std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode) override
    {
        findCalls << QStringList{call, band, mode};
        duringLookup();
        return find;
    }
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode) override
    {
        gridAsked << QStringList{loc, mode};
        duringLookup();
        if (gridFails)
            return std::nullopt;
        return newLocators.contains(loc);
    }
};

struct FakeUsers : UserLists
{
    QStringList lotw, eqsl;
    mutable int asked = 0;
    bool isLotwUser(const QString &call) const override { return ++asked, lotw.contains(call); }
    bool isEqslUser(const QString &call) const override { return ++asked, eqsl.contains(call); }
};

struct FakeDecodeSettings : DecodeSettings
{
    bool locNew = false;
    bool cbLocNew() const override { return locNew; }
};

enum class Menu { CqOnly, All, Neither };

class Interpreter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        activity.state = &state;
        state.currentBand = QStringLiteral("14");
        state.currentMode = QStringLiteral("FT8");
        state.edmode = QStringLiteral(" FT8\t");
        state.decoderCaption = QStringLiteral("WSJT-X v2.6.1");
        state.LastSpotTime = now; // the previous decode just now: no fresh start
    }

    void menu(Menu m)
    {
        activity.cqOnly = m == Menu::CqOnly;
        activity.all = m == Menu::All;
    }

    // As the dispatcher hands on one new Decode: the per-datagram flags cleared,
    // the raw decode the message's.
    void decode(const QString &message, bool lowConfidence = false)
    {
        state.cqFlag = state.rr73Flag = state.lotwUser = state.eqslUser = false;
        state.cqDirection.clear();
        DecodeMessage d;
        d.isNew = true;
        d.message = message;
        d.lowConfidence = lowConfidence;
        d.rawDecode = message.toUtf8();
        state.rawDecode = d.rawDecode;
        interpreter.handleDecode(d, state);
    }

    void forget()
    {
        activity.saved.clear();
        activity.events.clear();
        lookups.findCalls.clear();
        lookups.gridAsked.clear();
        users.asked = 0;
    }

    quint32 now = 1'000'000;
    IntakeState state;
    FakeActivity activity;
    FakeLookups lookups;
    FakeUsers users;
    FakeDecodeSettings settings;
    DecodeInterpreter interpreter{{&activity, &lookups, &users, &settings}, [this] { return now; }};
};

} // namespace

TEST_F(Interpreter, messagesBecomeEntriesByMenuMode)
{
    struct Case
    {
        const char *message;
        Menu menu;
        const char *entry;    // nullptr: no entry
        const char *lookedUp; // the word given to FindCall; nullptr: not asked
        bool cq;
        bool rr73;
        const char *direction;
    };
    const Case cases[] = {
        {"CQ K1ABC FN42", Menu::CqOnly, "K1ABC", "K1ABC", true, false, ""},
        {"CQ DX K1ABC FN42", Menu::CqOnly, "K1ABC DX", "K1ABC", true, false, "DX"},
        {"CQ NA K1ABC", Menu::CqOnly, "K1ABC NA", "K1ABC", true, false, "NA"},
        {"CQ TEST K1ABC FN42", Menu::CqOnly, "K1ABC", "K1ABC", true, false, "TEST"},
        {"QRZ K1ABC FN42", Menu::CqOnly, "K1ABC", "K1ABC", true, false, ""},
        {"cq  dx   k1abc fn42", Menu::CqOnly, "K1ABC DX", "K1ABC", true, false, "DX"},
        {"CQ DX K1ABC FN42", Menu::All, "K1ABC DX", "K1ABC", true, false, "DX"},
        // CQ modifiers as the protocol packs them: one to four letters, three digits.
        {"CQ POTA K1ABC FN42", Menu::CqOnly, "K1ABC POTA", "K1ABC", true, false, "POTA"},
        {"CQ SOTA K1ABC FN42", Menu::All, "K1ABC SOTA", "K1ABC", true, false, "SOTA"},
        {"CQ E K1ABC FN42", Menu::CqOnly, "K1ABC E", "K1ABC", true, false, "E"},
        {"CQ 123 K1ABC FN42", Menu::CqOnly, "K1ABC 123", "K1ABC", true, false, "123"},
        {"QRZ WWFF K1ABC", Menu::CqOnly, "K1ABC WWFF", "K1ABC", true, false, "WWFF"},
        {"CQ 12 K1ABC", Menu::CqOnly, "K1ABC 12", "K1ABC", true, false, "12"},
        // Anything else there is the callsign: looked up, then dropped when it is none.
        {"CQ ABCDE K1ABC FN42", Menu::CqOnly, nullptr, "ABCDE", true, false, ""},
        {"CQ 1234 K1ABC FN42", Menu::CqOnly, nullptr, "1234", true, false, ""},
        {"CQ PO7A K1ABC", Menu::CqOnly, "PO7A", "PO7A", true, false, ""},
        {"CQ K1ABC/P FN42", Menu::CqOnly, "K1ABC/P", "K1ABC/P", true, false, ""},
        {"CQ", Menu::CqOnly, nullptr, "", true, false, ""},
        {"K1ABC W9XYZ RR73", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC W9XYZ 73", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC W9XYZ RR73", Menu::All, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC W9XYZ 73", Menu::All, "W9XYZ", "W9XYZ", false, true, ""},
        {"k1abc w9xyz rr73", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC W9XYZ/P RR73", Menu::CqOnly, "W9XYZ/P", "W9XYZ/P", false, true, ""},
        {"K1ABC W9XYZ R-12", Menu::CqOnly, nullptr, nullptr, false, false, ""},
        {"K1ABC W9XYZ R-12", Menu::All, "W9XYZ", "W9XYZ", false, false, ""},
        {"K1ABC W9XYZ RR73 extra", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC W9XYZ", Menu::All, "W9XYZ", "W9XYZ", false, false, ""},
        {"K1ABC RR73", Menu::CqOnly, nullptr, nullptr, false, false, ""},
        {"TNX 73 GL", Menu::All, nullptr, "73", false, false, ""},
        // Hashed callsigns: the first "<" and then the first ">" go.
        {"K1ABC <W9XYZ> RR73", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"<K1ABC> <W9XYZ> RR73", Menu::CqOnly, "W9XYZ", "W9XYZ", false, true, ""},
        {"K1ABC <...> RR73", Menu::CqOnly, nullptr, "...", false, true, ""},
        {"K1ABC <...> RR73", Menu::All, nullptr, "...", false, true, ""},
        {"K1ABC W9XYZ> RR73", Menu::CqOnly, nullptr, "W9XYZ>", false, true, ""},
        // Nothing to read, or no menu mode chosen: nothing is asked or shown.
        {"", Menu::CqOnly, nullptr, nullptr, false, false, ""},
        {"     ", Menu::All, nullptr, nullptr, false, false, ""},
        {"CQ K1ABC FN42", Menu::Neither, nullptr, nullptr, false, false, ""},
        {"K1ABC W9XYZ RR73", Menu::Neither, nullptr, nullptr, false, false, ""},
    };
    lookups.find = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.menu == Menu::All ? " (All)" : c.menu == Menu::CqOnly ? "" : " (no mode)"));
        forget();
        menu(c.menu);
        decode(QLatin1String(c.message));

        if (c.entry) {
            ASSERT_EQ(activity.saved.size(), 1u);
            const Saved &s = activity.saved[0];
            EXPECT_EQ(s.entry, QLatin1String(c.entry));
            EXPECT_EQ(s.find, 5);
            EXPECT_EQ(s.locnew, 0);
            EXPECT_EQ(s.cq, c.cq);
            EXPECT_EQ(s.rr73, c.rr73);
            EXPECT_EQ(s.direction, QLatin1String(c.direction));
            EXPECT_EQ(s.rawDecode, QByteArray(c.message));
        } else {
            EXPECT_TRUE(activity.saved.empty());
        }
        if (c.lookedUp) {
            // The current band, and the mode field's text trimmed.
            EXPECT_EQ(lookups.findCalls,
                      (QList<QStringList>{{QLatin1String(c.lookedUp), QStringLiteral("14"), QStringLiteral("FT8")}}));
        } else {
            EXPECT_TRUE(lookups.findCalls.isEmpty());
        }
        EXPECT_EQ(state.cqFlag, c.cq);
        EXPECT_EQ(state.rr73Flag, c.rr73);
        EXPECT_EQ(state.cqDirection, QLatin1String(c.direction));
        EXPECT_EQ(activity.clears(), 0);
    }
}

TEST_F(Interpreter, aPauseInTheDecodesStartsTheWindowAfresh)
{
    struct Case
    {
        const char *currentMode;
        quint32 last;
        quint32 now;
        bool clears;
    };
    const Case cases[] = {
        {"FT4", 100'000, 102'900, false},
        {"FT4", 100'000, 103'000, false},
        {"FT4", 100'000, 103'100, true},
        {"FT8", 100'000, 103'100, false},
        {"FT8", 100'000, 106'900, false},
        {"FT8", 100'000, 107'000, false},
        {"FT8", 100'000, 107'100, true},
        {"", 100'000, 107'100, true},
        {"MSK144", 100'000, 106'900, false},
        // The tick count wraps after 49.7 days: 5376 ms have passed here.
        {"FT8", 0xFFFF'F000, 0x0000'0500, false},
        {"FT4", 0xFFFF'F000, 0x0000'0500, true},
        // Nothing heard yet since the program started.
        {"FT8", 0, 100'000, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.currentMode) + " after " + std::to_string(quint32(c.now - c.last)) + " ms");
        forget();
        state.currentMode = QLatin1String(c.currentMode);
        state.LastSpotTime = c.last;
        now = c.now;
        decode(QStringLiteral("CQ K1ABC FN42"));
        const QStringList cleared{QStringLiteral("clear"), QStringLiteral("save K1ABC")};
        EXPECT_EQ(activity.events, c.clears ? cleared : QStringList{QStringLiteral("save K1ABC")});
        EXPECT_EQ(state.LastSpotTime, c.now);
    }
}

TEST_F(Interpreter, theFreshStartFollowsTheDecodersModeNotTheModeField)
{
    state.currentMode = QStringLiteral("FT8");
    state.edmode = QStringLiteral("FT4");
    state.LastSpotTime = 100'000;
    now = 103'100;
    decode(QStringLiteral("CQ K1ABC FN42"));
    EXPECT_EQ(activity.clears(), 0);
}

TEST_F(Interpreter, aHiddenWindowOnlyNotesTheTime)
{
    activity.showing = false;
    state.LastSpotTime = now - 60'000;
    decode(QStringLiteral("CQ DX K1ABC FN42"));
    EXPECT_TRUE(activity.events.isEmpty());
    EXPECT_TRUE(lookups.findCalls.isEmpty());
    EXPECT_FALSE(state.cqFlag);
    EXPECT_EQ(state.cqDirection, QString());
    EXPECT_EQ(state.LastSpotTime, now);

    // Shown within the period, the window keeps what it has.
    activity.showing = true;
    now += 1000;
    decode(QStringLiteral("CQ K1ABC FN42"));
    EXPECT_EQ(activity.events, QStringList{QStringLiteral("save K1ABC")});
}

// The time noted is the end of the handling, whether or not an entry came of it;
// each lookup here takes 250 ms.
TEST_F(Interpreter, everyNewDecodeNotesWhenItsHandlingEnded)
{
    struct Case
    {
        const char *what;
        const char *message;
        Menu menu;
        bool findFails;
        bool gridFails;
        bool saved;
    };
    const Case cases[] = {
        {"empty message", "", Menu::CqOnly, false, false, false},
        {"spaces only", "   ", Menu::CqOnly, false, false, false},
        {"no menu mode", "CQ K1ABC FN42", Menu::Neither, false, false, false},
        {"no CQ in CQ only", "K1ABC W9XYZ R-12", Menu::CqOnly, false, false, false},
        {"no callsign", "CQ ABCDE K1ABC FN42", Menu::CqOnly, false, false, false},
        {"FindCall failed", "CQ K1ABC FN42", Menu::CqOnly, true, false, false},
        {"WkdGrid failed", "CQ K1ABC FN42", Menu::CqOnly, false, true, false},
        {"an entry", "CQ K1ABC FN42", Menu::CqOnly, false, false, true},
    };
    settings.locNew = true;
    lookups.duringLookup = [this] { now += 250; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        menu(c.menu);
        lookups.find = c.findFails ? std::nullopt : std::optional<int>(1);
        lookups.gridFails = c.gridFails;
        now += 500;
        decode(QLatin1String(c.message));
        EXPECT_EQ(activity.saved.size(), c.saved ? 1u : 0u);
        EXPECT_EQ(state.LastSpotTime, now);
    }
}

TEST_F(Interpreter, aFailedLookupSkipsTheStationQuietly)
{
    settings.locNew = true;
    activity.lotw = activity.eqsl = true;
    lookups.find = std::nullopt;
    decode(QStringLiteral("CQ K1ABC FN42"));
    EXPECT_TRUE(activity.saved.empty());
    EXPECT_TRUE(lookups.gridAsked.isEmpty());
    EXPECT_EQ(users.asked, 0);

    lookups.find = 2;
    lookups.gridFails = true;
    decode(QStringLiteral("CQ K1ABC FN42"));
    EXPECT_TRUE(activity.saved.empty());
    EXPECT_EQ(lookups.gridAsked.size(), 1);
}

TEST_F(Interpreter, jtdxMarksItsLowConfidenceDecodes)
{
    struct Case
    {
        const char *caption;
        bool lowConfidence;
        const char *message;
        const char *entry;
    };
    const Case cases[] = {
        {"JTDX v2.2.159", true, "CQ DX K1ABC", "K1ABC DX *"},
        {"WSJT-X v2.6.1", true, "CQ DX K1ABC", "K1ABC DX"},
        {"JTDX v2.2.159", false, "CQ DX K1ABC", "K1ABC DX"},
        {"JTDX v2.2.159", true, "CQ TEST K1ABC", "K1ABC *"},
        {"JTDX v2.2.159", true, "CQ POTA K1ABC", "K1ABC POTA *"},
        {"JTDX v2.2.159", true, "K1ABC W9XYZ RR73", "W9XYZ *"},
        {"MSHV v2.69", true, "CQ K1ABC", "K1ABC"},
        {"", true, "CQ K1ABC", "K1ABC"}, // a Heartbeat without a version
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.caption) + ": " + c.message);
        forget();
        state.decoderCaption = QLatin1String(c.caption);
        decode(QLatin1String(c.message), c.lowConfidence);
        ASSERT_EQ(activity.saved.size(), 1u);
        EXPECT_EQ(activity.saved[0].entry, QLatin1String(c.entry));
    }
}

TEST_F(Interpreter, aCqsLocatorIsTestedWhenNewLocatorsAreHighlighted)
{
    struct Case
    {
        bool locNew;
        const char *message;
        QStringList newLocators;
        const char *asked; // the word given to WkdGrid; nullptr: not asked
        int locnew;        // -1: no entry
    };
    const Case cases[] = {
        {true, "CQ K1ABC FN42", {"FN42"}, "FN42", 1},
        {true, "CQ K1ABC FN42", {}, "FN42", 0},
        {false, "CQ K1ABC FN42", {"FN42"}, nullptr, 0},
        {true, "CQ DX K1ABC FN42", {"FN42"}, "FN42", 1},
        {true, "CQ TEST K1ABC FN42", {"FN42"}, "FN42", 1},
        {true, "QRZ K1ABC fn42", {"FN42"}, "FN42", 1},
        {true, "K1ABC W9XYZ RR73", {"RR73"}, nullptr, 0},
        {true, "CQ POTA K1ABC FN42", {"FN42"}, "FN42", 1},
        {true, "CQ 123 K1ABC FN42", {}, "FN42", 0},
        {true, "CQ ABCDE K1ABC FN42", {"K1ABC", "FN42"}, nullptr, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.locNew ? " highlighting" : ""));
        forget();
        settings.locNew = c.locNew;
        lookups.newLocators = c.newLocators;
        decode(QLatin1String(c.message));
        if (c.asked)
            EXPECT_EQ(lookups.gridAsked, (QList<QStringList>{{QLatin1String(c.asked), QStringLiteral("FT8")}}));
        else
            EXPECT_TRUE(lookups.gridAsked.isEmpty());
        if (c.locnew < 0) {
            EXPECT_TRUE(activity.saved.empty());
        } else {
            ASSERT_EQ(activity.saved.size(), 1u);
            EXPECT_EQ(activity.saved[0].locnew, c.locnew);
        }
    }
}

TEST_F(Interpreter, userListsAreAskedOnlyWhenTheirMenuItemIsChecked)
{
    struct Case
    {
        bool lotwChecked;
        bool eqslChecked;
        QStringList lotw;
        QStringList eqsl;
        bool lotwUser;
        bool eqslUser;
    };
    const QStringList k1abc{QStringLiteral("K1ABC")};
    const Case cases[] = {
        {false, false, k1abc, k1abc, false, false},
        {true, false, k1abc, k1abc, true, false},
        {false, true, k1abc, k1abc, false, true},
        {true, true, k1abc, k1abc, true, true},
        {true, true, {}, {}, false, false}, // lists that were not there
        {true, true, {QStringLiteral("W9XYZ")}, k1abc, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.lotwChecked) + std::to_string(c.eqslChecked) + " "
                     + c.lotw.join(',').toStdString() + "/" + c.eqsl.join(',').toStdString());
        forget();
        activity.lotw = c.lotwChecked;
        activity.eqsl = c.eqslChecked;
        users.lotw = c.lotw;
        users.eqsl = c.eqsl;
        decode(QStringLiteral("cq k1abc fn42"));
        ASSERT_EQ(activity.saved.size(), 1u);
        EXPECT_EQ(activity.saved[0].lotw, c.lotwUser);
        EXPECT_EQ(activity.saved[0].eqsl, c.eqslUser);
        EXPECT_EQ(users.asked, int(c.lotwChecked) + int(c.eqslChecked));
    }

    // A word that is no callsign is never looked for in the lists.
    forget();
    decode(QStringLiteral("CQ ABCDE K1ABC"));
    EXPECT_EQ(users.asked, 0);
}

namespace {

struct QuietSettings : IntakeSettings
{
    bool rebroadcastChecked() const override { return false; }
    bool jtAlertUdpChecked() const override { return false; }
    bool omniRigChecked() const override { return false; }
    bool closeWithDecoderChecked() const override { return false; }
    int freqFormatIndex() const override { return 1; }
};

struct NoTransport : DatagramTransport
{
    void rebroadcast(const QByteArray &) override {}
    bool rebroadcastActive() const override { return false; }
    void deactivateRebroadcast() override {}
    void sendToDecoder(const QByteArray &, const QHostAddress &, quint16) override {}
};

struct JtdxRuns : ProcessTable
{
    QList<Entry> processes() const override { return {{7, QStringLiteral("jtdx.exe"), QString()}}; }
    bool terminate(qint64) override { return false; }
};

struct WsjtxRuns : ProcessTable
{
    QList<Entry> processes() const override { return {{8, QStringLiteral("wsjtx.exe"), QString()}}; }
    bool terminate(qint64) override { return false; }
};

// A capture's datagrams, each with the message text of the comment line above it.
QList<QPair<QString, QByteArray>> messagesAndDatagrams(const QString &name)
{
    QList<QPair<QString, QByteArray>> result;
    QFile f(fixturePath(name));
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    QString comment;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith('#'))
            comment = QString::fromUtf8(line.mid(1)).trimmed();
        else if (!line.isEmpty())
            result.append({comment, QByteArray::fromHex(line)});
    }
    return result;
}

} // namespace

// The interpreter as the dispatcher's decode handler: the datagram's own fields
// and raw decode reach the entry, and a Decode that is not New changes nothing.
TEST(InterpreterBehindTheDispatcher, aDecodeDatagramBecomesAnEntry)
{
    QuietSettings intakeSettings;
    NoTransport transport;
    JtdxRuns processes;
    FakeActivity activity;
    FakeLookups lookups;
    FakeUsers users;
    FakeDecodeSettings settings;
    settings.locNew = true;
    lookups.newLocators = {QStringLiteral("FN42")};
    quint32 now = 100'000;
    DecodeInterpreter interpreter({&activity, &lookups, &users, &settings}, [&now] { return now; });
    MessageDispatcher dispatcher({&intakeSettings, &transport, &processes, &interpreter, nullptr, &activity, nullptr});
    activity.state = &dispatcher.state();
    const auto receive = [&dispatcher](const QByteArray &d) {
        dispatcher.wsjtUDPServerUDPRead(d, QHostAddress::LocalHost, 50000);
    };

    receive(Datagrams::heartbeat(QStringLiteral("JTDX"), QStringLiteral("2.2.159")));
    receive(Datagrams::decode(QStringLiteral("CQ DX K1ABC FN42"), true, true));
    ASSERT_EQ(activity.saved.size(), 1u);
    const Saved &s = activity.saved[0];
    EXPECT_EQ(s.entry, QStringLiteral("K1ABC DX *"));
    EXPECT_EQ(s.find, 4);
    EXPECT_EQ(s.locnew, 1);
    EXPECT_TRUE(s.cq);
    EXPECT_EQ(s.direction, QStringLiteral("DX"));
    EXPECT_EQ(s.rawDecode, dispatcher.state().rawDecode);
    EXPECT_EQ(s.rawDecode.at(11), 2);
    EXPECT_EQ(activity.clears(), 1); // the first decode since the start
    EXPECT_EQ(dispatcher.state().LastSpotTime, 100'000u);

    now += 60'000;
    receive(Datagrams::decode(QStringLiteral("CQ W9XYZ EN37"), false));
    EXPECT_EQ(activity.saved.size(), 1u);
    EXPECT_EQ(activity.clears(), 1);
    EXPECT_EQ(dispatcher.state().LastSpotTime, 100'000u);
    EXPECT_EQ(lookups.findCalls.size(), 1);
}

// What a real WSJT-X 2.6.1 sent while decoding an FT8 recording of today's message
// forms, through the intake to the Activity entries, in both menu modes.
TEST(InterpreterBehindTheDispatcher, realDecodesOfTodaysMessagesBecomeTheirEntries)
{
    struct Expected
    {
        const char *cqOnly; // the entry with "CQ only"; nullptr: none
        const char *all;    // the entry with "All"
        const char *lookedUp;
        const char *locator; // the word tested as a new locator; nullptr: none
    };
    const QMap<QString, Expected> expected = {
        {"CQ PJ4/KH6ABC", {"PJ4/KH6ABC", "PJ4/KH6ABC", "PJ4/KH6ABC", ""}},
        {"CQ JA1XYZ PM95", {"JA1XYZ", "JA1XYZ", "JA1XYZ", "PM95"}},
        {"CQ 123 PY2XYZ GG66", {"PY2XYZ 123", "PY2XYZ 123", "PY2XYZ", "GG66"}},
        {"F5XYZ OH1ABC RR73", {"OH1ABC", "OH1ABC", "OH1ABC", nullptr}},
        {"CQ POTA W9XYZ EN52", {"W9XYZ POTA", "W9XYZ POTA", "W9XYZ", "EN52"}},
        {"CQ DX VK2XYZ QF56", {"VK2XYZ DX", "VK2XYZ DX", "VK2XYZ", "QF56"}},
        {"CQ TEST EA8ABC IL18", {"EA8ABC", "EA8ABC", "EA8ABC", "IL18"}},
        {"W9XYZ K1ABC -12", {nullptr, "K1ABC", "K1ABC", nullptr}},
        // A Field Day exchange: the sender is the second word, as in any QSO step.
        {"K1ABC W9XYZ 2A EMA", {nullptr, "W9XYZ", "W9XYZ", nullptr}},
        {"CQ WWFF UA9ABC MO06", {"UA9ABC WWFF", "UA9ABC WWFF", "UA9ABC", "MO06"}},
        {"CQ DL1ABC JO62", {"DL1ABC", "DL1ABC", "DL1ABC", "JO62"}},
        {"CQ SOTA G4ABC IO91", {"G4ABC SOTA", "G4ABC SOTA", "G4ABC", "IO91"}},
        // A hash the decoder could not resolve names nobody.
        {"K1ABC <...> RR73", {nullptr, nullptr, "...", nullptr}},
        {"CQ E ZS6ABC KG33", {"ZS6ABC E", "ZS6ABC E", "ZS6ABC", "KG33"}},
    };
    const QList<QPair<QString, QByteArray>> recorded = messagesAndDatagrams(QStringLiteral("wsjtx-2.6.1-ft8-decodes.hex"));
    ASSERT_EQ(recorded.size(), expected.size());

    for (const Menu menu : {Menu::CqOnly, Menu::All}) {
        QuietSettings intakeSettings;
        NoTransport transport;
        WsjtxRuns processes;
        FakeActivity activity;
        activity.cqOnly = menu == Menu::CqOnly;
        activity.all = menu == Menu::All;
        FakeLookups lookups;
        FakeUsers users;
        FakeDecodeSettings settings;
        settings.locNew = true;
        DecodeInterpreter interpreter({&activity, &lookups, &users, &settings}, [] { return 100'000u; });
        MessageDispatcher dispatcher({&intakeSettings, &transport, &processes, &interpreter, nullptr, &activity, nullptr});
        activity.state = &dispatcher.state();
        dispatcher.wsjtUDPServerUDPRead(Datagrams::heartbeat(QStringLiteral("WSJT-X"), QStringLiteral("2.6.1")),
                                        QHostAddress::LocalHost, 50000);
        for (const auto &[message, datagram] : recorded) {
            SCOPED_TRACE(message.toStdString() + (menu == Menu::All ? " (All)" : ""));
            ASSERT_TRUE(expected.contains(message));
            const Expected &e = expected[message];
            activity.saved.clear();
            lookups.findCalls.clear();
            lookups.gridAsked.clear();
            dispatcher.wsjtUDPServerUDPRead(datagram, QHostAddress::LocalHost, 50000);

            const char *entry = menu == Menu::All ? e.all : e.cqOnly;
            if (entry) {
                ASSERT_EQ(activity.saved.size(), 1u);
                EXPECT_EQ(activity.saved[0].entry, QLatin1String(entry));
                // The Reply a double click sends is the decoder's own datagram.
                EXPECT_EQ(activity.saved[0].rawDecode.left(11), datagram.left(11));
                EXPECT_EQ(activity.saved[0].rawDecode.size(), datagram.size() - 2) << "all but New and Off air";
            } else {
                EXPECT_TRUE(activity.saved.empty());
            }
            const bool shown = menu == Menu::All || e.cqOnly || message.endsWith(QLatin1String("RR73"));
            if (shown)
                EXPECT_EQ(lookups.findCalls.value(0).value(0), QLatin1String(e.lookedUp));
            else
                EXPECT_TRUE(lookups.findCalls.isEmpty());
            if (entry && e.locator)
                EXPECT_EQ(lookups.gridAsked.value(0).value(0), QLatin1String(e.locator));
            else
                EXPECT_TRUE(lookups.gridAsked.isEmpty());
        }
    }
}
