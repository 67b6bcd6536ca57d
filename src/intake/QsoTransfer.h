#pragma once

struct IntakeState;
struct QsoLoggedMessage;

// Responsibility: the pushes into the host log's QSO editor that the datagram
// handling starts. Each may wait (keeping windows responsive); datagrams that
// arrive meanwhile wait their turn.
class QsoTransfer
{
public:
    virtual ~QsoTransfer() = default;
    // Every Status, after "Freq:" is set, whatever the transfer flag.
    virtual void frequencyPush(const IntakeState &state) = 0;
    // A Status read with the transfer flag on.
    virtual void statusPrefill(const IntakeState &state) = 0;
    // A QSO Logged read whole with the transfer flag on.
    virtual void qsoLogged(const QsoLoggedMessage &qso, const IntakeState &state) = 0;
};
