/*
 * Connects the main window's extension controls and the forward-targets dialog to the UDP
 * endpoints. Controls are found by object name, UdpExtensionRules turns their text into a
 * multicast group or forward targets, and UdpEndpoints receives the result. Any refusal is shown
 * through the shell. apply() fills the controls from stored values and then takes both settings,
 * and store() reads the same names back.
 */
#include "ProgramExtensions.h"

#include "BandActivityHighlights.h"
#include "FormStorage.h"
#include "LocalSenderFilter.h"
#include "MainWindowShell.h"
#include "TfrmMain.h"
#include "UdpEndpoints.h"
#include "UdpExtensionRules.h"
#include "ui_TfrmForwardTargets.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// takeForwardTargets looks up cbForwardN, edForwardNHost and edForwardNPort by name for each N
// from 1 to this count.
constexpr int ForwardTargetCount = 3;
}

ProgramExtensions::ProgramExtensions(TfrmMain &main, UdpEndpoints &udp, MainWindowShell &shell,
                                     const IntakeState &state, bool russian, QObject *parent)
    : QObject(parent)
    , m_main(main)
    , m_udp(udp)
    , m_shell(shell)
    , m_russian(russian)
    , m_dialogUi(std::make_unique<Ui::TfrmForwardTargets>())
{
    // Parented to the main window, so Qt deletes the dialog with it; m_dialogUi owns only the
    // generated form struct.
    m_dialog = new QDialog(&m_main);
    m_dialogUi->setupUi(m_dialog);
    connect(m_dialogUi->buttons, &QDialogButtonBox::accepted, m_dialog, &QDialog::accept);
    connect(m_dialogUi->buttons, &QDialogButtonBox::rejected, m_dialog, &QDialog::reject);
    auto *highlight = m_main.findChild<QCheckBox *>(QStringLiteral("cbHighlightWsjtx"));
    // The lambda keeps the box pointer, so the highlights read the box's state at each call rather
    // than its state now.
    m_highlights = std::make_unique<BandActivityHighlights>(state, m_udp, [highlight] { return highlight->isChecked(); });

    connect(m_main.findChild<QLineEdit *>(QStringLiteral("edMulticastGroup")), &QLineEdit::editingFinished, this,
            &ProgramExtensions::takeMulticastGroup);
    // Switching highlighting off removes every highlight already placed; switching it on does
    // nothing here.
    connect(highlight, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_highlights->removeAll();
    });
    connect(m_main.findChild<QPushButton *>(QStringLiteral("btnForwardTargets")), &QPushButton::clicked, this, [this] {
        // Cancel puts back what the dialog showed before.
        QList<QPair<QLineEdit *, QString>> texts;
        QList<QPair<QCheckBox *, bool>> boxes;
        for (QLineEdit *e : m_dialog->findChildren<QLineEdit *>())
            texts.append({e, e->text()});
        for (QCheckBox *b : m_dialog->findChildren<QCheckBox *>())
            boxes.append({b, b->isChecked()});
        if (m_dialog->exec() == QDialog::Accepted) {
            takeForwardTargets();
            return;
        }
        for (const auto &[e, text] : texts)
            e->setText(text);
        for (const auto &[b, on] : boxes)
            b->setChecked(on);
    });
}

ProgramExtensions::~ProgramExtensions() = default;

QDialog &ProgramExtensions::forwardTargetsDialog()
{
    return *m_dialog;
}

QWidget *ProgramExtensions::control(const QString &name) const
{
    // The main window is searched first, so a name present in both places resolves to the main
    // window's control.
    if (auto *w = m_main.findChild<QWidget *>(name))
        return w;
    return m_dialog->findChild<QWidget *>(name);
}

void ProgramExtensions::apply(const FormStorage &stored)
{
    // Only line edits and check boxes take values; a name with no control, or with another widget
    // type, is skipped.
    for (const FormStorage::StoredValue &v : stored.storedValues()) {
        QWidget *w = control(v.control);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(v.value.toString());
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            box->setChecked(v.value.toBool());
    }
    // Both takes run after all values are in place, because a target row needs its box, host and
    // port together.
    takeMulticastGroup();
    takeForwardTargets();
}

void ProgramExtensions::store(FormStorage &stored) const
{
    for (const StoredProperty &p : stored.properties()) {
        QWidget *w = control(p.control);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            stored.setText(p.control, edit->text());
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            stored.setChecked(p.control, box->isChecked());
    }
}

void ProgramExtensions::takeMulticastGroup()
{
    auto *edit = m_main.findChild<QLineEdit *>(QStringLiteral("edMulticastGroup"));
    QString why;
    // With no group the rules fill why; the warning is shown and the endpoints keep their previous
    // group.
    const std::optional<QHostAddress> group = UdpExtensionRules::multicastGroup(edit->text(), m_russian, &why);
    if (!group) {
        m_shell.warning(why);
        return;
    }
    // An unchanged group returns early, so finishing an edit without changing the text does not
    // reactivate the listener.
    if (*group == m_udp.multicastGroup())
        return;
    m_udp.setMulticastGroup(*group);
    // A listener already listening hears the new group from now on.
    if (m_udp.isActive(UdpEndpoints::wsjtUDPServer)) {
        QString error;
        if (!m_udp.activate(UdpEndpoints::wsjtUDPServer, &error))
            m_shell.error(error);
    }
}

void ProgramExtensions::takeForwardTargets()
{
    // These are the ports the rules are given: the rebroadcast port, each listener's configured
    // port and, while active, its bound port.
    LocalSenderFilter thisMachine;
    QList<quint16> ownPorts{UdpEndpoints::RebroadcastPort};
    for (const UdpEndpoints::Listener l : {UdpEndpoints::wsjtUDPServer, UdpEndpoints::JTAlertUDPServer}) {
        ownPorts << m_udp.port(l);
        if (m_udp.isActive(l))
            ownPorts << m_udp.boundPort(l);
    }
    QList<UdpEndpoints::ForwardTarget> targets;
    for (int n = 1; n <= ForwardTargetCount; ++n) {
        auto *on = m_dialog->findChild<QCheckBox *>(QStringLiteral("cbForward%1").arg(n));
        if (!on->isChecked())
            continue;
        const QString host = m_dialog->findChild<QLineEdit *>(QStringLiteral("edForward%1Host").arg(n))->text();
        const QString port = m_dialog->findChild<QLineEdit *>(QStringLiteral("edForward%1Port").arg(n))->text();
        QString why;
        const auto target = UdpExtensionRules::forwardTarget(host, port, thisMachine, ownPorts, m_russian, &why);
        // A refused row is unchecked so the box matches what is used, and it is left out of the
        // list.
        if (!target) {
            on->setChecked(false);
            m_shell.warning(why);
            continue;
        }
        // An accepted port is added to the ports given for later rows, so row 2 is checked against
        // row 1's port as well.
        ownPorts << target->port;
        targets << *target;
    }
    // The list replaces the previous targets whole; with no row checked the endpoints get an empty
    // list.
    m_udp.setForwardTargets(targets);
}
