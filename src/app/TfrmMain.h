#pragma once

#include "IntakeSettings.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class HintSwitch;
class OrvantaSettings;
class WindowPlacement;
class QLabel;
class QLineEdit;
class QToolButton;
class UdpEndpoints;

namespace Ui {
class TfrmMain;
}

// Responsibility: the main window as the user sees it: tool bar, the four QSO fields
// and the settings tabs, bound by control name to the stored values of the settings file.
class TfrmMain : public QMainWindow, public IntakeSettings
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Gives the stored values to their controls, in the storage's order, and the
    // category samples their font colours. Keys the file did not hold leave the
    // control as it is.
    void applySettings(const OrvantaSettings &settings);
    // Writes every stored control's current value, and the sample colours, back.
    void storeSettings(OrvantaSettings &settings) const;

    // The read-only QSO fields of the Connect tab, filled by the message handling.
    void setConnectFields(const QString &freq, const QString &call, const QString &mode,
                          const QString &report);

    // The group boxes "Interface UDP", "JTAlert UDP" and "Rebroadcast UDP" drive the
    // endpoints from now on, and follow their listener choice. Call before
    // applySettings(), so stored values go through the same rules as clicks.
    void bindEndpoints(UdpEndpoints &endpoints);

    // What the message handling reads, at the moment it needs it.
    bool rebroadcastChecked() const override;
    bool jtAlertUdpChecked() const override;
    bool omniRigChecked() const override;
    bool closeWithDecoderChecked() const override;
    int freqFormatIndex() const override;

    // Without "Freq from WSJT-X (JTDX)" no frequency format is chosen and the choice
    // is disabled; with it the choice is enabled.
    void applyFreqChoiceRule();

    // What closing the window does before it goes (giving back what was taken from
    // the host log, writing the settings).
    void setCloseSequence(std::function<void()> sequence) { m_closeSequence = std::move(sequence); }

    // Where the position kept in the settings file and the window meet: the
    // stored normal rectangle is used only at the density it was saved at, and
    // kept inside the desktop.
    void applyPlacement(const WindowPlacement &placement);
    void storePlacement(WindowPlacement &placement) const;

    // What the first show makes visible: the GridTracker button with a path, the
    // confirmations with "DXCC not confirmed on this band", the date picker with
    // its box; and the application's hints unless "Hide hints" is checked.
    void applyShowRules();

    // Names for screen readers of the controls that show no text of their own (the
    // tool bar's pictures, the "..." buttons): their hint, in the user's language.
    void nameControls(bool russian);

    // The dialogs behind the colour samples and the "..." buttons. Tests put their
    // own in place of the system's.
    using ColourChooser = std::function<std::optional<quint32>(quint32 current)>;
    using FileChooser = std::function<QString(const QString &current)>;
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // A sample's colour (background or text) as stored: 0x00BBGGRR.
    quint32 sampleColour(const QString &sample) const;
    static quint32 sampleColour(const QLabel *sample);

    // The application-wide "Cyan Night" style sheet, from the resources.
    static QString styleSheet();

signals:
    // "Background:" took a new colour, for every cell of the Activity window.
    void activityBackgroundChosen(quint32 colour);
    void activityFontSizeChanged(int size);
    // Clicks the program answers with the host log or other windows.
    void standardInterfaceClicked(bool checked);
    void omniRigClicked(bool checked);
    void minimiseToTrayRequested();
    void showActivityRequested();
    void showWkdGridRequested();
    void showStatsRequested();
    void modeChanged(const QString &mode);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void chooseSampleColour(QLabel *sample);
    void choosePath(QLineEdit *edit);
    void setupToolBar();
    QVariant controlValue(const QString &control, const QString &property) const;
    void setControlValue(const QString &control, const QString &property, const QVariant &value);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    std::function<void()> m_closeSequence;
    bool m_closed = false;
    ColourChooser m_chooseColour;
    FileChooser m_chooseFile;
    HintSwitch *m_hints = nullptr;
};
