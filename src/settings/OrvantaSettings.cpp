/*
 * Builds the program's settings from one IniDocument that is shared by six FormStorage objects,
 * one per window section, plus a table of five label colours kept outside any FormStorage. The
 * constructor gives each storage its section name and its list of stored properties with their
 * defaults, and seeds the label colours from the same table. load() fills the document first and
 * only then lets each storage and each label read from it. save() works the other way round:
 * everything writes into the document, and the document is written to the file last.
 */
#include "OrvantaSettings.h"

#include "PropertyText.h"

#include <QDate>

// SettingsLocation joins this name to the folder it chooses, so the file keeps the same name in
// either place.
const QString OrvantaSettings::FileName = QStringLiteral("Orvanta.ini");
// Each section name goes to its FormStorage in the constructor; MainSection also holds the five
// label colour keys, which load() and save() handle directly.
const QString OrvantaSettings::MainSection = QStringLiteral("TfrmMain");
const QString OrvantaSettings::MonitorSection = QStringLiteral("TfrmWSJTMonitor");
const QString OrvantaSettings::StatsSection = QStringLiteral("TfrmStats");
const QString OrvantaSettings::ChartSection = QStringLiteral("TfrmChart");
const QString OrvantaSettings::WkdGridSection = QStringLiteral("TfrmWkdGrid");
const QString OrvantaSettings::ExtensionsSection = QStringLiteral("Extensions");

namespace {

using Kind = StoredProperty::Kind;

constexpr quint32 White = 16777215;

// The property is always "Checked", so the file key becomes the control name plus "_Checked", for
// example "cbFreq_Checked".
StoredProperty checkedOf(const char *control, bool byDefault)
{
    return {QString::fromLatin1(control), QStringLiteral("Checked"), Kind::Boolean, QVariant(byDefault)};
}

// Text defaults to an empty string unless a default is given, as with the port fields.
StoredProperty textOf(const char *control, const char *byDefault = "")
{
    return {QString::fromLatin1(control), QStringLiteral("Text"), Kind::Text, QVariant(QString::fromLatin1(byDefault))};
}

// The default is stored as quint32, the same type PropertyText::read returns for colours, so
// stored and default values compare alike.
StoredProperty colourOf(const char *control, quint32 byDefault)
{
    return {QString::fromLatin1(control), QStringLiteral("Color"), Kind::Colour, QVariant::fromValue<quint32>(byDefault)};
}

// Unlike the other helpers, the property name is passed in, because integer properties differ by
// control ("ItemIndex", "Value").
StoredProperty integerOf(const char *control, const char *property, int byDefault)
{
    return {QString::fromLatin1(control), QString::fromLatin1(property), Kind::Integer, QVariant(byDefault)};
}

// The main window's stored controls. The order is the order in which they are
// applied at the first show; "JTAlert UDP" before "Interface UDP" decides which
// listener wins when both were stored checked.
QList<StoredProperty> mainWindowProperties()
{
    // The date default is turned into a day number here, so it has the same double form
    // PropertyText::read gives for Kind::Date.
    return {
        textOf("edJTDX"),
        textOf("edWSJTX"),
        checkedOf("cbautojtdx", false),
        checkedOf("cbautowsjtx", false),
        checkedOf("cbFreq", false),
        checkedOf("cbLoc", false),
        checkedOf("cbSWL", false),
        {QStringLiteral("RadioGroup"), QStringLiteral("Visible"), Kind::Boolean, QVariant(true)},
        integerOf("RadioGroup", "ItemIndex", -1),
        checkedOf("cbOmniRig", true),
        colourOf("stText", White),
        checkedOf("cbActivityShow", false),
        checkedOf("cbLocNew", true),
        colourOf("stLoc", 16515029),
        checkedOf("cbCtrlF", false),
        checkedOf("cbClose", false),
        checkedOf("gbJTAlertUDP", false),
        checkedOf("gbWSJTIntUDP", true),
        textOf("edIntUDPPort", "2237"),
        textOf("edJTAlertUDPPort", "2334"),
        textOf("edJTAlertPath"),
        checkedOf("cbRR73", false),
        checkedOf("cbAllCQ", false),
        colourOf("RzLabel3", White),
        checkedOf("cbautomshv", false),
        textOf("edMSHV"),
        checkedOf("cbHint", false),
        checkedOf("cbRepeat", false),
        checkedOf("cbNew", false),
        colourOf("RzLabel2", White),
        checkedOf("cbCloseafterLumbra", false),
        textOf("edGridTracker"),
        checkedOf("cbDXCCRec", false),
        checkedOf("cbeQSLRec", false),
        checkedOf("cbLoTWRec", false),
        checkedOf("cbPaper", false),
        checkedOf("cbPlaySound", false),
        integerOf("SpinEdit1", "Value", 10),
        textOf("edParam", "-style=windows"),
        checkedOf("cbParamSet", false),
        checkedOf("gbRebroadcast", false),
        checkedOf("cbAutoGridTracker", false),
        checkedOf("cbDate", false),
        {QStringLiteral("DateTimePicker1"), QStringLiteral("Date"), Kind::Date,
         QVariant(PropertyText::dayNumber(QDate(2019, 1, 4)))},
        checkedOf("cbdxMemo", false),
        checkedOf("cbMinimize", false),
        checkedOf("cbautoAnswer", false),
        checkedOf("cbNewCall", false),
        checkedOf("cbNewLotw", false),
        checkedOf("cbeQSLNew", false),
    };
}

// The Activity window's menu items: user marks off, two lines, CQ callers only.
QList<StoredProperty> monitorProperties()
{
    return {
        checkedOf("eQSLUsers", false),
        checkedOf("LoTWUsers", false),
        checkedOf("N21", true),
        checkedOf("N31", false),
        checkedOf("N51", false),
        checkedOf("All", false),
        checkedOf("CQonly", true),
    };
}

// The statistics window's legend colours and filters. "New Design" starts off:
// the classic coloured cells.
QList<StoredProperty> statsProperties()
{
    return {
        colourOf("Edit1", 7995391),  // light yellow
        colourOf("Edit2", 16777068), // light cyan
        colourOf("Edit3", 16742399), // pink
        colourOf("Edit4", 65280),    // lime
        checkedOf("NewDesign", false),
        checkedOf("cbeQSL", true),
        checkedOf("cbLoTW", true),
        checkedOf("cbPaper", true),
    };
}

// The grid map's picture choice: the physical map by default.
QList<StoredProperty> wkdGridProperties()
{
    return {checkedOf("I1", true), checkedOf("I2", false)};
}

// Multicast group of the Interface listener (empty: none), colours sent to
// WSJT-X, and three further forward targets, each with its switch.
QList<StoredProperty> extensionProperties()
{
    return {
        textOf("edMulticastGroup"),
        checkedOf("cbHighlightWsjtx", false),
        checkedOf("cbForward1", false), textOf("edForward1Host", "127.0.0.1"), textOf("edForward1Port", "2241"),
        checkedOf("cbForward2", false), textOf("edForward2Host", "127.0.0.1"), textOf("edForward2Port", "2242"),
        checkedOf("cbForward3", false), textOf("edForward3Host", "127.0.0.1"), textOf("edForward3Port", "2243"),
    };
}

// Pairs one category label's name with its default colour. The table below drives the constructor,
// labelNames(), load() and save(), so adding an entry here is enough for it to be seeded, read and
// written.
struct LabelDefault
{
    const char *label;
    quint32 colour;
};

constexpr LabelDefault labelDefaults[] = {
    {"Label12", 16711680}, // blue: new country
    {"Label13", 32768},    // green: new country on band
    {"Label14", 255},      // red: new call
    {"Label15", 16711935}, // fuchsia: new call on band or mode
    {"Label18", 32768},    // green: new country on mode
};

} // namespace

