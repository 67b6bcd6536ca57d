#pragma once

#include "ProgramLauncher.h"

// Responsibility: starts programs on the machine this program runs on: on Windows
// executables are created with their quoted command line and other files get the
// shell's "open" action; elsewhere executables and scripts run directly. The build
// picks the implementation file.
class SystemProgramLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString &file, const QStringList &arguments, const QString &folder,
                       QString *error = nullptr) override;
};
