// Orvanta's entry point. For now the program listens on the Interface UDP port
// and shows what the intake knows of the decoder in the main window, whose
// controls hold the settings of Orvanta.ini.

#include "DatagramQueue.h"
#include "MessageDispatcher.h"
#include "OrvantaSettings.h"
#include "SettingsLocation.h"
#include "SystemProcessTable.h"
#include "TfrmMain.h"
#include "UdpEndpoints.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));

    app.setStyleSheet(TfrmMain::styleSheet());
    TfrmMain window;
    UdpEndpoints udp;
    window.bindEndpoints(udp);
    SystemProcessTable processes;
    MessageDispatcher::Ports ports;
    ports.settings = &window;
    ports.transport = &udp;
    ports.processes = &processes;
    MessageDispatcher dispatcher(ports);
    DatagramQueue queue([&dispatcher](const QNetworkDatagram &d) {
        dispatcher.wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
    });
    QObject::connect(&udp, &UdpEndpoints::datagramReceived, &queue, &DatagramQueue::enqueue);

    const QString settingsPath = SettingsLocation::settingsFilePath();
    OrvantaSettings stored;
    stored.load(settingsPath);
    window.applySettings(stored);
    QObject::connect(&app, &QApplication::aboutToQuit, &window, [&] {
        window.storeSettings(stored);
        stored.save(settingsPath);
    });

    QTextStream out(stdout);
    QObject::connect(&dispatcher, &MessageDispatcher::captionChanged, &window, [&](const QString &caption) {
        window.setWindowTitle(caption);
        out << "decoder: " << caption << Qt::endl;
    });
    QObject::connect(&dispatcher, &MessageDispatcher::connectFieldsChanged, &window, [&] {
        const IntakeState &s = dispatcher.state();
        window.setConnectFields(s.edmhz, s.edcall, s.edmode, s.edraport);
        out << "Freq: " << s.edmhz << "  band: " << s.currentBand << Qt::endl;
    });

    QString error;
    if (!udp.activate(UdpEndpoints::wsjtUDPServer, &error))
        QMessageBox::critical(&window, QStringLiteral("Orvanta"), error);
    else
        out << "Listening for the decoder on UDP port " << udp.boundPort(UdpEndpoints::wsjtUDPServer)
            << Qt::endl;

    window.show();
    return app.exec();
}
