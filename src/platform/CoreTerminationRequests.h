#pragma once

#include <QObject>

class TerminationCore;

// Responsibility: turns the requests of a plain termination core into the signal
// `requested` on this object's thread: at once when the request comes on that
// thread (Windows' end of session will not wait), queued when it comes on another.
class CoreTerminationRequests : public QObject
{
    Q_OBJECT

public:
    explicit CoreTerminationRequests(TerminationCore &core, QObject *parent = nullptr);
    ~CoreTerminationRequests() override;

    bool listening() const { return m_listening; }

signals:
    void requested();

private:
    TerminationCore &m_core;
    bool m_listening = false;
};
