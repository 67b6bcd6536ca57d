#include "TfmEditNewQso.h"

#include "EditorMenuBar.h"
#include "QsoFieldPanel.h"
#include "TCheckBox.h"
#include "TToolBar.h"
#include "WindowClass.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfmEditNewQso::TfmEditNewQso(const QStringList &modes, QWidget *parent)
    : HostForm(QStringLiteral("TfmEditNewQso"), OnClose::Destroy, parent)
    , m_menu(new EditorMenuBar(this))
    , m_setAside(new QWidget)
{
    setWindowTitle(tr("Lumbra Log - New QSO"));

    // The editor's own child windows, made in the host log's child order.
    m_p1 = panel(this);
    m_p2 = panel(this);
    m_saveBar = new TToolBar(this);
    m_logSelector = WindowClass::tag(new QComboBox(this), QStringLiteral("TcxLookupComboBox"));
    m_logSelector->setMinimumWidth(180);
    m_logSelector->setToolTip(tr("The log QSOs are saved in"));

    QToolButton *save = m_saveBar->addButton(tr("Save"), tr("Save the QSO in the current log"));
    QToolButton *clear = m_saveBar->addButton(tr("Clear"), tr("Empty the QSO fields"));
    m_saveBar->addSeparator();
    QToolButton *editLast = m_saveBar->addButton(tr("Edit last"), tr("Edit the last QSO saved"));

    // The panels P1 and P2 hold; placePanels() puts them where the layout wants them.
    m_timePanel = panel(m_p1);
    m_utc = new QLabel(m_timePanel);
    (new QHBoxLayout(m_timePanel))->addWidget(m_utc);
    m_stationPanel = panel(m_p1);
    m_entity = new QLabel(m_stationPanel);
    (new QHBoxLayout(m_stationPanel))->addWidget(m_entity);
    m_compact1 = new QsoFieldPanel(QsoFieldPanel::Kind::Compact, modes, m_p1);
    m_fields = new QsoFieldPanel(QsoFieldPanel::Kind::Full, modes, m_p1);

    m_previousPanel = panel(m_p2);
    m_previous = new QTreeWidget(m_previousPanel);
    m_previous->setRootIsDecorated(false);
    m_previous->setHeaderLabels({tr("Date"), tr("UTC"), tr("Call"), tr("Band"), tr("Mode"), tr("Sent"), tr("Rcvd")});
    m_previous->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_previous->setMinimumHeight(90);
    (new QVBoxLayout(m_previousPanel))->addWidget(m_previous);
    m_qslPanel = panel(m_p2);
    m_qslSent = new TCheckBox(tr("QSL sent"), m_qslPanel);
    auto *qslLayout = new QVBoxLayout(m_qslPanel);
    qslLayout->addWidget(new QLabel(tr("QSL"), m_qslPanel));
    qslLayout->addWidget(m_qslSent);
    qslLayout->addStretch(1);
    m_compact2 = new QsoFieldPanel(QsoFieldPanel::Kind::Compact, modes, m_p2);

    m_layoutNote = new QLabel(tr("Alternative interface: the QSO fields are in the lower panel. "
                                 "Settings > Standard interface brings the standard one back."),
                              m_p1);
    m_layoutNote->setWordWrap(true);
    m_status = new QLabel(this);

    auto *top = new QHBoxLayout;
    top->addWidget(m_saveBar, 1);
    top->addWidget(new QLabel(tr("Log:"), this));
    top->addWidget(m_logSelector);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setMenuBar(m_menu);
    outer->addLayout(top);
    outer->addWidget(m_p1, 1);
    outer->addWidget(m_p2);
    outer->addWidget(m_status);

    placePanels();
    showEntity(QString(), QString());

    auto *clock = new QTimer(this);
    auto tick = [this] {
        m_utc->setText(tr("UTC %1").arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    };
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
    tick();

    connect(save, &QToolButton::clicked, this, &TfmEditNewQso::saveRequested);
    connect(clear, &QToolButton::clicked, this, &TfmEditNewQso::clearForNextQso);
    connect(editLast, &QToolButton::clicked, m_menu->editLastQso(), &QAction::trigger);
    connect(m_menu->saveQso(), &QAction::triggered, this, &TfmEditNewQso::saveRequested);
    connect(m_menu->newQso(), &QAction::triggered, this, &TfmEditNewQso::clearForNextQso);
    connect(m_menu->closeEditor(), &QAction::triggered, this, &QWidget::close);
    connect(m_menu->standardInterface(), &QAction::toggled, this, &TfmEditNewQso::setStandardInterface);
    connect(m_menu->showCountry(), &QAction::toggled, this, [this](bool on) {
        if (m_standard)
            m_stationPanel->setVisible(on);
    });
    connect(m_menu->showPrevious(), &QAction::toggled, m_previousPanel, &QWidget::setVisible);
    connect(m_menu, &EditorMenuBar::notAvailable, this, [this](const QString &item) {
        showStatus(tr("\"%1\" is not part of this stand-in.").arg(item));
    });
    connect(m_logSelector, &QComboBox::activated, this, [this](int index) {
        emit logChosen(m_logSelector->itemText(index));
    });
    connect(m_fields->call(), &QLineEdit::textChanged, this, &TfmEditNewQso::callEdited);

    resize(720, 640);
}

TfmEditNewQso::~TfmEditNewQso()
{
    delete m_setAside;
}

QFrame *TfmEditNewQso::panel(QWidget *parent)
{
    auto *p = WindowClass::tag(new QFrame(parent), QStringLiteral("TPanel"));
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QsoFieldPanel *TfmEditNewQso::alternativePanel1() const
{
    return m_standard ? m_compact1 : nullptr;
}

QsoFieldPanel *TfmEditNewQso::alternativePanel2() const
{
    return m_compact2;
}

void TfmEditNewQso::setStandardInterface(bool standard)
{
    if (standard == m_standard)
        return;
    m_standard = standard;
    if (m_menu->standardInterface()->isChecked() != standard)
        m_menu->standardInterface()->setChecked(standard);
    placePanels();
    emit standardInterfaceChanged(standard);
}

void TfmEditNewQso::placePanels()
{
    // Layouts are made afresh; the panels keep their contents as they move.
    delete m_p1->layout();
    delete m_p2->layout();
    m_p1Layout = new QVBoxLayout(m_p1);
    m_p2Layout = new QVBoxLayout(m_p2);

    auto row = [](QWidget *a, QWidget *b) {
        auto *r = new QHBoxLayout;
        r->addWidget(a, 1);
        r->addWidget(b);
        return r;
    };
    QList<QWidget *> inP1, inP2;
    if (m_standard) {
        inP1 = {m_timePanel, m_stationPanel, m_compact1, m_fields};
        inP2 = {m_previousPanel, m_qslPanel, m_compact2};
        m_p1Layout->addLayout(row(m_timePanel, m_stationPanel));
        m_p1Layout->addWidget(m_compact1);
        m_p1Layout->addWidget(m_fields, 1);
        m_p1Layout->addWidget(m_layoutNote);
        m_p2Layout->addLayout(row(m_previousPanel, m_qslPanel));
        m_p2Layout->addWidget(m_compact2);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(m_timePanel), static_cast<QWidget *>(m_stationPanel),
                           static_cast<QWidget *>(m_compact1)})
            w->setParent(m_setAside);
        inP2 = {m_previousPanel, m_qslPanel, m_compact2, m_fields};
        m_p1Layout->addWidget(m_layoutNote);
        m_p2Layout->addLayout(row(m_previousPanel, m_qslPanel));
        m_p2Layout->addWidget(m_compact2);
        m_p2Layout->addWidget(m_fields, 1);
    }
    // Child order is stacking order: raising each panel in turn lines them up.
    for (QWidget *w : std::as_const(inP1))
        w->raise();
    for (QWidget *w : std::as_const(inP2))
        w->raise();

    m_layoutNote->setVisible(!m_standard);
    m_timePanel->setVisible(m_standard);
    m_stationPanel->setVisible(m_standard && m_menu->showCountry()->isChecked());
    m_previousPanel->setVisible(m_menu->showPrevious()->isChecked());
    m_qslPanel->setVisible(true);
    m_fields->setVisible(true);
    // The compact panels belong to the other interface and stay out of sight.
    m_compact1->setVisible(false);
    m_compact2->setVisible(false);
}

