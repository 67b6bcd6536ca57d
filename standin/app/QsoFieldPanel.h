#pragma once

#include <QFrame>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// Responsibility: a panel of the new-QSO editor holding the QSO's fields, in the
// child order the host log has: callsign (1st TdxButtonEdit), five other TdxEdit
// then the locator (6th), received and sent report (1st and 2nd TRzComboBox),
// mode (1st TdxLookupEdit), QSL route then frequency (2nd TComboBox), and in the
// full panel six other TEdit, the comment (7th) and the memo (1st TdxMemo).
//
// The compact panel is the entry strip of the editor's other interface: it has
// the six fields that take a written callsign, locator, reports, mode and
// frequency, but no comment or memo, and its frequency list is empty, so the
// band list read from the editor names each band once.
class QsoFieldPanel : public QFrame
{
    Q_OBJECT
public:
    enum class Kind { Full, Compact };

    QsoFieldPanel(Kind kind, const QStringList &modes, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QLineEdit *call() const { return m_call; }
    QLineEdit *name() const { return m_name; }
    QLineEdit *iota() const { return m_iota; }
    QLineEdit *locator() const { return m_locator; }
    QComboBox *rstRcvd() const { return m_rstRcvd; }
    QComboBox *rstSent() const { return m_rstSent; }
    QComboBox *mode() const { return m_mode; }
    QComboBox *freq() const { return m_freq; }
    QLineEdit *comment() const { return m_comment; }     // null in the compact panel
    QPlainTextEdit *memo() const { return m_memo; }       // null in the compact panel

    // After a save: the QSO's own fields are emptied; mode and frequency stay
    // for the next QSO, as a logger keeps them.
    void clearForNextQso();

private:
    Kind m_kind;
    QLineEdit *m_call = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_iota = nullptr;
    QLineEdit *m_locator = nullptr;
    QComboBox *m_rstRcvd = nullptr;
    QComboBox *m_rstSent = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_freq = nullptr;
    QLineEdit *m_comment = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QList<QLineEdit *> m_perQsoEdits;
};
