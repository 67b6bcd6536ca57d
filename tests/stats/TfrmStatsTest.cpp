// The statistics window over the fixture log and award database, without a screen:
// its form, a run shown in both grids with widths, sums and totals, the filters,
// the drop-down and close, the cells in both designs, the colours and the stored
// settings.

#include "AwardFixture.h"
#include "AwardList.h"
#include "AwardStatistics.h"
#include "CheckListBox.h"
#include "CrossTableDelegate.h"
#include "ModeList.h"
#include "OrvantaSettings.h"
#include "TfrmStats.h"
#include "ui_TfrmStats.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList Bands{QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21"), QStringLiteral("28")};

class StatsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.ok()) << fixture.error().toStdString();
        ASSERT_EQ(awards.open(fixture.awardsPath()), QString());
        make(Bands);
    }

    void make(const QStringList &band)
    {
        window.reset();
        AwardStatistics::Sources s;
        s.logDatabasePath = fixture.logsPath();
        s.awardsPath = fixture.awardsPath();
        s.band = band;
        s.logTable = [this] { return logTable; };
        s.editorOpen = [this] { return editorOpen; };
        statistics = std::make_unique<AwardStatistics>(s);
        window = std::make_unique<TfrmStats>(*statistics, awards.awards(), modes(), nullptr);
        window->setMessageSink([this](bool error, const QString &text) {
            messages << (error ? QStringLiteral("error: ") : QStringLiteral("warning: ")) + text;
        });
        window->setLogName(QStringLiteral("Main"));
    }

    QStringList modes()
    {
        const QString name = QStringLiteral("stats-window-modes");
        QStringList list;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(fixture.logsPath());
            db.open();
            list = ModeList::read(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return list;
    }

    Ui::TfrmStats &ui() { return window->form(); }

    void choose(const char *description)
    {
        const int index = ui().DBLookupComboBox1->findText(QLatin1String(description));
        ASSERT_GE(index, 0) << description;
        ui().DBLookupComboBox1->setCurrentIndex(index);
        emit ui().DBLookupComboBox1->activated(index);
    }

    // The rows the cross table shows, as "key|description|cells…" ("-" for none).
    QStringList shownRows()
    {
        QAbstractItemModel *m = ui().DBGridEh2->model();
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c) {
                const QVariant v = m->index(r, c).data();
                cells << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QStringList summaryRows(QTableView *view)
    {
        QStringList rows;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            rows << QStringLiteral("%1 %2 %3")
                        .arg(view->model()->index(r, 0).data().toString(), view->model()->index(r, 1).data().toString(),
                             view->model()->index(r, 2).data().toString());
        return rows;
    }

    // The colour the cross table shows at a point of a cell.
    QColor pixel(int row, int column, QPoint inCell)
    {
        QTableView *grid = ui().DBGridEh2;
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const QImage image = grid->viewport()->grab().toImage();
        return image.pixelColor(cell.topLeft() + inCell);
    }

    AwardFixture fixture;
    AwardList awards;
    bool editorOpen = true;
    QString logTable = QStringLiteral("LOG1");
    std::unique_ptr<AwardStatistics> statistics;
    std::unique_ptr<TfrmStats> window;
    QStringList messages;
};

TEST_F(StatsWindow, formHoldsTheAwardsModesContinentsLegendAndFilters)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Statistics for log Main"));
    EXPECT_EQ(window->size(), QSize(767, 498));
    EXPECT_EQ(ui().DBLookupComboBox1->count(), 5);
    EXPECT_EQ(ui().DBLookupComboBox1->itemText(0), QStringLiteral("DXCC Europe"));
    EXPECT_TRUE(ui().DBLookupComboBox1->currentText().isEmpty());
    EXPECT_EQ(ui().DBLookupComboBox1->maxVisibleItems(), 20);
    EXPECT_EQ(ui().btnRefresh->text(), QStringLiteral("Refresh"));
    EXPECT_EQ(ui().Button1->text(), QStringLiteral("Charts"));
    EXPECT_FALSE(ui().btnRefresh->icon().isNull());
    EXPECT_FALSE(ui().Button1->icon().isNull());

    // Modes without the hidden one, sorted without regard to case, in three columns.
    QStringList modeItems;
    for (int i = 0; i < ui().clbMode->count(); ++i)
        modeItems << ui().clbMode->item(i)->text();
    EXPECT_EQ(modeItems, (QStringList{"cw", "FT4", "FT8", "JT'9"}));
    EXPECT_EQ(ui().clbMode->columns(), 3);
    EXPECT_EQ(ui().clbContinent->columns(), 2);
    EXPECT_EQ(ui().clbContinent->count(), 7);
    EXPECT_EQ(ui().clbContinent->item(6)->text(), QStringLiteral("SA"));
    EXPECT_FALSE(ui().clbContinent->isEnabled());

    const struct
    {
        QLabel *label;
        QLineEdit *box;
        const char *caption, *text;
        QRgb colour;
    } legend[] = {
        {ui().Label1, ui().Edit1, "QSO complete", "Wkd", qRgb(255, 255, 121)},
        {ui().Label2, ui().Edit2, "QSO complete & send QSL", "Wkd.", qRgb(108, 255, 255)},
        {ui().Label3, ui().Edit3, "QSO confirm", "Cfm", qRgb(255, 119, 255)},
        {ui().Label4, ui().Edit4, "QSO confirm & send QSL", "Cfm.", qRgb(0, 255, 0)},
    };
    for (const auto &row : legend) {
        EXPECT_EQ(row.label->text(), QLatin1String(row.caption));
        EXPECT_EQ(row.box->text(), QLatin1String(row.text));
        EXPECT_TRUE(row.box->isReadOnly());
        EXPECT_EQ(row.box->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(row.box->styleSheet().contains(QColor(row.colour).name())) << row.text;
    }
    for (QLabel *image : {ui().Image1, ui().Image2, ui().Image3, ui().Image4})
        EXPECT_EQ(image->pixmap().size(), QSize(32, 16));
    EXPECT_EQ(ui().cbPaper->text(), QStringLiteral("CFM with QSL card"));
    EXPECT_EQ(ui().cbeQSL->text(), QStringLiteral("CFM with eQSL.cc"));
    EXPECT_EQ(ui().cbLoTW->text(), QStringLiteral("CFM with LoTW"));
    EXPECT_TRUE(ui().cbPaper->isChecked() && ui().cbeQSL->isChecked() && ui().cbLoTW->isChecked());
    EXPECT_EQ(ui().NewDesign->text(), QStringLiteral("New Design"));
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("0"));
    EXPECT_EQ(ui().pnlRight->maximumWidth(), 185);
}

