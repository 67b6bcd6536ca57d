#pragma once

#include <QObject>

#include <memory>

class BandActivityHighlights;
class FormStorage;
class MainWindowShell;
class QDialog;
class TfrmMain;
class UdpEndpoints;
struct IntakeState;
namespace Ui {
class TfrmForwardTargets;
}

// Responsibility: the settings that go beyond the original program, on the main
// window's UDP tab and its "More..." dialog: the Interface listener's multicast
// group, WSJT-X's Band Activity in the Activity colours, further forward targets.
// Stored in their own section; all off by default.
class ProgramExtensions : public QObject
{
    Q_OBJECT

public:
    ProgramExtensions(TfrmMain &main, UdpEndpoints &udp, MainWindowShell &shell, const IntakeState &state,
                      bool russian, QObject *parent = nullptr);
    ~ProgramExtensions() override;

    // The stored values into the controls, and from there to the listener and the
    // rebroadcast; a value that cannot be used is shown and left unused.
    void apply(const FormStorage &stored);
    void store(FormStorage &stored) const;

    // Colours WSJT-X's Band Activity; told of each placed station by the Activity
    // window, of new periods, and to take its highlights away.
    BandActivityHighlights &highlights() { return *m_highlights; }

    // The dialog of further forward targets (tests answer it themselves).
    QDialog &forwardTargetsDialog();
    // Takes the dialog's targets: the ones switched on that can be used; a target
    // that cannot is shown, switched off and left out.
    void takeForwardTargets();
    // Takes the group edit's text; an Interface listener already listening starts
    // again on it.
    void takeMulticastGroup();

private:
    QWidget *control(const QString &name) const;

    TfrmMain &m_main;
    UdpEndpoints &m_udp;
    MainWindowShell &m_shell;
    bool m_russian;
    QDialog *m_dialog = nullptr;
    std::unique_ptr<Ui::TfrmForwardTargets> m_dialogUi;
    std::unique_ptr<BandActivityHighlights> m_highlights;
};
