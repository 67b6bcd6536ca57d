#pragma once

#include "ProcessTable.h"

class ProcessCore;

// Responsibility: the process table port over a plain process core (on Windows
// the Toolhelp one): names to Qt texts; a process is ended with exit code 0.
class CoreProcessTable : public ProcessTable
{
public:
    explicit CoreProcessTable(ProcessCore &core);

    QList<Entry> processes() const override;
    bool terminate(qint64 pid) override;

private:
    ProcessCore &m_core;
};
