/*
 * Offers ways to share a document's public link: an e-mail form within the panel, and post pages
 * opened in the system browser. Choices and form lie side by side on a strip twice the panel's
 * width, which slides to bring one or the other into view. A dialog hosts the panel at the size of
 * its content area, while a button hosts it on the overlay layer as a drop-down whose height
 * follows the side showing. The document id passes from host to panel to form. Teardown cuts
 * connections first, then removes children and clears the pointers that later null checks rely on.
 */
#include "ui/share/ShareOptions.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppStage.h"
#include "components/CustomPanelButton.h"
#include "components/OverlayLayer.h"
#include "platform/SystemBrowser.h"
#include "ui/share/MailForm.h"
#include "ui/share/ShareConstants.h"
#include "ui/Units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Shared by the slide and the height change, so that the two, started together, also end together.
constexpr int kSlideMs = 500;

AppSkinButton* linkButton(const QString& text, const QString& icon, const QString& name, QWidget* parent)
{
    auto* button = new AppSkinButton(QStringLiteral("LinkButton"), text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setIconName(icon);
    AppSkin::Styles styles;
    styles.color = QColor::fromRgb(QRgb(Constants::COLOR_APP_SELECTION_BLUE));
    button->setStyles(styles);
    button->setFixedHeight(BWConstants::INT_BUTTON_HEIGHT);
    return button;
}

/// Holds the buttons and the form side by side. The panel lies on the dark dialog frame, or paints the same
/// dark itself, so each button gets a light tile that its dark glyph and text stand out on.
class OptionsStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Child geometry is already in the strip's coordinates, so it can be painted as it stands.
    // Only direct children are searched, which keeps buttons nested inside the mail form from
    // getting a tile, and hidden choices leave none behind.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF2F4F7));
        for (const AppSkinButton* button : findChildren<AppSkinButton*>(Qt::FindDirectChildrenOnly)) {
            if (!button->isHidden())
                painter.drawRoundedRect(QRectF(button->geometry()), units(4), units(4));
        }
    }
};

} // namespace

// ShareOptions

ShareOptions::ShareOptions(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShareOptions"));
    // Buttons and form are children of the strip, not of the panel, so moving the strip alone
    // carries both sides.
    strip = new OptionsStrip(this);
    btnEmail = linkButton(tr("Email to Friend"), QStringLiteral("email_icon"), QStringLiteral("btnEmailFriend"), strip);
    btnTwitter = linkButton(tr("Post on Twitter"), QStringLiteral("twitter_icon"), QStringLiteral("btnTwitter"), strip);
    btnFacebook
        = linkButton(tr("Post on FaceBook"), QStringLiteral("facebook_icon"), QStringLiteral("btnFacebook"), strip);
    // A post service whose address is not set up is not offered: its page would be no page at all.
    btnTwitter->setVisible(!ShareSettings::twitterAddress.isEmpty());
    btnFacebook->setVisible(!ShareSettings::facebookAddress.isEmpty());
    form = new MailForm(strip);
    connect(btnEmail, &QAbstractButton::clicked, this, &ShareOptions::showMailForm);
    connect(btnTwitter, &QAbstractButton::clicked, this, &ShareOptions::postOnTwitter);
    connect(btnFacebook, &QAbstractButton::clicked, this, &ShareOptions::postOnFacebook);
    connect(form, &MailForm::closeMailPanel, this, &ShareOptions::closeMailForm);
    connect(form, &MailForm::userAlert, this, &ShareOptions::userAlert);
}

// The id is kept here for the post links and handed on to the form for the mail. After
// `removeAllItems` the form is null and only the stored id changes.
void ShareOptions::setDocId(const QString& id)
{
    strDocId = id;
    if (form)
        form->setDocId(id);
}

void ShareOptions::setHasBG(bool on)
{
    drawBackground = on;
    update();
}

QString ShareOptions::publicLink(const QString& docId)
{
    // The id is percent-encoded so that reserved characters cannot end the query value early:
    // "a&b" becomes `?docId=a%26b`. The encoded bytes are plain ASCII, hence Latin-1 is enough to
    // read them back.
    return ManageModel::instance().appBaseURL + ShareConstants::STR_URL_OPEN_WEB_DOCUMENT + QStringLiteral("?docId=")
        + QString::fromLatin1(QUrl::toPercentEncoding(docId));
}

