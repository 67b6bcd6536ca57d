#pragma once

#include <QObject>

// Responsibility: shows or hides the hints (tool tips) of the whole application
// at once, by holding back their events while they are switched off.
class HintSwitch : public QObject
{
    Q_OBJECT

public:
    explicit HintSwitch(QObject *parent = nullptr);
    ~HintSwitch() override;

    void setShown(bool shown);
    bool shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = true;
};