TEST_F(StatsWindow, awardSelectorListsTheAwardsByDescriptionWithoutRegardToCase)
{
    QStringList items;
    for (int i = 0; i < ui().DBLookupComboBox1->count(); ++i)
        items << ui().DBLookupComboBox1->itemText(i);
    // "eQSL Award" among the others, as the host log's database sorts it, not after "WAC".
    EXPECT_EQ(items, (QStringList{"DXCC Europe", "DXCC Mixed", "eQSL Award", "IOTA Islands", "WAC Worked All Continents"}));
}

TEST_F(StatsWindow, choosingAnAwardFillsBothGridsWithWidthsSumsAndTotals)
{
    ui().clbContinent->setChecked(QStringLiteral("AS"), true);
    choose("DXCC Mixed");
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    const QStringList rows = shownRows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.first(), QStringLiteral("DL|Germany|Cfm|Cfm.|Cfm|Wkd"));
    EXPECT_EQ(rows.last(), QStringLiteral("ZS|South Africa|-|-|-|-"));
    QHeaderView *header = ui().DBGridEh2->horizontalHeader();
    EXPECT_EQ(ui().DBGridEh2->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("7"));
    EXPECT_EQ(header->sectionSize(0), 80);
    EXPECT_EQ(header->sectionSize(1), 250);
    EXPECT_EQ(header->sectionSize(5), 33);

    EXPECT_EQ(summaryRows(ui().DBGridEh1), (QStringList{"7 4 3", "14 4 4", "21 4 3", "28 3 1"}));
    EXPECT_EQ(summaryRows(ui().DBGridEh1Footer), QStringList{" 15 11"});
    EXPECT_EQ(ui().DBGridEh1->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wkd"));

    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("10"));
    EXPECT_EQ(ui().WkdLbl->text(), QStringLiteral("7"));
    EXPECT_EQ(ui().CfmLbl->text(), QStringLiteral("6"));
    // A DXCC award can be filtered by continent; choosing clears the continents.
    EXPECT_TRUE(ui().clbContinent->isEnabled());
    EXPECT_TRUE(ui().clbContinent->checkedItems().isEmpty());

    choose("WAC Worked All Continents");
    EXPECT_FALSE(ui().clbContinent->isEnabled());
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("7"));
}

