#include "DatagramHandlingRig.h"

#include "ActivityBoard.h"
#include "DatagramBuilder.h"
#include "ActivityGrid.h"
#include "ActivitySettings.h"
#include "DatagramTransport.h"
#include "DecodeInterpreter.h"
#include "DecodeLookups.h"
#include "DecodeSettings.h"
#include "GridMapView.h"
#include "IntakeSettings.h"
#include "MemberLists.h"
#include "MessageDispatcher.h"
#include "ProcessTable.h"
#include "QsoEditor.h"
#include "QsoTransferFlows.h"
#include "ShellActions.h"
#include "SoundPlayer.h"
#include "TransferSettings.h"
#include "WindowSystem.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

namespace {

enum Switch : quint8 {
    Transfer = 1,
    Rebroadcast = 2,
    Freq = 4,
    Loc = 8,
    Swl = 16,
    Memo = 32,
    CloseWithDecoder = 64,
    AllMode = 128,
};

struct Settings : IntakeSettings, TransferSettings, DecodeSettings, ActivitySettings
{
    quint8 switches = 0;
    int format = -1;
    bool on(Switch s) const { return switches & s; }

    bool rebroadcastChecked() const override { return on(Rebroadcast); }
    bool jtAlertUdpChecked() const override { return on(Swl); }
    bool omniRigChecked() const override { return on(Memo); }
    bool closeWithDecoderChecked() const override { return on(CloseWithDecoder); }
    int freqFormatIndex() const override { return format; }

    bool cbFreq() const override { return on(Freq); }
    bool cbLoc() const override { return on(Loc); }
    bool cbSWL() const override { return on(Swl); }
    bool cbdxMemo() const override { return on(Memo); }

    bool cbLocNew() const override { return on(Loc); }

    quint32 categoryColour(int find) const override { return quint32(find) * 0x101010u; }
    quint32 backgroundColour() const override { return 0xFFFFFF; }
    quint32 newLocatorColour() const override { return 0xFBFFD5; }
    bool cbRR73() const override { return on(Freq); }
    quint32 rr73Colour() const override { return 0x00FF00; }
    bool cbAllCQ() const override { return on(Rebroadcast); }
    quint32 allCqColour() const override { return 0x0000FF; }
    int fontSize() const override { return 10; }
    bool cbRepeat() const override { return on(Memo); }
    bool cbNew() const override { return on(Swl); }
    bool cbPlaySound() const override { return true; }
    bool cbDXCCRec() const override { return on(Loc); }
    bool cbautoAnswer() const override { return on(Transfer); }
    bool cbNewCall() const override { return on(Freq); }
    bool cbNewLotw() const override { return on(Memo); }
    bool cbeQSLNew() const override { return on(Swl); }
    QString edcall() const override { return QString(); }
};

// Sends nothing; counts what would go out.
struct Transport : DatagramTransport
{
    int sent = 0;
    bool active = false;
    void rebroadcast(const QByteArray &d) override { sent += int(d.size() > 0); }
    bool rebroadcastActive() const override { return active; }
    void deactivateRebroadcast() override { active = false; }
    void sendToDecoder(const QByteArray &d, const QHostAddress &, quint16) override { sent += int(d.size() > 0); }
};

// A decoder always runs; ending processes ends nothing.
struct Processes : ProcessTable
{
    QList<Entry> processes() const override { return {{4242, QStringLiteral("wsjtx"), QStringLiteral("wsjtx")}}; }
    bool terminate(qint64) override { return true; }
};

struct Shell : ShellActions
{
    int acts = 0;
    void OmniRigRestore() override { ++acts; }
    void startCloseTimer() override { ++acts; }
    void hideConnectButton() override { ++acts; }
};

// The log database: an answer that depends on every character asked about.
struct Lookups : DecodeLookups
{
    std::optional<int> FindCall(const QString &call, const QString &band, const QString &mode) override
    {
        const size_t h = qHash(call) ^ qHash(band) ^ qHash(mode);
        if (h % 11 == 0)
            return std::nullopt; // a failed lookup
        return int(h % 7);
    }
    std::optional<bool> WkdGrid(const QString &loc, const QString &mode) override
    {
        if (loc.size() != 4)
            return false;
        return (qHash(loc) ^ qHash(mode)) % 2 == 0;
    }
};

// The Activity window: its real board, always on screen.
struct Activity : ActivityGrid
{
    explicit Activity(const ActivityBoard::Ports &ports, const Settings &settings)
        : board(ports)
        , m_settings(settings)
    {
    }
    void ClearGrid() override { board.ClearGrid(); }
    void hideMenuModes() override {}
    bool isShowing() const override { return true; }
    bool cqOnlyChecked() const override { return !m_settings.on(AllMode); }
    bool allChecked() const override { return m_settings.on(AllMode); }
    bool lotwUsersChecked() const override { return m_settings.on(Freq); }
    bool eqslUsersChecked() const override { return m_settings.on(Loc); }
    void SaveStringGrid(const QString &call, int find, int locnew) override { board.SaveStringGrid(call, find, locnew); }

    ActivityBoard board;
    const Settings &m_settings;
};

struct Sound : SoundPlayer
{
    void play(const QString &) override {}
};

struct Map : GridMapView
{
    QString shown;
    bool isShowing() const override { return true; }
    void ShowGridOnline(const QString &locator) override { shown = locator; }
};

// The host log's editor as a tree of windows that is always there: every child
// asked for exists, and each keeps the text written to it.
struct Windows : WindowSystem
{
    QHash<Handle, QString> texts;
    QHash<QString, Handle> children;
    int saves = 0;