// The chart section gets an empty property list, so it owns no control properties of its own.
OrvantaSettings::OrvantaSettings()
    : m_main(MainSection, mainWindowProperties())
    , m_monitor(MonitorSection, monitorProperties())
    , m_stats(StatsSection, statsProperties())
    , m_chart(ChartSection, {})
    , m_wkdGrid(WkdGridSection, wkdGridProperties())
    , m_extensions(ExtensionsSection, extensionProperties())
{
    // Seeding here means labelColour() returns the defaults even if load() is never called.
    for (const LabelDefault &d : labelDefaults)
        m_labelColours.insert(QString::fromLatin1(d.label), d.colour);
}

const QStringList &OrvantaSettings::labelNames()
{
    // Built once on first call, in table order, so save() writes the labels in that same order
    // every time.
    static const QStringList names = [] {
        QStringList n;
        for (const LabelDefault &d : labelDefaults)
            n.append(QString::fromLatin1(d.label));
        return n;
    }();
    return names;
}

IniDocument::LoadResult OrvantaSettings::load(const QString &path, QString *why)
{
    // The result is kept but not checked: the storages and labels below read from the document
    // whatever the result was, and the result is returned only at the end.
    const IniDocument::LoadResult result = m_ini.load(path, why, IniDocument::Check::Whole);
    for (FormStorage *s : {&m_main, &m_monitor, &m_stats, &m_chart, &m_wkdGrid, &m_extensions})
        s->read(m_ini);
    for (const LabelDefault &d : labelDefaults) {
        const QString label = QString::fromLatin1(d.label);
        const auto text = m_ini.value(MainSection, label);
        // A missing key and text that does not parse both give nullopt. For example, "0xFF" gives
        // 255, and "abc" falls back to the table default.
        const auto colour = text ? PropertyText::readDecimalOrHex(*text) : std::nullopt;
        m_labelColours.insert(label, colour.value_or(d.colour));
    }
    return result;
}

bool OrvantaSettings::save(const QString &path, QString *error)
{
    // These five sections are written on every save, while the extensions section below is written
    // only if it was changed, so a file that never had it does not gain one.
    for (const FormStorage *s : {&m_main, &m_monitor, &m_stats, &m_chart, &m_wkdGrid})
        s->write(m_ini);
    if (!m_extensions.untouched())
        m_extensions.write(m_ini);
    for (const QString &label : labelNames())
        m_ini.setValue(MainSection, label, QString::number(qint32(m_labelColours.value(label))));
    // Nothing reaches the file before this call; every earlier step only changes the document in
    // memory.
    return m_ini.save(path, error);
}

quint32 OrvantaSettings::labelColour(const QString &label) const
{
    // In a release build the assert is compiled out, and an unknown name gets QHash's default of
    // 0.
    Q_ASSERT(m_labelColours.contains(label));
    return m_labelColours.value(label);
}

void OrvantaSettings::setLabelColour(const QString &label, quint32 colour)
{
    Q_ASSERT(m_labelColours.contains(label));
    // The check keeps the map to the table's five names even in release builds, where the assert
    // does nothing.
    if (m_labelColours.contains(label))
        m_labelColours.insert(label, colour);
}
