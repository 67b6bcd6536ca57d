#include "CrossTableDelegate.h"

#include <QPainter>

int CrossTableDelegate::stateOf(const QString &text)
{
    static const char *const states[] = {"Wkd", "Wkd.", "Cfm", "Cfm.", "Auto"};
    for (int i = 0; i < 5; ++i)
        if (text == QLatin1String(states[i]))
            return i;
    return -1;
}

CrossTableDelegate::CrossTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CrossTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int state = stateOf(index.data(Qt::DisplayRole).toString());
    if (!m_newDesign) {
        if (state < 0 || state > 3) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The cell in its legend colour, its text on it.
        painter->save();
        painter->fillRect(option.rect, m_colours[std::size_t(state)]);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    if (state < 0)
        return;
    const QPixmap &picture = m_pictures[std::size_t(pictureOf(state))];
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawPixmap(option.rect.left(), option.rect.top() - 6, picture);
    painter->restore();
}
