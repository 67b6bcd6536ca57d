#include "AdoXmlRecordset.h"
#include "Fixtures.h"

#include <QBuffer>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList column(const AdoXmlRecordset &t, const char *name)
{
    QStringList values;
    const int c = t.columnIndex(QLatin1String(name));
    for (qsizetype row = 0; row < t.rowCount(); ++row)
        values << t.value(row, c);
    return values;
}

bool readText(AdoXmlRecordset &t, const QByteArray &text, QString *error)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return t.read(buffer, error);
}

} // namespace

TEST(AdoXmlRecordset, readsColumnsInSchemaOrderAndRowsInFileOrder)
{
    AdoXmlRecordset t;
    QString error;
    ASSERT_TRUE(t.load(fixturePath(QStringLiteral("ado/pending-changes.xml")), &error)) << qPrintable(error);

    ASSERT_EQ(t.columns().size(), 4);
    EXPECT_EQ(t.columns().at(0).name, QStringLiteral("ID"));
    EXPECT_EQ(t.columns().at(1).name, QStringLiteral("Prefix List")) << "rs:name, not the attribute name";
    EXPECT_EQ(t.columns().at(3).type, QStringLiteral("dateTime"));
    EXPECT_TRUE(t.columns().at(1).isLong);
    EXPECT_FALSE(t.columns().at(0).nullable);
    EXPECT_EQ(t.columns().at(2).maxLength, 50);

    // Pending updates and inserts are rows; old values and deleted rows are not.
    EXPECT_EQ(column(t, "ID"), QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(column(t, "Name"), QStringList({"United States", "It's & <more>", "After", "Inserted"}));
    EXPECT_EQ(column(t, "EndDate").at(1), QStringLiteral("1979-10-01T00:00:00"));

    // An omitted attribute is null, an empty one is not.
    EXPECT_TRUE(t.value(0, 3).isNull());
    EXPECT_TRUE(t.value(3, 1).isNull());
    EXPECT_FALSE(t.value(1, 1).isNull());
    EXPECT_TRUE(t.value(1, 1).isEmpty());

    EXPECT_EQ(t.columnIndex(QStringLiteral("Unknown")), -1);
    EXPECT_EQ(t.columnIndex(QStringLiteral("name")), -1) << "names are compared exactly";
    EXPECT_TRUE(t.value(9, 0).isNull());
}

TEST(AdoXmlRecordset, writtenRecordsetReadsBackTheSame)
{
    AdoXmlRecordset t;
    t.addColumn({QStringLiteral("ID"), QStringLiteral("int"), 0, false, false});
    t.addColumn({QStringLiteral("Prefix List"), QStringLiteral("string"), 536870910, true, true});
    t.addColumn({QStringLiteral("StartDate"), QStringLiteral("dateTime")});
    const QString awkward = QStringLiteral("a'b\"c&d<e>f\tg\nh Åland 日本");
    t.addRow({QStringLiteral("1"), awkward, AdoXmlRecordset::dateTimeText(QDateTime(QDate(2015, 7, 1), QTime(0, 0)))});
    t.addRow({QStringLiteral("2"), QString(), QString()});
    t.addRow({QStringLiteral("3"), QLatin1String("")});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xml"));
    QString error;
    ASSERT_TRUE(t.save(path, &error)) << qPrintable(error);
    AdoXmlRecordset back;
    ASSERT_TRUE(back.load(path, &error)) << qPrintable(error);

    ASSERT_EQ(back.columns().size(), 3);
    EXPECT_EQ(back.columns().at(1).name, QStringLiteral("Prefix List"));
    EXPECT_TRUE(back.columns().at(1).isLong);
    EXPECT_EQ(back.columns().at(2).type, QStringLiteral("dateTime"));
    ASSERT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.value(0, 1), awkward);
    EXPECT_EQ(back.value(0, 2), QStringLiteral("2015-07-01T00:00:00"));
    EXPECT_TRUE(back.value(1, 1).isNull());
    EXPECT_TRUE(back.value(2, 2).isNull()) << "a short row is padded with nulls";
    EXPECT_FALSE(back.value(2, 1).isNull());
    EXPECT_EQ(back.toXml(), t.toXml());
}

TEST(AdoXmlRecordset, unreadableFilesAreRefusedWithTheirLine)
{
    const struct
    {
        const char *text;
        const char *says;
    } cases[] = {
        {"<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset'>\n"
         "<s:Schema/>\n<rs:data>\n</xml>",
         "line 4"},
        {"<xml xmlns:rs='urn:schemas-microsoft-com:rowset'><rs:data></rs:data></xml>", "schema"},
        {"<xml></xml>", "schema"},
        {"", "line"},
        {"not xml at all", "line 1"},
    };
    for (const auto &c : cases) {
        AdoXmlRecordset t;
        t.addColumn({QStringLiteral("left over")});
        QString error;
        EXPECT_FALSE(readText(t, QByteArray(c.text), &error)) << c.text;
        EXPECT_TRUE(error.contains(QLatin1String(c.says))) << c.text << " gave " << qPrintable(error);
        EXPECT_TRUE(t.columns().isEmpty());
        EXPECT_EQ(t.rowCount(), 0);
    }

    AdoXmlRecordset t;
    QString error;
    EXPECT_FALSE(t.load(QStringLiteral("/nonexistent/CountryDataEx.xml"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("CountryDataEx.xml"))) << qPrintable(error);
}
