#include "GridGeometry.h"

namespace {

// The character at index as an offset from base within count values; -1 when it
// is not one of them. Latin letters are taken in either case.
int offsetOf(QChar c, char base, int count)
{
    char16_t u = c.unicode();
    if (base == 'A' && u >= u'a' && u <= u'z')
        u = char16_t(u - (u'a' - u'A'));
    const int offset = int(u) - base;
    return offset >= 0 && offset < count ? offset : -1;
}

struct CellCharacters
{
    int first; // index of the first of the two characters
    char base;
    int count;
    int height; // of the drawing the cell is on
};

CellCharacters charactersOf(GridGeometry::Cell cell)
{
    if (cell == GridGeometry::Cell::Field)
        return {0, 'A', 18, GridGeometry::H};
    return {2, '0', 10, GridGeometry::ZoomHeight};
}

} // namespace

std::optional<QPoint> GridGeometry::cellOrigin(const QString &locator, Cell cell)
{
    const CellCharacters c = charactersOf(cell);
    if (locator.size() < c.first + 2)
        return std::nullopt;
    const int c1 = offsetOf(locator.at(c.first), c.base, c.count);
    const int c2 = offsetOf(locator.at(c.first + 1), c.base, c.count);
    if (c1 < 0 || c2 < 0)
        return std::nullopt;
    return QPoint(CellWidth * c1, c.height - CellHeight * (c2 + 1));
}

QString GridGeometry::cellName(const QString &locator, Cell cell)
{
    if (!cellOrigin(locator, cell))
        return {};
    return locator.mid(charactersOf(cell).first, 2).toUpper();
}

QPoint GridGeometry::hoverCell(int x, int y)
{
    return {(x / CellWidth) * CellWidth, (y / CellHeight) * CellHeight};
}

QString GridGeometry::fieldAt(QPoint hoverCell)
{
    return QString(QChar(u'A' + hoverCell.x() / CellWidth))
        + QChar(u'A' + (H - CellHeight - hoverCell.y()) / CellHeight);
}
