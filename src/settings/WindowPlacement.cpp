/*
 * Reads and writes one window's placement keys in a given section of an IniDocument. read()
 * changes only the members whose key is present and valid, and it sets stored once NormPos parses.
 * write() does nothing until stored is set, and then writes every key. appliesAt() uses the values
 * read to decide whether the position should be restored.
 */
#include "WindowPlacement.h"

#include "IniDocument.h"

#include <QStringList>

namespace {

const QString kFormVersion = QStringLiteral("FormVersion");
const QString kFlags = QStringLiteral("Flags");
const QString kShowCmd = QStringLiteral("ShowCmd");
const QString kPixelsPerInch = QStringLiteral("PixelsPerInch");
const QString kMinMaxPos = QStringLiteral("MinMaxPos");
const QString kNormPos = QStringLiteral("NormPos");
const QString kVisible = QStringLiteral("Visible");

// A missing key or text that is not a decimal number leaves into as it was, so earlier values or
// defaults stand.
void readInt(const IniDocument &ini, const QString &section, const QString &key, int &into)
{
    const auto text = ini.value(section, key);
    if (!text)
        return;
    bool ok = false;
    const int v = text->toInt(&ok, 10);
    if (ok)
        into = v;
}

} // namespace

std::optional<WindowPlacement::Quad> WindowPlacement::readQuad(const QString &text)
{
    // Exactly four parts are required: "1, 2,3 ,4" parses because each part is trimmed, while
    // "1,2,3" or one bad part gives nothing.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    Quad q{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        q[std::size_t(i)] = parts[i].trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    return q;
}

QString WindowPlacement::writeQuad(const Quad &q)
{
    // Same format readQuad accepts, so a written value reads back unchanged.
    return QStringLiteral("%1,%2,%3,%4").arg(q[0]).arg(q[1]).arg(q[2]).arg(q[3]);
}

void WindowPlacement::read(const IniDocument &ini, const QString &section)
{
    readInt(ini, section, kFormVersion, formVersion);
    readInt(ini, section, kFlags, flags);
    readInt(ini, section, kShowCmd, showCmd);
    readInt(ini, section, kPixelsPerInch, pixelsPerInch);
    if (const auto text = ini.value(section, kMinMaxPos))
        if (const auto q = readQuad(*text))
            minMaxPos = *q;
    if (const auto text = ini.value(section, kNormPos)) {
        if (const auto q = readQuad(*text)) {
            normPos = *q;
            // Only a valid NormPos sets stored; the other keys alone do not make the placement
            // count as stored.
            stored = true;
        }
    }
    if (const auto text = ini.value(section, kVisible)) {
        // Only the exact texts "1" and "0" change visible; anything else keeps the current value.
        if (*text == QLatin1String("1"))
            visible = true;
        else if (*text == QLatin1String("0"))
            visible = false;
    }
}

void WindowPlacement::write(IniDocument &ini, const QString &section) const
{
    // Nothing to say before a window has given its position.
    if (!stored)
        return;
    // Always written as version 0, whatever was read.
    ini.setValue(section, kFormVersion, QStringLiteral("0"));
    ini.setValue(section, kFlags, QString::number(flags));
    ini.setValue(section, kShowCmd, QString::number(showCmd));
    ini.setValue(section, kPixelsPerInch, QString::number(pixelsPerInch));
    ini.setValue(section, kMinMaxPos, writeQuad(minMaxPos));
    ini.setValue(section, kNormPos, writeQuad(normPos));
    ini.setValue(section, kVisible, visible ? QStringLiteral("1") : QStringLiteral("0"));
}

bool WindowPlacement::appliesAt(int currentPixelsPerInch) const
{
    // All three conditions must hold: a position stored at 96 pixels per inch is not applied on a
    // 120 screen.
    return stored && formVersion >= 0 && pixelsPerInch == currentPixelsPerInch;
}
