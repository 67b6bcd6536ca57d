// The charts window without a screen: the pie's slices for each grouping, showing
// and closing, and a new log counted while the window is hidden.

#include "ChartFixture.h"
#include "CrossTabSource.h"
#include "LogTableView.h"
#include "TfrmChart.h"
#include "ui_TfrmChart.h"

#include <QChart>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

#include <gtest/gtest.h>

namespace {

class ChartWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString();
        ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    }

    // Label and size of every slice, in the pie's order.
    QStringList slices()
    {
        QStringList result;
        for (QPieSlice *s : window.series().slices())
            result << QStringLiteral("%1 = %2").arg(s->label()).arg(s->value());
        return result;
    }

    ChartFixture fixture;
    LogTableView view;
    CrossTabSource source{view};
    TfrmChart window{source};
};

TEST_F(ChartWindow, tenFt8AndFiveFt4QsosGiveTwoSlicesByMode)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Charts"));
    EXPECT_EQ(window.size(), QSize(603, 440));
    EXPECT_TRUE(slices().isEmpty()) << "nothing before the window shows";
    window.show();
    EXPECT_EQ(window.grouping(), ChartGrouping::Mode);
    EXPECT_TRUE(window.form().rbMode->isChecked());
    EXPECT_EQ(slices(), (QStringList{"FT8: 10 = 10", "FT4: 5 = 5"}));
    for (QPieSlice *s : window.series().slices())
        EXPECT_FALSE(s->isLabelVisible());
    QChart *chart = window.form().Chart1->chart();
    EXPECT_TRUE(chart->title().isEmpty());
    EXPECT_TRUE(chart->legend()->isVisible());
    EXPECT_TRUE(chart->legend()->reverseMarkers());
    window.close();
}

TEST_F(ChartWindow, regroupingByBandOrContinentAndTheGroupingKeptAcrossCloseAndShow)
{
    window.show();
    window.form().rbBand->click();
    EXPECT_EQ(slices(), (QStringList{"14: 7 = 7", "7: 4 = 4", "21: 3 = 3", "28: 1 = 1"}));
    window.form().rbContinent->click();
    EXPECT_EQ(slices(), (QStringList{"EU: 8 = 8", "NA: 4 = 4", "AS: 2 = 2", "(none): 1 = 1"}));
    window.form().rbBand->click();

    window.close();
    EXPECT_TRUE(slices().isEmpty()) << "closing empties the pie";
    window.show();
    EXPECT_EQ(window.grouping(), ChartGrouping::Band);
    EXPECT_EQ(slices().first(), QStringLiteral("14: 7 = 7"));
    window.close();
}

TEST_F(ChartWindow, aLogSwitchWhileHiddenIsCountedAndShownNextTime)
{
    window.show();
    window.close();
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG3")), QString());
    window.recount();
    EXPECT_EQ(slices(), QStringList{"CW: 3 = 3"}) << "counted while hidden";
    window.show();
    EXPECT_EQ(slices(), QStringList{"CW: 3 = 3"});
    window.close();
}

} // namespace