// The post addresses join their parts as they stand, so the pages see the link's own query keys.
QString ShareOptions::twitterAddress(const QString& docId)
{
    return ShareOptionsConstants::STR_URL_TWITTER_SHARE() + publicLink(docId) + QStringLiteral("+Brimwick");
}

QString ShareOptions::facebookAddress(const QString& docId)
{
    return ShareOptionsConstants::STR_URL_FACEBOOK_SHARE() + publicLink(docId) + QStringLiteral("&t=Brimwick");
}

void ShareOptions::showMailForm()
{
    slide(true);
}

// The same form object serves the next opening too, so it is cleared before it slides out of view.
void ShareOptions::closeMailForm()
{
    form->clearForm();
    slide(false);
}

void ShareOptions::postOnTwitter()
{
    SystemBrowser::open(QUrl(twitterAddress(strDocId)));
    // Emitted last, because a listener may dismantle this panel while the signal is being handled,
    // as the drop-down's owner does.
    Q_EMIT closed();
}

void ShareOptions::postOnFacebook()
{
    SystemBrowser::open(QUrl(facebookAddress(strDocId)));
    Q_EMIT closed();
}

// Switches the panel to fitted mode: from here on `slide` animates the panel's height as well,
// with this value as the height of the mail side. With a value of zero or less the height is left
// to the host.
void ShareOptions::fitToShownSide(int formHeight)
{
    fittedFormHeight = formHeight;
    placeSides();
}

// One pad above the first button and one below each: with a pad of 5 and three buttons 30 high, 5
// + 3 * 35 = 110. `isHidden` reports explicit hiding, so the sum is right before the panel is
// first shown, when `isVisible` would still be false for every button.
int ShareOptions::choicesHeight() const
{
    const int pad = units(5);
    int height = pad;
    for (const AppSkinButton* button : {btnEmail, btnTwitter, btnFacebook}) {
        if (button && !button->isHidden())
            height += button->height() + pad;
    }
    return height;
}

void ShareOptions::slide(bool toMailForm)
{
    if (fittedFormHeight > 0) {
        if (!heightEffect) {
            heightEffect = new QPropertyAnimation(this, "size", this);
            heightEffect->setDuration(kSlideMs);
            heightEffect->setEasingCurve(QEasingCurve::OutCubic);
        }
        // Stopping first and starting from the current size lets a change of direction midway
        // continue from where the panel stands instead of jumping.
        heightEffect->stop();
        heightEffect->setStartValue(size());
        heightEffect->setEndValue(QSize(width(), toMailForm ? fittedFormHeight : choicesHeight()));
        heightEffect->start();
    }
    // Must be set before the animations take their next step: each change of height reaches
    // `placeSides` through `resizeEvent`, and that reads this flag to decide where the strip comes
    // to rest.
    mailShown = toMailForm;
    if (!slideEffect) {
        slideEffect = new QPropertyAnimation(strip, "pos", this);
        slideEffect->setDuration(kSlideMs);
        slideEffect->setEasingCurve(QEasingCurve::OutCubic);
    }
    slideEffect->stop();
    slideEffect->setStartValue(strip->pos());
    // The form starts at x = width, so in a panel 300 wide a strip at -300 shows the form and a
    // strip at 0 shows the choices.
    slideEffect->setEndValue(QPoint(toMailForm ? -width() : 0, 0));
    slideEffect->start();
}

