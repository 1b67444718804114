/*
 * Shows a fixed set of markup strings twice, side by side: on the left as literal text in
 * read-only fields, on the right formatted by WikiText and painted. The constructor builds both
 * columns from kMarkups in one loop, so equal positions in `markups` and `results` hold the same
 * string, and resizeEvent places the two rows of a position at the same height. The formatted rows
 * keep only the raw text and format it again whenever it is painted or read.
 */
#include "ui/dialogs/PopupWikiTextFormatHelp.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "skinning/wiki/WikiText.h"
#include "ui/dialogs/DialogParts.h"

#include <QLabel>
#include <QPainter>
#include <QTextLayout>

namespace {

// Rows alternate between the two: 0, 2 and 4 take the first, 1, 3 and 5 the second. The values
// have a zero alpha byte, so they must go through QColor::fromRgb, which ignores alpha; fromRgba
// would make the rows fully transparent.
constexpr QRgb kRowColors[] = {0xEEEEEE, 0xDFDFDF};
constexpr int kRowUnits = 30;

/// The rows' text: the size of the "normalTitle" style, in a regular weight so that bold markup shows.
QFont rowFont()
{
    QFont font = AppSkin::textStyleFont(u"normalTitle");
    font.setBold(false);
    return font;
}

void paintRow(QWidget* row, int index)
{
    // A plain QWidget paints no background of its own; this fills it from the palette's Window
    // colour.
    row->setAutoFillBackground(true);
    QPalette look = row->palette();
    look.setColor(QPalette::Window, QColor::fromRgb(kRowColors[index % 2]));
    look.setColor(QPalette::Base, QColor::fromRgb(kRowColors[index % 2]));
    look.setColor(QPalette::Text, Qt::black);
    look.setColor(QPalette::WindowText, Qt::black);
    row->setPalette(look);
}

} // namespace

// The order here is the order of the rows. The strings are markup fed to WikiText::format, hence
// not passed through tr().
const QStringList PopupWikiTextFormatHelp::kMarkups
    = {QStringLiteral("[link]"), QStringLiteral("*bold*"), QStringLiteral("-disabled-"), QStringLiteral("&underline&"),
        QStringLiteral("{color:#FF0000}color{color}"), QStringLiteral("{size:20}size{size}")};

SelectableItemRenderer::SelectableItemRenderer(QWidget* parent)
    : QWidget(parent)
    , field(new QLineEdit(this))
{
    field->setReadOnly(true);
    field->setFrame(false);
    field->setFont(rowFont());
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: black; border: none; }"));
}

void SelectableItemRenderer::setLabel(const QString& label)
{
    field->setText(label);
    field->setAccessibleName(label);
    // setText leaves the cursor at the end, which would scroll a label wider than the field to its
    // tail; position 0 keeps the beginning in view.
    field->setCursorPosition(0);
}

void SelectableItemRenderer::resizeEvent(QResizeEvent*)
{
    const int margin = static_cast<int>(AppSkin::units(5));
    field->setGeometry(margin, 0, width() - 2 * margin, height());
}

RichTextItemRenderer::RichTextItemRenderer(QWidget* parent)
    : QWidget(parent)
{
}

void RichTextItemRenderer::setLabel(const QString& label)
{
    text = label;
    // Accessibility tools get the text without markup, while `text` keeps the markup for painting.
    setAccessibleName(shownText());
    update();
}

QString RichTextItemRenderer::shownText() const
{
    return WikiText::format(text).text;
}

void RichTextItemRenderer::paintEvent(QPaintEvent*)
{
    const WikiTextHook::FormattedText formatted = WikiText::format(text);
    QTextLayout layout(formatted.text, rowFont());
    QList<QTextLayout::FormatRange> ranges = formatted.ranges;
    // A control's markup sizes are its own pixels; here they follow the dialog's scale like its other text.
    for (QTextLayout::FormatRange& range : ranges) {
        // Ranges without a pixel size of their own keep the size of rowFont(). A size of 20 at a
        // scale of 1.5 becomes 30; 15 becomes 22, as the fraction is dropped.
        if (range.format.hasProperty(QTextFormat::FontPixelSize))
            range.format.setProperty(QTextFormat::FontPixelSize,
                int(range.format.intProperty(QTextFormat::FontPixelSize) * AppSkin::scale()));
    }
    layout.setFormats(ranges);
    layout.beginLayout();
    // Only one line is created, so text that wraps past the row's width is not drawn. The line has
    // to be made and given its width between beginLayout and endLayout.
    QTextLine line = layout.createLine();
    line.setLineWidth(width());
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(5, (height() - line.height()) / 2));
}

