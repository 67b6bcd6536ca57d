#include "TfmOmniRig.h"

#include <QFormLayout>
#include <QLabel>

TfmOmniRig::TfmOmniRig(QWidget *parent)
    : HostForm(QStringLiteral("TfmOmniRig"), OnClose::Hide, parent)
    , m_freq(new QLabel(this))
    , m_mode(new QLabel(this))
{
    setWindowTitle(tr("OmniRig"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("Rig:"), new QLabel(tr("Rig 1 (OmniRig)"), this));
    form->addRow(tr("Frequency:"), m_freq);
    form->addRow(tr("Mode:"), m_mode);
    showRig(QString(), QString());
    resize(220, 90);
}

void TfmOmniRig::showRig(const QString &freq, const QString &mode)
{
    m_freq->setText(freq.isEmpty() ? tr("-") : freq);
    m_mode->setText(mode.isEmpty() ? tr("-") : mode);
}