TEST_F(StatsWindow, refreshTakesTheFiltersCheckedNow)
{
    choose("DXCC Mixed");
    ui().clbContinent->setChecked(QStringLiteral("AS"), true);
    ui().clbMode->setChecked(QStringLiteral("cw"), true);
    ui().btnRefresh->click();
    EXPECT_EQ(shownRows(), QStringList{"JA|Japan|-|Cfm|-|-"});
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("1"));
    // Refresh keeps the continents checked.
    EXPECT_EQ(ui().clbContinent->checkedItems(), QStringList{QStringLiteral("AS")});

    ui().clbContinent->clearChecks();
    ui().clbMode->clearChecks();
    ui().cbLoTW->setChecked(false);
    ui().btnRefresh->click();
    EXPECT_EQ(shownRows().first(), QStringLiteral("DL|Germany|Cfm|Wkd.|Cfm|Wkd"));
    EXPECT_EQ(ui().CfmLbl->text(), QStringLiteral("4"));
}

TEST_F(StatsWindow, withTheHostLogNotRunningTheUserIsWarnedAndNothingChanges)
{
    choose("DXCC Mixed");
    editorOpen = false;
    choose("IOTA Islands");
    EXPECT_EQ(messages, QStringList{QStringLiteral("warning: Lumbra_Log3 not running.")});
    EXPECT_EQ(ui().DBLookupComboBox1->currentText(), QStringLiteral("DXCC Mixed"));
    EXPECT_EQ(shownRows().size(), 10);
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("10"));
}

TEST_F(StatsWindow, showingTheWindowWithAnAwardChosenWhileTheEditorIsClosedWarnsAndKeepsTheResults)
{
    choose("DXCC Mixed");
    editorOpen = false;
    window->show();
    EXPECT_EQ(messages, QStringList{QStringLiteral("warning: Lumbra_Log3 not running.")});
    EXPECT_EQ(ui().DBLookupComboBox1->currentText(), QStringLiteral("DXCC Mixed"));
    EXPECT_TRUE(statistics->results().isOpen());
    EXPECT_EQ(shownRows().size(), 10);
    EXPECT_EQ(ui().WkdLbl->text(), QStringLiteral("7"));

    // Closed results stay closed.
    window->close();
    window->show();
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("warning: Lumbra_Log3 not running.")));
    EXPECT_FALSE(statistics->results().isOpen());
    EXPECT_EQ(ui().DBGridEh2->model()->rowCount(), 0);
    window->close();
}

TEST_F(StatsWindow, aStatementTheDatabaseRejectsShowsItsMessageKeepsTheTotalsAndClosesTheResults)
{
    choose("DXCC Mixed");
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    // A log switch to a log whose table is missing.
    logTable = QStringLiteral("LOG9");
    ui().btnRefresh->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QLatin1String("error: "))) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QLatin1String("LOG9"))) << messages.first().toStdString();
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("10"));
    EXPECT_EQ(ui().WkdLbl->text(), QStringLiteral("7"));
    EXPECT_EQ(ui().CfmLbl->text(), QStringLiteral("6"));
    EXPECT_FALSE(statistics->results().isOpen());
    EXPECT_EQ(ui().DBGridEh2->model()->rowCount(), 0);
    EXPECT_EQ(ui().DBGridEh1->model()->rowCount(), 0);
}

