#pragma once

#include <QObject>

class QSocketNotifier;

// Responsibility: turns the system's requests to end the program (on Linux SIGINT,
// SIGTERM, SIGHUP) into a signal on the event loop, so the program can close the
// way its close button does: giving back what it took and writing its settings.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    // One per process; it takes over the signals' handling while it lives.
    explicit TerminationRequests(QObject *parent = nullptr);
    ~TerminationRequests() override;

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};
