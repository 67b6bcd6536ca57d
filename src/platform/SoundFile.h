#pragma once

#include <QString>

// Responsibility: where a sound file the program names by its relative name is
// found: in the current folder, then beside the program.
class SoundFile
{
public:
    // The file's absolute path, or empty when it is in neither place.
    static QString locate(const QString &file);
};
