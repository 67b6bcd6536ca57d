#include "GridMapPainter.h"

#include "GridGeometry.h"

#include <QPainter>

// The pictures' resource file is in a static library: registered by hand.
static void initPictureResources()
{
    Q_INIT_RESOURCE(wkdgrid_pictures);
}

namespace {

constexpr QRgb Black = 0xff000000;

// Sizes in points are those of a screen at 96 dots per inch, whatever density a
// picture file claims: size 8 is 11 pixels high.
constexpr int DotsPerMeter = 3780;

QImage onScreen(QImage image)
{
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return onScreen(image);
}

void drawLabel(QPainter &painter, int x, int y, const QString &text)
{
    painter.drawText(QRect(x, y, GridGeometry::CellWidth, GridGeometry::CellHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

} // namespace

QImage GridMapPainter::picture(int number)
{
    if (number != 1 && number != 2)
        return {};
    initPictureResources();
    QImage image(QStringLiteral(":/wkdgrid/IMAGE%1").arg(number), "BMP");
    return onScreen(image.convertToFormat(QImage::Format_RGB32));
}

QColor GridMapPainter::colourOf(Mark kind)
{
    switch (kind) {
    case Mark::WorkedField:
        return {255, 106, 255}; // pink
    case Mark::ConfirmedField:
    case Mark::ConfirmedSquare:
        return {0, 255, 0}; // lime
    case Mark::NewField:
        return {117, 117, 255}; // light blue
    case Mark::NewSquare:
        return {0, 0, 255}; // blue
    case Mark::WorkedSquare:
        return {255, 0, 0}; // red
    }
    return {};
}

QFont GridMapPainter::labelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QFont GridMapPainter::fieldLabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(54);
    font.setBold(true);
    return font;
}

GridMapPainter::GridMapPainter()
    : m_ZooMap(blankImage(GridGeometry::ZoomPictureWidth, GridGeometry::ZoomPictureHeight))
{
    m_ZooIlbl = onScreen(QImage(121, 80, QImage::Format_ARGB32_Premultiplied));
    m_ZooIlbl.fill(Qt::transparent);
}

void GridMapPainter::setPicture(const QImage &picture)
{
    m_LocMapBase = picture;
}

void GridMapPainter::DrawGridLines(QImage &canvas, bool zoomed)
{
    if (canvas.isNull())
        return;
    const int width = zoomed ? GridGeometry::ZoomWidth : GridGeometry::W;
    const int height = zoomed ? GridGeometry::ZoomHeight : GridGeometry::H;
    const char16_t base = zoomed ? u'0' : u'A';
    QPainter painter(&canvas);
    // Lines of one pixel, their end points excluded: horizontal (0, b)-(width, b),
    // vertical (2b, 0)-(2b, height).
    for (int b = 0; b <= height; b += GridGeometry::CellHeight) {
        painter.fillRect(QRect(0, b, width, 1), QColor::fromRgb(Black));
        painter.fillRect(QRect(2 * b, 0, 1, height), QColor::fromRgb(Black));
    }
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgb(Black));
    int column = 0;
    for (int x = GridGeometry::FirstLabelX; x <= width; x += GridGeometry::CellWidth, ++column) {
        int row = 0;
        for (int y = height - GridGeometry::LabelFromBottom; y >= 0; y -= GridGeometry::CellHeight, ++row)
            drawLabel(painter, x, y, QString(QChar(char16_t(base + column))) + QChar(char16_t(base + row)));
    }
}

void GridMapPainter::startMap()
{
    const QImage source = m_LocMapBase.isNull() ? blankImage(GridGeometry::W + 1, GridGeometry::H + 1)
                                                : m_LocMapBase;
    m_LocMap = onScreen(source.scaled(GridGeometry::W, GridGeometry::H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32));
    m_LocMapBaseCopy = m_LocMap.copy();
    DrawGridLines(m_LocMap, false);
}

void GridMapPainter::startZoom(QPoint hoverCell, const QString &field)
{
    // The field and one pixel beyond on the right and bottom (41 x 21); where that
    // pixel lies outside the map (the last column and row of fields), the edge
    // pixel stands in for it.
    const QImage &copy = m_LocMapBaseCopy.isNull() ? blankImage(GridGeometry::W, GridGeometry::H) : m_LocMapBaseCopy;
    QImage block(GridGeometry::CellWidth + 1, GridGeometry::CellHeight + 1, QImage::Format_RGB32);
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            block.setPixel(x, y,
                           copy.pixel(qBound(0, hoverCell.x() + x, copy.width() - 1),
                                      qBound(0, hoverCell.y() + y, copy.height() - 1)));
    const QImage tile = block.scaled(GridGeometry::CellWidth, GridGeometry::CellHeight, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
    m_ZooMap = onScreen(tile.scaled(GridGeometry::ZoomPictureWidth, GridGeometry::ZoomPictureHeight,
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32));
    DrawGridLines(m_ZooMap, true);

    m_ZooIlbl.fill(Qt::transparent);
    QPainter painter(&m_ZooIlbl);
    painter.setFont(fieldLabelFont());
    painter.setPen(QColor::fromRgb(Black));
    painter.drawText(QRect(1, 1, m_ZooIlbl.width(), m_ZooIlbl.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, field);
}

void GridMapPainter::MarkGridCell(const QString &locator, Mark kind)
{
    const bool square = kind == Mark::WorkedSquare || kind == Mark::ConfirmedSquare;
    const GridGeometry::Cell cell = square ? GridGeometry::Cell::Square : GridGeometry::Cell::Field;
    QImage &canvas = square ? m_ZooMap : m_LocMap;
    const std::optional<QPoint> origin = GridGeometry::cellOrigin(locator, cell);
    if (canvas.isNull() || !origin)
        return;
    const int x = origin->x(), y = origin->y();
    QPainter painter(&canvas);
    const QColor colour = colourOf(kind);
    if (kind == Mark::NewSquare) {
        // A frame two pixels wide inside the rectangle (x+2, y+2)-(x+40, y+20).
        const QRect r(x + GridGeometry::FrameLeft, y + GridGeometry::FrameTop,
                      GridGeometry::CellWidth - GridGeometry::FrameLeft, GridGeometry::CellHeight - GridGeometry::FrameTop);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), colour);
        painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), colour);
        painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), colour);
    } else {
        // (x+3, y+3)-(x+37, y+18), right and bottom excluded: the map shows around it.
        painter.fillRect(QRect(QPoint(x + GridGeometry::FillLeft, y + GridGeometry::FillTop),
                               QPoint(x + GridGeometry::FillRight - 1, y + GridGeometry::FillBottom - 1)),
                         colour);
    }
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgb(Black));
    drawLabel(painter, x + GridGeometry::CellLabelX, y + GridGeometry::CellLabelY, GridGeometry::cellName(locator, cell));
}
