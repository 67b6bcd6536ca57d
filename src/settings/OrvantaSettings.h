#pragma once

#include "FormStorage.h"
#include "IniDocument.h"

#include <QString>
#include <QStringList>

// Responsibility: the settings file Orvanta.ini as a whole: the main window's
// stored controls and its five category text colours, and the sections of the
// Activity window, statistics, charts and grid map; loaded at start, saved at close.
class OrvantaSettings
{
public:
    static const QString FileName;           // "Orvanta.ini"
    static const QString MainSection;        // "TfrmMain"
    static const QString MonitorSection;     // "TfrmWSJTMonitor"
    static const QString StatsSection;       // "TfrmStats"
    static const QString ChartSection;       // "TfrmChart"
    static const QString WkdGridSection;     // "TfrmWkdGrid"
    static const QString ExtensionsSection;  // "Extensions"

    OrvantaSettings();

    // Reads the file; a missing file gives every default (and is created by save()).
    // Every key of the file is kept, known or not, and written back by save(). A
    // file that cannot be read, or that would not come back whole (see
    // IniDocument::Check::Whole), is Unreadable, why says why, and every value is
    // its default: such a file is the user's to mend, never to be written over.
    IniDocument::LoadResult load(const QString &path, QString *why = nullptr);

    // Writes every window's values into the file as a whole, or nothing at all:
    // on failure the old file stays as it was and false (with error) comes back.
    bool save(const QString &path, QString *error = nullptr);

    // The main window's storage, in the order it applies its controls.
    FormStorage &mainWindow() { return m_main; }
    const FormStorage &mainWindow() const { return m_main; }
    FormStorage &monitor() { return m_monitor; }
    const FormStorage &monitor() const { return m_monitor; }
    FormStorage &stats() { return m_stats; }
    const FormStorage &stats() const { return m_stats; }
    FormStorage &chart() { return m_chart; }
    const FormStorage &chart() const { return m_chart; }
    FormStorage &wkdGrid() { return m_wkdGrid; }
    const FormStorage &wkdGrid() const { return m_wkdGrid; }
    // What goes beyond the original program: multicast intake, colours in WSJT-X,
    // further forward targets. All off by default; the section is written only
    // once one of them was set, so a file of the original layout stays as it was.
    FormStorage &extensions() { return m_extensions; }
    const FormStorage &extensions() const { return m_extensions; }

    // Font colours of the category samples Label12, Label13, Label14, Label15 and
    // Label18, kept by the main window's own code under the sample's name. Read
    // as decimal or "0x" hexadecimal, written in decimal.
    static const QStringList &labelNames();
    quint32 labelColour(const QString &label) const;
    void setLabelColour(const QString &label, quint32 colour);

private:
    IniDocument m_ini;
    FormStorage m_main;
    FormStorage m_monitor;
    FormStorage m_stats;
    FormStorage m_chart;
    FormStorage m_wkdGrid;
    FormStorage m_extensions;
    QHash<QString, quint32> m_labelColours;
};
