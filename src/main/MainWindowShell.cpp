#include "MainWindowShell.h"

#include "HostLogHandOver.h"
#include "TfrmMain.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

MainWindowShell::MainWindowShell(TfrmMain &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    m_Timer.setInterval(1000);
    m_CloseTimer.setInterval(1000);
    connect(&m_Timer, &QTimer::timeout, this, [this] {
        if (m_handOver && m_handOver->hostLogGone())
            m_window.close();
    });
    connect(&m_CloseTimer, &QTimer::timeout, this, [this] {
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

QString MainWindowShell::text(const char *control) const
{
    const auto *edit = m_window.findChild<QLineEdit *>(QLatin1String(control));
    return edit ? edit->text() : QString();
}

bool MainWindowShell::checked(const char *control) const
{
    if (const auto *button = m_window.findChild<QAbstractButton *>(QLatin1String(control)))
        return button->isChecked();
    if (const auto *group = m_window.findChild<QGroupBox *>(QLatin1String(control)))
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
        button->setChecked(picture == ConnectOnPicture);
    }
}

void MainWindowShell::setConnectVisible(bool visible)
{
    if (auto *button = m_window.findChild<QToolButton *>(QStringLiteral("tbConnect")))
        button->setVisible(visible);
}

void MainWindowShell::showActivityFilters(const QString &)
{
    // The Activity window's menu arrives with that window.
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
    if (m_sink) {
        m_sink(box, text);
        return;
    }
    if (box == Box::Warning)
        QMessageBox::warning(&m_window, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
    else
        QMessageBox::critical(&m_window, QStringLiteral("Orvanta"), text, QMessageBox::Ok);
}

void MainWindowShell::OmniRigRestore()
{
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
