// lumbra-ctl: looks into and steers a running stand-in host log through its
// window socket.
//
//   lumbra-ctl fields | last [N] | switch-log NAME | layout standard|alternative
//            | open-editor | close-editor | open-editqso | close-editqso
//            | current-log | state | quit
//
// Exit status: 0 done, 1 the stand-in is not running, 2 a wrong command or one
// the stand-in refused (an unknown log).

#include "WindowSocketClient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const char *const Usage =
    "usage: lumbra-ctl COMMAND\n"
    "  fields                         the new-QSO editor's fields (null when it is closed)\n"
    "  last [N]                       the N newest QSOs of the current log (default 1)\n"
    "  switch-log NAME                switch the current log\n"
    "  layout standard|alternative    switch the editor's interface\n"
    "  open-editor | close-editor     open or close the new-QSO editor\n"
    "  open-editqso | close-editqso   open or close the editor of the last QSO\n"
    "  current-log                    the current log's name\n"
    "  state                          log, interface, OmniRig and window state\n"
    "  quit                           end the stand-in\n";

QString json(const QJsonValue &v)
{
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Indented)).trimmed();
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Indented)).trimmed();
    if (v.isNull())
        return QStringLiteral("null");
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble());
    return v.toString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("-h") || args.first() == QLatin1String("--help")) {
        (args.isEmpty() ? err : out) << Usage;
        return args.isEmpty() ? 2 : 0;
    }

    const QString command = args.first();
    QString op;
    QJsonObject arguments;
    bool plain = false;  // print the result as text, not JSON
    bool refusable = false; // a false result means the stand-in refused

    if (command == QLatin1String("fields") && args.size() == 1) {
        op = QStringLiteral("standin.fields");
    } else if (command == QLatin1String("last") && args.size() <= 2) {
        bool ok = true;
        const int n = args.size() == 2 ? args[1].toInt(&ok) : 1;
        if (!ok || n < 0) {
            err << "lumbra-ctl: last wants a number of QSOs\n";
            return 2;
        }
        op = QStringLiteral("standin.lastQsos");
        arguments.insert(QStringLiteral("count"), n);
    } else if (command == QLatin1String("switch-log") && args.size() == 2) {
        op = QStringLiteral("standin.switchLog");
        arguments.insert(QStringLiteral("name"), args[1]);
        refusable = true;
    } else if (command == QLatin1String("layout") && args.size() == 2
               && (args[1] == QLatin1String("standard") || args[1] == QLatin1String("alternative"))) {
        op = QStringLiteral("standin.setLayout");
        arguments.insert(QStringLiteral("standard"), args[1] == QLatin1String("standard"));
    } else if (command == QLatin1String("open-editor") && args.size() == 1) {
        op = QStringLiteral("standin.openEditor");
    } else if (command == QLatin1String("close-editor") && args.size() == 1) {
        op = QStringLiteral("standin.closeEditor");
    } else if (command == QLatin1String("open-editqso") && args.size() == 1) {
        op = QStringLiteral("standin.openEditQso");
    } else if (command == QLatin1String("close-editqso") && args.size() == 1) {
        op = QStringLiteral("standin.closeEditQso");
    } else if (command == QLatin1String("current-log") && args.size() == 1) {
        op = QStringLiteral("standin.currentLog");
        plain = true;
    } else if (command == QLatin1String("state") && args.size() == 1) {
        op = QStringLiteral("standin.state");
    } else if (command == QLatin1String("quit") && args.size() == 1) {
        op = QStringLiteral("standin.quit");
    } else {
        err << Usage;
        return 2;
    }

    WindowSocketClient client;
    const QJsonValue result = client.call(op, arguments);
    if (result.isUndefined()) {
        err << "lumbra-ctl: Lumbra_Log3 is not running (no answer at its window socket)\n";
        return 1;
    }
    if (refusable && result == QJsonValue(false)) {
        err << "lumbra-ctl: refused: no log named \"" << args[1] << "\"\n";
        return 2;
    }
    out << (plain ? result.toString() : json(result)) << "\n";
    return 0;
}
