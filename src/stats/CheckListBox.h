#pragma once

#include <QListWidget>
#include <QStringList>

// Responsibility: a list of check boxes laid out in a given number of columns, as
// the statistics window's mode and continent lists are: in list order, top to
// bottom and then the next column.
class CheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CheckListBox(QWidget *parent = nullptr);

    void setColumns(int columns);
    int columns() const { return m_columns; }

    // Items unchecked, in this order.
    void setItems(const QStringList &items);
    // The checked items in list order.
    QStringList checkedItems() const;
    void setChecked(const QString &item, bool checked);
    void clearChecks();
    // The selection highlight goes; the check marks stay.
    void clearHighlight();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();

    int m_columns = 1;
};
