#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <array>

// Responsibility: how a cell of the cross table is painted, by its text: in the
// classic design "Wkd", "Wkd.", "Cfm" and "Cfm." on the colour of their legend box;
// in the new design their picture (and that of "Auto") over the cell, from its
// left edge and 6 pixels above its top. Any other cell as the grid paints it.
class CrossTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Index of a cell text among "Wkd", "Wkd.", "Cfm", "Cfm.", "Auto"; -1 for others.
    static int stateOf(const QString &text);
    // The image list's picture for a state: 0, 1, 2, 3 for the first four, 5 for "Auto".
    static int pictureOf(int state) { return state == 4 ? 5 : state; }

    explicit CrossTableDelegate(QObject *parent = nullptr);

    // The classic design's colours of "Wkd", "Wkd.", "Cfm", "Cfm." (Edit1 ... Edit4).
    void setColours(const std::array<QColor, 4> &colours) { m_colours = colours; }
    void setNewDesign(bool on) { m_newDesign = on; }
    bool newDesign() const { return m_newDesign; }
    // The window's image list, by index.
    void setPictures(const std::array<QPixmap, 7> &pictures) { m_pictures = pictures; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::array<QColor, 4> m_colours;
    std::array<QPixmap, 7> m_pictures;
    bool m_newDesign = false;
};
