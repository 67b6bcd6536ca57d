#include "DecoderPlayer.h"

#include "MessageText.h"
#include "ServerRequest.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 HeartbeatMs = 15000;   // WSJT-X's pulse
constexpr qint64 DayMs = 24LL * 3600 * 1000;

// How a station we answer hears us, when the script does not say: steady for a
// call, somewhere from -20 to +4.
QString madeUpReport(const QString &call)
{
    return QsoExchange::reportText(qint32(qHash(call) % 25) - 20);
}

QString clockText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("HH:mm:ss.z"));
}

} // namespace

DecoderPlayer::DecoderPlayer(const SimScript &script, SimClock &clock, Sender sender, QObject *parent)
    : QObject(parent)
    , m_script(script)
    , m_clock(clock)
    , m_send(std::move(sender))
    , m_messages(script.id)
{
    m_status.deCall = script.deCall.isEmpty() ? QString() : script.deCall;
    m_status.deGrid = script.deGrid.isEmpty() ? QString() : script.deGrid;
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DecoderPlayer::runDue);
    m_heartbeat.setInterval(std::max(50, int(double(HeartbeatMs) / m_clock.speed())));
    connect(&m_heartbeat, &QTimer::timeout, this,
            [this] { send(m_messages.heartbeat(m_script.version, m_script.revision), true); });
}

DecoderPlayer::~DecoderPlayer() = default;

void DecoderPlayer::say(const QString &text)
{
    emit said(clockText(m_clock.nowMs()) + QLatin1String("  ") + text);
}

void DecoderPlayer::start()
{
    send(m_messages.heartbeat(m_script.version, m_script.revision), true);
    m_heartbeat.start();
    // Before the rig answers the dial frequency is unknown (0), as WSJT-X starts.
    for (const SimScript::Step &step : std::as_const(m_script.steps)) {
        if (step.kind == SimScript::Step::Kind::Dial) {
            m_status.mode = m_status.txMode = step.mode;
            break;
        }
    }
    sendStatus();
    say(QStringLiteral("%1 v%2 on the air").arg(m_script.id, m_script.version));
    nextStep();
}

void DecoderPlayer::send(const QByteArray &datagram, bool always)
{
    // As WSJT-X's message client: a message the same as the last one sent is not
    // sent again, Heartbeats excepted.
    if (!always && datagram == m_lastSent)
        return;
    m_lastSent = datagram;
    m_send(datagram);
}

void DecoderPlayer::sendStatus()
{
    send(m_messages.status(m_status));
}

void DecoderPlayer::schedule(qint64 atMs, std::function<void()> action)
{
    m_agenda.emplace(atMs, std::move(action));
    armTimer();
}

void DecoderPlayer::armTimer()
{
    if (m_agenda.empty()) {
        m_timer.stop();
        return;
    }
    m_timer.start(m_clock.realMsUntil(m_agenda.begin()->first));
}

void DecoderPlayer::runDue()
{
    while (!m_closed && !m_agenda.empty() && m_agenda.begin()->first <= m_clock.nowMs()) {
        auto action = std::move(m_agenda.begin()->second);
        m_agenda.erase(m_agenda.begin());
        action();
    }
    if (m_closed)
        return;
    if (m_agenda.empty())
        nextStep();
    else
        armTimer();
}

void DecoderPlayer::nextStep()
{
    while (!m_closed && m_agenda.empty()) {
        if (m_quietLeft > 0) {
            --m_quietLeft;
            playPeriod({});
            return;
        }
        if (m_nextStep >= m_script.steps.size()) {
            if (!m_scriptDone)
                say(QStringLiteral("end of the script: on the air until closed"));
            m_scriptDone = true;
            return;
        }
        if (!runStep(m_script.steps.at(m_nextStep++)))
            return;
    }
}

bool DecoderPlayer::runStep(const SimScript::Step &step)
{
    using Kind = SimScript::Step::Kind;
    switch (step.kind) {
    case Kind::Dial: {
        m_timing = ModeTiming::of(step.mode);
        if (m_qso) {
            say(QStringLiteral("QSO with %1 given up: new dial frequency").arg(m_qso->setup().call));
            endQso();
        }
        m_status.dialFrequency = step.frequency;
        m_status.mode = m_status.txMode = m_timing->mode;
        sendStatus();
        say(QStringLiteral("dial %1 MHz %2").arg(double(step.frequency) / 1e6, 0, 'f', 3).arg(m_timing->mode));
        return true;
    }
    case Kind::Special:
        m_status.specialOperationMode = quint8(step.special);
        sendStatus();
        say(QStringLiteral("special operation mode %1").arg(step.special));
        return true;
    case Kind::Exchange:
        m_exchange = step.text;
        return true;
    case Kind::Period:
        m_quietLeft = step.periods - 1;
        playPeriod(step.decodes);
        return false;
    case Kind::Answer: {
        const std::optional<DecodedMessage> heard = latestFrom(step.call);
        if (heard)
            answer(*heard, QStringLiteral("the operator answers"));
        else
            say(QStringLiteral("line %1: %2 was not decoded; nobody to answer").arg(step.line).arg(step.call));
        return true;
    }
    case Kind::Wait:
        schedule(m_clock.nowMs() + step.waitMs, [] {});
        return false;
    case Kind::Clear:
        m_recent.clear();
        send(m_messages.clear());
        say(QStringLiteral("Band Activity cleared"));
        return true;
    case Kind::Close:
        closeNow();
        return false;
    }
    return true;
}

