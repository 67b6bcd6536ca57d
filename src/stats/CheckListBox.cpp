#include "CheckListBox.h"

#include <QResizeEvent>
#include <QScrollBar>

CheckListBox::CheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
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
    // Column width from the visible width; rows as high as the text needs.
    const int width = std::max(1, viewport()->width() / m_columns);
    setGridSize(QSize(width, fontMetrics().height() + 3));
}
