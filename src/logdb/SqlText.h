#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Responsibility: a piece of a statement together with the values bound to its
// "?" placeholders, in their order, so that pieces joined in the statement's order
// carry their values along. Values from outside never become statement text.
struct SqlText
{
    QString sql;
    QVariantList values;

    SqlText() = default;
    SqlText(const char *text) : sql(QString::fromLatin1(text)) {}
    SqlText(QString text, QVariantList bound = {}) : sql(std::move(text)), values(std::move(bound)) {}

    // One placeholder with its value.
    static SqlText bound(const QVariant &value) { return {QStringLiteral("?"), {value}}; }
    // "?,?,?" for the items, in their order (an IN list); empty for no items.
    static SqlText list(const QStringList &items)
    {
        SqlText t;
        for (const QString &item : items) {
            if (!t.sql.isEmpty())
                t.sql += QLatin1Char(',');
            t.sql += QLatin1Char('?');
            t.values << item;
        }
        return t;
    }

    bool isEmpty() const { return sql.isEmpty(); }

    SqlText &operator+=(const SqlText &other)
    {
        sql += other.sql;
        values += other.values;
        return *this;
    }
    friend SqlText operator+(SqlText a, const SqlText &b) { return a += b; }
};
