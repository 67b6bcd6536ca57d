#pragma once

#include "GridMapSurface.h"

#include <QColor>
#include <QFont>
#include <QImage>

// Responsibility: the worked-grid map's pictures, drawn without a screen: the map
// picture as loaded, the map with its grid and marks, its clean copy, the enlarged
// view of a field and the large label naming it.
//
// The two built-in pictures IMAGE1 (shaded relief) and IMAGE2 (country borders)
// are 721 x 361 BMP files, one pixel per half degree, in the program's resources.
// Everything else is drawn here, pixel for pixel where the map's measures say so:
// lines and fills as rectangles, never as anti-aliased strokes.
class GridMapPainter : public GridMapSurface
{
public:
    // The built-in picture IMAGE1 or IMAGE2 (number 1 or 2); a null image for any
    // other number.
    static QImage picture(int number);

    // The map's colours, (red, green, blue).
    static QColor colourOf(Mark kind);
    // The grid labels' font: size 8 on the map and the enlarged view.
    static QFont labelFont();
    // The enlarged view's large label: Arial, bold, size 54.
    static QFont fieldLabelFont();

    GridMapPainter();

    // The picture to draw the map over, as loaded (LocMapBase).
    void setPicture(const QImage &picture);

    const QImage &LocMapBase() const { return m_LocMapBase; }
    const QImage &LocMapBaseCopy() const { return m_LocMapBaseCopy; }
    const QImage &LocMap() const { return m_LocMap; }
    const QImage &ZooMap() const { return m_ZooMap; }
    const QImage &ZooIlbl() const { return m_ZooIlbl; }

    // The window closed: the map's bitmap is let go; the next redraw makes a new one.
    void releaseMap() { m_LocMap = QImage(); }

    // Grid lines and labels of the map (zoomed false: 720 x 360, fields AA..RR) or of
    // the enlarged view (zoomed true: 400 x 200, squares 00..99).
    static void DrawGridLines(QImage &canvas, bool zoomed);

    // GridMapSurface
    void startMap() override;
    void startZoom(QPoint hoverCell, const QString &field) override;
    void MarkGridCell(const QString &locator, Mark kind) override;

private:
    QImage m_LocMapBase;
    QImage m_LocMapBaseCopy;
    QImage m_LocMap;
    QImage m_ZooMap;
    QImage m_ZooIlbl;
};
