#include "CheckListBox.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

CheckListBox::CheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layOut();
}

void CheckListBox::setColumns(int columns)
{
    m_columns = std::max(1, columns);
    layOut();
}

void CheckListBox::setItems(const QStringList &items)
{
    clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layOut();
}

QStringList CheckListBox::checkedItems() const
{
    QStringList checked;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            checked << item(i)->text();
    return checked;
}

void CheckListBox::setChecked(const QString &text, bool checked)
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text)
            item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::clearChecks()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(Qt::Unchecked);
}

void CheckListBox::clearHighlight()
{
    clearSelection();
    setCurrentItem(nullptr);
}

void CheckListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    layOut();
}

void CheckListBox::layOut()
{
    // Column width from the visible width. Rows share the height so that every column
    // is used, between the text's own height and a little more; a list longer than
    // the columns hold scrolls sideways.
    // The frame's inside: the viewport may not have its new size yet.
    const QSize inside = contentsRect().size();
    const int width = std::max(1, inside.width() / m_columns);
    const int text = fontMetrics().height();
    const int rowsNeeded = std::max(1, (count() + m_columns - 1) / m_columns);
    const int height = std::clamp((inside.height() - 2) / rowsNeeded, text, text + 10);
    setGridSize(QSize(width, height));
}