TEST_F(StatsWindow, bandColumnsFollowTheEditorsBandListOrder)
{
    // Neither numeric nor text order: the editor's list as it stands.
    const QStringList bands{QStringLiteral("21"), QStringLiteral("7"), QStringLiteral("28"), QStringLiteral("14")};
    make(bands);
    choose("DXCC Mixed");
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    QStringList titles;
    for (int c = 0; c < ui().DBGridEh2->model()->columnCount(); ++c)
        titles << ui().DBGridEh2->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("AKey"), QStringLiteral("Description")} + bands));
    const QStringList rows = shownRows();
    ASSERT_EQ(rows.size(), 10);
    // Germany: 7 Cfm, 14 Cfm., 21 Cfm, 28 Wkd; France: 7 Cfm, 14 Auto, 21 Wkd., 28 none.
    EXPECT_EQ(rows.at(0), QStringLiteral("DL|Germany|Cfm|Cfm|Wkd|Cfm."));
    EXPECT_EQ(rows.at(2), QStringLiteral("F|France|Wkd.|Cfm|-|Auto"));
}

TEST_F(StatsWindow, withoutABandListTheUserIsToldWhyAndTheGridsStayEmpty)
{
    make({});
    choose("DXCC Mixed");
    EXPECT_EQ(messages, QStringList{QStringLiteral("warning: ") + AwardStatistics::noBandsText(false)});
    EXPECT_EQ(ui().DBGridEh2->model()->rowCount(), 0);
    EXPECT_EQ(ui().DBGridEh1->model()->rowCount(), 0);
}

TEST_F(StatsWindow, filterBoxShowsKeysBeginningWithItsUpperCaseTextAndADoubleClickClearsIt)
{
    choose("IOTA Islands");
    QTest::keyClicks(ui().Edit5, QStringLiteral("eu-0"));
    EXPECT_EQ(ui().Edit5->text(), QStringLiteral("EU-0"));
    QStringList keys;
    for (const QString &row : shownRows())
        keys << row.section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("EU-005"), QStringLiteral("EU-015")}));
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("7"));
    EXPECT_EQ(ui().WkdLbl->text(), QStringLiteral("4"));

    // Still in force for a Refresh; the totals are of the whole result.
    ui().btnRefresh->click();
    EXPECT_EQ(shownRows().size(), 2);
    EXPECT_EQ(ui().ListedLbl->text(), QStringLiteral("7"));

    QTest::mouseDClick(ui().Edit5, Qt::LeftButton);
    EXPECT_TRUE(ui().Edit5->text().isEmpty());
    EXPECT_EQ(shownRows().size(), 7);
}

TEST_F(StatsWindow, droppingDownOrClosingClosesTheResultsAndShowingRunsTheAwardAgain)
{
    choose("DXCC Mixed");
    ui().clbContinent->setChecked(QStringLiteral("EU"), true);
    ui().Edit5->setText(QStringLiteral("D"));
    ui().DBLookupComboBox1->showPopup();
    EXPECT_EQ(ui().DBGridEh2->model()->rowCount(), 0);
    EXPECT_EQ(ui().DBGridEh1->model()->rowCount(), 0);
    EXPECT_TRUE(ui().clbContinent->checkedItems().isEmpty());
    EXPECT_TRUE(ui().Edit5->text().isEmpty());
    ui().DBLookupComboBox1->hidePopup();

    window->show();
    EXPECT_EQ(shownRows().size(), 10) << "the award shown is run again";
    window->close();
    EXPECT_FALSE(statistics->results().isOpen());
    EXPECT_EQ(ui().DBGridEh2->model()->rowCount(), 0);
    ui().clbContinent->setChecked(QStringLiteral("EU"), true);
    window->show();
    EXPECT_EQ(shownRows().size(), 10);
    EXPECT_TRUE(ui().clbContinent->checkedItems().isEmpty());
    window->close();
}

