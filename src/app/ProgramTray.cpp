/*
 * Owns the tray icon and its menu, and turns each menu action into a signal for the program to
 * connect. The balloon texts are held here and shown each time the icon appears, so setBalloon
 * must come before showWithBalloon to take effect.
 */
#include "ProgramTray.h"

#include <QPainter>
#include <QPixmap>

namespace {
QIcon trayIcon()
{
    // The icon is drawn at run time on a transparent 32 by 32 pixmap. With a pen 3 wide centred on
    // the ellipse edge at 2.5 to 29.5, the ring spans pixels 1 to 31.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x22, 0xc3, 0xd6), 3));
    painter.setBrush(QColor(0x10, 0x1c, 0x24));
    painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("O"));
    return QIcon(pixmap);
}
} // namespace

ProgramTray::ProgramTray(QObject *parent) : QObject(parent)
{
    m_pmTray.setObjectName(QStringLiteral("pmTray"));
    // The action texts are English only; nothing in this class changes them by language.
    connect(m_pmTray.addAction(QStringLiteral("Show")), &QAction::triggered, this, &ProgramTray::showRequested);
    m_pmTray.addSeparator();
    connect(m_pmTray.addAction(QStringLiteral("Start WSJT-X")), &QAction::triggered, this,
            &ProgramTray::startWsjtxRequested);
    connect(m_pmTray.addAction(QStringLiteral("Start JTDX")), &QAction::triggered, this,
            &ProgramTray::startJtdxRequested);
    connect(m_pmTray.addAction(QStringLiteral("Start MSHV")), &QAction::triggered, this,
            &ProgramTray::startMshvRequested);
    m_pmTray.addSeparator();
    connect(m_pmTray.addAction(QStringLiteral("Exit")), &QAction::triggered, this, &ProgramTray::exitRequested);

    m_icon.setObjectName(QStringLiteral("TrayIcon1"));
    m_icon.setIcon(trayIcon());
    m_icon.setToolTip(QStringLiteral("Orvanta"));
    // The menu is a member, so it lives exactly as long as the icon that shows it.
    m_icon.setContextMenu(&m_pmTray);
    // A click or double click on the icon itself does nothing; the menu does it all.
}

bool ProgramTray::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void ProgramTray::setBalloon(const QString &title, const QString &text)
{
    m_title = title;
    m_text = text;
}

void ProgramTray::showWithBalloon()
{
    m_icon.show();
    // Each call shows the balloon again, even when the icon was already visible.
    m_icon.showMessage(m_title, m_text, QSystemTrayIcon::Information);
}

void ProgramTray::hide()
{
    m_icon.hide();
}
