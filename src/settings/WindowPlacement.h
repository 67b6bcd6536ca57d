#pragma once

#include <QString>

#include <array>
#include <optional>

class IniDocument;

// Responsibility: the window position a settings storage keeps in its window's
// section (FormVersion, Flags, ShowCmd, PixelsPerInch, MinMaxPos, NormPos, Visible),
// read and written as Windows' window placement texts, and when it is applied.
class WindowPlacement
{
public:
    // Four integers as "%d,%d,%d,%d".
    using Quad = std::array<int, 4>;

    int formVersion = 0;
    int flags = 0;
    int showCmd = 0;
    int pixelsPerInch = 0;
    Quad minMaxPos{}; // minimised x, y, maximised x, y
    Quad normPos{};   // left, top, right, bottom of the normal window rectangle
    bool visible = false;

    // True once NormPos was read from the file or a window gave its position;
    // nothing is written before.
    bool stored = false;

    static std::optional<Quad> readQuad(const QString &text);
    static QString writeQuad(const Quad &q);

    // Each key that is missing or not a value keeps the member as it was.
    void read(const IniDocument &ini, const QString &section);
    void write(IniDocument &ini, const QString &section) const;

    // The window is moved to NormPos only with a stored position, a FormVersion
    // of at least 0 and the screen density at which it was saved.
    bool appliesAt(int currentPixelsPerInch) const;
};
