#include "SimScriptReader.h"

#include "ModeTiming.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

const char *const SpecialNames[] = {"none",    "na-vhf", "eu-vhf", "field-day", "rtty-ru",
                                    "ww-digi", "fox",    "hound",  "arrl-digi"};

bool isCall(const QString &word)
{
    static const QRegularExpression call(QStringLiteral("^[A-Z0-9/]{3,13}$"));
    return call.match(word).hasMatch() && word.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

bool isGrid(const QString &word)
{
    static const QRegularExpression grid(QStringLiteral("^[A-R]{2}[0-9]{2}([a-xA-X]{2})?$"));
    return grid.match(word).hasMatch();
}

} // namespace

std::optional<QStringList> SimScriptReader::words(const QString &line)
{
    QStringList result;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (const QChar c : line) {
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                result << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        result << word;
    return result;
}

int SimScriptReader::specialOperationMode(const QString &word)
{
    bool number = false;
    const int n = word.toInt(&number);
    if (number)
        return n >= 0 && n <= 8 ? n : -1;
    for (int i = 0; i <= 8; ++i)
        if (word.compare(QLatin1String(SpecialNames[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<SimScript> SimScriptReader::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return read(QString::fromUtf8(file.readAll()), error);
}

std::optional<SimScript> SimScriptReader::read(const QString &text, QString *error)
{
    SimScript script;
    using Kind = SimScript::Step::Kind;
    bool haveDial = false;
    // While a period's decodes are being read: where the next ones arrive.
    SimScript::Step *period = nullptr;
    qint64 arrivalMs = -1;

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        const auto fail = [&](const QString &why) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
            return std::nullopt;
        };
        QString line = lines.at(n);
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        const std::optional<QStringList> parsed = words(line);
        if (!parsed)
            return fail(QStringLiteral("a quote is not closed"));
        const QStringList &w = *parsed;
        if (w.isEmpty())
            continue;
        const QString keyword = w.first().toLower();
        const qsizetype count = w.size() - 1;
        // Everything after the keyword, as written.
        const QString rest = line.trimmed().mid(w.first().size()).trimmed();

        SimScript::Step step;
        step.line = lineNumber;
        if (keyword == QLatin1String("decode")) {
            if (!period)
                return fail(QStringLiteral("decode outside a period"));
            if (count < 4)
                return fail(QStringLiteral("decode needs snr, time offset, audio offset and a message"));
            bool okSnr = false, okDt = false, okDf = false;
            SimScript::Decode d;
            d.snr = w.at(1).toInt(&okSnr);
            d.deltaTime = w.at(2).toDouble(&okDt);
            d.deltaFrequency = w.at(3).toUInt(&okDf);
            if (!okSnr || d.snr < -30 || d.snr > 40)
                return fail(QStringLiteral("snr '%1' is not a number from -30 to 40").arg(w.at(1)));
            if (!okDt || std::abs(d.deltaTime) > 5)
                return fail(QStringLiteral("time offset '%1' is not a number of seconds from -5 to 5").arg(w.at(2)));
            if (!okDf || d.deltaFrequency > 5000)
                return fail(QStringLiteral("audio offset '%1' is not a number of hertz up to 5000").arg(w.at(3)));
            d.message = w.mid(4).join(QLatin1Char(' '));
            d.arrivalMs = arrivalMs;
            d.line = lineNumber;
            period->decodes << d;
            continue;
        }
        if (keyword == QLatin1String("pass")) {
            bool ok = false;
            const double seconds = count == 1 ? w.at(1).toDouble(&ok) : 0;
            if (!period)
                return fail(QStringLiteral("pass outside a period"));
            if (!ok || seconds < 0 || seconds >= 60)
                return fail(QStringLiteral("pass needs the seconds into the period"));
            arrivalMs = qint64(std::llround(seconds * 1000));
            continue;
        }
        // Any other statement ends the period being read.
        period = nullptr;
        arrivalMs = -1;

        if (keyword == QLatin1String("decoder")) {
            if (count != 2)
                return fail(QStringLiteral("decoder needs an Id and a version"));
            script.id = w.at(1);
            script.version = w.at(2);
        } else if (keyword == QLatin1String("station")) {
            if (count != 2 || !isCall(w.at(1).toUpper()) || !isGrid(w.at(2)))
                return fail(QStringLiteral("station needs a callsign and a locator"));
            script.deCall = w.at(1).toUpper();
            script.deGrid = w.at(2);
        } else if (keyword == QLatin1String("power")) {
            if (count != 1)
                return fail(QStringLiteral("power needs one value"));
            script.power = w.at(1);
        } else if (keyword == QLatin1String("partner")) {
            if (count < 1 || !isCall(w.at(1).toUpper()) || count % 2 != 1)
                return fail(QStringLiteral("partner needs a callsign and pairs of a key and a value"));
            SimScript::Partner p;
            p.call = w.at(1).toUpper();
            for (int i = 2; i + 1 < w.size(); i += 2) {
                const QString key = w.at(i).toLower();
                const QString value = w.at(i + 1);
                if (key == QLatin1String("grid") && isGrid(value))
                    p.grid = value;
                else if (key == QLatin1String("report"))
                    p.report = value;
                else if (key == QLatin1String("exchange"))
                    p.exchange = value;
                else if (key == QLatin1String("name"))
                    p.name = value;
                else if (key == QLatin1String("comment"))
                    p.comment = value;
                else
                    return fail(QStringLiteral("partner: '%1 %2' is not grid, report, exchange, name or comment")
                                    .arg(w.at(i), value));
            }
            script.partners.insert(p.call, p);
        } else if (keyword == QLatin1String("exchange")) {
            if (count < 1)
                return fail(QStringLiteral("exchange needs a text"));
            step.kind = Kind::Exchange;
            step.text = rest;
            script.steps << step;
        } else if (keyword == QLatin1String("special")) {
            const int mode = count == 1 ? specialOperationMode(w.at(1)) : -1;
            if (mode < 0)
                return fail(QStringLiteral("special needs 0 to 8 or none, na-vhf, eu-vhf, field-day, rtty-ru,"
                                           " ww-digi, fox, hound, arrl-digi"));
            step.kind = Kind::Special;
            step.special = mode;
            script.steps << step;
        } else if (keyword == QLatin1String("dial")) {
            bool ok = false;
            const double mhz = count == 2 ? w.at(1).toDouble(&ok) : 0;
            if (!ok || mhz <= 0 || mhz > 10000)
                return fail(QStringLiteral("dial needs a frequency in MHz and a mode"));
            if (!ModeTiming::of(w.at(2)))
                return fail(QStringLiteral("mode '%1' is not FT8 or FT4").arg(w.at(2)));
            step.kind = Kind::Dial;
            step.frequency = quint64(std::llround(mhz * 1e6));
            step.mode = w.at(2).toUpper();
            script.steps << step;
            haveDial = true;
        } else if (keyword == QLatin1String("period") || keyword == QLatin1String("quiet")) {
            if (!haveDial)
                return fail(QStringLiteral("%1 before any dial: the mode is not known").arg(keyword));
            step.kind = Kind::Period;
            if (keyword == QLatin1String("quiet")) {
                bool ok = false;
                step.periods = count == 1 ? w.at(1).toInt(&ok) : 0;
                if (!ok || step.periods < 1 || step.periods > 1000)
                    return fail(QStringLiteral("quiet needs a number of periods"));
                script.steps << step;
            } else {
                if (count != 0)
                    return fail(QStringLiteral("period takes no values; decodes follow on lines of their own"));
                script.steps << step;
                period = &script.steps.last();
            }
        } else if (keyword == QLatin1String("answer")) {
            if (count != 1 || !isCall(w.at(1).toUpper()))
                return fail(QStringLiteral("answer needs a callsign"));
            step.kind = Kind::Answer;
            step.call = w.at(1).toUpper();
            script.steps << step;
        } else if (keyword == QLatin1String("wait")) {
            bool ok = false;
            const double seconds = count == 1 ? w.at(1).toDouble(&ok) : 0;
            if (!ok || seconds < 0)
                return fail(QStringLiteral("wait needs a number of seconds"));
            step.kind = Kind::Wait;
            step.waitMs = qint64(std::llround(seconds * 1000));
            script.steps << step;
        } else if (keyword == QLatin1String("clear") || keyword == QLatin1String("close")) {
            if (count != 0)
                return fail(QStringLiteral("%1 takes no values").arg(keyword));
            step.kind = keyword == QLatin1String("clear") ? Kind::Clear : Kind::Close;
            script.steps << step;
        } else {
            return fail(QStringLiteral("unknown statement '%1'").arg(w.first()));
        }
    }
    return script;
}
