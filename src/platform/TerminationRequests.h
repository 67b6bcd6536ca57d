#pragma once

#include <QObject>

#include <memory>

// Responsibility: turns the system's requests to end the program (on Linux SIGINT,
// SIGTERM, SIGHUP; on Windows the console's control events, WM_CLOSE and the
// session's end) into a signal on the event loop, so the program can close the
// way its close button does: giving back what it took and writing its settings.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    // One per process; it takes over the system's requests while it lives.
    explicit TerminationRequests(QObject *parent = nullptr);
    ~TerminationRequests() override;

signals:
    void requested();

private:
    // Where the requests come from on this platform; each implementation file has its own.
    struct Source;
    std::unique_ptr<Source> m_source;
};
