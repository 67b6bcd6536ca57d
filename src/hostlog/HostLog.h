#pragma once

#include <QString>

#include <optional>

class ProcessTable;
class QSqlDatabase;
class Registry;
class WindowSystem;

// Responsibility: what the program knows of the host log Lumbra_Log3: where it is
// installed, the paths of its files, the log open in it, and whether it runs.
// Paths are the install path with the file's folders appended, as the host log
// lays them out, joined with this system's separator.
class HostLog
{
public:
    static inline const QString RegistryKey = QStringLiteral("Software\\Lumbra_Log3");
    static inline const QString EditorRegistryKey = QStringLiteral("Software\\Lumbra_Log3\\TfmEditNewQso");
    static inline const QString EditorClass = QStringLiteral("TfmEditNewQso");
    static inline const QString ExistingQsoEditorClass = QStringLiteral("TfmEditQso");
    static inline const QString OmniRigClass = QStringLiteral("TfmOmniRig");
    static inline const QString GlobalSetupClass = QStringLiteral("TfmGlobalSetup");
    static inline const QString ProcessName = QStringLiteral("Lumbra_Log3.exe");
    // The editor's current-log selector: its first direct child of this class.
    static inline const QString LogSelectorClass = QStringLiteral("TcxLookupComboBox");

    HostLog(Registry &registry, WindowSystem &windows, ProcessTable &processes);

    // Opens the host log's registry key, creating it when missing.
    bool openRegistryKey();
    // InstallPath from the registry (with its trailing separator), or empty: the
    // paths below are then relative.
    QString installPath();

    QString settingsPath();      // Lumbra_Log3.ini
    QString databasePath();      // db/logs.mdb
    QString awardsPath();        // db/awards.mdb
    QString countryDataPath();   // db/CountryDataEx.xml
    QString uniqueCallsPath();   // db/UniqueCalls.xml
    QString lotwUsersPath();     // Download/LoTW_Data.txt
    QString eqslMembersPath();   // Download/AGMemberList.txt

    // The log open in the host log when it last wrote its settings (section
    // EditNewQso, key LogName); empty when unknown.
    QString currentLogName();
    // The text of the editor's log selector: the log open now (at most 19 characters).
    QString logSelectorText();
    // Aconfig's table for the log; empty when no row names it. The log name is a
    // bound value, whatever characters it holds.
    static QString logTableOf(QSqlDatabase &database, const QString &logName, QString *error = nullptr);

    // The host log runs: its new-QSO editor exists, or its process runs.
    bool editorOpen();
    bool processRunning();

    // Registry values of the editor (IfShowOmniRig, OmniRigCAT_Checked).
    std::optional<QString> editorValue(const QString &name);
    bool setEditorValue(const QString &name, const QString &value);

private:
    QString inInstall(const QStringList &parts);

    Registry &m_registry;
    WindowSystem &m_windows;
    ProcessTable &m_processes;
};
