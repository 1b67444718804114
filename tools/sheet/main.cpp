// Renders contact sheets of the built-in pictures, each at its natural size on the surface it is made for,
// so that all of them can be looked at in one go: sheet OUTDIR [SCALE ...] [--only PREFIX]. With --pen it
// draws a page of sketch-pen shapes instead, small and large side by side.
#include "base/Services.h"
#include "skinning/Fonts.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace {

// Eight columns by nine rows put at most 72 pictures on a page.
constexpr int kColumns = 8;
constexpr int kRowsPerPage = 9;
constexpr qreal kCellWidth = 150;
constexpr qreal kLabelHeight = 16;

// All rows of a page share one height, set by its tallest picture but capped at 180. A tallest
// picture of 100 gives 100 + 16 + 16 = 132.
qreal cellHeight(const PictureRegistry& registry, const QStringList& names)
{
    qreal tallest = 0;
    for (const QString& name : names)
        tallest = std::max(tallest, std::min(qreal(180), registry.naturalSize(name).height()));
    return tallest + kLabelHeight + 16;
}

/// Big pictures are shown shrunk to the cell; the label says so.
QSizeF shownSize(const QSizeF& natural, qreal limit)
{
    // Pictures are never enlarged. With a limit of 138, one of 300 x 100 gets the factor 0.46 and
    // is shown at 138 x 46, keeping its proportions.
    if (natural.width() <= limit && natural.height() <= limit)
        return natural;
    const qreal factor = limit / std::max(natural.width(), natural.height());
    return natural * factor;
}

