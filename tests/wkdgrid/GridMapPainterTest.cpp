// The map's pictures, pixel by pixel: the built-in pictures, grid lines and labels,
// the six kinds of mark, the enlarged view and its label; drawn offscreen.

#include "GridMapPainter.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Mark = GridMapSurface::Mark;

const QRgb Grey = qRgb(128, 128, 128);

bool isDark(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 100;
}

// How many dark pixels lie in the rectangle.
int darkIn(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isDark(image.pixel(x, y));
    return n;
}

QImage plainPicture(QRgb colour = Grey)
{
    QImage picture(721, 361, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class Painter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        painter.setPicture(plainPicture());
        painter.startMap();
    }
    QRgb map(int x, int y) const { return painter.LocMap().pixel(x, y); }
    QRgb zoom(int x, int y) const { return painter.ZooMap().pixel(x, y); }

    GridMapPainter painter;
};

} // namespace

TEST(MapPictures, builtInAs721By361UncompressedTwentyFourBitBmp)
{
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        QFile file(QStringLiteral(":/wkdgrid/IMAGE%1").arg(number));
        GridMapPainter::picture(number); // registers the resources
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        ASSERT_GT(bmp.size(), 54);
        const auto u16 = [&](int at) { return quint8(bmp[at]) | quint8(bmp[at + 1]) << 8; };
        const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        EXPECT_EQ(bmp.left(2), QByteArray("BM"));
        EXPECT_EQ(u32(18), 721u) << "width";
        EXPECT_EQ(u32(22), 361u) << "height, bottom-up";
        EXPECT_EQ(u16(28), 24) << "bits per pixel";
        EXPECT_EQ(u32(30), 0u) << "no compression";
        EXPECT_EQ(bmp.size(), 54 + 361 * 2164) << "rows padded to four bytes";
        const QImage picture = GridMapPainter::picture(number);
        EXPECT_EQ(picture.size(), QSize(721, 361));
    }
    EXPECT_NE(GridMapPainter::picture(1), GridMapPainter::picture(2));
    EXPECT_TRUE(GridMapPainter::picture(3).isNull());
}

// Seen from the pictures: the North Atlantic at 30 W 40 N is sea, central Australia
// at 135 E 25 S is land, and the two pictures show them differently.
TEST(MapPictures, equirectangularWithLongitudeMinus180AtTheLeftAndNorthAtTheTop)
{
    const QImage relief = GridMapPainter::picture(1), political = GridMapPainter::picture(2);
    const auto at = [](const QImage &image, double lon, double lat) {
        return image.pixel(int((lon + 180) * 2), int((90 - lat) * 2));
    };
    const auto bluish = [](QRgb c) { return qBlue(c) > qRed(c) + 30; };
    for (const QImage *image : {&relief, &political}) {
        EXPECT_TRUE(bluish(at(*image, -30, 40))) << "sea";
        EXPECT_TRUE(bluish(at(*image, -150, 0))) << "sea";
        EXPECT_FALSE(bluish(at(*image, 135, -25))) << "land";
        EXPECT_FALSE(bluish(at(*image, 20, 15))) << "land";
    }
}

TEST_F(Painter, gridLinesAndLabelsOfTheMap)
{
    ASSERT_EQ(painter.LocMap().size(), QSize(720, 360));
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 5), QPoint(5, 20), QPoint(680, 359), QPoint(719, 340),
                           QPoint(400, 100), QPoint(300, 60)})
        EXPECT_EQ(map(p.x(), p.y()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(1, 1), QPoint(39, 19), QPoint(719, 359), QPoint(718, 1), QPoint(401, 61)})
        EXPECT_EQ(map(p.x(), p.y()), Grey) << p.x() << "," << p.y();
    // "AA" at (15, 344) in the bottom-left field, "RR" at (695, 4) in the top-right.
    EXPECT_GT(darkIn(painter.LocMap(), QRect(15, 344, 22, 14)), 10);
    EXPECT_GT(darkIn(painter.LocMap(), QRect(695, 4, 22, 14)), 10);
    EXPECT_EQ(darkIn(painter.LocMap(), QRect(1, 341, 13, 18)), 0) << "nothing left of a label";
    EXPECT_EQ(darkIn(painter.LocMap(), QRect(1, 341, 38, 2)), 0) << "nothing above a label";
    // The clean copy has no grid.
    EXPECT_EQ(painter.LocMapBaseCopy().pixel(0, 0), Grey);
    EXPECT_EQ(darkIn(painter.LocMapBaseCopy(), painter.LocMapBaseCopy().rect()), 0);
}

