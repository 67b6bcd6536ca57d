#include "QsoFieldPanel.h"

#include "FrequencyBand.h"
#include "WindowClass.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QComboBox *comboBox(QWidget *parent, const QString &windowClass, bool editable, const QStringList &items)
{
    auto *c = WindowClass::tag(new QComboBox(parent), windowClass);
    c->setEditable(editable);
    // Typed texts never become list items: the lists are the host log's own.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    if (editable)
        c->setEditText(QString());
    return c;
}

} // namespace

QsoFieldPanel::QsoFieldPanel(Kind kind, const QStringList &modes, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
{
    WindowClass::setClass(this, QStringLiteral("TPanel"));
    setFrameShape(QFrame::StyledPanel);
    const bool full = kind == Kind::Full;

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto place = [&](const QString &caption, QWidget *field, int row, int column, int span = 1) {
        grid->addWidget(new QLabel(caption, this), row, column * 2);
        grid->addWidget(field, row, column * 2 + 1, 1, span);
    };

    // Children are made in the host log's child order; the grid places them.
    m_call = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxButtonEdit"));
    QAction *lookup = m_call->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                        QLineEdit::TrailingPosition);
    lookup->setToolTip(tr("Previous QSOs with this station"));
    place(tr("Call"), m_call, 0, 0);

    m_name = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    auto *qth = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    auto *state = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    auto *county = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    m_iota = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    m_locator = WindowClass::tag(new QLineEdit(this), QStringLiteral("TdxEdit"));
    place(tr("Name"), m_name, 0, 1);
    place(tr("QTH"), qth, 1, 0);
    place(tr("State"), state, 1, 1);
    place(tr("County"), county, 2, 0);
    place(tr("IOTA"), m_iota, 2, 1);
    place(tr("Locator"), m_locator, 3, 0);

    const QStringList reports{QStringLiteral("59"), QStringLiteral("599"), QStringLiteral("-10"),
                              QStringLiteral("-15"), QStringLiteral("-20")};
    m_rstRcvd = comboBox(this, QStringLiteral("TRzComboBox"), true, reports);
    m_rstSent = comboBox(this, QStringLiteral("TRzComboBox"), true, reports);
    place(tr("RST rcvd"), m_rstRcvd, 4, 0);
    place(tr("RST sent"), m_rstSent, 4, 1);

    m_mode = comboBox(this, QStringLiteral("TdxLookupEdit"), true, modes);
    place(tr("Mode"), m_mode, 5, 0);

    auto *route = comboBox(this, QStringLiteral("TComboBox"), false,
                           {tr("Bureau"), tr("Direct"), tr("Manager"), tr("eQSL"), tr("LoTW")});
    place(tr("QSL via"), route, 3, 1);
    m_freq = comboBox(this, QStringLiteral("TComboBox"), true, full ? FrequencyBand::labels() : QStringList());
    m_freq->setToolTip(tr("Band, or frequency in MHz or kHz"));
    place(tr("Freq"), m_freq, 5, 1);

    m_perQsoEdits = {m_call, m_name, qth, state, county, m_iota, m_locator};
    if (full) {
        const QStringList captions{tr("Power"), tr("Rig"), tr("Antenna"), tr("QSL manager"), tr("Contest #"),
                                   tr("Exchange")};
        int i = 0;
        for (const QString &caption : captions) {
            auto *e = WindowClass::tag(new QLineEdit(this), QStringLiteral("TEdit"));
            place(caption, e, 6 + i / 2, i % 2);
            if (i >= 3) // power, rig and antenna describe the station, not the QSO
                m_perQsoEdits << e;
            ++i;
        }
        m_comment = WindowClass::tag(new QLineEdit(this), QStringLiteral("TEdit"));
        place(tr("Comment"), m_comment, 9, 0, 3);
        m_memo = WindowClass::tag(new QPlainTextEdit(this), QStringLiteral("TdxMemo"));
        m_memo->setFixedHeight(56);
        place(tr("Memo"), m_memo, 10, 0, 3);
        // The comment is not cleared by a save: it stays for the next QSO, as the
        // real editor keeps it (a program that logs for an SWL empties it itself).
    }
}

void QsoFieldPanel::clearForNextQso()
{
    for (QLineEdit *e : std::as_const(m_perQsoEdits))
        e->clear();
    m_rstRcvd->setEditText(QString());
    m_rstSent->setEditText(QString());
    if (m_memo)
        m_memo->clear();
}