void renderPage(const PictureRegistry& registry, const QStringList& names, qreal scale, const QString& file)
{
    const qreal rowHeight = cellHeight(registry, names);
    // A partly filled last row still needs its full height: 10 names make 2 rows.
    const int rows = int(std::ceil(names.size() / double(kColumns)));
    // The image is sized in device pixels, while everything drawn after p.scale() uses unscaled
    // units. At scale 2 the page is 8 * 150 * 2 = 2400 pixels wide.
    QImage page(
        QSize(int(kColumns * kCellWidth * scale), int(rows * rowHeight * scale)), QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter p(&page);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // The family has to be registered before this runs; main() does so before it renders the first
    // page.
    QFont font(Fonts::kApplication);
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // The result is used without a test, so the names passed in must be ones the registry
        // knows; main() takes them from the registry itself.
        const Picture* picture = registry.find(name);
        const int column = i % kColumns;
        const int row = i / kColumns;
        const QRectF cell(column * kCellWidth, row * rowHeight, kCellWidth, rowHeight);
        // Leaves 4 units free on each side and keeps the label strip at the bottom clear of the
        // surface colour.
        const QRectF stage = cell.adjusted(4, 4, -4, -kLabelHeight - 4);
        p.fillRect(stage, picture->surface.isValid() ? picture->surface : QColor(Qt::white));
        // The limit is a square taken from the shorter side of the stage. In a row 132 high the
        // stage is 142 x 108, so the limit is 104 and a picture 120 wide is shrunk although the
        // cell could hold it.
        const QSizeF shown = shownSize(picture->naturalSize, std::min(stage.width(), stage.height()) - 4);
        const QRectF target(stage.center() - QPointF(shown.width(), shown.height()) / 2, shown);
        // A pen of width 0 is cosmetic and stays one device pixel wide at every scale. The frame
        // marks the picture's bounds half a unit outside them and is drawn first, so the picture
        // covers any overlap.
        p.setPen(QPen(QColor(255, 0, 255, 90), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
        registry.paint(name, p, target);
        p.setPen(Qt::black);
        QString label = name;
        // shownSize() returns the natural size unchanged when it fits, so any difference means
        // that the picture was shrunk.
        if (shown != picture->naturalSize)
            label += u" (shrunk)"_qs;
        // Eliding in the middle keeps both the start and the end of a long name readable.
        p.drawText(QRectF(cell.left() + 2, cell.bottom() - kLabelHeight - 2, cell.width() - 4, kLabelHeight),
            Qt::AlignCenter, p.fontMetrics().elidedText(label, Qt::ElideMiddle, int(cell.width() - 4)));
    }
    p.end();
    page.save(file);
}

void renderPenPage(qreal scale, const QString& file)
{
    QImage page(QSize(int(760 * scale), int(470 * scale)), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter p(&page);
    p.scale(scale, scale);
    const SketchPen pen;
    pen.drawRect(p, QRectF(20, 20, 55, 24));
    pen.drawRoundedRect(p, QRectF(20, 60, 55, 24), 6);
    pen.drawEllipse(p, QRectF(20, 100, 24, 24));
    pen.drawArc(p, QRectF(55, 100, 40, 40), 20, 240);
    pen.drawLine(p, QPointF(20, 160), QPointF(95, 160));
    QPainterPath wave(QPointF(20, 190));
    wave.cubicTo(QPointF(40, 160), QPointF(60, 220), QPointF(95, 185));
    pen.drawPath(p, wave);
    // The large shapes form one drawing: the line at y = 60 runs from 130 to 730, exactly the
    // width of this frame.
    const QRectF browser(130, 20, 600, 420);
    pen.drawRect(p, browser);
    pen.drawLine(p, QPointF(130, 60), QPointF(730, 60));
    pen.drawRoundedRect(p, QRectF(200, 30, 420, 22), 11);
    pen.drawEllipse(p, QRectF(145, 32, 16, 16));
    pen.drawRect(p, QRectF(150, 80, 55, 24));
    // The fill goes first so that the outline, made from the same rectangle and radius, lies on
    // top of it.
    SketchPen::fill(p, pen.roundedRect(QRectF(230, 80, 120, 60), 8), QColor(0xEE, 0xEE, 0xEE));
    pen.drawRoundedRect(p, QRectF(230, 80, 120, 60), 8);
    pen.drawEllipse(p, QRectF(380, 80, 300, 300));
    p.end();
    page.save(file);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application object is built, so this must come before
    // it. A platform set by the user wins; otherwise `offscreen` lets the tool run without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: sheet OUTDIR [SCALE ...] [--only PREFIX]\n";
        return 2;
    }
    const QString outDir = args.takeFirst();
    QString prefix;
    QList<qreal> scales;
    bool penPage = false;
    for (int i = 0; i < args.size(); ++i) {
        // `--only` also consumes the argument after it, so that the prefix is not read as a scale.
        if (args[i] == u"--pen"_qs)
            penPage = true;
        else if (args[i] == u"--only"_qs && i + 1 < args.size())
            prefix = args[++i];
        else
            scales << args[i].toDouble();
    }
    if (scales.isEmpty())
        scales = {1, 2};

    Services services;
    Fonts::registerApplicationFonts();
    const PictureRegistry& registry = PictureRegistry::instance();
    QStringList names = registry.names();
    if (!prefix.isEmpty())
        names = names.filter(QRegularExpression(u"^"_qs + QRegularExpression::escape(prefix)));
    QDir().mkpath(outDir);
    // The pen page needs no registry names, so the prefix has no effect here and no contact sheets
    // are written.
    if (penPage) {
        for (qreal scale : scales) {
            const QString file = QDir(outDir).filePath(QStringLiteral("pen-%1x.png").arg(scale));
            renderPenPage(scale, file);
            QTextStream(stdout) << file << '\n';
        }
        return 0;
    }
    const int perPage = kColumns * kRowsPerPage;
    for (qreal scale : scales) {
        // Page numbers begin again at 1 for each scale. 150 names give pages of 72, 72 and 6,
        // since mid() stops at the end of the list; no names give no page.
        for (int start = 0, page = 1; start < names.size(); start += perPage, ++page) {
            // For scale 2 the first file is sheet-2x-01.png; the leading zero keeps up to 99 pages
            // in order when sorted by name.
            const QString file = QDir(outDir).filePath(
                QStringLiteral("sheet-%1x-%2.png").arg(scale).arg(page, 2, 10, QLatin1Char('0')));
            renderPage(registry, names.mid(start, perPage), scale, file);
            QTextStream(stdout) << file << '\n';
        }
    }
    return 0;
}
