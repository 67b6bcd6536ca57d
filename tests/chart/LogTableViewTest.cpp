// The log table view the charts count from, and the source a pie is fed by.

#include "ChartFixture.h"
#include "CrossTabSource.h"
#include "LogTableView.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Counts = QList<ValueCount>;

class LogTableViewTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString(); }

    ChartFixture fixture;
    LogTableView view;
};

TEST_F(LogTableViewTest, countsEveryValueOfEachGroupingLargestFirst)
{
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    EXPECT_EQ(view.counts(ChartGrouping::Mode), (Counts{{"FT8", 10}, {"FT4", 5}}));
    EXPECT_EQ(view.counts(ChartGrouping::Band), (Counts{{"14", 7}, {"7", 4}, {"21", 3}, {"28", 1}}));
    // A QSO without a continent is the value "".
    EXPECT_EQ(view.counts(ChartGrouping::Continent), (Counts{{"EU", 8}, {"NA", 4}, {"AS", 2}, {"", 1}}));
}

TEST_F(LogTableViewTest, holdsTheLogAsItWasWhenOpened)
{
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    ASSERT_TRUE(fixture.add(QStringLiteral("LOG1"), "FT4", "14", "EU", 99));
    EXPECT_EQ(view.counts(ChartGrouping::Mode), (Counts{{"FT8", 10}, {"FT4", 5}}));
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    EXPECT_EQ(view.counts(ChartGrouping::Mode), (Counts{{"FT8", 10}, {"FT4", 6}}));
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG3")), QString());
    EXPECT_EQ(view.counts(ChartGrouping::Mode), (Counts{{"CW", 3}}));
}

TEST_F(LogTableViewTest, aTableThatCannotBeUsedLeavesItClosed)
{
    EXPECT_FALSE(view.open(fixture.database(), QStringLiteral("LOG9")).isEmpty());
    EXPECT_FALSE(view.isOpen());
    EXPECT_TRUE(view.counts(ChartGrouping::Mode).isEmpty());
    EXPECT_FALSE(view.open(fixture.database(), QStringLiteral("LOG1\"; DROP TABLE LOG1; --")).isEmpty());
    EXPECT_FALSE(view.open(fixture.database(), QString()).isEmpty());
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    EXPECT_EQ(view.counts(ChartGrouping::Mode).size(), 2);
}

TEST_F(LogTableViewTest, sourceGivesSlicesOnlyWhileSwitchedOnAndRegroupsByItsColumn)
{
    ASSERT_EQ(view.open(fixture.database(), QStringLiteral("LOG1")), QString());
    CrossTabSource source(view);
    QSignalSpy refilled(&source, &CrossTabSource::refilled);
    EXPECT_TRUE(source.slices().isEmpty());
    source.setActive(true);
    EXPECT_EQ(source.slices(), (Counts{{"FT8", 10}, {"FT4", 5}}));
    source.setGrouping(ChartGrouping::Continent);
    EXPECT_TRUE(source.isActive());
    EXPECT_EQ(source.slices().first(), (ValueCount{"EU", 8}));
    source.setActive(false);
    EXPECT_TRUE(source.slices().isEmpty());
    EXPECT_EQ(source.grouping(), ChartGrouping::Continent);
    EXPECT_EQ(refilled.count(), 4);
}

} // namespace
