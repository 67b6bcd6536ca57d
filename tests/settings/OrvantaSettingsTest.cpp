#include "OrvantaSettings.h"
#include "PropertyText.h"
#include "UdpEndpoints.h"

#include <QDir>
#include "Fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(ORVANTA_FIXTURES_DIR "/settings/") + QString::fromLatin1(name);
}


QList<FormStorage *> storages(OrvantaSettings &s)
{
    return {&s.mainWindow(), &s.monitor(), &s.stats(), &s.chart(), &s.wkdGrid()};
}

} // namespace

TEST(OrvantaSettings, firstStartWithoutAFileGivesTheDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvanta.ini"));
    OrvantaSettings settings;
    EXPECT_EQ(settings.load(path), IniDocument::LoadResult::Missing);
    EXPECT_TRUE(settings.mainWindow().storedValues().isEmpty());
    EXPECT_FALSE(settings.mainWindow().placement.stored);
    ASSERT_TRUE(settings.save(path));

    // Every default as the file says it once the program has closed.
    const struct
    {
        const char *section;
        const char *key;
        const char *text;
    } defaults[] = {
        {"TfrmMain", "edJTDX_Text", ""},
        {"TfrmMain", "edWSJTX_Text", ""},
        {"TfrmMain", "cbautojtdx_Checked", "False"},
        {"TfrmMain", "cbautowsjtx_Checked", "False"},
        {"TfrmMain", "cbFreq_Checked", "False"},
        {"TfrmMain", "cbLoc_Checked", "False"},
        {"TfrmMain", "cbSWL_Checked", "False"},
        {"TfrmMain", "RadioGroup_Visible", "True"},
        {"TfrmMain", "RadioGroup_ItemIndex", "-1"},
        {"TfrmMain", "cbOmniRig_Checked", "True"},
        {"TfrmMain", "stText_Color", "16777215"},
        {"TfrmMain", "cbActivityShow_Checked", "False"},
        {"TfrmMain", "cbLocNew_Checked", "True"},
        {"TfrmMain", "stLoc_Color", "16515029"},
        {"TfrmMain", "cbCtrlF_Checked", "False"},
        {"TfrmMain", "cbClose_Checked", "False"},
        {"TfrmMain", "gbJTAlertUDP_Checked", "False"},
        {"TfrmMain", "gbWSJTIntUDP_Checked", "True"},
        {"TfrmMain", "edIntUDPPort_Text", "2237"},
        {"TfrmMain", "edJTAlertUDPPort_Text", "2334"},
        {"TfrmMain", "edJTAlertPath_Text", ""},
        {"TfrmMain", "cbRR73_Checked", "False"},
        {"TfrmMain", "cbAllCQ_Checked", "False"},
        {"TfrmMain", "RzLabel3_Color", "16777215"},
        {"TfrmMain", "cbautomshv_Checked", "False"},
        {"TfrmMain", "edMSHV_Text", ""},
        {"TfrmMain", "cbHint_Checked", "False"},
        {"TfrmMain", "cbRepeat_Checked", "False"},
        {"TfrmMain", "cbNew_Checked", "False"},
        {"TfrmMain", "RzLabel2_Color", "16777215"},
        {"TfrmMain", "cbCloseafterLumbra_Checked", "False"},
        {"TfrmMain", "edGridTracker_Text", ""},
        {"TfrmMain", "cbDXCCRec_Checked", "False"},
        {"TfrmMain", "cbeQSLRec_Checked", "False"},
        {"TfrmMain", "cbLoTWRec_Checked", "False"},
        {"TfrmMain", "cbPaper_Checked", "False"},
        {"TfrmMain", "cbPlaySound_Checked", "False"},
        {"TfrmMain", "SpinEdit1_Value", "10"},
        {"TfrmMain", "edParam_Text", "-style=windows"},
        {"TfrmMain", "cbParamSet_Checked", "False"},
        {"TfrmMain", "gbRebroadcast_Checked", "False"},
        {"TfrmMain", "cbAutoGridTracker_Checked", "False"},
        {"TfrmMain", "cbDate_Checked", "False"},
        {"TfrmMain", "DateTimePicker1_Date", "43469"},
        {"TfrmMain", "cbdxMemo_Checked", "False"},
        {"TfrmMain", "cbMinimize_Checked", "False"},
        {"TfrmMain", "cbautoAnswer_Checked", "False"},
        {"TfrmMain", "cbNewCall_Checked", "False"},
        {"TfrmMain", "cbNewLotw_Checked", "False"},
        {"TfrmMain", "cbeQSLNew_Checked", "False"},
        {"TfrmMain", "Label12", "16711680"},
        {"TfrmMain", "Label13", "32768"},
        {"TfrmMain", "Label14", "255"},
        {"TfrmMain", "Label15", "16711935"},
        {"TfrmMain", "Label18", "32768"},
        {"TfrmWSJTMonitor", "eQSLUsers_Checked", "False"},
        {"TfrmWSJTMonitor", "LoTWUsers_Checked", "False"},
        {"TfrmWSJTMonitor", "N21_Checked", "True"},
        {"TfrmWSJTMonitor", "N31_Checked", "False"},
        {"TfrmWSJTMonitor", "N51_Checked", "False"},
        {"TfrmWSJTMonitor", "All_Checked", "False"},
        {"TfrmWSJTMonitor", "CQonly_Checked", "True"},
        {"TfrmStats", "Edit1_Color", "7995391"},
        {"TfrmStats", "Edit2_Color", "16777068"},
        {"TfrmStats", "Edit3_Color", "16742399"},
        {"TfrmStats", "Edit4_Color", "65280"},
        {"TfrmStats", "NewDesign_Checked", "False"},
        {"TfrmStats", "cbeQSL_Checked", "True"},
        {"TfrmStats", "cbLoTW_Checked", "True"},
        {"TfrmStats", "cbPaper_Checked", "True"},
        {"TfrmWkdGrid", "I1_Checked", "True"},
        {"TfrmWkdGrid", "I2_Checked", "False"},
    };
    IniDocument written;
    ASSERT_EQ(written.load(path), IniDocument::LoadResult::Loaded);
    for (const auto &d : defaults) {
        SCOPED_TRACE(d.key);
        EXPECT_EQ(written.value(QString::fromLatin1(d.section), QString::fromLatin1(d.key)),
                  QString::fromLatin1(d.text));
    }
    // No window gave a position, so none is written.
    EXPECT_FALSE(written.value(QStringLiteral("TfrmMain"), QStringLiteral("NormPos")).has_value());

    // What the first start shows, through the typed accessors.
    const FormStorage &main = settings.mainWindow();
    EXPECT_TRUE(main.checked(QStringLiteral("gbWSJTIntUDP")));
    EXPECT_EQ(main.text(QStringLiteral("edIntUDPPort")), QStringLiteral("2237"));
    EXPECT_TRUE(main.checked(QStringLiteral("cbOmniRig")));
    EXPECT_TRUE(main.checked(QStringLiteral("cbLocNew")));
    EXPECT_EQ(main.integer(QStringLiteral("SpinEdit1"), QStringLiteral("Value")), 10);
    EXPECT_EQ(main.integer(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex")), -1);
    EXPECT_EQ(main.date(QStringLiteral("DateTimePicker1")), QDate(2019, 1, 4));
    EXPECT_EQ(main.colour(QStringLiteral("stLoc")), 0x00FBFFD5u); // red 213, green 255, blue 251
    EXPECT_EQ(settings.labelColour(QStringLiteral("Label14")), 0x000000FFu);
}

TEST(OrvantaSettings, everyKeyOfAStoredFileIsRead)
{
    OrvantaSettings settings;
    ASSERT_EQ(settings.load(fixture("every-key.ini")), IniDocument::LoadResult::Loaded);
    IniDocument file;
    ASSERT_EQ(file.load(fixture("every-key.ini")), IniDocument::LoadResult::Loaded);

    // The fixture holds a value other than the default for every stored property
    // but one: of the three line-count items only one can be on.
    for (FormStorage *s : storages(settings)) {
        for (const StoredProperty &p : s->properties()) {
            SCOPED_TRACE(qPrintable(s->section() + QLatin1Char('/') + p.key()));
            const auto text = file.value(s->section(), p.key());
            ASSERT_TRUE(text.has_value());
            const QVariant v = s->value(p.control, p.property);
            EXPECT_EQ(v, PropertyText::read(p.kind, *text).value());
            if (p.control != QLatin1String("N51"))
                EXPECT_NE(v, p.defaultValue);
        }
        EXPECT_EQ(s->storedValues().size(), s->properties().size());
    }

    const FormStorage &main = settings.mainWindow();
    EXPECT_EQ(main.text(QStringLiteral("edGridTracker")), QStringLiteral("C:\\Program Files\\GridTracker\\GridTracker.exe"));
    EXPECT_EQ(main.date(QStringLiteral("DateTimePicker1")), QDate(2024, 1, 1));
    EXPECT_EQ(main.colour(QStringLiteral("RzLabel2")), 0xFF00000Fu);

    const struct
    {
        const char *label;
        quint32 colour;
    } labels[] = {{"Label12", 8388608}, {"Label13", 65280}, {"Label14", 128}, {"Label15", 8388736}, {"Label18", 32896}};
    for (const auto &l : labels)
        EXPECT_EQ(settings.labelColour(QString::fromLatin1(l.label)), l.colour) << l.label;

    const WindowPlacement &at = main.placement;
    EXPECT_TRUE(at.stored);
    EXPECT_EQ(at.formVersion, 0);
    EXPECT_EQ(at.flags, 0);
    EXPECT_EQ(at.showCmd, 1);
    EXPECT_EQ(at.pixelsPerInch, 120);
    EXPECT_EQ(at.minMaxPos, (WindowPlacement::Quad{-1, -1, -8, -31}));
    EXPECT_EQ(at.normPos, (WindowPlacement::Quad{412, 167, 1016, 640}));
    EXPECT_TRUE(at.visible);
    EXPECT_EQ(settings.chart().placement.normPos, (WindowPlacement::Quad{200, 150, 803, 590}));
    EXPECT_EQ(settings.chart().placement.pixelsPerInch, 96);
}

TEST(OrvantaSettings, unchangedSettingsAreWrittenBackAsTheyWereWithUnknownKeysKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvanta.ini"));
    ASSERT_TRUE(QFile::copy(fixture("every-key.ini"), path));
    OrvantaSettings settings;
    settings.load(path);
    ASSERT_TRUE(settings.save(path));

    IniDocument before;
    before.load(fixture("every-key.ini"));
    IniDocument after;
    after.load(path);
    for (FormStorage *s : storages(settings)) {
        for (const StoredProperty &p : s->properties()) {
            SCOPED_TRACE(qPrintable(s->section() + QLatin1Char('/') + p.key()));
            EXPECT_EQ(after.value(s->section(), p.key()), before.value(s->section(), p.key()));
        }
    }
    for (const QString &label : OrvantaSettings::labelNames())
        EXPECT_EQ(after.value(OrvantaSettings::MainSection, label), before.value(OrvantaSettings::MainSection, label));
    for (const char *key : {"NormPos", "MinMaxPos", "PixelsPerInch", "ShowCmd", "Flags", "Visible"})
        EXPECT_EQ(after.value(OrvantaSettings::MainSection, QString::fromLatin1(key)),
                  before.value(OrvantaSettings::MainSection, QString::fromLatin1(key)));

    EXPECT_EQ(after.value(QStringLiteral("TfrmMain"), QStringLiteral("ToolbarLayout")), QStringLiteral("compact"));
    EXPECT_EQ(after.value(QStringLiteral("SomeoneElse"), QStringLiteral("Key")), QStringLiteral("kept as it is"));
    EXPECT_EQ(after.value(QStringLiteral("SomeoneElse"), QStringLiteral("Other")), QStringLiteral("spaced value"));

    // Windows line ends throughout.
    const QByteArray text = fileContents(path);
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
}

TEST(OrvantaSettings, aValueThatIsNotOneIsSkippedAndTheDefaultKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvanta.ini"));
    writeFile(path,
          "[tfrmmain]\n"
          "cbOmniRig_Checked=Yes\n"
          "SpinEdit1_Value=ten\n"
          "stLoc_Color=clYellow\n"
          "DateTimePicker1_Date=4.1.2019\n"
          "edIntUDPPort_Text=   2240   \n"
          "CBFREQ_CHECKED=true\n"
          "Label12=0x0000FF\n"
          "Label13=green\n"
          "Label14=0x\n"
          "NormPos=1,2,3\n");
    OrvantaSettings settings;
    settings.load(path);
    const FormStorage &main = settings.mainWindow();
    EXPECT_TRUE(main.checked(QStringLiteral("cbOmniRig")));
    EXPECT_EQ(main.integer(QStringLiteral("SpinEdit1"), QStringLiteral("Value")), 10);
    EXPECT_EQ(main.colour(QStringLiteral("stLoc")), 16515029u);
    EXPECT_EQ(main.date(QStringLiteral("DateTimePicker1")), QDate(2019, 1, 4));
    EXPECT_EQ(main.text(QStringLiteral("edIntUDPPort")), QStringLiteral("2240"));
    EXPECT_TRUE(main.checked(QStringLiteral("cbFreq")));
    EXPECT_EQ(settings.labelColour(QStringLiteral("Label12")), 255u);
    EXPECT_EQ(settings.labelColour(QStringLiteral("Label13")), 32768u);
    EXPECT_EQ(settings.labelColour(QStringLiteral("Label14")), 255u);
    EXPECT_FALSE(main.placement.stored);

    // Only what was read is applied, in the storage's order.
    QStringList applied;
    for (const FormStorage::StoredValue &v : main.storedValues())
        applied.append(v.control);
    EXPECT_EQ(applied, (QStringList{QStringLiteral("cbFreq"), QStringLiteral("edIntUDPPort")}));
}

// The main window applies the stored values in order, and a group box runs its
// check handler only when its state changes; the listener choice is whatever
// that order leaves.
TEST(OrvantaSettings, storedListenerPairAppliedInOrderGivesTheDesignedChoice)
{
    const struct
    {
        const char *stored;
        bool interfaceUdp;
        bool jtAlertUdp;
    } cases[] = {
        {"gbJTAlertUDP_Checked=True\r\ngbWSJTIntUDP_Checked=True\r\n", true, false},
        {"gbWSJTIntUDP_Checked=True\r\ngbJTAlertUDP_Checked=True\r\n", true, false},
        {"gbJTAlertUDP_Checked=True\r\ngbWSJTIntUDP_Checked=False\r\n", false, true},
        {"gbWSJTIntUDP_Checked=False\r\ngbJTAlertUDP_Checked=True\r\n", false, true},
        {"gbJTAlertUDP_Checked=True\r\n", false, true},
        {"gbJTAlertUDP_Checked=False\r\ngbWSJTIntUDP_Checked=False\r\n", false, false},
        {"", true, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orvanta.ini"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(path, QByteArray("[TfrmMain]\r\n") + c.stored);
        OrvantaSettings settings;
        settings.load(path);
        UdpEndpoints udp;
        for (const FormStorage::StoredValue &v : settings.mainWindow().storedValues()) {
            const bool on = v.value.toBool();
            if (v.control == QLatin1String("gbJTAlertUDP") && on != udp.jtAlertUdpChecked())
                udp.setJTAlertUdpChecked(on);
            else if (v.control == QLatin1String("gbWSJTIntUDP") && on != udp.interfaceUdpChecked())
                udp.setInterfaceUdpChecked(on);
        }
        EXPECT_EQ(udp.interfaceUdpChecked(), c.interfaceUdp);
        EXPECT_EQ(udp.jtAlertUdpChecked(), c.jtAlertUdp);
    }
}

TEST(OrvantaSettings, aFailedSaveLeavesThePreviousFileAsItWas)
{
    QTemporaryDir dir;
    // A name so long that the temporary file beside it cannot be made, while the
    // file itself exists: the save fails after the settings were changed.
    const QString path = dir.filePath(QString(245, QLatin1Char('o')) + QStringLiteral(".ini"));
    ASSERT_TRUE(QFile::copy(fixture("every-key.ini"), path));
    const QByteArray before = fileContents(path);

    OrvantaSettings settings;
    settings.load(path);
    settings.mainWindow().setChecked(QStringLiteral("cbFreq"), false);
    settings.setLabelColour(QStringLiteral("Label12"), 1);
    QString error;
    EXPECT_FALSE(settings.save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileContents(path), before);

    // A path that is a folder: nothing written, the caller told.
    const QString folder = dir.filePath(QStringLiteral("Orvanta.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(settings.save(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(OrvantaSettings, aSaveReplacesTheFileWholeAndCreatesItsFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/Orvanta/Orvanta.ini"));
    OrvantaSettings settings;
    settings.load(path);
    settings.mainWindow().setText(QStringLiteral("edWSJTX"), QStringLiteral("  C:\\WSJT\\wsjtx.exe "));
    settings.mainWindow().setDate(QStringLiteral("DateTimePicker1"), QDate(2024, 1, 1));
    ASSERT_TRUE(settings.save(path));
    settings.mainWindow().setChecked(QStringLiteral("cbFreq"), true);
    ASSERT_TRUE(settings.save(path));

    OrvantaSettings again;
    ASSERT_EQ(again.load(path), IniDocument::LoadResult::Loaded);
    EXPECT_EQ(again.mainWindow().text(QStringLiteral("edWSJTX")), QStringLiteral("C:\\WSJT\\wsjtx.exe"));
    EXPECT_EQ(again.mainWindow().date(QStringLiteral("DateTimePicker1")), QDate(2024, 1, 1));
    EXPECT_TRUE(again.mainWindow().checked(QStringLiteral("cbFreq")));
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("Orvanta.ini")});
}

TEST(WindowPlacement, positionAppliedOnlyWhenStoredAtTheSameDensity)
{
    const struct
    {
        bool stored;
        int formVersion;
        int pixelsPerInch;
        bool applies;
    } cases[] = {
        {true, 0, 96, true},
        {true, 3, 96, true},
        {true, -1, 96, false},
        {true, 0, 120, false},
        {false, 0, 96, false},
    };
    for (const auto &c : cases) {
        WindowPlacement p;
        p.stored = c.stored;
        p.formVersion = c.formVersion;
        p.pixelsPerInch = c.pixelsPerInch;
        EXPECT_EQ(p.appliesAt(96), c.applies) << c.formVersion << " " << c.pixelsPerInch;
    }
    EXPECT_EQ(WindowPlacement::readQuad(QStringLiteral("412, 167,1016,640")), (WindowPlacement::Quad{412, 167, 1016, 640}));
    EXPECT_FALSE(WindowPlacement::readQuad(QStringLiteral("1,2,3")).has_value());
    EXPECT_FALSE(WindowPlacement::readQuad(QStringLiteral("1,2,3,x")).has_value());
}
