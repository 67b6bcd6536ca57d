#pragma once

#include "HostForm.h"

#include "QsoRecord.h"

#include <QList>
#include <QStringList>

class EditorMenuBar;
class QComboBox;
class QCheckBox;
class QFrame;
class QLabel;
class QTreeWidget;
class QVBoxLayout;
class QsoFieldPanel;
class TToolBar;

// Responsibility: the host log's new-QSO editor: its menu, its two panels with
// the QSO's fields in one of two layouts, the save tool bar and the current-log
// selector, with the child windows in the order the host log has them.
//
// Direct children: P1 (TPanel), P2 (TPanel), the save bar (TToolBar), the log
// selector (TcxLookupComboBox). Inside P1 and P2, by layout:
//   standard:    P1 = time, station, compact fields (alternative panel 1), fields
//                P2 = previous QSOs, QSL, compact fields (alternative panel 2)
//   alternative: P1 = no panels
//                P2 = previous QSOs, QSL, compact fields (alternative panel 2), fields
// so the field panel is always the 4th panel of the first of P1 and P2 that has
// panels. Panels set aside by a layout are kept out of the editor, not hidden in
// it, since a hidden window is still a child window.
class TfmEditNewQso : public HostForm
{
    Q_OBJECT
public:
    explicit TfmEditNewQso(const QStringList &modes, QWidget *parent = nullptr);
    ~TfmEditNewQso() override;

    EditorMenuBar *menu() const { return m_menu; }
    QsoFieldPanel *fieldPanel() const { return m_fields; }
    // The compact panels as they are placed now; null when the layout has none there.
    QsoFieldPanel *alternativePanel1() const;
    QsoFieldPanel *alternativePanel2() const;

    bool standardInterface() const { return m_standard; }
    void setStandardInterface(bool standard);

    // The current-log selector: the logs of Aconfig, the current one shown.
    // The host log's selector is a lookup combo box right on the editor; its
    // window text is the name of the log open now.
    void setLogs(const QStringList &names, const QString &current);
    void showCurrentLog(const QString &name);
    QString shownLog() const;

    bool qslSent() const;
    void showEntity(const QString &prefix, const QString &continent);
    void showPreviousQsos(const QList<QsoRecord> &qsos);
    void showStatus(const QString &text);
    // After a save, in every panel that has the fields.
    void clearForNextQso();

signals:
    void saveRequested();
    void logChosen(const QString &name);
    void callEdited(const QString &call);
    void standardInterfaceChanged(bool standard);

private:
    QFrame *panel(QWidget *parent);
    void placePanels();

    EditorMenuBar *m_menu;
    QFrame *m_p1;
    QFrame *m_p2;
    TToolBar *m_saveBar;
    QComboBox *m_logSelector;
    QWidget *m_setAside; // holds the panels the current layout leaves out
    QVBoxLayout *m_p1Layout;
    QVBoxLayout *m_p2Layout;

    QFrame *m_timePanel;
    QFrame *m_stationPanel;
    QsoFieldPanel *m_compact1;
    QsoFieldPanel *m_fields;
    QFrame *m_previousPanel;
    QFrame *m_qslPanel;
    QsoFieldPanel *m_compact2;

    QLabel *m_utc;
    QLabel *m_entity;
    QLabel *m_layoutNote;
    QLabel *m_status;
    QTreeWidget *m_previous;
    QCheckBox *m_qslSent;
    bool m_standard = true;
};
