// make-sample-hostlog FOLDER [N]: a host log install folder with a main log of N
// QSOs (default 1000) and realistic sample data, registered as the host log's
// install path for the current user.

#include "SampleHostLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make-sample-hostlog"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes a host log install folder with sample data."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The install folder to make."));
    parser.addPositionalArgument(QStringLiteral("qsos"), QStringLiteral("QSOs of the main log (default 1000)."));
    QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed (default 2237)."), QStringLiteral("n"),
                            QStringLiteral("2237"));
    QCommandLineOption registry(QStringLiteral("registry"), QStringLiteral("Registry file to write instead of the user's."),
                                QStringLiteral("file"));
    QCommandLineOption noRegister(QStringLiteral("no-register"), QStringLiteral("Leave the registry alone."));
    QCommandLineOption registerOnly(QStringLiteral("register-only"),
                                    QStringLiteral("Only register an existing folder as the install path."));
    parser.addOptions({seed, registry, noRegister, registerOnly});
    parser.process(app);

    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2) {
        err << parser.helpText();
        return 2;
    }
    SampleHostLog::Options options;
    options.folder = QDir(args.at(0)).absolutePath();
    bool ok = true;
    if (args.size() == 2)
        options.qsoCount = args.at(1).toLongLong(&ok);
    if (!ok || options.qsoCount < 0) {
        err << "The number of QSOs must be a number of 0 or more.\n";
        return 2;
    }
    options.seed = parser.value(seed).toUInt();
    options.registryFile = parser.value(registry);
    options.registerInstallPath = !parser.isSet(noRegister);

    QElapsedTimer clock;
    clock.start();
    SampleHostLog sample(options);
    if (parser.isSet(registerOnly)) {
        if (!sample.registerOnly()) {
            err << "make-sample-hostlog: " << sample.lastError() << "\n";
            return 1;
        }
        return 0;
    }
    if (!sample.make()) {
        err << "make-sample-hostlog: " << sample.lastError() << "\n";
        return 1;
    }
    QTextStream(stdout) << "Made " << QDir::toNativeSeparators(options.folder) << " with " << options.qsoCount
                        << " QSOs in the main log in " << clock.elapsed() << " ms.\n";
    return 0;
}
