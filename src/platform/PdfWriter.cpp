/*
 * Builds a PDF with libharu, taking positions measured from the top left and turning them into
 * PDF's upward coordinates as it draws. The state behind `d` holds the document, current page,
 * fonts and first error; drawing goes to the page added last, so `addPage` has to come first. Text
 * passes through `fontFor`, whose result, null meaning a picture, must be handed on to both
 * `widthOf` and `show` so that measuring and drawing agree. `bytes` comes last and returns nothing
 * once an error is recorded.
 */
#include "platform/PdfWriter.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>

#include <hpdf.h>

namespace {

const char* const kRobotoFiles[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf",
};

/// Helvetica's WinAnsi encoding covers printable ASCII and the Latin-1 letters and signs.
bool helveticaCanShow(const QString& text)
{
    // The range 0x80 to 0x9f is left out because WinAnsi and Latin-1 differ there, and `encode`
    // writes Latin-1. The euro sign, U+20AC, therefore goes to another font although WinAnsi has
    // it.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff)
            return false;
    }
    return true;
}

} // namespace

struct PdfWriter::State {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    double pageWidth = 0;
    double pageHeight = 0;
    HPDF_Font helvetica = nullptr;
    HPDF_Font roboto = nullptr;
    QRawFont robotoCoverage;
    bool robotoTried = false;
    int pageCount = 0;
    QString error;

    // Keeps the first error only, since later ones often follow from it.
    static void onError(HPDF_STATUS code, HPDF_STATUS detail, void* user)
    {
        auto* self = static_cast<State*>(user);
        if (self->error.isEmpty())
            self->error = QStringLiteral("PDF error 0x%1 (%2)").arg(code, 4, 16, QLatin1Char('0')).arg(detail);
    }

    // One font serves the whole text: a single character outside Helvetica moves all of it to
    // Roboto, and one that Roboto lacks makes the result null. Roboto is loaded for the first text
    // that needs it, and a failed load is not repeated.
    HPDF_Font fontFor(const QString& text)
    {
        if (helveticaCanShow(text))
            return helvetica;
        if (!robotoTried) {
            robotoTried = true;
            for (const char* path : kRobotoFiles) {
                if (!QFileInfo(QString::fromLatin1(path)).isFile())
                    continue;
                // A font file that cannot be read leaves the text in Helvetica rather than failing the file.
                const QString before = error;
                // Needed before `HPDF_GetFont` can find the "UTF-8" encoding by name.
                HPDF_UseUTFEncodings(doc);
                const char* name = HPDF_LoadTTFontFromFile(doc, path, HPDF_TRUE);
                if (name)
                    roboto = HPDF_GetFont(doc, name, "UTF-8");
                // Qt opens the same file to answer which characters it covers; the size plays no
                // part in that.
                if (roboto)
                    robotoCoverage = QRawFont(QString::fromLatin1(path), 12);
                if (!roboto) {
                    // Both are reset: the stored text would make `bytes` return nothing, and the
                    // library's own error state would make its later calls fail.
                    error = before;
                    HPDF_ResetError(doc);
                }
                break;
            }
        }
        if (!roboto)
            return nullptr;
        // Works on whole code points, so a surrogate pair counts as one character. Control
        // characters pass unchecked.
        for (uint code : text.toUcs4())
            if (code >= 0x20 && !robotoCoverage.supportsCharacter(code))
                return nullptr;
        return roboto;
    }

    /// The face that draws text that neither PDF font can show: Qt's own choice, drawn into a picture.
    static QFont pictureFont(double size)
    {
        QFont font;
        // One pixel stands for one page unit, so Qt's metrics can be used as page widths. Qt
        // refuses a pixel size of 0, hence the lower bound.
        font.setPixelSize(qMax(1, qRound(size)));
        return font;
    }

    QByteArray encode(const QString& text, HPDF_Font font) const
    {
        if (font == helvetica && helveticaCanShow(text))
            return text.toLatin1();
        if (font == helvetica) {
            QString shown = text;
            for (QChar& c : shown)
                if (!helveticaCanShow(QString(c)))
                    c = QLatin1Char('?');
            return shown.toLatin1();
        }
        return text.toUtf8();
    }

