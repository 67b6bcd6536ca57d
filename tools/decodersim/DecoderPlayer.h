#pragma once

#include "DecodedMessage.h"
#include "DecoderMessages.h"
#include "DecoderStatus.h"
#include "ModeTiming.h"
#include "QsoExchange.h"
#include "SimClock.h"
#include "SimScript.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

struct ServerRequest;

// Responsibility: plays a session script as a decoder would live it: Heartbeats,
// Status on every change, the decodes of each receive period at their moments,
// the operator's QSO carried through its periods to a logged QSO, and Close; and
// answers what a server asks (Replay, Reply, Clear, Close, Halt Tx).
class DecoderPlayer : public QObject
{
    Q_OBJECT

public:
    using Sender = std::function<void(const QByteArray &)>;

    // A decode of one period arrives this long after the one before it.
    static constexpr qint64 DecodeSpacingMs = 20;
    // The operator needs this long to press OK in the log dialog.
    static constexpr qint64 LogDialogMs = 1500;
    // At most this many decodes are kept for a Replay (the Band Activity window).
    static constexpr int RecentLimit = 1000;

    DecoderPlayer(const SimScript &script, SimClock &clock, Sender sender, QObject *parent = nullptr);
    ~DecoderPlayer() override;

    // Announces the decoder (Heartbeat, Status) and plays the steps in order.
    void start();
    void handle(const ServerRequest &request);
    // Closes as the decoder's own exit does: Clear, then Close.
    void closeNow();

    const DecoderStatus &status() const { return m_status; }
    bool isClosed() const { return m_closed; }
    bool qsoUnderWay() const { return m_qso.has_value(); }

signals:
    // One line for the console: what went out or what was asked.
    void said(const QString &line);
    // Close has been sent; the program may end.
    void closed();

private:
    void schedule(qint64 atMs, std::function<void()> action);
    void runDue();
    void armTimer();
    void nextStep();
    // False when the step keeps the player busy for a while (a period, a wait).
    bool runStep(const SimScript::Step &step);
    void playPeriod(const QList<SimScript::Decode> &decodes);
    void decodingPass(qint64 periodStart, QList<SimScript::Decode> decodes, bool firstPass);
    void sendDecode(qint64 periodStart, const SimScript::Decode &decode);
    void send(const QByteArray &datagram, bool always = false);
    void sendStatus();
    void answer(const DecodedMessage &decode, const QString &why);
    void transmitStart();
    void transmitEnd();
    void logQso();
    void endQso();
    bool contest() const;
    void say(const QString &text);

    std::optional<DecodedMessage> latestFrom(const QString &call) const;
    const DecodedMessage *matching(const ServerRequest &request) const;

    SimScript m_script;
    SimClock &m_clock;
    Sender m_send;
    DecoderMessages m_messages;
    DecoderStatus m_status;
    std::optional<ModeTiming> m_timing;
    QString m_exchange;

    int m_nextStep = 0;
    int m_quietLeft = 0;
    bool m_scriptDone = false;
    bool m_closed = false;
    // What is due, by the session's time; equal times keep their order.
    std::multimap<qint64, std::function<void()>> m_agenda;
    QTimer m_timer;
    QTimer m_heartbeat;

    QByteArray m_lastSent;
    QList<DecodedMessage> m_recent;
    std::optional<QsoExchange> m_qso;
    SimScript::Partner m_partner;
    DecodedMessage m_partnerDecode;
    QDateTime m_qsoStart;
};
