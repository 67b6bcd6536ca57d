#pragma once

// A small log for the worked-grid map, in the stand-in's schema, with the log
// lookups opened on it. In FT8: fields KO, JO, FN and IO, an invalid grid "Z9",
// lower-case grids, a two-letter grid of its own square and a QSO without a grid;
// other modes elsewhere. So, in FT8:
//   worked fields   FN IO JO KO Z9                      -> 5
//   worked squares  FN42 IO JO62 KO KO85 KO86 Z9        -> 7
//   confirmed       fields JO KO; squares JO62 KO85 KO86 -> 2 / 3
// In RTTY, grids as no one should log them (short, mixed case, wildcards, blanks,
// letters beyond ASCII), to hold the map's counts against SELECT DISTINCT.

#include "CountryResolver.h"
#include "FixtureHostLog.h"
#include "GridLookup.h"
#include "LogLookups.h"
#include "LookupSettings.h"

#include <gtest/gtest.h>

class MapFixtureLog
{
public:
    struct Settings : LookupSettings
    {
        bool cbDate() const override { return false; }
        QDate DateTimePicker1() const override { return {}; }
        bool cbLoTWRec() const override { return false; }
        bool cbeQSLRec() const override { return false; }
        bool cbPaper() const override { return false; }
    };

    enum Confirmed { None, LoTW, EQsl, Paper };

    static QsoRecord qso(const char *call, const char *grid, const char *mode, Confirmed confirmed = None)
    {
        QsoRecord r;
        r.callSign = QLatin1String(call);
        r.qsoDate = QDate(2024, 1, 1);
        r.qsoTime = QTime(12, 0);
        r.digiBand = QStringLiteral("14");
        r.qsoMode = QLatin1String(mode);
        r.grid = QLatin1String(grid);
        r.lotwRec = confirmed == LoTW;
        r.qslReceQslcc = confirmed == EQsl;
        r.qslRec = confirmed == Paper;
        return r;
    }

    // Fills the log and opens the lookups; check with ASSERT_NO_FATAL_FAILURE.
    void open()
    {
        ASSERT_TRUE(log.ok()) << qPrintable(log.error());
        const QsoRecord rows[] = {
            qso("UA1AAA", "KO85AB", "FT8", LoTW),
            qso("UA2BBB", "ko85", "FT8"),
            qso("UA3CCC", "ko86", "FT8", EQsl),
            qso("DL1AAA", "JO62", "FT8"),
            qso("DL2BBB", "JO62QM", "FT8", Paper),
            qso("K1AAA", "FN42", "FT8"),
            qso("G4AAA", "IO", "FT8"),
            qso("UA4DDD", "KO", "FT8"),
            qso("F5AAA", "Z9", "FT8"),
            qso("F6BBB", "", "FT8", LoTW),
            qso("G3CCC", "IO91", "CW", Paper),
            qso("K2BBB", "FN31", "FT4", LoTW),
            qso("JA1AAA", "PM95", "FT4"),
        };
        const char *const awkward[] = {"K", "k", "KO", "kO", "KO8", "ko8", "KO85", "Ko85xx", "KO85\xf0\x9f\x98\x80",
                                       "KO9", "K%", "K_", "K_12", "%%", " KO85", "\xc3\xa91", "\xc3\x891",
                                       "K\xc3\x9612", "k\xc3\xb612", "KP", "R", "RR99", "1", "12", "1234"};
        int n = 0;
        for (const char *grid : awkward) {
            QsoRecord r = qso("W1AW", "", "RTTY", ++n % 3 == 0 ? LoTW : None);
            r.grid = QString::fromUtf8(grid);
            ASSERT_TRUE(log.add(r)) << qPrintable(log.error());
        }
        for (const QsoRecord &r : rows)
            ASSERT_TRUE(log.add(r)) << qPrintable(log.error());
        const QString error = lookups.open(log.hostLog(), countries);
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }

    FixtureHostLog log;
    Settings settings;
    CountryResolver countries;
    LogLookups lookups{settings};
    GridLookup grid{lookups};
};