    double widthOf(HPDF_Font font, double size, const QString& text) const
    {
        if (!font)
            return QFontMetricsF(pictureFont(size)).horizontalAdvance(text);
        // The library measures with the page's current font, so it is set here too; `show` sets it
        // again before drawing.
        HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(size));
        return HPDF_Page_TextWidth(page, encode(text, font).constData());
    }

    void showAsPicture(double size, double x, double baselineFromTop, const QString& text);

    void show(HPDF_Font font, double size, double x, double baselineFromTop, const QString& text)
    {
        if (!font) {
            showAsPicture(size, x, baselineFromTop, text);
            return;
        }
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(size));
        // On a page 842 high, a baseline 100 from the top lies at 742.
        HPDF_Page_TextOut(page, HPDF_REAL(x), HPDF_REAL(pageHeight - baselineFromTop), encode(text, font).constData());
        HPDF_Page_EndText(page);
    }
};

void PdfWriter::State::showAsPicture(double size, double x, double baselineFromTop, const QString& text)
{
    // Drawn at three times the size so that the line stays sharp when the page is zoomed.
    constexpr int kScale = 3;
    const QFont font = pictureFont(size);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    if (width <= 0 || height <= 0)
        return;
    QImage image(qCeil(width * kScale), qCeil(height * kScale), QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(kScale, kScale);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    QByteArray rows;
    rows.reserve(qsizetype(image.width()) * image.height() * 3);
    // Copied row by row because `QImage` pads rows to four bytes while the library expects them
    // packed: 5 pixels are 15 bytes in a row of 16.
    for (int row = 0; row < image.height(); ++row)
        rows.append(reinterpret_cast<const char*>(image.constScanLine(row)), qsizetype(image.width()) * 3);
    HPDF_Image picture = HPDF_LoadRawImageFromMem(doc, reinterpret_cast<const HPDF_BYTE*>(rows.constData()),
        HPDF_UINT(image.width()), HPDF_UINT(image.height()), HPDF_CS_DEVICE_RGB, 8);
    if (!picture)
        return;
    // The text was painted with its baseline one ascent below the image's top, so this offset puts
    // it on the requested baseline.
    const double top = baselineFromTop - metrics.ascent();
    HPDF_Page_DrawImage(
        page, picture, HPDF_REAL(x), HPDF_REAL(pageHeight - top - height), HPDF_REAL(width), HPDF_REAL(height));
}

PdfWriter::PdfWriter()
    : d(std::make_unique<State>())
{
    // The callback keeps this address, which stays valid because the state lives on the heap and
    // is destroyed only after the destructor's body has freed the document.
    d->doc = HPDF_New(&State::onError, d.get());
    if (!d->doc) {
        d->error = QStringLiteral("The PDF could not be started.");
        return;
    }
    HPDF_SetCompressionMode(d->doc, HPDF_COMP_ALL);
    HPDF_SetPageLayout(d->doc, HPDF_PAGE_LAYOUT_SINGLE);
    d->helvetica = HPDF_GetFont(d->doc, "Helvetica", "WinAnsiEncoding");
}

PdfWriter::~PdfWriter()
{
    if (d->doc)
        HPDF_Free(d->doc);
}

void PdfWriter::addPage(double width, double height)
{
    if (!d->doc)
        return;
    d->page = HPDF_AddPage(d->doc);
    d->pageWidth = width;
    d->pageHeight = height;
    HPDF_Page_SetWidth(d->page, HPDF_REAL(width));
    HPDF_Page_SetHeight(d->page, HPDF_REAL(height));
    // The count moves only when the document has a page, so the opening view is set once, for the
    // first one.
    if (HPDF_GetCurrentPage(d->doc) && d->pageCount++ == 0) {
        // Viewers open the file at actual size on its first page.
        HPDF_Destination start = HPDF_Page_CreateDestination(d->page);
        // The top edge of the page is y = height in PDF coordinates; the last argument is the
        // zoom.
        HPDF_Destination_SetXYZ(start, 0, HPDF_REAL(height), 1);
        HPDF_SetOpenAction(d->doc, start);
    }
}

void PdfWriter::textCell(double x, double y, double width, double height, const QString& text, double size, Align align)
{
    if (!d->page || text.isEmpty())
        return;
    // Chosen once for the full text and kept while it is shortened.
    HPDF_Font font = d->fontFor(text);
    QString shown = text;
    // Cuts from the end without marking the cut; a cell narrower than the first character ends up
    // empty.
    while (!shown.isEmpty() && d->widthOf(font, size, shown) > width)
        shown.chop(1);
    const double used = d->widthOf(font, size, shown);
    // With x 10, width 100 and a text 40 wide, centring starts it at 40.
    const double left = align == Align::Center ? x + (width - used) / 2 : x;
    // The baseline sits so that the cap height is centred in the cell.
    const double baseline = y + height / 2 + size * 0.35;
    d->show(font, size, left, baseline, shown);
}

void PdfWriter::multiLineCell(double x, double y, double width, double lineHeight, const QString& text, double size)
{
    if (!d->page || text.isEmpty())
        return;
    HPDF_Font font = d->fontFor(text);
    QStringList lines;
    // The pair comes first in the pattern, so that "\r\n" is one break and not two. An empty
    // paragraph still yields one empty line, which keeps blank lines in the output.
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString tried = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || d->widthOf(font, size, tried) <= width) {
                line = tried;
                continue;
            }
            lines << line;
            line = word;
        }
        // A single word wider than the cell is broken where it reaches the edge.
        while (d->widthOf(font, size, line) > width && line.size() > 1) {
            // Looks for the longest start that fits but takes at least one character, so the loop
            // ends even in a cell narrower than that.
            qsizetype fits = line.size() - 1;
            while (fits > 1 && d->widthOf(font, size, line.left(fits)) > width)
                --fits;
            lines << line.left(fits);
            line = line.mid(fits);
        }
        lines << line;
    }
    double top = y;
    for (const QString& line : std::as_const(lines)) {
        // On a page 842 high with lines of 20, a line at 822 still fits and one at 823 moves to a
        // new page. The second condition avoids leaving an empty page behind when a line taller
        // than the page already starts at the top. The added page stays current after the return,
        // so later drawing lands on it.
        if (top + lineHeight > d->pageHeight && top > 10) {
            addPage(d->pageWidth, d->pageHeight);
            top = 10;
        }
        d->show(font, size, x, top + lineHeight / 2 + size * 0.35, line);
        top += lineHeight;
    }
}

