#include "CoreTerminationRequests.h"

#include "TerminationCore.h"

#include <QThread>

CoreTerminationRequests::CoreTerminationRequests(TerminationCore &core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{
    m_listening = m_core.start([this] {
        if (QThread::currentThread() == thread())
            emit requested();
        else
            QMetaObject::invokeMethod(this, &CoreTerminationRequests::requested, Qt::QueuedConnection);
    });
}

CoreTerminationRequests::~CoreTerminationRequests()
{
    // After this no request reaches the object any more.
    m_core.stop();
}
