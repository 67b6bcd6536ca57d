#pragma once

#include <QPoint>
#include <QString>

// Responsibility: the map's pictures as the map's logic draws on them: a fresh map
// with its grid, a fresh enlarged view of one field, and marks on either.
class GridMapSurface
{
public:
    // The six kinds of mark: the first four on a field cell of the map, the last two
    // on a square cell of the enlarged view.
    enum class Mark {
        WorkedField,     // pink fill
        ConfirmedField,  // lime fill
        NewField,        // light blue fill, a grid logged just now
        NewSquare,       // blue frame around the field: a new square in a worked field
        WorkedSquare,    // red fill
        ConfirmedSquare, // lime fill
    };

    virtual ~GridMapSurface() = default;

    // The selected picture scaled afresh into the map and into its clean copy, and
    // the map's grid lines and labels drawn.
    virtual void startMap() = 0;
    // The enlarged view of the field whose cell begins at hoverCell, from the clean
    // copy, with its grid and the large label naming the field.
    virtual void startZoom(QPoint hoverCell, const QString &field) = 0;
    // One cell marked; a locator that names no cell of that kind is passed over.
    virtual void MarkGridCell(const QString &locator, Mark kind) = 0;
};
