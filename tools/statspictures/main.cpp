// make-stats-pictures FOLDER: draws the statistics window's pictures (its image list
// and the legend's pictures) into FOLDER as PNG files. The pictures are committed
// in resources/stats; this program only makes them again after a change here.
//
// The image list holds 32 x 32 pictures: a cell of the cross table shows the band
// from 6 pixels down (its picture is drawn 6 pixels above the cell), so each state
// is a badge in rows 8 to 22; the legend shows the same band as a 32 x 16 picture.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

struct Badge
{
    QColor fill;
    QColor edge;
    QColor mark;
};

const Badge Worked{QColor(0xf5, 0xc5, 0x42), QColor(0xa8, 0x7c, 0x00), QColor(0x3a, 0x2a, 0x00)};
const Badge Confirmed{QColor(0x2f, 0xbf, 0x71), QColor(0x17, 0x7a, 0x45), QColor(0xff, 0xff, 0xff)};
const Badge Credited{QColor(0x4a, 0x90, 0xe2), QColor(0x23, 0x5f, 0xa8), QColor(0xff, 0xff, 0xff)};

QImage blank(int w = 32, int h = 32)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void badge(QPainter &p, const Badge &b)
{
    p.setPen(QPen(b.edge, 1));
    p.setBrush(b.fill);
    p.drawRoundedRect(QRectF(1.5, 8.5, 29, 13), 4, 4);
}

void check(QPainter &p, const QColor &colour, double x)
{
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(x, 15.5);
    path.lineTo(x + 3, 18.5);
    path.lineTo(x + 8.5, 11.5);
    p.drawPath(path);
}

// The QSL sent: a small envelope at the right of the badge.
void envelope(QPainter &p, const QColor &edge)
{
    const QRectF r(19.5, 11.5, 9, 7);
    p.setPen(QPen(edge, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    QPainterPath flap;
    flap.moveTo(r.left(), r.top());
    flap.lineTo(r.center().x(), r.top() + 4);
    flap.lineTo(r.right(), r.top());
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

QImage state(const Badge &b, int checks, bool sent)
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    badge(p, b);
    const double x = sent ? 4 : (checks == 2 ? 7 : 11);
    for (int i = 0; i < checks; ++i)
        check(p, b.mark, x + i * 5);
    if (sent)
        envelope(p, b.edge);
    return image;
}

QImage credited()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    badge(p, Credited);
    // A bold "A" for the award's own credit, drawn as strokes.
    p.setPen(QPen(Credited.mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath a;
    a.moveTo(11.5, 19.5);
    a.lineTo(16, 10.5);
    a.lineTo(20.5, 19.5);
    a.moveTo(13.3, 16.2);
    a.lineTo(18.7, 16.2);
    p.drawPath(a);
    return image;
}

QImage refresh()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cyan(0x22, 0xc3, 0xd6);
    p.setPen(QPen(cyan, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(16, 1.5);
    head.lineTo(24.5, 6.5);
    head.lineTo(16.5, 11.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cyan);
    p.drawPath(head);
    return image;
}

QImage charts()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x0b, 0x14, 0x19), 1));
    const QRectF pie(3, 5, 24, 24);
    p.setBrush(QColor(0x22, 0xc3, 0xd6));
    p.drawPie(pie, 90 * 16, 200 * 16);
    p.setBrush(QColor(0xf5, 0xc5, 0x42));
    p.drawPie(pie, 290 * 16, 110 * 16);
    // One slice pulled out.
    p.setBrush(QColor(0x2f, 0xbf, 0x71));
    p.drawPie(pie.translated(1.5, -3), 40 * 16, 50 * 16);
    return image;
}

// The band of a picture a cell shows, for the legend.
QImage legend(const QImage &picture)
{
    return picture.copy(0, 6, 32, 16);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-stats-pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    const QImage wkd = state(Worked, 1, false);
    const QImage wkdSent = state(Worked, 1, true);
    const QImage cfm = state(Confirmed, 2, false);
    const QImage cfmSent = state(Confirmed, 2, true);
    const struct
    {
        const char *name;
        QImage image;
    } pictures[] = {
        // The image list, by index: 0 Wkd, 1 Wkd., 2 Cfm, 3 Cfm., 4 Refresh, 5 Auto, 6 Charts.
        {"0-wkd.png", wkd},
        {"1-wkd-sent.png", wkdSent},
        {"2-cfm.png", cfm},
        {"3-cfm-sent.png", cfmSent},
        {"4-refresh.png", refresh()},
        {"5-auto.png", credited()},
        {"6-charts.png", charts()},
        // The legend's Image1 ... Image4.
        {"legend-1.png", legend(wkd)},
        {"legend-2.png", legend(wkdSent)},
        {"legend-3.png", legend(cfm)},
        {"legend-4.png", legend(cfmSent)},
    };
    for (const auto &p : pictures) {
        if (!p.image.save(folder.filePath(QLatin1String(p.name)))) {
            std::fprintf(stderr, "cannot write %s\n", p.name);
            return 1;
        }
    }
    return 0;
}
