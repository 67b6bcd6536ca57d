#pragma once

#include "IntakeSettings.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class OrvantaSettings;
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

    // The application-wide "Cyan Night" style sheet, from the resources.
    static QString styleSheet();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupToolBar();
    QVariant controlValue(const QString &control, const QString &property) const;
    void setControlValue(const QString &control, const QString &property, const QVariant &value);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    std::function<void()> m_closeSequence;
    bool m_closed = false;
};