void DecoderPlayer::playPeriod(const QList<SimScript::Decode> &decodes)
{
    const ModeTiming &t = *m_timing;
    qint64 start = SimClock::nextBoundary(m_clock.nowMs(), t.periodMs);
    if (m_qso && m_qso->ourTurn()) {
        // Our transmission takes this period; the scripted one is heard after it.
        schedule(start, [this] { transmitStart(); });
        schedule(start + t.transmitMs, [this] { transmitEnd(); });
        start += t.periodMs;
    }
    // Decodes grouped by the pass that finds them, in the order of arrival.
    std::map<qint64, QList<SimScript::Decode>> passes;
    passes[t.firstPassMs];
    for (const SimScript::Decode &d : decodes) {
        const qint64 at = d.arrivalMs < 0 ? t.firstPassMs : std::min(d.arrivalMs, t.periodMs - 100);
        passes[at] << d;
    }
    bool first = true;
    for (const auto &[at, group] : passes) {
        schedule(start + at, [this, start, group = group, first] { decodingPass(start, group, first); });
        first = false;
    }
}

void DecoderPlayer::decodingPass(qint64 periodStart, QList<SimScript::Decode> decodes, bool firstPass)
{
    // The station we work answers in the first pass, as a strong, expected signal.
    if (firstPass && m_qso && !m_qso->ourTurn()) {
        SimScript::Decode reply;
        reply.snr = m_partnerDecode.snr;
        reply.deltaTime = m_partnerDecode.deltaTime;
        reply.deltaFrequency = m_partnerDecode.deltaFrequency;
        reply.message = m_qso->partnerMessage();
        decodes.prepend(reply);
        m_qso->partnerMessageHeard();
        m_status.txMessage = m_qso->ourMessage();
    }
    m_status.decoding = true;
    sendStatus();
    const qint64 now = m_clock.nowMs();
    for (int i = 0; i < decodes.size(); ++i)
        schedule(now + i * DecodeSpacingMs, [this, periodStart, d = decodes.at(i)] { sendDecode(periodStart, d); });
    schedule(now + decodes.size() * DecodeSpacingMs, [this] {
        m_status.decoding = false;
        sendStatus();
    });
}

void DecoderPlayer::sendDecode(qint64 periodStart, const SimScript::Decode &d)
{
    DecodedMessage m;
    m.time = quint32(periodStart % DayMs);
    m.snr = d.snr;
    m.deltaTime = d.deltaTime;
    m.deltaFrequency = d.deltaFrequency;
    m.mode = m_timing->decodeMark;
    m.message = d.message;
    send(m_messages.decode(m));
    m_recent << m;
    if (m_recent.size() > RecentLimit)
        m_recent.removeFirst();
    say(QStringLiteral("%1 %2 %3 %4  %5")
            .arg(d.snr, 3)
            .arg(d.deltaTime, 4, 'f', 1)
            .arg(d.deltaFrequency, 4)
            .arg(m.mode, d.message));
}

void DecoderPlayer::answer(const DecodedMessage &decode, const QString &why)
{
    const QString call = MessageText::sender(decode.message);
    m_partner = m_script.partners.value(call);
    QsoExchange::Setup s;
    s.myCall = m_script.deCall;
    s.myGrid = m_script.deGrid;
    s.call = call;
    s.grid = MessageText::locator(decode.message);
    if (s.grid.isEmpty())
        s.grid = m_partner.grid.left(4);
    s.theirSnr = decode.snr;
    s.reportFromThem = m_partner.report.isEmpty() ? madeUpReport(call) : m_partner.report;
    s.contest = contest();
    s.myExchange = m_exchange;
    s.theirExchange = m_partner.exchange.isEmpty() ? m_exchange : m_partner.exchange;
    m_qso.emplace(s);
    m_partnerDecode = decode;
    m_qsoStart = m_clock.now();

    // As a double click does: the DX call and locator, our report, Rx on the
    // station's audio frequency, Tx enabled with the first message.
    m_status.dxCall = call;
    m_status.dxGrid = s.grid.isEmpty() ? QString() : s.grid;
    m_status.report = QString::number(decode.snr);
    m_status.rxDf = decode.deltaFrequency;
    m_status.txEnabled = true;
    m_status.txMessage = m_qso->ourMessage();
    sendStatus();
    say(QStringLiteral("%1 %2 (%3)").arg(why, call, decode.message));
}

void DecoderPlayer::transmitStart()
{
    if (!m_qso)
        return;
    m_status.transmitting = true;
    m_status.txMessage = m_qso->ourMessage();
    sendStatus();
    say(QStringLiteral("Tx  %1").arg(m_status.txMessage));
}

