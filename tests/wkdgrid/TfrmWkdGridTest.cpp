// The map window over a small log, offscreen: what it shows after a show, the
// pointer and clicks that open and close the enlarged view, the picture menu, the
// grid of a logged QSO, and closing.

#include "MapFixtureLog.h"
#include "TfrmWkdGrid.h"
#include "WkdGridMap.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QRgb Pink = qRgb(255, 106, 255), Lime = qRgb(0, 255, 0), LightBlue = qRgb(117, 117, 255);

class MapWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(fixture.open());
        window.setLog(&fixture.lookups, &fixture.grid);
        window.setModeSource([this] { return mode; });
    }
    void TearDown() override { window.setLog(nullptr, nullptr); }

    QLabel *label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name)); }
    QAction *action(const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }
    // What a label shows, as an image.
    QImage shown(const char *name) { return label(name)->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

    bool finish()
    {
        QElapsedTimer t;
        t.start();
        while (window.map().isBusy()) {
            if (t.elapsed() > 5000)
                return false;
            QTest::qWait(1);
        }
        QTest::qWait(1);
        return true;
    }

    void showMap()
    {
        window.show();
        ASSERT_TRUE(finish());
    }

    MapFixtureLog fixture;
    QString mode = QStringLiteral("FT8");
    TfrmWkdGrid window{TfrmWkdGrid::PictureChoice{true, false}};
};

} // namespace

TEST_F(MapWindow, aFixedTopLevelWindowOfItsOwn)
{
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_EQ(window.size(), QSize(726, 360));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const struct
    {
        const char *name;
        QRect geometry;
        bool visible;
    } parts[] = {
        {"LocMapBaseCopy", {0, 0, 720, 360}, false}, {"LocMapBase", {1, 0, 720, 360}, true},
        {"ZooIlbl", {313, 0, 121, 80}, false},       {"ZooMap", {159, 80, 401, 201}, false},
        {"LocMap", {0, 0, 720, 360}, true},
    };
    for (const auto &p : parts) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(label(p.name), nullptr);
        EXPECT_EQ(label(p.name)->geometry(), p.geometry);
        EXPECT_EQ(label(p.name)->isVisibleTo(&window), p.visible);
    }
    // Later parts lie above earlier ones: the map on top.
    EXPECT_EQ(window.childAt(100, 100), label("LocMap"));
    EXPECT_EQ(label("LocMapBase")->pixmap().size(), QSize(721, 361)) << "the picture as loaded";
    EXPECT_EQ(window.menu().actions(), (QList<QAction *>{action("I1"), action("I2")}));
    EXPECT_EQ(action("I1")->text(), QStringLiteral("Image 1"));
    EXPECT_EQ(action("I2")->text(), QStringLiteral("Image 2"));
}

TEST_F(MapWindow, everyShowDrawsTheMapOfTheMode)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 5/7     Confirmed 2/3"));
    const QImage map = shown("LocMap");
    ASSERT_EQ(map.size(), QSize(720, 360));
    EXPECT_EQ(map.pixel(403, 63), Lime) << "KO confirmed over worked";
    EXPECT_EQ(map.pixel(203, 83), Pink) << "FN worked";
    EXPECT_EQ(map.pixel(363, 63), Lime) << "JO confirmed";
    EXPECT_EQ(map.pixel(323, 63), Pink) << "IO worked";
    EXPECT_NE(map.pixel(603, 103), Pink) << "PM only in another mode";
    EXPECT_EQ(label("LocMapBaseCopy")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              window.painter().LocMapBaseCopy());

    // A mode change redraws by hiding and showing the window.
    mode = QStringLiteral("FT4");
    window.hide();
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT4 = 2/2     Confirmed 1/1"));
    EXPECT_NE(shown("LocMap").pixel(403, 63), Lime);
    EXPECT_EQ(shown("LocMap").pixel(603, 103), Pink) << "PM worked in FT4";
}

