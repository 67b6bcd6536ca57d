#include "SchemaScripts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

// The scripts are compiled into this static library; make sure the linker keeps them.
static void initScripts()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(standin_sql);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
const QString ScriptFolder = QStringLiteral(":/standin/sql");

// Statements end with ';' at the end of a line; "--" comments are dropped.
QStringList statements(const QString &script)
{
    QStringList result;
    QString current;
    const auto lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const qsizetype comment = line.indexOf(QLatin1String("--"));
        if (comment >= 0)
            line.truncate(comment);
        current += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            result << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}
} // namespace

QString SchemaScripts::resourceText(const QString &name)
{
    initScripts();
    QFile f(ScriptFolder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool SchemaScripts::runScript(QSqlDatabase &db, const QString &script, QString *error)
{
    QSqlQuery q(db);
    for (const QString &statement : statements(script)) {
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool SchemaScripts::migrate(QSqlDatabase &db, const QString &kind, QString *error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    const int version = q.value(0).toInt();
    q.finish();

    initScripts();
    const QRegularExpression pattern(QStringLiteral("^%1_(\\d{3})_.*\\.sql$").arg(kind));
    QStringList names = QDir(ScriptFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const auto m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        const int number = m.captured(1).toInt();
        if (number <= version)
            continue;
        if (!db.transaction()) {
            if (error)
                *error = db.lastError().text();
            return false;
        }
        // user_version cannot be bound; the number comes from our own file name.
        if (!runScript(db, resourceText(name), error)
            || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(number))) {
            if (error && error->isEmpty())
                *error = q.lastError().text();
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            if (error)
                *error = db.lastError().text();
            return false;
        }
    }
    return true;
}
