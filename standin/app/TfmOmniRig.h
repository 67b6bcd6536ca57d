#pragma once

#include "HostForm.h"

class QLabel;

// Responsibility: the host log's small rig-control window. It shows what the
// rig reports through OmniRig (here: the editor's frequency and mode) and hides
// on close, as the host log keeps it for the next time.
class TfmOmniRig : public HostForm
{
    Q_OBJECT
public:
    explicit TfmOmniRig(QWidget *parent = nullptr);

    void showRig(const QString &freq, const QString &mode);

private:
    QLabel *m_freq;
    QLabel *m_mode;
};
