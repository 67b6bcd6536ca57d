#include "TfmGlobalSetup.h"

#include "TCheckBox.h"
#include "TRzPageControl.h"
#include "TsToolBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TfmGlobalSetup::TfmGlobalSetup(bool useOmniRig, QWidget *parent)
    : HostForm(QStringLiteral("TfmGlobalSetup"), OnClose::Destroy, parent)
    , m_pages(new TRzPageControl(this))
{
    setWindowTitle(tr("Global set-up"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(m_pages);

    const QStringList titles{tr("General"), tr("Station"), tr("Log"),    tr("Callbook"), tr("DX cluster"),
                             tr("LoTW"),    tr("eQSL"),    tr("Sounds"), tr("Colours"),  tr("CAT"),
                             tr("Digital modes"), tr("Backup")};
    for (int i = 0; i < titles.size(); ++i) {
        QWidget *page = m_pages->addPage(titles[i]);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(tr("<b>%1</b>").arg(titles[i]), page));
        if (i == CatPage) {
            // A second check box first, so only the caption tells them apart.
            auto *poll = new TCheckBox(tr("Poll the rig every second"), page);
            poll->setChecked(true);
            layout->addWidget(poll);
            m_omniRig = new TCheckBox(QStringLiteral("Omni-Rig"), page);
            m_omniRig->setChecked(useOmniRig);
            m_omniRig->setToolTip(tr("Control the rig through OmniRig and show the rig window"));
            layout->addWidget(m_omniRig);
        } else if (i == 1) {
            layout->addWidget(new QLabel(tr("Own callsign"), page));
            layout->addWidget(new QLineEdit(page));
        }
        layout->addStretch(1);
        addToolBar(page);
    }
    // The tab column must reach below the CAT tab whatever the font.
    setMinimumSize(560, TRzPageControl::TabHeight * int(titles.size()) + 40);
    resize(minimumSize());
}

void TfmGlobalSetup::addToolBar(QWidget *page)
{
    auto *bar = new TsToolBar(page);
    QToolButton *ok = bar->addButton(tr("OK"), tr("Save the settings and close"));
    QToolButton *cancel = bar->addButton(tr("Cancel"));
    page->layout()->addWidget(bar);
    connect(ok, &QToolButton::clicked, this, [this] {
        emit confirmed(useOmniRig());
        close();
    });
    connect(cancel, &QToolButton::clicked, this, &QWidget::close);
}

bool TfmGlobalSetup::useOmniRig() const
{
    return m_omniRig && m_omniRig->isChecked();
}
