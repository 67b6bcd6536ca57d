#include "TerminationRequests.h"

#include "CoreTerminationRequests.h"
#include "Win32TerminationCore.h"

// Windows: the console's control events, and WM_CLOSE / the session's end at a
// hidden window of the program's own.

struct TerminationRequests::Source
{
    Win32TerminationCore core;
    CoreTerminationRequests requests{core};
};

TerminationRequests::TerminationRequests(QObject *parent)
    : QObject(parent)
    , m_source(std::make_unique<Source>())
{
    connect(&m_source->requests, &CoreTerminationRequests::requested, this, &TerminationRequests::requested);
}

TerminationRequests::~TerminationRequests() = default;
