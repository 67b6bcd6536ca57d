#pragma once

#include "ProgramLauncher.h"

class LauncherCore;

// Responsibility: the launcher port over a plain launcher core (on Windows the
// one that creates the process or runs the shell's "open" action).
class CoreProgramLauncher : public ProgramLauncher
{
public:
    explicit CoreProgramLauncher(LauncherCore &core);

    bool startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                       QString *error = nullptr) override;

private:
    LauncherCore &m_core;
};
