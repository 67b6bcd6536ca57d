#pragma once

#include <QList>
#include <QString>

#include <optional>

class HandOverSettings;
class Registry;
class WindowSystem;

// Responsibility: takes radio control (OmniRig) from the host log while the program
// runs and gives it and the standard interface back at the end; decides when the
// program closes by itself, with the host log or with the decoder.
class HostLogHandOver
{
public:
    // The host log's two rig-control values as they were when the program started.
    struct StartValues
    {
        bool IfShowOmniRig = false;
        QString OmniRigCAT_Checked;
    };

    // Editor menu items by position from the menu bar.
    static inline const QList<int> OmniRigOnItem{1, 0, 7, 1};
    static inline const QList<int> OmniRigOffItem{1, 0, 7, 2};
    static inline const QList<int> GlobalSetupItem{1, 6};
    static inline const QList<int> StandardInterfaceItem{1, 25};

    // Reads the two values from the host log's editor key (created when missing).
    // IfShowOmniRig must read as a Boolean ("True"/"False" in any case, or a number,
    // 0 being false); when it does not, nothing comes back and error holds the
    // conversion's message, for the caller to show.
    static std::optional<StartValues> readStartValues(Registry &registry, QString *error);

    HostLogHandOver(WindowSystem &windows, Registry &registry, const HandOverSettings &settings,
                    const StartValues &atStart);

    // Asks the host log's editor for its standard interface, unless its menu item
    // is checked already; nothing happens without the editor.
    void requestStandardInterface();

    // With "Control OmniRig": switches the host log's OmniRig control off.
    void OmniRigOff();
    // With "Control OmniRig": switches it back on, through the global set-up when
    // OmniRig was chosen there at start, by the menu otherwise; a rig window that was
    // hidden before is closed again. Waits inside (Delay), the event loop running.
    void OmniRigRestore();

    // The close query: gives back what the program took from a host log that is
    // there. closing: the decoder's Close already ran OmniRigRestore. The close is
    // always allowed.
    bool CloseQuery(bool closing);
    // The close sequence's registry step: with "Control OmniRig", the start values
    // that were true written back. Needs no running host log.
    void RestoreRegistry();

    // Timer, every second: the host log's editor is gone and the program is to follow.
    bool hostLogGone();
    // CloseTimer, every second once started: the decoder said Close and no datagram
    // since has cleared the closing flag.
    bool decoderGone(bool closing) const;

private:
    void giveBackThroughGlobalSetup();
    bool editorExists();

    WindowSystem &m_windows;
    Registry &m_registry;
    const HandOverSettings &m_settings;
    StartValues m_atStart;
};
