#pragma once

#include "ActivitySettings.h"
#include "DecodeSettings.h"
#include "HandOverSettings.h"
#include "LauncherSettings.h"
#include "LauncherUi.h"
#include "LookupSettings.h"
#include "TransferSettings.h"
#include "ShellActions.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class HostLogHandOver;
class TfrmMain;

// Responsibility: the main window's controls as the launchers, the hand-over to the
// host log and the message handling see them, and the two closing timers.
// Reads each control at the moment it is asked; holds no copy of a setting.
class MainWindowShell : public QObject,
                        public LauncherSettings,
                        public LauncherUi,
                        public HandOverSettings,
                        public ShellActions,
                        public ActivitySettings,
                        public DecodeSettings,
                        public LookupSettings,
                        public TransferSettings
{
    Q_OBJECT

public:
    explicit MainWindowShell(TfrmMain &window, QObject *parent = nullptr);

    // The hand-over gives rig control back when the decoder closes, and the timers
    // ask it whether the program is to close. closing: the intake's closing flag.
    void setHandOver(HostLogHandOver *handOver, std::function<bool()> closing);
    // Timer: every second from the first show, closes the window when the host
    // log's editor has gone and "Close after closing Lumbra" is checked.
    void startHostLogWatch();

    // LauncherSettings
    QString edWSJTX() const override;
    QString edJTDX() const override;
    QString edMSHV() const override;
    QString edJTAlertPath() const override;
    QString edGridTracker() const override;
    QString edParam() const override;
    bool cbParamSet() const override;
    QString edIntUDPPort() const override;
    QString edJTAlertUDPPort() const override;
    bool cbAutoGridTracker() const override;

    // LauncherUi
    void setConnectPicture(int picture) override;
    void setConnectVisible(bool visible) override;
    void showActivityFilters(const QString &cqOnlyCaption) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;

    // HandOverSettings
    bool cbOmniRig() const override;
    bool cbCtrlF() const override;
    bool cbCloseafterLumbra() const override;
    bool cbClose() const override;

    // ActivitySettings
    quint32 categoryColour(int find) const override;
    quint32 backgroundColour() const override;
    bool cbLocNew() const override;
    quint32 newLocatorColour() const override;
    bool cbRR73() const override;
    quint32 rr73Colour() const override;
    bool cbAllCQ() const override;
    quint32 allCqColour() const override;
    int fontSize() const override;
    bool cbRepeat() const override;
    bool cbNew() const override;
    bool cbPlaySound() const override;
    bool cbDXCCRec() const override;
    bool cbautoAnswer() const override;
    bool cbNewCall() const override;
    bool cbNewLotw() const override;
    bool cbeQSLNew() const override;
    QString edcall() const override;

    // LookupSettings
    bool cbDate() const override;
    QDate DateTimePicker1() const override;
    bool cbLoTWRec() const override;
    bool cbeQSLRec() const override;
    bool cbPaper() const override;

    // TransferSettings
    bool cbFreq() const override;
    int freqFormatIndex() const override;
    bool cbLoc() const override;
    bool cbSWL() const override;
    bool cbdxMemo() const override;

    // The Activity window's "CQ only" and "All" items, shown when a decoder starts.
    void setActivityFilters(std::function<void(const QString &)> show) { m_showActivityFilters = std::move(show); }

    // ShellActions
    void OmniRigRestore() override;
    void startCloseTimer() override;
    void hideConnectButton() override;

    bool checked(const char *control) const;

    // Every box the program shows goes through here: warning or error, and its text.
    // Without a sink a message box is shown; tests collect them instead.
    enum class Box { Warning, Error };
    using MessageSink = std::function<void(Box, const QString &)>;
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }
    void message(Box box, const QString &text);

private:
    QString text(const char *control) const;
    // The control of that name, found once: settings are read for every decoded
    // station, and a search of the window's tree each time costs more than the rest.
    QObject *control(const char *name) const;
    QObject *control(const QString &name) const { return control(name.toLatin1().constData()); }
    // A sample's colour as it is painted (a stored system colour as the style shows it).
    quint32 paintedColour(const QString &sample, bool textColour) const;

    TfrmMain &m_window;
    mutable QHash<QByteArray, QPointer<QObject>> m_controls;
    HostLogHandOver *m_handOver = nullptr;
    std::function<bool()> m_closing;
    QTimer m_Timer;
    QTimer m_CloseTimer;
    MessageSink m_sink;
    std::function<void(const QString &)> m_showActivityFilters;
};
