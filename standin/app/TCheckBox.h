#pragma once

#include <QCheckBox>

// Responsibility: a check box of the host log. As a Windows check box does, it
// toggles on a press and release anywhere in its window, not only on its mark.
class TCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TCheckBox(const QString &text, QWidget *parent = nullptr);

protected:
    bool hitButton(const QPoint &pos) const override;
};