PopupWikiTextFormatHelp::PopupWikiTextFormatHelp(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupWikiTextFormatHelp"));
    setTitle(tr("In-line text formatting options"));
    lblNote = BWDisplayUtils::createLabel(tr("If you would like to change the format of just a part of the text "
                                             "(rather than the entire text), use the following wiki-style "
                                             "formatting options:"),
        BWStyleFactory::STYLE_NORMAL_TITLE, 0, 0);
    lblNote->setParent(this);
    lblNote->setWordWrap(true);
    // The panel is dark: the note keeps its style's type in the panel's white.
    lblNote->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblFooter = BWDisplayUtils::createLabel(
        tr("Note: Add space character preceeding the fomat options."), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblFooter->setParent(this);
    lblFooter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblArrow = BWDisplayUtils::createLabel(QStringLiteral("=>"), QStringLiteral("titleContent"), 0, 0);
    lblArrow->setParent(this);
    lblArrow->setAlignment(Qt::AlignCenter);
    lblArrow->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    markupList = new QWidget(this);
    markupList->setObjectName(QStringLiteral("lstMarkups"));
    resultList = new QWidget(this);
    resultList->setObjectName(QStringLiteral("lstResults"));
    for (int i = 0; i < kMarkups.size(); ++i) {
        auto* markup = new SelectableItemRenderer(markupList);
        markup->setLabel(kMarkups.at(i));
        paintRow(markup, i);
        markups.append(markup);
        auto* result = new RichTextItemRenderer(resultList);
        result->setLabel(kMarkups.at(i));
        paintRow(result, i);
        results.append(result);
    }

    btnDone = DialogParts::button(this, tr("Done"), "btnDone", true);
    setDefaultButton(btnDone);
    connect(btnDone, &QAbstractButton::clicked, this, [this] {
        // Dropping the connection first lets `closed` go out once, even if the button is clicked
        // again before the panel is gone.
        btnDone->disconnect(this);
        Q_EMIT closed();
    });
}

void PopupWikiTextFormatHelp::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int doneWidth = DialogParts::scaled(65);
    btnDone->setGeometry(width() - Constants::INT_PAD_5 - doneWidth, (headerHeight() - row) / 2, doneWidth, row);
    lblNote->setGeometry(content.left(), content.top(), content.width(), row);
    // The note's top stands a little more than the frame's bottom padding above the foot; its text reaches into
    // that padding, which is what leaves the lists room for all six rows.
    const int footerTop = height() - paddingBottom() - Constants::INT_PAD_5;
    lblFooter->setGeometry(content.left(), footerTop, content.width(), height() - footerTop);
    // QRect::bottom() is top + height - 1, so the added 1 gives the first free pixel: a note at 40
    // with height 20 has its bottom at 59, and free space starts at 60. The same goes for right()
    // below.
    const int listTop = lblNote->geometry().bottom() + 1 + gap();
    const int listHeight = footerTop - gap() - listTop;
    markupList->setGeometry(content.left(), listTop, DialogParts::scaled(200), listHeight);
    const int arrowWidth = DialogParts::scaled(25);
    const int arrowLeft = markupList->geometry().right() + 1;
    lblArrow->setGeometry(arrowLeft, listTop + (height() - listTop - row) / 2, arrowWidth, row);
    resultList->setGeometry(
        arrowLeft + arrowWidth, listTop, content.right() + 1 - (arrowLeft + arrowWidth), listHeight);
    // The row height follows the scale, not the height of the list; a list too short for its rows
    // clips the last ones at its edge.
    const int rowHeight = DialogParts::scaled(kRowUnits);
    // `results` is indexed by the count of `markups`, so the constructor has to append to both
    // together.
    for (int i = 0; i < markups.size(); ++i) {
        markups[i]->setGeometry(0, i * rowHeight, markupList->width(), rowHeight);
        results[i]->setGeometry(0, i * rowHeight, resultList->width(), rowHeight);
    }
}