bool PdfWriter::jpegImage(const QByteArray& jpeg, double x, double y, double width, double height)
{
    if (!d->page)
        return false;
    // A failed load also reaches `onError`, so beyond the false returned here, `bytes` will return
    // nothing.
    HPDF_Image image = HPDF_LoadJpegImageFromMem(
        d->doc, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()), HPDF_UINT(jpeg.size()));
    if (!image)
        return false;
    // The library wants the lower left corner: y 100 and height 50 on a page 842 high give 692.
    // The picture is stretched to the box, so keeping its proportions is up to the caller.
    HPDF_Page_DrawImage(
        d->page, image, HPDF_REAL(x), HPDF_REAL(d->pageHeight - y - height), HPDF_REAL(width), HPDF_REAL(height));
    return true;
}

QByteArray PdfWriter::bytes()
{
    if (!d->doc || !d->error.isEmpty())
        return {};
    // Writes into a stream in the library's memory, which is rewound and then read in pieces.
    if (HPDF_SaveToStream(d->doc) != HPDF_OK)
        return {};
    QByteArray out;
    HPDF_ResetStream(d->doc);
    for (;;) {
        HPDF_BYTE buffer[8192];
        HPDF_UINT32 size = sizeof(buffer);
        const HPDF_STATUS status = HPDF_ReadFromStream(d->doc, buffer, &size);
        // Appended before the status is examined, because the last read reports the end of the
        // stream together with the bytes it still delivered.
        out.append(reinterpret_cast<const char*>(buffer), qsizetype(size));
        if (status == HPDF_STREAM_EOF || size == 0)
            break;
        if (status != HPDF_OK)
            return {};
    }
    return out;
}

QString PdfWriter::error() const
{
    return d->error;
}
