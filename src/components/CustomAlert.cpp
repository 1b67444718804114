/*
 * Shows a modal message box with up to four buttons. show returns at once; the answer arrives
 * later through the answered signal, which press emits with the clicked button's flag once the box
 * has left the stage. layoutBox places the message and buttons by hand and runs again when the
 * text, the message style or the size changes. currentBox refers to the newest box, so removeAlert
 * and positionAlert act on that one and leave older boxes alone.
 */
#include "components/CustomAlert.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppStage.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "components/OverlayLayer.h"
#include "skinning/Fonts.h"

#include <QLabel>

#include <cmath>

namespace {

// One possible button. nominalWidth counts only towards centring the row; the button itself is
// drawn kButtonWidthUnits wide.
struct AlertButton {
    int flag;
    const char* label;
    int nominalWidth;
    bool blue;
};

// The order of the entries is the order of the buttons from left to right.
constexpr AlertButton kButtons[] = {
    {.flag = CustomAlert::OK, .label = "Ok", .nominalWidth = CustomAlert::INT_WIDTH_OK, .blue = true},
    {.flag = CustomAlert::YES, .label = "Yes", .nominalWidth = CustomAlert::INT_WIDTH_YES, .blue = true},
    {.flag = CustomAlert::NO, .label = "No", .nominalWidth = CustomAlert::INT_WIDTH_NO, .blue = false},
    {.flag = CustomAlert::CANCEL, .label = "Cancel", .nominalWidth = CustomAlert::INT_WIDTH_CANCEL, .blue = false},
};

constexpr int kAnyButton = CustomAlert::OK | CustomAlert::YES | CustomAlert::NO | CustomAlert::CANCEL;
constexpr int kBoxWidthUnits = 300;
constexpr int kBoxHeightUnits = 90;
constexpr int kButtonWidthUnits = 60;
constexpr int kButtonGapUnits = 15;

const QColor kAlertVeil(0, 0, 0, 64);

/// The faces of the message-box styles that preview alerts use; other names change nothing.
void applyStyleFace(QLabel* label, const QString& styleName)
{
    // Works on a copy of the current font, so the pixel size set earlier survives a change of
    // face.
    QFont font = label->font();
    if (styleName == u"segoeBlack") {
        font.setFamily(Fonts::kHandwriting);
        font.setBold(false);
    } else if (styleName == u"segoeTitle") {
        font.setFamily(Fonts::kHandwriting);
        font.setBold(true);
    } else {
        return;
    }
    label->setFont(font);
}

} // namespace

// Unknown bits are masked out, and flags without a known button fall back to OK, so the box cannot
// come up without a button to close it.
CustomAlert::CustomAlert(int flags)
    : flags(flags & kAnyButton ? flags & kAnyButton : OK)
    , messageText(new QLabel(this))
{
    setObjectName(QStringLiteral("customAlert"));
    messageText->setObjectName(QStringLiteral("alertMessage"));
    messageText->setTextFormat(Qt::PlainText);
    messageText->setWordWrap(true);
    messageText->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = AppSkin::textStyleFont(BWStyleFactory::STYLE_WHITE_CONTENT);
    font.setPixelSize(int(AppSkin::units(12)));
    messageText->setFont(font);
    QPalette palette = messageText->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    messageText->setPalette(palette);
    buildButtons();
}

CustomAlert* CustomAlert::show(const QString& text, const QString& title, int flags, QWidget* parent,
    CloseHandler closeHandler, const QString& styleNameMessage, const QString& styleNameTitle)
{
    // A parent outside any layer falls back to the stage's layer. If there is none either, the box
    // is still built and returned, but it is not put on screen.
    OverlayLayer* layer = parent ? OverlayLayer::of(parent) : AppStage::instance().layer();
    if (!layer)
        layer = AppStage::instance().layer();
    auto* box = new CustomAlert(flags);
    currentBox = box;
    box->setText(text);
    box->setTitle(title);
    if (closeHandler)
        connect(box, &CustomAlert::answered, box, std::move(closeHandler));
    box->resize(int(AppSkin::units(kBoxWidthUnits)), int(AppSkin::units(kBoxHeightUnits)));
    // Styled before the box goes on stage, because the face affects how the message wraps and so
    // how high the box becomes.
    box->setStyleNameMessage(styleNameMessage);
    box->setStyleNameTitle(styleNameTitle);
    if (layer) {
        layer->addPopup(box, OverlayLayer::Modality::Modal, kAlertVeil);
        // The layout may increase the height, so it has to come before the centring.
        box->layoutBox();
        layer->centre(box);
        // Every open box, not only the last one, stays centred when the window changes size.
        connect(layer, &OverlayLayer::layerResized, box, [layer, box] { layer->centre(box); });
    }
    return box;
}

