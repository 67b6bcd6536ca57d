#pragma once

#include "HostForm.h"

class TCheckBox;
class TRzPageControl;

// Responsibility: the host log's global set-up window: pages of settings in a
// page control; the CAT page (tab 10, at the control's client point (60, 239))
// holds the "Omni-Rig" choice. The first button of a page's tool bar confirms
// the set-up and closes the window; the window is destroyed when it closes.
class TfmGlobalSetup : public HostForm
{
    Q_OBJECT
public:
    static constexpr int CatPage = 9;

    explicit TfmGlobalSetup(bool useOmniRig, QWidget *parent = nullptr);

    TRzPageControl *pages() const { return m_pages; }
    bool useOmniRig() const;

signals:
    void confirmed(bool useOmniRig);

private:
    void addToolBar(QWidget *page);

    TRzPageControl *m_pages;
    TCheckBox *m_omniRig = nullptr;
};