void DecoderPlayer::transmitEnd()
{
    if (!m_status.transmitting)
        return;
    m_status.transmitting = false;
    sendStatus();
    if (!m_qso)
        return;
    const bool ends = m_qso->ourMessageEnds();
    m_qso->ourMessageSent();
    if (ends)
        schedule(m_clock.nowMs() + LogDialogMs, [this] { logQso(); });
}

void DecoderPlayer::logQso()
{
    if (!m_qso)
        return;
    const QsoExchange::Setup &s = m_qso->setup();
    LoggedQso q;
    q.timeOff = m_clock.now();
    q.timeOn = m_qsoStart;
    q.dxCall = s.call;
    q.dxGrid = s.grid;
    q.txFrequency = m_status.dialFrequency + m_status.txDf;
    q.mode = m_timing->mode;
    q.reportSent = m_qso->reportSent();
    q.reportReceived = s.reportFromThem;
    q.txPower = m_script.power;
    q.comments = m_partner.comment;
    q.name = m_partner.name;
    q.operatorCall = QStringLiteral("");
    q.myCall = s.myCall;
    q.myGrid = s.myGrid;
    q.exchangeSent = s.contest ? s.myExchange : QStringLiteral("");
    q.exchangeReceived = s.contest ? s.theirExchange : QStringLiteral("");
    q.propagationMode = QStringLiteral("");
    send(m_messages.qsoLogged(q));
    send(m_messages.loggedAdif(q));
    say(QStringLiteral("QSO logged: %1 %2 sent %3 rcvd %4%5")
            .arg(q.dxCall, q.dxGrid, q.reportSent, q.reportReceived)
            .arg(s.contest ? QStringLiteral(" exchanges %1 / %2").arg(q.exchangeSent, q.exchangeReceived)
                           : QString()));
    endQso();
}

// The QSO is over (logged or given up): the DX call and locator are cleared and
// Tx is disabled, as WSJT-X does with "Clear DX call and grid after logging".
void DecoderPlayer::endQso()
{
    m_qso.reset();
    m_status.dxCall = QString();
    m_status.dxGrid = QString();
    m_status.txEnabled = false;
    m_status.transmitting = false;
    m_status.txMessage = QString();
    sendStatus();
}

bool DecoderPlayer::contest() const
{
    // The special operation modes that exchange more than a report.
    const int m = m_status.specialOperationMode;
    return !m_exchange.isEmpty() && ((m >= 1 && m <= 5) || m == 8);
}

std::optional<DecodedMessage> DecoderPlayer::latestFrom(const QString &call) const
{
    for (auto it = m_recent.crbegin(); it != m_recent.crend(); ++it)
        if (MessageText::sender(it->message) == call)
            return *it;
    return std::nullopt;
}

const DecodedMessage *DecoderPlayer::matching(const ServerRequest &r) const
{
    // As WSJT-X compares them: the decode as it was shown, to the second and to
    // a tenth of a second of time offset.
    for (auto it = m_recent.crbegin(); it != m_recent.crend(); ++it) {
        if (it->message == r.message && it->time / 1000 == r.time / 1000 && it->snr == r.snr
            && it->deltaFrequency == r.deltaFrequency && it->mode == r.mode
            && std::lround(it->deltaTime * 10) == std::lround(r.deltaTime * 10))
            return &*it;
    }
    return nullptr;
}

void DecoderPlayer::handle(const ServerRequest &r)
{
    if (m_closed || r.id != m_script.id)
        return;
    switch (r.type) {
    case DecoderMessages::Replay:
        m_lastSent.clear();
        for (DecodedMessage m : std::as_const(m_recent)) {
            m.isNew = false;
            send(m_messages.decode(m));
        }
        sendStatus();
        say(QStringLiteral("Replay asked: %1 decodes sent again").arg(m_recent.size()));
        break;
    case DecoderMessages::Reply: {
        const DecodedMessage *d = matching(r);
        if (!d)
            say(QStringLiteral("Reply ignored, no such decode: %1").arg(r.message));
        else if (!MessageText::callsAnyone(d->message))
            say(QStringLiteral("Reply ignored, not a CQ or QRZ: %1").arg(r.message));
        else
            answer(*d, QStringLiteral("Reply: answering"));
        break;
    }
    case DecoderMessages::Clear:
        m_recent.clear();
        say(QStringLiteral("Clear asked"));
        break;
    case DecoderMessages::HaltTx:
        say(QStringLiteral("Halt Tx asked"));
        if (m_qso)
            endQso();
        break;
    case DecoderMessages::Close:
        say(QStringLiteral("Close asked"));
        closeNow();
        break;
    default:
        break;
    }
}

void DecoderPlayer::closeNow()
{
    if (m_closed)
        return;
    m_agenda.clear();
    m_timer.stop();
    m_heartbeat.stop();
    send(m_messages.clear());
    send(m_messages.close());
    m_closed = true;
    say(QStringLiteral("Close"));
    emit closed();
}
