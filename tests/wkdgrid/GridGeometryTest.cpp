// The map's measures, the cell of a locator and the field under the pointer.

#include "GridCounts.h"
#include "GridGeometry.h"

#include <gtest/gtest.h>

using G = GridGeometry;

TEST(GridGeometry, measuresAreTheMapSizeDividedWithTheFractionCutOff)
{
    const struct
    {
        const char *what;
        int value, expected;
    } cases[] = {
        {"cell width W/18", G::CellWidth, 40},
        {"cell height H/18", G::CellHeight, 20},
        {"zoom width W/1.8", G::ZoomWidth, 400},
        {"zoom height H/1.8", G::ZoomHeight, 200},
        {"first label x H/24", G::FirstLabelX, 15},
        {"label from the bottom W/44", G::LabelFromBottom, 16},
        {"cell label x W/48", G::CellLabelX, 15},
        {"cell label y H/90", G::CellLabelY, 4},
        {"fill left W/240", G::FillLeft, 3},
        {"fill top H/120", G::FillTop, 3},
        {"fill right W/19, not rounded to 38", G::FillRight, 37},
        {"fill bottom H/20", G::FillBottom, 18},
        {"frame left W/360", G::FrameLeft, 2},
        {"frame top H/180", G::FrameTop, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(GridGeometry, cellOfALocator)
{
    const struct
    {
        const char *locator;
        G::Cell cell;
        std::optional<QPoint> origin;
        const char *name;
    } cases[] = {
        {"KO85", G::Cell::Field, QPoint(400, 60), "KO"},
        {"KO85", G::Cell::Square, QPoint(320, 80), "85"},
        {"ko85ab", G::Cell::Field, QPoint(400, 60), "KO"},
        {"AA00", G::Cell::Field, QPoint(0, 340), "AA"},
        {"RR99", G::Cell::Field, QPoint(680, 0), "RR"},
        {"AA00", G::Cell::Square, QPoint(0, 180), "00"},
        {"RR99", G::Cell::Square, QPoint(360, 0), "99"},
        {"KO", G::Cell::Field, QPoint(400, 60), "KO"},
        // No place on the map: passed over, nothing read past the end.
        {"KO", G::Cell::Square, std::nullopt, ""},
        {"KO8", G::Cell::Square, std::nullopt, ""},
        {"K", G::Cell::Field, std::nullopt, ""},
        {"", G::Cell::Field, std::nullopt, ""},
        {"Z9", G::Cell::Field, std::nullopt, ""},
        {"SA00", G::Cell::Field, std::nullopt, "", },
        {"AS00", G::Cell::Field, std::nullopt, ""},
        {"1A", G::Cell::Field, std::nullopt, ""},
        {"KOAB", G::Cell::Square, std::nullopt, ""},
        {"KO8:", G::Cell::Square, std::nullopt, ""},
        {"@O85", G::Cell::Field, std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locator);
        EXPECT_EQ(G::cellOrigin(QLatin1String(c.locator), c.cell), c.origin);
        EXPECT_EQ(G::cellName(QLatin1String(c.locator), c.cell), QLatin1String(c.name));
    }
    // Letters that upper-case into something else are no field letters.
    EXPECT_EQ(G::cellOrigin(QStringLiteral("ßo"), G::Cell::Field), std::nullopt);
    EXPECT_EQ(G::cellOrigin(QStringLiteral("Ko"), G::Cell::Field), QPoint(400, 60));
}

TEST(GridGeometry, fieldUnderThePointer)
{
    const struct
    {
        QPoint pointer, cell;
        const char *field;
    } cases[] = {
        {{405, 67}, {400, 60}, "KO"},
        {{0, 0}, {0, 0}, "AR"},
        {{719, 359}, {680, 340}, "RA"},
        {{39, 359}, {0, 340}, "AA"},
        {{680, 19}, {680, 0}, "RR"},
        {{40, 20}, {40, 20}, "BQ"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(G::hoverCell(c.pointer.x(), c.pointer.y()), c.cell);
        EXPECT_EQ(G::fieldAt(c.cell), QLatin1String(c.field));
    }
}

TEST(GridCounts, caption)
{
    EXPECT_EQ((GridCounts{212, 1043, 187, 812}).caption(QStringLiteral("FT8")),
              QStringLiteral("Worked locator grids (AA/AA00) FT8 = 212/1043     Confirmed 187/812"));
    EXPECT_EQ(GridCounts{}.caption(QString()), QStringLiteral("Worked locator grids (AA/AA00)  = 0/0     Confirmed 0/0"));
}
