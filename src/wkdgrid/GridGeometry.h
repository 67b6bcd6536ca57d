#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// Responsibility: where things stand on the worked-grid map: every pixel measure
// derived from the map's size, the cell of a locator, the field under the pointer.
//
// All measures come from the map's width and height by integer division, the
// fraction cut off (37 for W/19, never 38). The two divisions by 1.8 are done as
// W*10/18 so that no floating-point error can make 400 into 399. One map pixel is
// half a degree: a field (20 x 10 degrees) is a 40 x 20 cell on the map, and a
// square (2 x 1 degrees) is a 40 x 20 cell on the ten-times enlarged view.
class GridGeometry
{
public:
    static constexpr int W = 720; // the map's width and height
    static constexpr int H = 360;

    static constexpr int CellWidth = W / 18;  // 40
    static constexpr int CellHeight = H / 18; // 20
    static constexpr int ZoomWidth = W * 10 / 18;  // W / 1.8 = 400
    static constexpr int ZoomHeight = H * 10 / 18; // H / 1.8 = 200
    static constexpr int FirstLabelX = H / 24;        // 15
    static constexpr int LabelFromBottom = W / 44;    // 16
    static constexpr int CellLabelX = W / 48;         // 15
    static constexpr int CellLabelY = H / 90;         // 4
    static constexpr int FillLeft = W / 240;          // 3
    static constexpr int FillTop = H / 120;           // 3
    static constexpr int FillRight = W / 19;          // 37, excluded
    static constexpr int FillBottom = H / 20;         // 18, excluded
    static constexpr int FrameLeft = W / 360;         // 2
    static constexpr int FrameTop = H / 180;          // 2

    // The enlarged view's picture: the drawing and one pixel beyond it, so that its
    // last grid lines are inside.
    static constexpr int ZoomPictureWidth = ZoomWidth + 1;   // 401
    static constexpr int ZoomPictureHeight = ZoomHeight + 1; // 201

    // A field cell (characters 1 and 2, letters A-R, on the map) or a square cell
    // (characters 3 and 4, digits 0-9, on the enlarged view).
    enum class Cell { Field, Square };

    // The top-left pixel of the locator's cell: x = 40 * (c1 - base),
    // y = height - 20 * (c2 - base + 1), letters taken in either case. Nothing when
    // the locator is too short for the cell or its two characters are not a field's
    // letters or a square's digits: such a value is no place on the map.
    static std::optional<QPoint> cellOrigin(const QString &locator, Cell cell);
    // The two characters a cell is named by ("KO" or "85"), upper case; empty when
    // the locator has no such cell.
    static QString cellName(const QString &locator, Cell cell);

    // The field cell under the pointer at (x, y) on the map.
    static QPoint hoverCell(int x, int y);
    // The name of the field whose cell begins at hoverCell: (400, 60) is KO.
    static QString fieldAt(QPoint hoverCell);
};