// The click carries no position: the field is the one the pointer last moved over.
TEST_F(MapWindow, pointerThenClickOpensTheEnlargedViewOfThatField)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    QTest::mouseMove(label("LocMap"), QPoint(405, 67));
    QTest::qWait(1);
    EXPECT_EQ(window.map().HoverCell(), QPoint(400, 60));
    QTest::mouseClick(label("LocMap"), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(finish());
    EXPECT_EQ(window.map().ZoomField(), QStringLiteral("KO"));
    EXPECT_FALSE(label("LocMap")->isVisible());
    EXPECT_FALSE(label("LocMapBase")->isVisible());
    EXPECT_TRUE(label("ZooMap")->isVisible());
    EXPECT_TRUE(label("ZooIlbl")->isVisible());
    const QImage zoom = shown("ZooMap");
    ASSERT_EQ(zoom.size(), QSize(401, 201));
    EXPECT_EQ(zoom.pixel(323, 83), Lime) << "square 85 confirmed (KO85AB by LoTW)";
    EXPECT_EQ(zoom.pixel(323, 63), Lime) << "square 86 confirmed (ko86 by eQSL)";
    EXPECT_NE(zoom.pixel(283, 83), qRgb(255, 0, 0)) << "square 75 not worked";
    EXPECT_FALSE(label("ZooIlbl")->pixmap().isNull());

    // A redraw does not close it; a click on it does, and the map shows again.
    window.hide();
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_TRUE(label("ZooMap")->isVisible());
    QTest::mouseClick(label("ZooMap"), Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_FALSE(label("ZooMap")->isVisible());
    EXPECT_FALSE(label("ZooIlbl")->isVisible());
    EXPECT_TRUE(label("LocMap")->isVisible());
    EXPECT_FALSE(label("LocMapBase")->isVisible()) << "stays hidden, covered as before";

    // A right click is no click.
    QTest::mouseClick(label("LocMap"), Qt::RightButton, {}, QPoint(10, 10));
    QTest::qWait(1);
    EXPECT_FALSE(label("ZooMap")->isVisible());
    window.menu().close();
}

TEST_F(MapWindow, pictureMenu)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    const QImage relief = window.painter().LocMapBase();
    ASSERT_EQ(relief, GridMapPainter::picture(1));

    // Choosing the checked item takes its mark away and keeps the picture; the
    // next show puts the mark back.
    action("I1")->trigger();
    EXPECT_FALSE(action("I1")->isChecked());
    EXPECT_FALSE(action("I2")->isChecked());
    EXPECT_EQ(window.painter().LocMapBase(), relief);
    EXPECT_TRUE(window.pictureChoice().I1);
    window.hide();
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_TRUE(action("I1")->isChecked());

    // The other item: its picture, the marks moved, and the map redrawn over it.
    action("I2")->trigger();
    ASSERT_TRUE(finish());
    EXPECT_TRUE(action("I2")->isChecked());
    EXPECT_FALSE(action("I1")->isChecked());
    EXPECT_FALSE(window.pictureChoice().I1);
    EXPECT_TRUE(window.pictureChoice().I2);
    EXPECT_EQ(window.painter().LocMapBase(), GridMapPainter::picture(2));
    EXPECT_EQ(label("LocMapBase")->pixmap().toImage().convertToFormat(QImage::Format_RGB32), GridMapPainter::picture(2));
    const QImage map = shown("LocMap");
    // Away from the grid and the marks the map is the political picture now.
    const QRgb sea = map.pixel(265, 121), seaPicture = GridMapPainter::picture(2).pixel(265, 121);
    EXPECT_LE(std::abs(qBlue(sea) - qBlue(seaPicture)) + std::abs(qRed(sea) - qRed(seaPicture)), 12);
    EXPECT_EQ(map.pixel(403, 63), Lime) << "the marks drawn again";
}

TEST_F(MapWindow, pictureFromTheStoredChoice)
{
    const struct
    {
        TfrmWkdGrid::PictureChoice choice;
        int picture;
    } cases[] = {{{true, false}, 1}, {{false, true}, 2}, {{false, false}, 1}, {{true, true}, 1}};
    for (const auto &c : cases) {
        TfrmWkdGrid w(c.choice);
        EXPECT_EQ(w.painter().LocMapBase(), GridMapPainter::picture(c.picture));
        EXPECT_EQ(w.I1Checked(), c.choice.I1);
        EXPECT_EQ(w.I2Checked(), c.choice.I2);
    }
}

TEST_F(MapWindow, gridOfALoggedQsoOnTheShownMap)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_TRUE(window.isShowing());
    GridMapView &view = window;
    view.ShowGridOnline(QStringLiteral("PM95"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(shown("LocMap").pixel(603, 103), LightBlue);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Worked locator grids (AA/AA00) FT8 = 6/8     Confirmed 2/3"));
    view.ShowGridOnline(QStringLiteral("JO65"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(shown("LocMap").pixel(362, 62), qRgb(0, 0, 255)) << "frame around JO";
}

TEST_F(MapWindow, closingLetsTheMapGoAndTheNextShowDrawsItAgain)
{
    ASSERT_NO_FATAL_FAILURE(showMap());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.painter().LocMap().isNull());
    EXPECT_TRUE(label("LocMap")->pixmap().isNull());
    ASSERT_NO_FATAL_FAILURE(showMap());
    EXPECT_EQ(shown("LocMap").pixel(403, 63), Lime);
}
