#include "TRzPageControl.h"

#include "WindowClass.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

TRzPageControl::TRzPageControl(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    WindowClass::setClass(this, QStringLiteral("TRzPageControl"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *column = new QWidget(this);
    column->setFixedWidth(TabWidth);
    m_tabs = new QVBoxLayout(column);
    m_tabs->setContentsMargins(0, 0, 0, 0);
    m_tabs->setSpacing(0);
    m_tabs->addStretch(1);
    row->addWidget(column);

    m_stack = new QStackedLayout;
    row->addLayout(m_stack, 1);

    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, &TRzPageControl::setCurrentIndex);
}

QWidget *TRzPageControl::addPage(const QString &title)
{
    auto *tab = new QToolButton(this);
    tab->setText(title);
    tab->setCheckable(true);
    tab->setFixedSize(TabWidth, TabHeight);
    m_group->addButton(tab, int(m_pages.size()));
    m_tabs->insertWidget(m_tabs->count() - 1, tab);

    auto *page = WindowClass::tag(new QWidget(this), QStringLiteral("TRzTabSheet"));
    m_stack->addWidget(page);
    m_pages << page;
    if (m_current < 0)
        setCurrentIndex(0);
    return page;
}

QWidget *TRzPageControl::currentPage() const
{
    return m_current >= 0 ? m_pages.value(m_current) : nullptr;
}

void TRzPageControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    if (QAbstractButton *tab = m_group->button(index))
        tab->setChecked(true);
    m_stack->setCurrentIndex(index);
    m_pages[index]->lower();
    if (index != m_current) {
        m_current = index;
        emit currentChanged(index);
    }
}