    Handle findWindow(const QString &className) override { return className.isEmpty() ? 0 : 1; }
    Handle findChild(Handle parent, Handle after, const QString &className, const QString &) override
    {
        if (!parent)
            return 0;
        const QString key = QStringLiteral("%1/%2/%3").arg(parent).arg(after).arg(className);
        auto it = children.find(key);
        if (it == children.end())
            it = children.insert(key, Handle(children.size() + 2));
        return *it;
    }
    void setText(Handle w, const QString &text, Delivery) override
    {
        if (w)
            texts.insert(w, text);
    }
    QString getText(Handle w, int bufferChars) override { return texts.value(w).left(qMax(0, bufferChars - 1)); }
    void mouseDown(Handle, int, int, quint32, Delivery) override {}
    void mouseUp(Handle w, int, int, quint32, Delivery) override { saves += int(w != 0); }
    void close(Handle, Delivery) override {}
    bool isVisible(Handle w) override { return w != 0; }
    Handle menu(Handle) override { return 0; }
    Handle subMenu(Handle, int) override { return 0; }
    quint32 menuItemId(Handle, int) override { return NoMenuItem; }
    quint32 menuItemState(Handle, quint32) override { return NoMenuItem; }
    void postMenuCommand(Handle, quint32) override {}
    int comboCount(Handle) override { return -1; }
    QString comboItemText(Handle, int) override { return QString(); }
};

QList<QByteArray> readCapture(const QString &path)
{
    QList<QByteArray> datagrams;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return datagrams;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            datagrams << QByteArray::fromHex(line);
    }
    return datagrams;
}

} // namespace

struct DatagramHandlingRig::Parts
{
    Parts()
        : editor(windows)
        , transfer(editor, settings, &map, [](quint32) {})
        , dispatcher(MessageDispatcher::Ports{&settings, &transport, &processes, nullptr, nullptr, nullptr, &shell})
        , activity(ActivityBoard::Ports{&settings, &dispatcher.state(), &transport, &sound, [] { return true; }},
                   settings)
        , interpreter(DecodeInterpreter::Ports{&activity, &lookups, &members, &settings}, [this] { return ticks += 997; })
    {
        members.setLotwUsers(QStringList{QStringLiteral("K1ABC"), QStringLiteral("DL1ABC")});
        members.setEqslMembers(QStringList{QStringLiteral("JA1ABC")});
        dispatcher.setActivity(&activity);
        dispatcher.setDecodeHandler(&interpreter);
        dispatcher.setQsoTransfer(&transfer);
    }

    Settings settings;
    Transport transport;
    Processes processes;
    Shell shell;
    Lookups lookups;
    Sound sound;
    Map map;
    Windows windows;
    MemberLists members;
    QsoEditor editor;
    QsoTransferFlows transfer;
    MessageDispatcher dispatcher;
    Activity activity;
    quint32 ticks = 0;
    DecodeInterpreter interpreter;
};

DatagramHandlingRig::DatagramHandlingRig()
    : m(std::make_unique<Parts>())
{
}

DatagramHandlingRig::~DatagramHandlingRig() = default;

void DatagramHandlingRig::run(const QByteArray &input)
{
    if (input.size() < 2)
        return;
    m->settings.switches = quint8(input.at(0));
    m->settings.format = int(quint8(input.at(1)) % 4) - 1;
    m->dispatcher.setTransfer(m->settings.on(Transfer));
    qsizetype at = 2;
    while (at < input.size()) {
        // A lone last byte is a datagram of its own.
        qsizetype length = input.size() - at;
        if (length >= 2) {
            const qsizetype stated = qFromBigEndian<quint16>(input.constData() + at);
            at += 2;
            length = qMin(stated, input.size() - at);
        }
        // A buffer of exactly the datagram's size, so a read past its end is seen.
        const QByteArray datagram(input.constData() + at, length);
        at += length;
        m->dispatcher.wsjtUDPServerUDPRead(datagram, QHostAddress::LocalHost, 2237);
    }
}

QByteArray DatagramHandlingRig::input(quint8 switches, quint8 format, const QList<QByteArray> &datagrams)
{
    QByteArray in;
    in.append(char(switches));
    in.append(char(format));
    for (const QByteArray &d : datagrams) {
        char length[2];
        qToBigEndian(quint16(d.size()), length);
        in.append(length, 2);
        in.append(d);
    }
    return in;
}

QList<QByteArray> DatagramHandlingRig::seedInputs(const QString &fixturesDir)
{
    QList<QByteArray> seeds;
    const QDir dir(fixturesDir);
    const QList<quint8> switchSets = {0, Transfer | Rebroadcast | Freq | Loc,
                                      Transfer | Freq | Swl | Memo | CloseWithDecoder | AllMode, 0xFF};
    for (const QString &name : dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Name)) {
        const QList<QByteArray> capture = readCapture(dir.filePath(name));
        for (const QByteArray &d : capture)
            seeds << input(Transfer | Freq, 2, {d});
        for (quint8 switches : switchSets)
            seeds << input(switches, quint8(switches % 4), capture);
    }
    // A whole session: the recorded start-up and decodes, then a logged QSO, a
    // Clear and the Close.
    QList<QByteArray> session;
    for (const QString &name : dir.entryList({QStringLiteral("*.hex")}, QDir::Files, QDir::Name | QDir::Reversed))
        session << readCapture(dir.filePath(name));
    session << Datagrams::qsoLogged() << Datagrams::clear() << Datagrams::close();
    for (quint8 switches : switchSets)
        seeds << input(switches, 1, session);
    return seeds;
}
