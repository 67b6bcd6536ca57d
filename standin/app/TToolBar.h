#pragma once

#include <QWidget>

class QHBoxLayout;
class QToolButton;

// Responsibility: a tool bar of the host log: a row of buttons that are not
// windows of their own, so a click on the bar at a point presses the button
// there; the first button starts at the bar's client point (0, 0).
class TToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TToolBar(QWidget *parent = nullptr);

    QToolButton *addButton(const QString &text, const QString &toolTip = QString());
    void addSeparator();

protected:
    TToolBar(const QString &windowClass, QWidget *parent);

private:
    QHBoxLayout *m_layout;
};
