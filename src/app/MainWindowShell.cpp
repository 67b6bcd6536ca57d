/*
 * Presents the main window's controls to the launcher, hand-over, activity, lookup and transfer
 * interfaces, reading each control by object name at the moment it is asked. Lookups go through
 * control(), which caches a guarded pointer per name, so the window tree is searched again only
 * when a name is new or its widget is gone. text() and checked() turn a missing or wrong-typed
 * control into an empty string or false, and paintedColour() turns a sample label into a packed
 * 0x00BBGGRR value. Two one-second timers close the window once the hand-over reports the host log
 * or the decoder gone; until setHandOver supplies it, their ticks do nothing. Messages go to an
 * installed sink if there is one, otherwise to a modal box.
 */
#include "MainWindowShell.h"

#include "HostLogHandOver.h"
#include "TfrmMain.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

MainWindowShell::MainWindowShell(TfrmMain &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // Both timers only get their period here; startHostLogWatch and startCloseTimer start them.
    m_Timer.setInterval(1000);
    m_CloseTimer.setInterval(1000);
    connect(&m_Timer, &QTimer::timeout, this, [this] {
        if (m_handOver && m_handOver->hostLogGone())
            m_window.close();
    });
    connect(&m_CloseTimer, &QTimer::timeout, this, [this] {
        // An empty closing function counts as not closing, so decoderGone is then asked with
        // false.
        if (m_handOver && m_handOver->decoderGone(m_closing && m_closing()))
            m_window.close();
    });
}

void MainWindowShell::setHandOver(HostLogHandOver *handOver, std::function<bool()> closing)
{
    m_handOver = handOver;
    m_closing = std::move(closing);
}

void MainWindowShell::startHostLogWatch()
{
    m_Timer.start();
}

QObject *MainWindowShell::control(const char *name) const
{
    // The lookup key wraps the caller's characters without copying them. The key stored at the
    // insert is a real copy, because the raw wrapper would point at memory the hash does not own.
    auto it = m_controls.find(QByteArray::fromRawData(name, qsizetype(qstrlen(name))));
    // A null entry means the widget was never found or has since been destroyed, so the tree is
    // searched again and the entry overwritten. A name with no widget at all is therefore searched
    // on every call.
    if (it == m_controls.end() || !*it)
        it = m_controls.insert(QByteArray(name), m_window.findChild<QWidget *>(QLatin1String(name)));
    return *it;
}

QString MainWindowShell::text(const char *name) const
{
    // A missing control gives a null pointer here, and the cast of null is null, so the result is
    // an empty string.
    const auto *edit = qobject_cast<QLineEdit *>(control(name));
    return edit ? edit->text() : QString();
}

bool MainWindowShell::checked(const char *name) const
{
    QObject *c = control(name);
    // Button types and group boxes both answer. A group box that is not checkable reads false, as
    // does any other or absent control.
    if (const auto *button = qobject_cast<QAbstractButton *>(c))
        return button->isChecked();
    if (const auto *group = qobject_cast<QGroupBox *>(c))
        return group->isChecked();
    return false;
}

QString MainWindowShell::edWSJTX() const { return text("edWSJTX"); }
QString MainWindowShell::edJTDX() const { return text("edJTDX"); }
QString MainWindowShell::edMSHV() const { return text("edMSHV"); }
QString MainWindowShell::edJTAlertPath() const { return text("edJTAlertPath"); }
QString MainWindowShell::edGridTracker() const { return text("edGridTracker"); }
QString MainWindowShell::edParam() const { return text("edParam"); }
bool MainWindowShell::cbParamSet() const { return checked("cbParamSet"); }
QString MainWindowShell::edIntUDPPort() const { return text("edIntUDPPort"); }
QString MainWindowShell::edJTAlertUDPPort() const { return text("edJTAlertUDPPort"); }
bool MainWindowShell::cbAutoGridTracker() const { return checked("cbAutoGridTracker"); }

bool MainWindowShell::cbOmniRig() const { return checked("cbOmniRig"); }
bool MainWindowShell::cbCtrlF() const { return checked("cbCtrlF"); }
bool MainWindowShell::cbCloseafterLumbra() const { return checked("cbCloseafterLumbra"); }
bool MainWindowShell::cbClose() const { return checked("cbClose"); }

void MainWindowShell::setConnectPicture(int picture)
{
    if (auto *button = m_window.findChild<QToolButton *>(QStringLiteral("tbConnect"))) {
        // Pressed-looking while the transfer to the host log is on.
        button->setCheckable(true);
        // Any value other than ConnectOnPicture shows the button released.
        button->setChecked(picture == ConnectOnPicture);
    }
}

void MainWindowShell::setConnectVisible(bool visible)
{
    if (auto *button = m_window.findChild<QToolButton *>(QStringLiteral("tbConnect")))
        button->setVisible(visible);
}

void MainWindowShell::showActivityFilters(const QString &cqOnlyCaption)
{
    if (m_showActivityFilters)
        m_showActivityFilters(cqOnlyCaption);
}

