#pragma once

#include <QWidget>

// Responsibility: a top-level window of the host log: carries its window class,
// and either hides on close or is destroyed, vanishing for the window socket at
// once (a closed form is gone even while Qt still holds the object).
class HostForm : public QWidget
{
    Q_OBJECT
public:
    enum class OnClose { Hide, Destroy };

    HostForm(const QString &windowClass, OnClose onClose, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    OnClose m_onClose;
};