// Lays out both sides for the current size. It uses the strip, buttons and form unchecked, so it
// must not run after `removeAllItems`; `resizeEvent` tests the strip for that reason.
void ShareOptions::placeSides()
{
    const int w = width();
    // A panel that fits its shown side keeps the form at its own height and the choices at the top while it
    // grows or shrinks; otherwise the form has the panel's height and the choices stand in its middle.
    const int h = fittedFormHeight > 0 ? choicesHeight() : height();
    const int formHeight = fittedFormHeight > 0 ? fittedFormHeight : height();
    strip->resize(2 * w, std::max(h, formHeight));
    const int pad = units(5);
    QList<AppSkinButton*> offered;
    for (AppSkinButton* button : {btnEmail, btnTwitter, btnFacebook}) {
        if (!button->isHidden())
            offered.append(button);
    }
    // Starting at minus one pad cancels the pad added after the last button. With a pad of 5 and
    // three buttons 30 high the block is 100; in fitted mode h is 110, so y is (110 - 100) / 2 =
    // 5, exactly the top pad. The lower bound keeps that pad when the panel is too short for the
    // block.
    int block = -pad;
    for (const AppSkinButton* button : offered)
        block += button->height() + pad;
    int y = std::max(pad, (h - block) / 2);
    for (AppSkinButton* button : offered) {
        button->setGeometry(pad, y, w - 2 * pad, button->height());
        y += button->height() + pad;
    }
    form->setGeometry(w, 0, w, formHeight);
    // The side that is showing stays in view whatever the new size; a slide under way ends there too.
    const QPoint shown(mailShown ? -w : 0, 0);
    // While the slide runs, a direct move would be overwritten by its next step, so only its
    // target changes.
    if (slideEffect && slideEffect->state() == QAbstractAnimation::Running)
        slideEffect->setEndValue(shown);
    else
        strip->move(shown);
}

void ShareOptions::paintEvent(QPaintEvent*)
{
    if (!drawBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xC8C8C8));
    painter.setBrush(QColor(0x323232));
    // The half-unit inset centres the thin outline on pixels and keeps it within the widget's
    // edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), units(4), units(4));
}

void ShareOptions::resizeEvent(QResizeEvent*)
{
    if (strip)
        placeSides();
}

// Silences the choices and the form without removing them, so the host can call it before closing.
// The first button stands for all: the pointers are cleared together, which makes a call after
// `removeAllItems` do nothing.
void ShareOptions::removeEvents()
{
    if (!btnEmail)
        return;
    btnEmail->disconnect(this);
    btnTwitter->disconnect(this);
    btnFacebook->disconnect(this);
    form->disconnect(this);
}

void ShareOptions::removeAllItems()
{
    // Needs the button and form pointers, so it comes before they are cleared. The animations are
    // stopped next, before the strip they move is taken down.
    removeEvents();
    if (slideEffect)
        slideEffect->stop();
    if (heightEffect)
        heightEffect->stop();
    if (form)
        form->removeAllItems();
    BWDisplayUtils::removeAllItems(this);
    strip = nullptr;
    btnEmail = btnTwitter = btnFacebook = nullptr;
    form = nullptr;
}

// PopupShareOptions

PopupShareOptions::PopupShareOptions(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupShareOptions"));
    setTitle(tr("Share"));
    setResizeable(true);
    setMinResizeWidth(units(ShareOptionsConstants::INT_POPUP_WIDTH));
    setMinResizeHeight(units(ShareOptionsConstants::INT_POPUP_HEIGHT));
    btnDone = BWDisplayUtils::createCustomPanelButton(tr("Done"), units(60), units(30), true);
    btnDone->setParent(this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    panel = new ShareOptions(this);
    connect(panel, &ShareOptions::userAlert, this, &PopupDialog::userAlert);
    connect(btnDone, &QAbstractButton::clicked, this, [this] {
        // From this point a choice can no longer start a slide or a post while the dialog is
        // closing.
        panel->removeEvents();
        Q_EMIT closed();
    });
}

void PopupShareOptions::setDocId(const QString& id)
{
    if (panel)
        panel->setDocId(id);
}

void PopupShareOptions::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    // The panel is created after the Done button and both are cleared together, so this one test
    // covers both, for a resize during construction as well as after `closePopup`.
    if (!panel)
        return;
    btnDone->move(width() - btnDone->width() - paddingRight(), (headerHeight() - btnDone->height()) / 2);
    panel->setGeometry(contentRect());
}

// Clearing the pointers before the base class closes means a late resize, `setDocId` or second
// call finds nothing to touch.
void PopupShareOptions::closePopup()
{
    if (btnDone)
        btnDone->disconnect(this);
    if (panel) {
        panel->disconnect(this);
        panel->removeAllItems();
    }
    btnDone = nullptr;
    panel = nullptr;
    CustomPanel::closePopup();
}

// ShareMoreOptions

ShareMoreOptions::ShareMoreOptions(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("btnMoreOptions"));
    setAccessibleName(tr("More options"));
    setFixedSize(units(160), Constants::INT_PROP_BUTTON_SIZE);
}