void TfmEditNewQso::setLogs(const QStringList &names, const QString &current)
{
    const QSignalBlocker block(m_logSelector);
    m_logSelector->clear();
    m_logSelector->addItems(names);
    showCurrentLog(current);
}

void TfmEditNewQso::showCurrentLog(const QString &name)
{
    const QSignalBlocker block(m_logSelector);
    m_logSelector->setCurrentIndex(m_logSelector->findText(name, Qt::MatchFixedString));
    setWindowTitle(name.isEmpty() ? tr("Lumbra Log - New QSO") : tr("Lumbra Log - New QSO - %1").arg(name));
}

QString TfmEditNewQso::shownLog() const
{
    return m_logSelector->currentText();
}

bool TfmEditNewQso::qslSent() const
{
    return m_qslSent->isChecked();
}

void TfmEditNewQso::showEntity(const QString &prefix, const QString &continent)
{
    m_entity->setText(prefix.isEmpty() ? tr("Entity: -") : tr("Entity: %1 (%2)").arg(prefix, continent));
}

void TfmEditNewQso::showPreviousQsos(const QList<QsoRecord> &qsos)
{
    m_previous->clear();
    for (const QsoRecord &q : qsos)
        m_previous->addTopLevelItem(new QTreeWidgetItem(
            {q.qsoDate.toString(Qt::ISODate), q.qsoTime.toString(QStringLiteral("HH:mm")), q.callSign, q.digiBand,
             q.qsoMode, q.rstSent, q.rstRcvd}));
}

void TfmEditNewQso::showStatus(const QString &text)
{
    m_status->setText(text);
}

void TfmEditNewQso::clearForNextQso()
{
    m_fields->clearForNextQso();
    m_compact1->clearForNextQso();
    m_compact2->clearForNextQso();
    m_qslSent->setChecked(false);
}