// Size 8 on a screen of 96 dots per inch, whatever density the picture's file
// claims: a label stays inside its cell.
TEST_F(Painter, labelsKeepTheirSizeWhateverThePicturesDensity)
{
    for (const int dotsPerMeter : {2835, 3780, 15748}) {
        SCOPED_TRACE(dotsPerMeter);
        QImage picture = plainPicture(qRgb(255, 255, 255));
        picture.setDotsPerMeterX(dotsPerMeter);
        picture.setDotsPerMeterY(dotsPerMeter);
        painter.setPicture(picture);
        painter.startMap();
        painter.MarkGridCell(QStringLiteral("KO"), Mark::ConfirmedField);
        QRect dark;
        for (int y = 61; y < 80; ++y)
            for (int x = 401; x < 440; ++x)
                if (isDark(map(x, y)))
                    dark |= QRect(x, y, 1, 1);
        EXPECT_GE(dark.left(), 415);
        EXPECT_GE(dark.top(), 64);
        EXPECT_LE(dark.right(), 436);
        EXPECT_LE(dark.bottom(), 77);
        EXPECT_GE(dark.height(), 6) << "letters of size 8, not of a dot";
        EXPECT_GE(dark.width(), 10);
    }
}

TEST_F(Painter, fieldKoFilledAndLabelled)
{
    painter.MarkGridCell(QStringLiteral("ko85"), Mark::WorkedField);
    const QRgb pink = qRgb(255, 106, 255);
    // The fill covers (403, 63) to (436, 77).
    for (const QPoint p : {QPoint(403, 63), QPoint(436, 63), QPoint(403, 77), QPoint(436, 77), QPoint(410, 70)})
        EXPECT_EQ(map(p.x(), p.y()), pink) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(402, 63), QPoint(403, 62), QPoint(437, 70), QPoint(420, 78), QPoint(401, 61)})
        EXPECT_EQ(map(p.x(), p.y()), Grey) << p.x() << "," << p.y();
    // The label KO at (415, 64).
    EXPECT_GT(darkIn(painter.LocMap(), QRect(415, 64, 22, 13)), 10);
    EXPECT_EQ(darkIn(painter.LocMap(), QRect(403, 63, 12, 15)), 0);

    painter.MarkGridCell(QStringLiteral("KO"), Mark::ConfirmedField);
    EXPECT_EQ(map(403, 63), qRgb(0, 255, 0)) << "a later mark paints over";
    painter.MarkGridCell(QStringLiteral("KO85"), Mark::NewField);
    EXPECT_EQ(map(436, 77), qRgb(117, 117, 255));
}

TEST_F(Painter, fieldsAaAndRrAtTheCorners)
{
    painter.MarkGridCell(QStringLiteral("AA00"), Mark::WorkedField);
    painter.MarkGridCell(QStringLiteral("RR99"), Mark::ConfirmedField);
    EXPECT_EQ(map(3, 343), qRgb(255, 106, 255));
    EXPECT_EQ(map(36, 357), qRgb(255, 106, 255));
    EXPECT_EQ(map(683, 3), qRgb(0, 255, 0));
    EXPECT_EQ(map(716, 17), qRgb(0, 255, 0));
    EXPECT_GT(darkIn(painter.LocMap(), QRect(15, 344, 22, 13)), 10);
    EXPECT_GT(darkIn(painter.LocMap(), QRect(695, 4, 22, 13)), 10);
}

TEST_F(Painter, newSquareFramesItsField)
{
    painter.MarkGridCell(QStringLiteral("KO"), Mark::WorkedField);
    painter.MarkGridCell(QStringLiteral("KO85"), Mark::NewSquare);
    const QRgb blue = qRgb(0, 0, 255), pink = qRgb(255, 106, 255);
    // Two pixels wide inside the rectangle (402, 62)-(440, 80).
    for (const QPoint p : {QPoint(402, 62), QPoint(439, 62), QPoint(402, 79), QPoint(439, 79), QPoint(420, 62),
                           QPoint(420, 63), QPoint(420, 78), QPoint(420, 79), QPoint(402, 70), QPoint(403, 70),
                           QPoint(438, 70), QPoint(439, 70)})
        EXPECT_EQ(map(p.x(), p.y()), blue) << p.x() << "," << p.y();
    EXPECT_EQ(map(401, 61), Grey);
    EXPECT_EQ(map(440, 70), qRgb(0, 0, 0)) << "the next grid line";
    EXPECT_EQ(map(404, 64), pink) << "the fill shows inside";
    EXPECT_EQ(map(404, 70), pink);
    EXPECT_EQ(map(420, 64), pink);
    EXPECT_EQ(map(437, 70), Grey);
}

