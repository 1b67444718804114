/*
 * Combines a borderless line edit and an icon into a search field whose prompt is real text in the
 * edit. Enter, a tap on the icon and a changed text on losing the focus all lead to `search`,
 * which stores the text before it signals the owner. Text changes run `showDefaultText`, which
 * picks the colour by comparing the text with the prompt.
 */
#include "components/SearchBox.h"

#include "components/AppSkin.h"
#include "components/AppSkinFields.h"
#include "components/PropertyIcon.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

constexpr QRgb kDefaultTextColor = 0x999999;
constexpr int kIconRightPixels = 4;
constexpr int kFieldGapPixels = 2;
constexpr int kTextMarginPixels = 4;

// The field lies on the box's own field look: it paints neither a background nor a border.
QLineEdit* makeField(QWidget* box)
{
    auto* field = new AppSkinTextInput(box);
    field->setFieldStyles({.borderAlpha = 0.0, .backgroundAlpha = 0.0});
    return field;
}

} // namespace

SearchBox::SearchBox(QWidget* parent)
    : QWidget(parent)
    , input(makeField(this))
    , icon(new CustomIcon(this))
{
    setObjectName(QStringLiteral("searchBox"));
    resize(width(), 25);
    input->setObjectName(QStringLiteral("searchField"));
    input->setTextMargins(kTextMarginPixels, 0, 0, 0);
    input->setFont(AppSkin::font(AppSkin::units(12)));
    input->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    input->setPalette(palette);
    input->installEventFilter(this);
    connect(input, &QLineEdit::returnPressed, this, &SearchBox::search);
    connect(input, &QLineEdit::textChanged, this, [this] { showDefaultText(); });

    icon->setObjectName(QStringLiteral("searchIcon"));
    icon->setAccessibleName(QStringLiteral("Search"));
    icon->setIcon(CustomIcon::fromRegistry(QStringLiteral("contact_search")));
    connect(icon, &CustomIcon::clicked, this, &SearchBox::search);

    // Comes after the `textChanged` connection, so that this first text is already coloured as a
    // prompt.
    input->setText(strDefaultText);
}

void SearchBox::setDefaultText(const QString& text)
{
    // Must be read before `strDefaultText` changes, as it compares with the old prompt. The new
    // prompt is stored before `setText`, so that the colouring recognises it.
    const bool showingDefault = input->text() == strDefaultText || input->text().isEmpty();
    strDefaultText = text;
    if (showingDefault && !input->hasFocus())
        input->setText(text);
    input->setAccessibleName(text);
}

void SearchBox::search()
{
    strSearchText = input->text();
    Q_EMIT searchContacts();
}

void SearchBox::showDefaultText()
{
    // The default text is content, but it reads as a prompt.
    QPalette palette = input->palette();
    palette.setColor(
        QPalette::Text, input->text() == strDefaultText ? QColor::fromRgb(kDefaultTextColor) : QColor(Qt::black));
    input->setPalette(palette);
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != input)
        return false;
    if (event->type() == QEvent::FocusIn && input->text() == strDefaultText) {
        input->clear();
    } else if (event->type() == QEvent::FocusOut) {
        // The search comes before the prompt is put back, or the prompt itself would be searched
        // for. After a search for "ann", emptying the field and leaving it searches for an empty
        // text; leaving "ann" in place asks for nothing.
        if (input->text() != strSearchText)
            search();
        if (input->text().isEmpty())
            input->setText(strDefaultText);
    }
    // False lets the line edit handle the focus event itself as well.
    return false;
}

void SearchBox::resizeEvent(QResizeEvent*)
{
    // In a box 200 wide with an icon of 16, the icon starts at 180 and the field is 178 wide; a
    // box too narrow for both gives the field width 0.
    const int iconX = width() - kIconRightPixels - icon->width();
    icon->move(iconX, (height() - icon->height()) / 2);
    input->setGeometry(0, 0, std::max(0, iconX - kFieldGapPixels), height());
}

void SearchBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    AppSkin::paintField(painter, rect(), {.backgroundColor = QColor(Qt::white)});
}
