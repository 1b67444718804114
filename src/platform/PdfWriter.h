#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

/// Writes a PDF of pages that each have their own size, in points, placed from the page's top-left corner with y
/// downwards. Text that Helvetica can show is set in Helvetica; other text is set in the embedded Roboto.
/// Every page opens at actual size, one page at a time.
class PdfWriter {
public:
    enum class Align { Left, Center };

    PdfWriter();
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    void addPage(double width, double height);
    /// One line in a cell of that box, vertically centred; what does not fit the width is cut.
    void textCell(double x, double y, double width, double height, const QString& text, double size, Align align);
    /// Text that wraps at the width, one line per `lineHeight`; what passes the page's bottom continues at the top
    /// of a further page of the same size.
    void multiLineCell(double x, double y, double width, double lineHeight, const QString& text, double size);
    /// A JPEG picture in the device RGB colour space; false when the bytes are no JPEG.
    bool jpegImage(const QByteArray& jpeg, double x, double y, double width, double height);

    /// The whole file, or empty with `error()` set.
    QByteArray bytes();
    QString error() const;

private:
    struct State;
    std::unique_ptr<State> d;
};
