#pragma once

#include <QString>

// Responsibility: a table name read from the host log's database, made fit to
// stand in a statement: plain identifiers only, always in double quotes.
class SqlIdentifier
{
public:
    // Letters, digits and underscores, not beginning with a digit.
    static bool isPlain(const QString &name);
    // The name in double quotes; empty when it is not plain.
    static QString quoted(const QString &name);
};