TEST_F(StatsWindow, cellsInTheClassicDesignTakeTheirBoxColourAndInTheNewDesignTheirPicture)
{
    window->setBoxColour(3, 0x00336699); // Cfm: red 0x99, green 0x66, blue 0x33
    window->show();
    choose("DXCC Mixed");
    // DL on 7 m is "Cfm", on 28 "Wkd".
    EXPECT_EQ(pixel(0, 2, {3, 3}), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(pixel(0, 5, {3, 3}), QColor(255, 255, 121));

    ui().NewDesign->click();
    EXPECT_TRUE(window->cellPainter().newDesign());
    // The "Cfm" picture's green badge, drawn 6 pixels above the cell: no box colour.
    EXPECT_EQ(pixel(0, 2, {25, 6}), QColor(0x2f, 0xbf, 0x71));
    EXPECT_NE(pixel(0, 2, {3, 3}), QColor(0x99, 0x66, 0x33));
    // "Auto" (France on 14) has its picture too; in the classic design it has none.
    EXPECT_EQ(pixel(2, 3, {25, 6}), QColor(0x4a, 0x90, 0xe2));
    ui().NewDesign->click();
    EXPECT_NE(pixel(2, 3, {25, 6}), QColor(0x4a, 0x90, 0xe2));
    window->close();
}

TEST_F(StatsWindow, aColourBoxOpensTheDialogOnItsLastColourAndRecoloursItsCells)
{
    QList<quint32> offered;
    window->setColourChooser([&](quint32 current) -> std::optional<quint32> {
        offered << current;
        return 0x00102030;
    });
    QTest::mouseClick(ui().Edit2, Qt::LeftButton);
    EXPECT_EQ(offered, QList<quint32>{16777068});
    EXPECT_EQ(window->boxColour(2), 0x00102030u);
    EXPECT_TRUE(ui().Edit2->styleSheet().contains(QStringLiteral("#302010")));
    // The dialog opens on the colour it last returned.
    QTest::mouseClick(ui().Edit4, Qt::LeftButton);
    EXPECT_EQ(offered.last(), 0x00102030u);

    window->show();
    choose("DXCC Mixed");
    // DL on 14 is "Wkd.".
    EXPECT_EQ(pixel(0, 3, {3, 3}), QColor(0x30, 0x20, 0x10));
    window->close();
}

TEST_F(StatsWindow, settingsOfSectionTfrmStatsAreAppliedAndStored)
{
    OrvantaSettings settings;
    FormStorage &stored = settings.stats();
    EXPECT_EQ(stored.section(), QStringLiteral("TfrmStats"));
    stored.setColour(QStringLiteral("Edit1"), 0x00010203);
    stored.setColour(QStringLiteral("Edit2"), 0x00040506);
    stored.setColour(QStringLiteral("Edit3"), 0x00070809);
    stored.setColour(QStringLiteral("Edit4"), 0x000A0B0C);
    stored.setChecked(QStringLiteral("NewDesign"), true);
    stored.setChecked(QStringLiteral("cbeQSL"), false);
    stored.setChecked(QStringLiteral("cbLoTW"), true);
    stored.setChecked(QStringLiteral("cbPaper"), false);
    window->applySettings(stored);
    EXPECT_EQ(window->boxColour(1), 0x00010203u);
    EXPECT_EQ(window->boxColour(4), 0x000A0B0Cu);
    EXPECT_TRUE(ui().NewDesign->isChecked());
    EXPECT_TRUE(window->cellPainter().newDesign());
    EXPECT_FALSE(ui().cbeQSL->isChecked());
    EXPECT_TRUE(ui().cbLoTW->isChecked());
    EXPECT_FALSE(ui().cbPaper->isChecked());

    window->setBoxColour(3, 0x00ABCDEF);
    ui().NewDesign->setChecked(false);
    ui().cbeQSL->setChecked(true);
    ui().cbLoTW->setChecked(false);
    window->storeSettings(stored);
    EXPECT_EQ(stored.colour(QStringLiteral("Edit3")), 0x00ABCDEFu);
    EXPECT_EQ(stored.colour(QStringLiteral("Edit2")), 0x00040506u);
    EXPECT_FALSE(stored.checked(QStringLiteral("NewDesign")));
    EXPECT_TRUE(stored.checked(QStringLiteral("cbeQSL")));
    EXPECT_FALSE(stored.checked(QStringLiteral("cbLoTW")));
    EXPECT_FALSE(stored.checked(QStringLiteral("cbPaper")));
}

} // namespace
