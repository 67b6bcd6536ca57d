#include "WidgetText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

QString WidgetText::text(const QWidget *widget)
{
    if (!widget)
        return {};
    if (auto *e = qobject_cast<const QLineEdit *>(widget))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(widget))
        return c->currentText();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(widget))
        return m->toPlainText();
    if (auto *b = qobject_cast<const QAbstractButton *>(widget))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(widget))
        return l->text();
    return widget->windowTitle();
}

bool WidgetText::setText(QWidget *widget, const QString &text)
{
    if (!widget)
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(widget)) {
        e->setText(text);
        return true;
    }
    if (auto *c = qobject_cast<QComboBox *>(widget)) {
        if (!c->isEditable())
            return false;
        c->setEditText(text);
        return true;
    }
    if (auto *m = qobject_cast<QPlainTextEdit *>(widget)) {
        m->setPlainText(text);
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(widget)) {
        b->setText(text);
        return true;
    }
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
        return true;
    }
    return false;
}