// Takes the newest box away without emitting answered, so its close handler is not called.
void CustomAlert::removeAlert()
{
    if (currentBox)
        currentBox->takeOffStage();
}

void CustomAlert::positionAlert()
{
    if (!currentBox || !currentBox->isVisible())
        return;
    if (OverlayLayer* layer = OverlayLayer::of(currentBox))
        layer->centre(currentBox);
}

CustomAlert* CustomAlert::current()
{
    return currentBox;
}

QString CustomAlert::text() const
{
    return messageText->text();
}

void CustomAlert::setText(const QString& text)
{
    messageText->setText(text);
    layoutBox();
}

void CustomAlert::setStyleNameMessage(const QString& styleName)
{
    messageStyle = styleName;
    applyStyleFace(messageText, styleName);
    layoutBox();
}

void CustomAlert::setStyleNameTitle(const QString& styleName)
{
    titleStyle = styleName;
    applyStyleFace(titleLabel(), styleName);
}

void CustomAlert::buildButtons()
{
    for (const AlertButton& spec : kButtons) {
        if (!(flags & spec.flag))
            continue;
        auto* button = new CustomPanelButton(QString::fromLatin1(spec.label), this);
        button->setBlueButton(spec.blue);
        button->resize(int(AppSkin::units(kButtonWidthUnits)), BWConstants::INT_BUTTON_HEIGHT);
        const int flag = spec.flag;
        connect(button, &CustomPanelButton::clicked, this, [this, flag] { press(flag); });
        row.append(button);
        // The sum includes a gap after the last button as well.
        nominalRowWidth += int(AppSkin::units(spec.nominalWidth + kButtonGapUnits));
    }
}

void CustomAlert::layoutBox()
{
    // The resize further down triggers resizeEvent, which calls this method again; the flag stops
    // that recursion.
    if (layingOut || !messageText)
        return;
    layingOut = true;
    // The wrap width comes from the fixed box width, not from the current width of the widget.
    const int messageWidth = int(AppSkin::units(kBoxWidthUnits)) - paddingLeft() - paddingRight();
    messageText->setGeometry(
        paddingLeft(), headerHeight() + paddingTop(), messageWidth, messageText->heightForWidth(messageWidth));

    // Centred by the nominal widths: a box of 300 and a row of 160 give x = 70. The loop below
    // advances by the drawn width plus gap, 75 units, which is a separate value.
    int x = int(std::floor((width() - nominalRowWidth) / 2.0));
    // QRect::bottom() is top + height - 1, hence the extra pixel.
    const int y = messageText->geometry().bottom() + 1 + gap();
    for (CustomPanelButton* button : row) {
        button->move(x, y);
        x += int(AppSkin::units(kButtonWidthUnits + kButtonGapUnits));
    }
    // The box grows to hold its message and buttons, and never shrinks.
    const int needed = y + BWConstants::INT_BUTTON_HEIGHT + gap();
    if (height() < needed) {
        resize(width(), needed);
        // Calls made before the box is added to a layer only resize it; once it is held, growing
        // would leave it off centre.
        if (OverlayLayer* layer = OverlayLayer::of(this); layer && layer->holds(this))
            layer->centre(this);
    }
    layingOut = false;
}

void CustomAlert::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    layoutBox();
}

// The box is gone from the stage before the answer goes out, so a handler can open another alert
// at once. The object still exists during the emit because takeOffStage only schedules its
// deletion.
void CustomAlert::press(int flag)
{
    hide();
    takeOffStage();
    Q_EMIT answered(flag);
}

void CustomAlert::takeOffStage()
{
    // The buttons live until the deferred deletion, so they are cut off here to keep a further
    // click from giving a second answer.
    for (CustomPanelButton* button : row)
        disconnect(button, nullptr, this, nullptr);
    if (OverlayLayer* layer = OverlayLayer::of(this))
        layer->removePopup(this);
    // Deferred because press runs inside the clicked signal of a button that this box owns.
    deleteLater();
}
