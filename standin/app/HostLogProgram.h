#pragma once

#include "EntityLookup.h"
#include "HostLogStore.h"
#include "InstallFolder.h"
#include "OmniRigSettings.h"
#include "QsoRecord.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class Registry;
class TfmEditNewQso;
class TfmEditQso;
class TfmGlobalSetup;
class TfmOmniRig;

// Responsibility: the stand-in host log as a program: its settings, log database
// and country files, the current log, and its windows (the new-QSO editor, the
// rig window, the global set-up, the existing-QSO editor) with what they do:
// saving a QSO, switching logs and layouts, switching OmniRig.
class HostLogProgram : public QObject
{
    Q_OBJECT
public:
    static const QString SettingsSection; // EditNewQso in Lumbra_Log3.ini

    HostLogProgram(InstallFolder folder, Registry &registry, QObject *parent = nullptr);
    ~HostLogProgram() override;

    // Opens the log database (a missing one is created empty), reads the current
    // log from the settings, loads the country files and opens the editor. False
    // only when the database cannot be opened; a missing country file leaves QSOs
    // without entity and is reported through lastError() all the same.
    bool start();
    QString lastError() const { return m_error; }

    const InstallFolder &installFolder() const { return m_folder; }
    TfmEditNewQso *editor() const;
    TfmEditQso *existingQsoEditor() const;
    TfmOmniRig *rigWindow() const { return m_rig; }
    const OmniRigSettings &omniRig() const { return m_omniRig; }

    void openEditor();
    void closeEditor();
    void openGlobalSetup();
    void openEditQso();
    void closeEditQso();

    QString currentLog() const { return m_log; }
    QString currentTable() const { return m_table; }
    // Switches to a log of Aconfig (names compare without regard to letter case)
    // and writes it to the settings; false for a log that is not there.
    bool switchLog(const QString &name);

    bool standardInterface() const { return m_standard; }
    void setStandardInterface(bool standard);

    // Saves the editor's QSO in the current log; false (with the reason shown in
    // the editor) when there is no editor, no callsign or no log table.
    bool saveQso();
    QList<QsoRecord> lastQsos(int count);

    // Holds the log database locked for ms milliseconds, as the host log does
    // while it writes (a long import, a repair): other readers are refused with
    // "database is locked" meanwhile. False when the lock could not be taken, and
    // in WAL mode, where it would not keep readers out (see HostLogStore::open).
    bool lockDatabase(int ms);

private:
    void wireEditor();
    void applyRigState();
    void showPreviousQsos();
    QStringList modes();

    InstallFolder m_folder;
    OmniRigSettings m_omniRig;
    HostLogStore m_store;
    EntityLookup m_entities;
    QString m_error;
    QString m_log;
    QString m_table;
    bool m_standard = false;
    QStringList m_modes;

    QPointer<TfmEditNewQso> m_editor;
    QPointer<TfmGlobalSetup> m_setup;
    QPointer<TfmEditQso> m_editQso;
    TfmOmniRig *m_rig = nullptr;
};
