#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

// Responsibility: the program's icon in the notification area with its menu
// (Show, Start WSJT-X/JTDX/MSHV, Exit) and the balloon shown on minimising.
class ProgramTray : public QObject
{
    Q_OBJECT

public:
    explicit ProgramTray(QObject *parent = nullptr);

    // Whether this desktop has a notification area to put the icon in.
    static bool available();

    // The balloon's title and text (chosen by language at start).
    void setBalloon(const QString &title, const QString &text);
    QString balloonTitle() const { return m_title; }
    QString balloonText() const { return m_text; }

    void showWithBalloon();
    void hide();
    bool isVisible() const { return m_icon.isVisible(); }

    QMenu &menu() { return m_pmTray; }

signals:
    void showRequested();
    void startWsjtxRequested();
    void startJtdxRequested();
    void startMshvRequested();
    void exitRequested();

private:
    QMenu m_pmTray;
    QSystemTrayIcon m_icon;
    // What the icon shows until the language is known.
    QString m_title = QStringLiteral("Restoring the window.");
    QString m_text = QStringLiteral("Right mouse button for menu.");
};
