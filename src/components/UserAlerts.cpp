/*
 * Builds and paints a notification panel whose height depends on its content. The setters only
 * store texts and create buttons; `layoutToast` then measures the wrapped text, places the parts
 * and fixes the height, so it has to run after them. `paintEvent` relies on that layout to find
 * the place of the separator. A press on a button leaves the panel as `optionPressed` with the
 * caption; the option's `func` is not called here.
 */
#include "components/UserAlerts.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr QRgb kRim = 0xFFFFFF;
constexpr QRgb kTop = 0x3C3D3F;
constexpr QRgb kBottom = 0x1F2123;
constexpr QRgb kSeparator = 0x55575A;
constexpr QRgb kRollOver = 0xCCCCCC;
constexpr qreal kCornerRadius = 4;
const QString kLinkLook = QStringLiteral("LinkButton");

QLabel* makeText(QWidget* parent, const QString& objectName, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // Plain text keeps markup in a title or message from being interpreted; word wrap lets the
    // height follow from the width in `layoutToast`.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

/// A rectangle whose top-left corner alone is rounded.
QPainterPath topLeftRounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.moveTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top() + radius);
    // The arc runs clockwise from 180 degrees to 90: with radius 4 in a rectangle at the origin,
    // from (0, 4), where the line ended, to (4, 0).
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(rect.right(), rect.top());
    path.lineTo(rect.right(), rect.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

UserAlerts::UserAlerts(QWidget* parent)
    : QWidget(parent)
    , titleText(makeText(this, QStringLiteral("alertTitle"), AppSkin::textStyleFont(u"titleContent")))
    , messageText(
          makeText(this, QStringLiteral("alertMessage"), AppSkin::textStyleFont(BWStyleFactory::STYLE_WHITE_CONTENT)))
{
    setObjectName(QStringLiteral("userAlerts"));
    setFixedWidth(Constants::INT_USER_ALERT_WIDTH);
    // The two components make a shift of 2 pixels towards the top left; alpha 51 of 255 is a fifth
    // of full opacity.
    shadow.offset = QPointF(-std::sqrt(2.0), -std::sqrt(2.0));
    shadow.blur = 4;
    shadow.color = QColor(0, 0, 0, 51);
}

QString UserAlerts::title() const
{
    return titleText->text();
}

void UserAlerts::setTitle(const QString& title)
{
    titleText->setText(title);
    setAccessibleName(title);
}

QString UserAlerts::message() const
{
    return messageText->text();
}

void UserAlerts::setMessage(const QString& message)
{
    messageText->setText(message);
    setAccessibleDescription(message);
}

void UserAlerts::setOptions(const QList<AlertOption>& options)
{
    // Deletes at once, so this must not run while one of these buttons is still delivering its
    // click.
    qDeleteAll(buttons);
    buttons.clear();
    alertOptions = options;
    AppSkin::Styles styles;
    styles.color = QColor(Qt::white);
    styles.rollOverColor = QColor::fromRgb(kRollOver);
    styles.fontSize = Constants::INT_FONT_14;
    for (const AlertOption& option : alertOptions) {
        auto* button = new AppSkinButton(kLinkLook, option.label, this);
        button->setObjectName(QStringLiteral("btn") + option.label);
        button->setAccessibleName(option.label);
        button->setStyles(styles);
        // Captured by value, as the handler outlives the loop. The caption is all that identifies
        // the option, so captions must differ within one notification.
        const QString label = option.label;
        connect(button, &AppSkinButton::clicked, this, [this, label] { Q_EMIT optionPressed(label); });
        button->show();
        buttons.append(button);
    }
}

int UserAlerts::layoutToast()
{
    const qreal s = AppSkin::scale();
    const int textWidth = width() - int(20 * s);
    // At scale 1, with a title 20 pixels high and a message of 40, the title spans 10 to 30, the
    // message 50 to 90, and the row starts at 100; the height is 100 without buttons and 140 with
    // them.
    titleText->setGeometry(int(10 * s), int(10 * s), textWidth, titleText->heightForWidth(textWidth));
    const int titleBottom = titleText->y() + titleText->height();
    messageText->setGeometry(int(10 * s), titleBottom + int(20 * s), textWidth, messageText->heightForWidth(textWidth));
    const int messageBottom = messageText->y() + messageText->height();

    const int rowY = messageBottom + int(10 * s);
    const int buttonHeight = Constants::INT_PROP_BUTTON_SIZE;
    int x = int(5 * s);
    for (int i = 0; i < buttons.size(); ++i) {
        AppSkinButton* button = buttons[i];
        // The button's width follows its caption, with room on both sides.
        const int buttonWidth = button->sizeHint().width() + 2 * Constants::INT_PAD_10;
        // Two options stand at both ends of the row; any other number is packed from the left.
        if (buttons.size() == 2 && i == 1)
            x = width() - buttonWidth - int(10 * s);
        button->setGeometry(x, rowY, buttonWidth, buttonHeight);
        x += buttonWidth + int(10 * s);
    }
    const int height = rowY + (buttons.isEmpty() ? 0 : int(40 * s));
    setFixedHeight(height);
    update();
    return height;
}

void UserAlerts::paintEvent(QPaintEvent*)
{
    const qreal s = AppSkin::scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(topLeftRounded(rect(), kCornerRadius), QColor::fromRgb(kRim));
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor::fromRgb(kTop));
    gradient.setColorAt(1, QColor::fromRgb(kBottom));
    // Inset at the left, top and right but not at the bottom, so the white rim shows on three
    // sides.
    painter.fillPath(topLeftRounded(QRectF(2 * s, 2 * s, width() - 4 * s, height() - 2 * s), kCornerRadius), gradient);

    painter.setRenderHint(QPainter::Antialiasing, false);
    // The middle of the gap that `layoutToast` leaves between title and message; a grey line lies
    // here with a black one just above it.
    const int y0 = int(titleText->y() + titleText->height() + 10 * s);
    const int left = int(8 * s);
    const int lineWidth = width() - int(16 * s);
    painter.fillRect(QRect(left, y0 - int(1 * s), lineWidth, 1), Qt::black);
    painter.fillRect(QRect(left, y0, lineWidth, 1), QColor::fromRgb(kSeparator));
}