TEST_F(Painter, valuesThatAreNoLocatorDrawNothing)
{
    const QImage before = painter.LocMap();
    for (const char *value : {"", "K", "Z9", "S0", "1A", "\xc3\x9f" "o"})
        painter.MarkGridCell(QString::fromUtf8(value), Mark::WorkedField);
    EXPECT_EQ(painter.LocMap(), before);
    painter.startZoom({400, 60}, QStringLiteral("KO"));
    const QImage zoomBefore = painter.ZooMap();
    for (const char *value : {"KO", "KO8", "KOAB", "KO8X"})
        painter.MarkGridCell(QLatin1String(value), Mark::WorkedSquare);
    EXPECT_EQ(painter.ZooMap(), zoomBefore);
}

TEST_F(Painter, enlargedViewOfKoWithSquare85)
{
    painter.startZoom({400, 60}, QStringLiteral("KO"));
    const QImage mapBefore = painter.LocMap();
    ASSERT_EQ(painter.ZooMap().size(), QSize(401, 201));
    // Its grid: lines at 0, 40 ... 400 and 0, 20 ... 200, all inside; labels 00 .. 99.
    for (const QPoint p : {QPoint(0, 0), QPoint(400, 5), QPoint(5, 200), QPoint(399, 200), QPoint(400, 199), QPoint(320, 90)})
        EXPECT_EQ(zoom(p.x(), p.y()), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    EXPECT_NE(zoom(400, 200), qRgb(0, 0, 0)) << "lines end before their end point";
    EXPECT_GT(darkIn(painter.ZooMap(), QRect(15, 184, 22, 14)), 10) << "00";
    EXPECT_GT(darkIn(painter.ZooMap(), QRect(375, 4, 22, 14)), 10) << "99";

    painter.MarkGridCell(QStringLiteral("KO85"), Mark::WorkedSquare);
    // Square 85: the fill covers (323, 83) to (356, 97), the label stands at (335, 84).
    const QRgb red = qRgb(255, 0, 0);
    for (const QPoint p : {QPoint(323, 83), QPoint(356, 83), QPoint(323, 97), QPoint(356, 97), QPoint(330, 90)})
        EXPECT_EQ(zoom(p.x(), p.y()), red) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(322, 90), QPoint(357, 90), QPoint(330, 82), QPoint(330, 98)})
        EXPECT_NE(zoom(p.x(), p.y()), red) << p.x() << "," << p.y();
    EXPECT_GT(darkIn(painter.ZooMap(), QRect(335, 84, 22, 13)), 10);
    painter.MarkGridCell(QStringLiteral("KO85"), Mark::ConfirmedSquare);
    EXPECT_EQ(zoom(323, 83), qRgb(0, 255, 0));
    EXPECT_EQ(painter.LocMap(), mapBefore) << "square marks go on the enlarged view only";

    // The large label: only the letters show.
    const QImage label = painter.ZooIlbl();
    ASSERT_EQ(label.size(), QSize(121, 80));
    EXPECT_EQ(qAlpha(label.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(label.pixel(120, 79)), 0);
    int letters = 0;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            letters += qAlpha(label.pixel(x, y)) == 255 && isDark(label.pixel(x, y));
    EXPECT_GT(letters, 500) << "KO in large bold letters";
}

// The enlarged view takes the field and one pixel beyond it (41 x 21) from the
// clean copy: a picture coloured by longitude shows which columns it took.
TEST_F(Painter, enlargedViewTakesTheFieldFromTheCleanCopy)
{
    QImage picture = plainPicture(qRgb(255, 0, 0));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (x >= 401 && x < 441)
                picture.setPixel(x, y, qRgb(0, 255, 0));
            else if (x >= 441)
                picture.setPixel(x, y, qRgb(0, 0, 255));
    painter.setPicture(picture);
    painter.startMap();
    painter.MarkGridCell(QStringLiteral("KO"), Mark::WorkedField); // on the map, not in the copy
    painter.startZoom({400, 60}, QStringLiteral("KO"));
    const QRgb middle = zoom(201, 101), right = zoom(399, 101), left = zoom(2, 101);
    EXPECT_GT(qGreen(middle), 200) << "the field itself, without the map's marks";
    EXPECT_LT(qRed(middle), 40);
    EXPECT_GT(qBlue(right), qGreen(right)) << "the pixel beyond the field at the right edge";
    EXPECT_GT(qGreen(left), qRed(left)) << "nothing of the field to the left";

    // The last column of fields: the pixel beyond the map repeats its edge.
    painter.startZoom({680, 340}, QStringLiteral("RA"));
    EXPECT_EQ(zoom(399, 199), zoom(390, 190));
}

TEST_F(Painter, closedMapIsLetGoAndMadeAnew)
{
    painter.releaseMap();
    EXPECT_TRUE(painter.LocMap().isNull());
    painter.MarkGridCell(QStringLiteral("KO85"), Mark::NewField);
    EXPECT_TRUE(painter.LocMap().isNull());
    painter.startMap();
    EXPECT_EQ(map(410, 70), Grey);
}
