#include "HostLogProgram.h"

#include "EditorMenuBar.h"
#include "FrequencyBand.h"
#include "IniFile.h"
#include "QsoFieldPanel.h"
#include "TfmEditNewQso.h"
#include "TfmEditQso.h"
#include "TfmGlobalSetup.h"
#include "TfmOmniRig.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTimer>

const QString HostLogProgram::SettingsSection = QStringLiteral("EditNewQso");

namespace {
const QString LogNameKey = QStringLiteral("LogName");
const QString StandardInterfaceKey = QStringLiteral("StandardInterface");
constexpr int PreviousQsosShown = 8;
} // namespace

HostLogProgram::HostLogProgram(InstallFolder folder, Registry &registry, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_omniRig(registry)
    , m_store(QStringLiteral("lumbra-logs"))
{
}

HostLogProgram::~HostLogProgram()
{
    delete m_editor;
    delete m_setup;
    delete m_editQso;
    delete m_rig;
}

TfmEditNewQso *HostLogProgram::editor() const
{
    return m_editor;
}

TfmEditQso *HostLogProgram::existingQsoEditor() const
{
    return m_editQso;
}

bool HostLogProgram::start()
{
    if (!m_store.open(m_folder.logsDatabasePath())) {
        m_error = m_store.lastError();
        return false;
    }
    const IniFile ini(m_folder.iniPath());
    m_log = ini.value(SettingsSection, LogNameKey);
    const QStringList logs = m_store.logNames();
    if (m_log.isEmpty() && !logs.isEmpty())
        m_log = logs.first(); // a log that names none opens the first log
    m_table = m_store.logTable(m_log);
    m_standard = OmniRigSettings::parseBool(ini.value(SettingsSection, StandardInterfaceKey)).value_or(false);
    m_modes = modes();

    if (!m_entities.load(m_folder))
        m_error = m_entities.lastError();

    m_rig = new TfmOmniRig;
    openEditor();
    applyRigState();
    return true;
}

QStringList HostLogProgram::modes()
{
    QStringList result;
    QSqlQuery q(m_store.database());
    if (q.exec(QStringLiteral("SELECT Mode FROM Modes WHERE Hide = 0")))
        while (q.next())
            result << q.value(0).toString();
    if (result.isEmpty())
        result = {QStringLiteral("FT8"), QStringLiteral("FT4"), QStringLiteral("CW"), QStringLiteral("SSB")};
    return result;
}

void HostLogProgram::openEditor()
{
    if (m_editor) {
        m_editor->raise();
        return;
    }
    m_editor = new TfmEditNewQso(m_modes);
    m_editor->setStandardInterface(m_standard);
    m_editor->menu()->setOmniRig(m_omniRig.catOn());
    m_editor->setLogs(m_store.logNames(), m_log);
    wireEditor();
    showPreviousQsos();
    m_editor->show();
}

void HostLogProgram::wireEditor()
{
    TfmEditNewQso *e = m_editor;
    EditorMenuBar *menu = e->menu();
    connect(menu->omniRigOn(), &QAction::toggled, this, [this](bool on) {
        if (on) {
            m_omniRig.setCatOn(true);
            applyRigState();
        }
    });
    connect(menu->omniRigOff(), &QAction::toggled, this, [this](bool on) {
        if (on) {
            m_omniRig.setCatOn(false);
            applyRigState();
        }
    });
    connect(menu->globalSetup(), &QAction::triggered, this, &HostLogProgram::openGlobalSetup);
    connect(menu->editLastQso(), &QAction::triggered, this, &HostLogProgram::openEditQso);
    connect(menu->rigWindow(), &QAction::triggered, m_rig, &QWidget::show);
    connect(e, &TfmEditNewQso::standardInterfaceChanged, this, &HostLogProgram::setStandardInterface);
    connect(e, &TfmEditNewQso::saveRequested, this, &HostLogProgram::saveQso);
    connect(e, &TfmEditNewQso::logChosen, this, [this](const QString &name) {
        if (!switchLog(name) && m_editor)
            m_editor->showCurrentLog(m_log);
    });
    connect(e, &TfmEditNewQso::callEdited, this, [this](const QString &call) {
        if (!m_editor)
            return;
        const EntityLookup::Entity entity = m_entities.find(call.trimmed().toUpper());
        m_editor->showEntity(entity.prefix, entity.continent);
    });
    QsoFieldPanel *fields = e->fieldPanel();
    auto showRig = [this] {
        if (m_editor)
            m_rig->showRig(m_editor->fieldPanel()->freq()->currentText(), m_editor->fieldPanel()->mode()->currentText());
    };
    connect(fields->freq(), &QComboBox::editTextChanged, this, showRig);
    connect(fields->mode(), &QComboBox::editTextChanged, this, showRig);
}

void HostLogProgram::closeEditor()
{
    if (m_editor)
        m_editor->close();
}

void HostLogProgram::applyRigState()
{
    if (m_editor)
        m_editor->menu()->setOmniRig(m_omniRig.catOn());
    m_rig->setVisible(m_omniRig.rigWindowWanted());
}

void HostLogProgram::openGlobalSetup()
{
    if (m_setup) {
        m_setup->raise();
        return;
    }
    m_setup = new TfmGlobalSetup(m_omniRig.showOmniRig());
    connect(m_setup, &TfmGlobalSetup::confirmed, this, [this](bool useOmniRig) {
        m_omniRig.confirmSetup(useOmniRig);
        applyRigState();
    });
    m_setup->show();
}

void HostLogProgram::openEditQso()
{
    if (m_editQso) {
        m_editQso->raise();
        return;
    }
    const QList<QsoRecord> last = m_table.isEmpty() ? QList<QsoRecord>() : m_store.lastQsos(m_table, 1);
    m_editQso = new TfmEditQso(last.isEmpty() ? nullptr : &last.first());
    m_editQso->show();
}

void HostLogProgram::closeEditQso()
{
    if (m_editQso)
        m_editQso->close();
}

bool HostLogProgram::switchLog(const QString &name)
{
    QString found;
    for (const QString &log : m_store.logNames())
        if (log.compare(name, Qt::CaseInsensitive) == 0)
            found = log;
    const QString table = found.isEmpty() ? QString() : m_store.logTable(found);
    if (table.isEmpty())
        return false;
    m_log = found;
    m_table = table;
    IniFile(m_folder.iniPath()).setValue(SettingsSection, LogNameKey, m_log);
    if (m_editor) {
        m_editor->showCurrentLog(m_log);
        showPreviousQsos();
    }
    return true;
}

void HostLogProgram::setStandardInterface(bool standard)
{
    if (m_editor)
        m_editor->setStandardInterface(standard);
    if (standard == m_standard)
        return;
    m_standard = standard;
    IniFile(m_folder.iniPath())
        .setValue(SettingsSection, StandardInterfaceKey, standard ? QStringLiteral("True") : QStringLiteral("False"));
}

bool HostLogProgram::saveQso()
{
    if (!m_editor)
        return false;
    const QsoFieldPanel *f = m_editor->fieldPanel();
    QsoRecord q;
    q.callSign = f->call()->text().trimmed().toUpper();
    if (q.callSign.isEmpty()) {
        m_editor->showStatus(tr("Enter the callsign first."));
        return false;
    }
    if (m_table.isEmpty()) {
        m_editor->showStatus(tr("No log is open: choose one in the log list."));
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    q.qsoDate = now.date();
    q.qsoTime = QTime(now.time().hour(), now.time().minute(), now.time().second());
    q.freq = f->freq()->currentText().trimmed();
    q.digiBand = FrequencyBand::bandOf(q.freq);
    q.qsoMode = f->mode()->currentText().trimmed();
    q.rstSent = f->rstSent()->currentText().trimmed();
    q.rstRcvd = f->rstRcvd()->currentText().trimmed();
    q.grid = f->locator()->text().trimmed();
    q.comment = f->comment()->text().trimmed();
    q.memo = f->memo()->toPlainText().trimmed();
    q.name = f->name()->text().trimmed();
    q.iota = f->iota()->text().trimmed().toUpper();
    const EntityLookup::Entity entity = m_entities.find(q.callSign);
    q.dxccPrefix = entity.prefix;
    q.continent = entity.continent;
    q.validDx = !entity.prefix.isEmpty();
    q.qslSent = m_editor->qslSent();

    if (m_store.insertQso(m_table, q) < 0) {
        m_editor->showStatus(tr("The QSO was not saved: %1").arg(m_store.lastError()));
        return false;
    }
    m_editor->clearForNextQso();
    m_editor->showStatus(tr("%1 saved in %2 (%3 %4).").arg(q.callSign, m_log, q.digiBand, q.qsoMode));
    showPreviousQsos();
    return true;
}

bool HostLogProgram::lockDatabase(int ms)
{
    // Only the classic journal keeps readers out; with WAL they read on.
    QSqlQuery mode(m_store.database());
    if (!mode.exec(QStringLiteral("PRAGMA journal_mode")) || !mode.next()
        || mode.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return false;
    mode.finish();
    QSqlQuery begin(m_store.database());
    if (!begin.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return false;
    QTimer::singleShot(ms, this, [this] { QSqlQuery(m_store.database()).exec(QStringLiteral("COMMIT")); });
    return true;
}

QList<QsoRecord> HostLogProgram::lastQsos(int count)
{
    if (m_table.isEmpty() || count <= 0)
        return {};
    return m_store.lastQsos(m_table, count);
}

void HostLogProgram::showPreviousQsos()
{
    if (m_editor)
        m_editor->showPreviousQsos(lastQsos(PreviousQsosShown));
}
