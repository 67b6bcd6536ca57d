#pragma once

#include <QString>

#include <optional>

// Responsibility: the timing of a mode's receive periods: how long a period
// lasts, when the decoder's first pass hands out its decodes, how long a
// transmission takes, and the mode's mark in Decode messages.
struct ModeTiming
{
    QString mode;          // as the Status names it: "FT8", "FT4"
    QString decodeMark;    // as the Decode names it: "~", "+"
    qint64 periodMs = 0;
    qint64 firstPassMs = 0;
    qint64 transmitMs = 0;

    // Nothing for a mode the simulator does not play.
    static std::optional<ModeTiming> of(const QString &mode);
};
