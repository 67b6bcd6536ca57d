// Orvanta's entry point. For now the program listens on the Interface UDP port
// and shows what the intake knows of the decoder; the full main window replaces
// this window.

#include "DatagramQueue.h"
#include "IntakeSettings.h"
#include "MessageDispatcher.h"
#include "SystemProcessTable.h"
#include "UdpEndpoints.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextStream>
#include <QWidget>

namespace {

// Settings until the main window holds them: the program's defaults.
class DefaultSettings : public IntakeSettings
{
public:
    explicit DefaultSettings(const UdpEndpoints &udp) : m_udp(udp) {}
    bool rebroadcastChecked() const override { return m_udp.rebroadcastChecked(); }
    bool jtAlertUdpChecked() const override { return m_udp.jtAlertUdpChecked(); }
    bool omniRigChecked() const override { return false; }
    bool closeWithDecoderChecked() const override { return false; }
    int freqFormatIndex() const override { return 1; }

private:
    const UdpEndpoints &m_udp;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));

    UdpEndpoints udp;
    DefaultSettings settings(udp);
    SystemProcessTable processes;
    MessageDispatcher::Ports ports;
    ports.settings = &settings;
    ports.transport = &udp;
    ports.processes = &processes;
    MessageDispatcher dispatcher(ports);
    DatagramQueue queue([&dispatcher](const QNetworkDatagram &d) {
        dispatcher.wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
    });
    QObject::connect(&udp, &UdpEndpoints::datagramReceived, &queue, &DatagramQueue::enqueue);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Orvanta"));
    auto *form = new QFormLayout(&window);
    auto *freq = new QLabel;
    auto *call = new QLabel;
    auto *mode = new QLabel;
    auto *report = new QLabel;
    form->addRow(QStringLiteral("Freq:"), freq);
    form->addRow(QStringLiteral("Callsign:"), call);
    form->addRow(QStringLiteral("Mode:"), mode);
    form->addRow(QStringLiteral("RST Sent:"), report);
    window.resize(320, 140);

    QTextStream out(stdout);
    QObject::connect(&dispatcher, &MessageDispatcher::captionChanged, &window, [&](const QString &caption) {
        window.setWindowTitle(caption.isEmpty() ? QStringLiteral("Orvanta") : caption);
        out << "decoder: " << caption << Qt::endl;
    });
    QObject::connect(&dispatcher, &MessageDispatcher::connectFieldsChanged, &window, [&] {
        const IntakeState &s = dispatcher.state();
        freq->setText(s.edmhz);
        call->setText(s.edcall);
        mode->setText(s.edmode);
        report->setText(s.edraport);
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
