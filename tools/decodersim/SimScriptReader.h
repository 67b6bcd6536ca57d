#pragma once

#include "SimScript.h"

#include <QString>
#include <QStringList>

#include <optional>

// Responsibility: reads a session script, one statement a line, into a SimScript;
// a mistake is reported with its line number and nothing is played.
//
//   # a comment; blank lines are ignored
//   decoder WSJT-X 2.6.1          Id and version in the Heartbeat
//   station DL1ORV JO62           own call and locator
//   power 50                      Tx power for the log
//   partner JA1XYZ report -08 name Taro grid PM95 comment "tnx"
//                                 how a station behaves once answered
//   exchange 579 MA               our contest exchange (rest of the line)
//   special rtty-ru               special operation mode (number or name)
//   dial 14.074 FT8               dial frequency in MHz and mode
//   period                        the next receive period begins
//   decode -12 0.2 1234 CQ JA1XYZ PM95
//                                 snr, time offset (s), audio offset (Hz), message
//   pass 13.5                     later decodes of this period arrive 13.5 s in
//   quiet 2                       two periods with nothing decoded
//   answer JA1XYZ                 the operator answers a station of this period
//   wait 5                        five seconds pass
//   clear                         Band Activity erased
//   close                         the decoder closes
class SimScriptReader
{
public:
    static std::optional<SimScript> read(const QString &text, QString *error);
    static std::optional<SimScript> readFile(const QString &path, QString *error);

    // Splits a line into words; "double quotes" keep blanks in one word.
    static std::optional<QStringList> words(const QString &line);
    // "none", "na-vhf", … "arrl-digi" or 0..8; -1 for anything else.
    static int specialOperationMode(const QString &word);
};
