#pragma once

#include "ProcessTable.h"

// Responsibility: the process table of the machine the program runs on.
// One implementation file per platform; the build picks it.
class SystemProcessTable : public ProcessTable
{
public:
    QList<Entry> processes() const override;
    std::optional<Entry> process(qint64 pid) const override;
    bool terminate(qint64 pid) override;
};