void ShareMoreOptions::setDocId(const QString& id)
{
    strDocId = id;
    if (dropDown)
        dropDown->setDocId(id);
}

// Does nothing when already in the wanted state. Without an overlay layer a request to open takes
// the closing branch as well, so the button stays closed.
void ShareMoreOptions::setOpen(bool open)
{
    if (open == isOpen())
        return;
    OverlayLayer* layer = AppStage::instance().layer();
    if (!layer)
        layer = OverlayLayer::of(this);
    if (!open || !layer) {
        disconnect(outsideListener);
        if (ShareOptions* panel = dropDown) {
            panel->disconnect(this);
            panel->removeAllItems();
            if (OverlayLayer* holder = OverlayLayer::of(panel))
                holder->removePopup(panel);
            // Closing can be reached from the panel's own `closed` signal, with its method still
            // on the stack, so deletion waits for the event loop.
            panel->deleteLater();
        }
        dropDown = nullptr;
        update();
        return;
    }
    auto* panel = new ShareOptions(layer);
    panel->setObjectName(QStringLiteral("moreOptionsList"));
    panel->setHasBG(true);
    panel->setDocId(strDocId);
    // As high as the choices on offer; the e-mail form, when chosen, gets the drop-down's full height.
    panel->fitToShownSide(units(ShareOptionsConstants::INT_POPUP_HEIGHT - 70));
    const int width = units(ShareOptionsConstants::INT_POPUP_WIDTH);
    const QPoint corner = layer->mapFromGlobal(mapToGlobal(QPoint(this->width(), height())));
    // The corner is this button's bottom right in layer coordinates. With a corner at (500, 40), a
    // pad of 10 and a width of 200, the drop-down's left is 290, its right edge 490 and its top
    // 50.
    panel->setGeometry(
        corner.x() - Constants::INT_PAD_2 - width, corner.y() + Constants::INT_PAD_2, width, panel->choicesHeight());
    connect(panel, &ShareOptions::userAlert, this, &ShareMoreOptions::userAlert);
    connect(panel, &ShareOptions::closed, this, [this] { setOpen(false); });
    dropDown = panel;
    layer->addPopup(panel, OverlayLayer::Modality::NonModal);
    // Reading `pressedSelf` also resets it, so one press on this button is reported once and does
    // not carry over to a later press elsewhere.
    outsideListener = layer->closeOnPressOutside(
        panel, this, [this] { return std::exchange(pressedSelf, false); }, [this] { setOpen(false); });
    update();
}

void ShareMoreOptions::mousePressEvent(QMouseEvent* event)
{
    // The state is taken at the press because the drop-down may close before the release. If it
    // was open then, the release asks for closed, which is harmless when that has already
    // happened; toggling the current state would open it again.
    pressedWhileOpen = isOpen();
    pressedSelf = true;
    event->accept();
}

void ShareMoreOptions::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the button cancels the click.
    if (rect().contains(event->position().toPoint()))
        setOpen(!pressedWhileOpen);
}

void ShareMoreOptions::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor background = QColor::fromRgb(QRgb(Constants::COLOR_APP_DARK_BLUE));
    background.setAlphaF(isOpen() ? 0.6 : 0.2);
    painter.fillRect(rect(), background);
    const AppSkin::Icon arrow = AppSkin::picture(QStringLiteral("dropdownbtn_icon"));
    const QSizeF arrowSize = arrow.size * AppSkin::scale();
    const QRectF arrowRect(width() - arrowSize.width() - units(8), (height() - arrowSize.height()) / 2,
        arrowSize.width(), arrowSize.height());
    if (arrow)
        arrow.draw(painter, arrowRect);
    painter.setPen(Qt::white);
    painter.setFont(AppSkin::font(units(14)));
    // The text starts at units(8) and its width stops it roughly units(4) short of the arrow.
    painter.drawText(QRectF(units(8), 0, arrowRect.left() - units(12), height()), Qt::AlignVCenter | Qt::AlignLeft,
        tr("More options"));
}

// The drop-down is a child of the overlay layer, not of this button, so it has to be closed
// explicitly.
void ShareMoreOptions::removeAllItems()
{
    setOpen(false);
}
