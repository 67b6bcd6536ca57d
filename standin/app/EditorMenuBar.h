#pragma once

#include <QMenuBar>

class QAction;
class QActionGroup;

// Responsibility: the new-QSO editor's menu bar, item for item at the positions
// the host log has them (separators take a position, as in a Windows menu), each
// item with its command identifier for the menu command of the window socket.
//
// Fixed positions, counted from 0: Settings is menu 1; 1 > 0 > 7 > 1 "OmniRig on"
// and 1 > 0 > 7 > 2 "OmniRig off" (one of the two checked), 1 > 6 "Global set-up",
// 1 > 25 "Standard interface" (checked: the standard layout).
class EditorMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    static constexpr const char *CommandIdProperty = "commandId";
    static constexpr quint32 FirstCommandId = 1001;

    explicit EditorMenuBar(QWidget *parent = nullptr);

    QAction *newQso() const { return m_newQso; }
    QAction *saveQso() const { return m_saveQso; }
    QAction *editLastQso() const { return m_editLastQso; }
    QAction *closeEditor() const { return m_closeEditor; }
    QAction *rigWindow() const { return m_rigWindow; }
    QAction *omniRigOn() const { return m_omniRigOn; }
    QAction *omniRigOff() const { return m_omniRigOff; }
    QAction *globalSetup() const { return m_globalSetup; }
    QAction *showCountry() const { return m_showCountry; }
    QAction *showPrevious() const { return m_showPrevious; }
    QAction *standardInterface() const { return m_standardInterface; }

    void setOmniRig(bool on);

signals:
    // An item whose work the stand-in leaves out was chosen.
    void notAvailable(const QString &item);

private:
    QAction *command(QMenu *menu, const QString &text);
    QAction *item(QMenu *menu, const QString &text);
    QAction *checkItem(QMenu *menu, const QString &text, bool checked);

    quint32 m_nextId = FirstCommandId;
    QAction *m_newQso = nullptr;
    QAction *m_saveQso = nullptr;
    QAction *m_editLastQso = nullptr;
    QAction *m_closeEditor = nullptr;
    QAction *m_rigWindow = nullptr;
    QAction *m_omniRigOn = nullptr;
    QAction *m_omniRigOff = nullptr;
    QAction *m_globalSetup = nullptr;
    QAction *m_showCountry = nullptr;
    QAction *m_showPrevious = nullptr;
    QAction *m_standardInterface = nullptr;
    QActionGroup *m_omniRigGroup = nullptr;
};
