/*
 * Shows one document as a tappable row with two labels and an Open button that appears while the
 * row is current. setData() keeps the document, and the signals for opening and selecting read it
 * from there. A tap on the row is only reported: the row does not make itself current, so the
 * receiver of tapped() has to call setCurrent(). That call switches the button, the text colours,
 * the layout and the background together.
 */
#include "ui/browser/DocumentListItemRender.h"

#include "base/Constants.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "ui/Units.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb kRowColour = 0xDFE1E3;
constexpr QRgb kSelectedColour = 0x383838;
constexpr QRgb kPressedColour = 0x989BA3;

/// The Open area: the open picture and the word "Open", tappable over its whole box.
class OpenArea final : public QAbstractButton {
public:
    explicit OpenArea(QWidget* parent)
        : QAbstractButton(parent)
        , icon(AppSkin::picture(QStringLiteral("doclist_open")))
    {
        setText(QObject::tr("Open"));
        setObjectName(QStringLiteral("btnOpen"));
        setAccessibleName(text());
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        // The width is the picture plus 75 units. Painting uses 2 before the picture, 10 between
        // it and the word, and 55 for the word, which leaves 8 free at the right.
        return {static_cast<int>(AppSkin::units(icon.size.width())) + units(55) + units(20), units(60)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF iconSize = icon.size * AppSkin::scale();
        const QRectF iconRect(units(2), (height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
        if (icon)
            icon.draw(painter, iconRect);
        painter.setPen(Qt::white);
        painter.setFont(AppSkin::textStyleFont(u"titleContent"));
        const QRectF label(iconRect.right() + units(10), 0, units(55), height());
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    AppSkin::Icon icon;
};

QLabel* rowLabel(const QString& style, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(QString(), style, 0, 0);
    label->setParent(parent);
    // Lets presses on the text fall through to the row, which would otherwise miss taps on its
    // labels.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

DocumentListItemRender::DocumentListItemRender(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("docListRow"));
    nameLabel = rowLabel(BWStyleFactory::STYLE_NORMAL_TITLE, this);
    nameLabel->setObjectName(QStringLiteral("lblDocName"));
    auto* shadow = new QGraphicsDropShadowEffect(nameLabel);
    shadow->setOffset(0.7, 0.7);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor::fromRgbF(0x15 / 255.0, 0x45 / 255.0, 0xA8 / 255.0, 0.3));
    nameLabel->setGraphicsEffect(shadow);
    detailsLabel = rowLabel(BWStyleFactory::STYLE_BLACK_CONTENT, this);
    detailsLabel->setObjectName(QStringLiteral("lblDocDetails"));
    openArea = new OpenArea(this);
    openArea->hide();
    // The attributes are read at the time of the click, so the selection describes the document
    // set last, even if the row has been given another one since it was built.
    connect(openArea, &QAbstractButton::clicked, this, [this] {
        Q_EMIT fileSelected({.docId = xmlData.attribute(u"id"),
            .action = QStringLiteral("OPEN"),
            .author = xmlData.attribute(u"author"),
            .fileName = xmlData.attribute(u"name"),
            .type = xmlData.attribute(u"type")});
    });
    applyColours();
}

void DocumentListItemRender::setData(const XmlNode& document)
{
    xmlData = document;
    nameLabel->setText(document.attribute(u"name"));
    detailsLabel->setText(detailsText(document));
    setAccessibleName(document.attribute(u"name"));
}

void DocumentListItemRender::setCurrent(bool value)
{
    // Setting the same state again must not emit listOpened() a second time.
    if (current == value)
        return;
    current = value;
    openArea->setVisible(current);
    applyColours();
    layoutChildren();
    update();
    // Emitted last, so that receivers meet a row whose colours and layout already match its new
    // state. Losing the current state emits nothing.
    if (current)
        Q_EMIT listOpened(xmlData);
}

QString DocumentListItemRender::datePart(const QString& text)
{
    // Two parsers are tried in turn, and a text neither understands is returned unchanged.
    QDateTime moment = StringUtils::parseDateText(text);
    if (!moment.isValid())
        moment = StringUtils::formatGMTTime(text);
    if (!moment.isValid())
        return text;
    // The day is taken in local time, so 23:30 UTC on 5 March reads as 6 March two hours east of
    // it. The C locale keeps the month names English whatever the user's language is.
    const QDate day = moment.toLocalTime().date();
    return QStringLiteral("%1 %2, %3")
        .arg(day.day())
        .arg(QLocale::c().monthName(day.month(), QLocale::ShortFormat))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString DocumentListItemRender::detailsText(const XmlNode& document)
{
    const QString author = document.attribute(u"author");
    // The search starts at index 1, so a leading at-sign does not cut the author down to nothing.
    // For "abc@host" the result is 3 and "abc" is shown; for "@abc" it is -1 and the whole text
    // stays.
    const qsizetype at = author.indexOf(QLatin1Char('@'), 1);
    const XmlNode properties = document.firstElement(u"properties");
    QString text = QStringLiteral("Author : ") + (at > 0 ? author.left(at) : author) + QStringLiteral("  |  Size: ")
        + properties.attribute(u"size");
    const QString modified = properties.attribute(u"lastmodified");
    if (!modified.isEmpty())
        text += QStringLiteral("  |  Modified on: ") + datePart(modified);
    return text;
}

QSize DocumentListItemRender::sizeHint() const
{
    return {units(200), Constants::INT_DOCLIST_ITEM_HEIGHT};
}

void DocumentListItemRender::applyColours()
{
    const QColor colour = current ? QColor(Qt::white) : QColor(Qt::black);
    for (QLabel* label : {nameLabel, detailsLabel}) {
        // Changes one role in a copy of the label's own palette, which keeps its other colours.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

void DocumentListItemRender::layoutChildren()
{
    const int h = height();
    const QSize open = openArea->sizeHint();
    openArea->setGeometry(width() - open.width(), 0, open.width(), h);
    // Text ends 10 units before the Open area on the current row and 10 before the row's edge
    // otherwise. At one pixel per unit, a 500 wide row with a 100 wide Open area gives labels of
    // 375 when current and 475 when not. The maximum with zero keeps very narrow rows from getting
    // negative widths.
    const int right = (current ? openArea->x() : width()) - units(10);
    const int left = units(15);
    nameLabel->setGeometry(left, 0, std::max(0, right - left), h / 2);
    // The lower label takes the odd pixel: a height of 51 splits into 25 and 26.
    detailsLabel->setGeometry(left, h / 2, std::max(0, right - left), h - h / 2);
}

void DocumentListItemRender::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void DocumentListItemRender::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pressed colour wins over the current one, so a tap is visible on the current row too.
    const QRgb colour = pressed ? kPressedColour : (current ? kSelectedColour : kRowColour);
    painter.fillRect(rect(), QColor(colour));
}

void DocumentListItemRender::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    update();
    event->accept();
}

void DocumentListItemRender::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // The pressed state ends even when the release falls outside, which cancels the tap.
    pressed = false;
    update();
    if (inside)
        Q_EMIT tapped(this);
}