quint32 MainWindowShell::paintedColour(const QString &sample, bool textColour) const
{
    const auto *label = qobject_cast<const QLabel *>(control(sample));
    const quint32 stored = m_window.sampleColour(label);
    // A value whose top byte is zero is returned as stored. Any other value is read from the
    // label's palette instead.
    if ((stored & 0xFF000000u) == 0)
        return stored;
    // Without the label the colour falls back to white, giving 0x00FFFFFF.
    const QColor c = label ? label->palette().color(textColour ? QPalette::WindowText : QPalette::Window)
                           : QColor(Qt::white);
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x00563412.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

quint32 MainWindowShell::categoryColour(int find) const
{
    // Each listed find code reads one sample label's text colour. Code 3 and any unlisted code
    // give 0.
    switch (find) {
    case 1:
        return paintedColour(QStringLiteral("Label12"), true);
    case 2:
        return paintedColour(QStringLiteral("Label13"), true);
    case 6:
        return paintedColour(QStringLiteral("Label18"), true);
    case 5:
        return paintedColour(QStringLiteral("Label14"), true);
    case 4:
        return paintedColour(QStringLiteral("Label15"), true);
    default:
        return 0;
    }
}

quint32 MainWindowShell::backgroundColour() const { return paintedColour(QStringLiteral("stText"), false); }
bool MainWindowShell::cbLocNew() const { return checked("cbLocNew"); }
quint32 MainWindowShell::newLocatorColour() const { return paintedColour(QStringLiteral("stLoc"), false); }
bool MainWindowShell::cbRR73() const { return checked("cbRR73"); }
quint32 MainWindowShell::rr73Colour() const { return paintedColour(QStringLiteral("RzLabel2"), false); }
bool MainWindowShell::cbAllCQ() const { return checked("cbAllCQ"); }
quint32 MainWindowShell::allCqColour() const { return paintedColour(QStringLiteral("RzLabel3"), false); }
bool MainWindowShell::cbRepeat() const { return checked("cbRepeat"); }
bool MainWindowShell::cbNew() const { return checked("cbNew"); }
bool MainWindowShell::cbPlaySound() const { return checked("cbPlaySound"); }
bool MainWindowShell::cbDXCCRec() const { return checked("cbDXCCRec"); }
bool MainWindowShell::cbautoAnswer() const { return checked("cbautoAnswer"); }
bool MainWindowShell::cbNewCall() const { return checked("cbNewCall"); }
bool MainWindowShell::cbNewLotw() const { return checked("cbNewLotw"); }
bool MainWindowShell::cbeQSLNew() const { return checked("cbeQSLNew"); }
QString MainWindowShell::edcall() const { return text("edcall"); }

int MainWindowShell::fontSize() const
{
    const auto *spin = qobject_cast<const QSpinBox *>(control("SpinEdit1"));
    // Falls back to 10 when the spin box is absent.
    return spin ? spin->value() : 10;
}

void MainWindowShell::warning(const QString &text)
{
    message(Box::Warning, text);
}

void MainWindowShell::error(const QString &text)
{
    message(Box::Error, text);
}

void MainWindowShell::message(Box box, const QString &text)
{
    // With a sink installed no box is shown at all, and the return keeps both from happening.
    if (m_sink) {
        m_sink(box, text);
        return;
    }
    // Only Box::Warning gives a warning box; every other value is shown as critical.
    if (box == Box::Warning)
        QMessageBox::warning(&m_window, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
    else
        QMessageBox::critical(&m_window, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
}

void MainWindowShell::OmniRigRestore()
{
    // Does nothing until setHandOver has supplied a hand-over.
    if (m_handOver)
        m_handOver->OmniRigRestore();
}

void MainWindowShell::startCloseTimer()
{
    m_CloseTimer.start();
}

void MainWindowShell::hideConnectButton()
{
    setConnectVisible(false);
}

bool MainWindowShell::cbDate() const { return checked("cbDate"); }
bool MainWindowShell::cbLoTWRec() const { return checked("cbLoTWRec"); }
bool MainWindowShell::cbeQSLRec() const { return checked("cbeQSLRec"); }
bool MainWindowShell::cbPaper() const { return checked("cbPaper"); }

QDate MainWindowShell::DateTimePicker1() const
{
    const auto *picker = qobject_cast<const QDateEdit *>(control("DateTimePicker1"));
    // Without the picker an invalid, null date is returned.
    return picker ? picker->date() : QDate();
}

bool MainWindowShell::cbFreq() const { return checked("cbFreq"); }
// Asked of the window itself rather than of a named control.
int MainWindowShell::freqFormatIndex() const { return m_window.freqFormatIndex(); }
bool MainWindowShell::cbLoc() const { return checked("cbLoc"); }
bool MainWindowShell::cbSWL() const { return checked("cbSWL"); }
bool MainWindowShell::cbdxMemo() const { return checked("cbdxMemo"); }
