#pragma once

#include <QString>

class QWidget;

// Responsibility: the window text of a widget, as the host log's controls give
// and take it: an edit's text, a combo box's edit text or chosen item, a memo's
// lines, a button's caption, a form's title.
class WidgetText
{
public:
    static QString text(const QWidget *widget);
    // False when the widget takes no text (a drop-down list, a panel).
    static bool setText(QWidget *widget, const QString &text);
};
