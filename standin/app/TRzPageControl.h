#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QStackedLayout;
class QVBoxLayout;

// Responsibility: the host log's page control: a column of tabs on the left,
// TabHeight pixels each from the top, and the tab sheets as its child windows.
// The sheet shown is the first tab sheet in child order, as the host log brings
// the active sheet to the front.
class TRzPageControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TabWidth = 128;
    static constexpr int TabHeight = 25;

    explicit TRzPageControl(QWidget *parent = nullptr);

    // A new sheet (window class TRzTabSheet) with its tab.
    QWidget *addPage(const QString &title);
    int currentIndex() const { return m_current; }
    QWidget *currentPage() const;
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

private:
    QVBoxLayout *m_tabs;
    QStackedLayout *m_stack;
    QButtonGroup *m_group;
    QList<QWidget *> m_pages;
    int m_current = -1;
};
