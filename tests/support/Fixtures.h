#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#ifndef ORVANTA_FIXTURES_DIR
#error "ORVANTA_FIXTURES_DIR must name the tests' fixture folder"
#endif

// A whole file as bytes (empty when it cannot be read), and a file written whole.
inline QByteArray fileContents(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

inline void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(ORVANTA_FIXTURES_DIR "/") + name;
}

// A recorded capture: one datagram a line in hex, '#' lines are comments.
inline QList<QByteArray> readHexDatagrams(const QString &name)
{
    QList<QByteArray> result;
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return result;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        result << QByteArray::fromHex(line);
    }
    return result;
}
