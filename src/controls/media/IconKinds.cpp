/*
 * Looks up named icon pictures for the current theme, fits them into the skin's icon group and
 * keeps the group in place through size changes and quarter turns. A name leads to setSource,
 * which only records the picture; commitProperties later hands it to the group, and the layout
 * pass places it again. WFIcon ties the control's own size to the icon and writes that size into
 * the transform, and WFHelpIcon fixes the name. The group comes and goes with the skin, so it is
 * checked for null before use.
 */
#include "controls/media/IconKinds.h"

#include "base/Numbers.h"
#include "controls/media/IconGroup.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <cmath>

namespace {

/// The picture of an icon key ("BackSpaceIcon_sketchtheme"): from the icon store, else from the built-in
/// pictures, which then enter the store; null when none has the key.
EmbeddedPictureRef resolveIcon(const QString& key)
{
    WFControlModel& model = WFControlModel::instance();
    if (model.isIconStored(key))
        return model.arrAllIcons.value(key).icon;
    EmbeddedPictureRef found;
    if (const Picture* drawn = PictureRegistry::instance().find(key))
        found = std::make_shared<const EmbeddedPicture>(EmbeddedPicture{drawn->naturalSize, drawn->paint});
    else if (const PictureSource* source = model.pictureSource())
        found = source->findEmbeddedPicture(key);
    // A miss is not stored, so the next call with the same key searches again.
    if (found)
        model.storeIcon(key, found);
    return found;
}

} // namespace

WFIconBase::WFIconBase(QGraphicsItem* parent)
    : WFBase(parent)
{
}

// The theme is read at the moment of the call and becomes part of the key, so a picture found
// earlier does not follow a theme change by itself; styleChanged calls this again with the stored
// name.
void WFIconBase::setIcon(const QString& name)
{
    strIcon = name;
    if (name.isEmpty()) {
        setSource(nullptr);
        return;
    }
    setSource(resolveIcon(name + u'_' + WFControlModel::instance().currentTheme()));
}

void WFIconBase::setSource(EmbeddedPictureRef value)
{
    picture = std::move(value);
    iconChanged = true;
    invalidateProperties();
}

void WFIconBase::setIconSize(const QString& sizeName)
{
    strIconSize = sizeName;
    dblIconWidth = dblIconHeight = SkinUtil::getIconSize(sizeName, 16);
    if (group)
        group->setSize(dblIconWidth, dblIconHeight);
    setIconPosition();
    // A kind that lays the box out by rules places it again: the same size gives the box no new size to do so.
    invalidateDisplayList();
}

void WFIconBase::setIconRotation(double degrees)
{
    dblRotation = Numbers::finite(degrees, 0);
    if (group)
        group->setRotation(dblRotation);
    setIconPosition();
    invalidateDisplayList();
}

void WFIconBase::commitProperties()
{
    WFBase::commitProperties();
    if (!iconChanged)
        return;
    // The flag can be cleared even without a group, because partAdded raises it again when one
    // arrives.
    iconChanged = false;
    if (group) {
        group->setPicture(picture);
        if (picture) {
            group->setSize(dblIconWidth, dblIconHeight);
            group->setRotation(dblRotation);
            setIconPosition();
        }
    }
    invalidateDisplayList();
    SkinUtil::updateControlSkin(this);
}

void WFIconBase::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    setIconPosition();
}

void WFIconBase::setIconPosition()
{
    if (!group)
        return;
    const double boxW = group->width();
    const double boxH = group->height();
    // The picture's longer side fills the box and the shorter one is centred: a 40 by 20 picture
    // in a 24 by 24 box gets the rectangle (0, 6, 24, 12). Equal sides, zero included, take the
    // last branch, which does not divide.
    if (picture) {
        const double w = picture->naturalSize.width();
        const double h = picture->naturalSize.height();
        if (w > h)
            group->setPictureRect(QRectF(0, (boxH - h * boxW / w) / 2, boxW, h * boxW / w));
        else if (h > w)
            group->setPictureRect(QRectF((boxW - w * boxH / h) / 2, 0, w * boxH / h, boxH));
        else
            group->setPictureRect(QRectF(0, 0, boxW, boxH));
    }
    // The group turns about its top left corner, which swings it out of its box: at 90 degrees a
    // 24 wide square covers x from -24 to 0, so it moves right by 24. The angle is cut to whole
    // degrees, and one that is no quarter turn leaves the position as it was.
    const int turn = int(dblRotation);
    if (turn == 0)
        group->setPos(0, 0);
    else if (turn == 90)
        group->setPos(boxW, 0);
    else if (turn == 180)
        group->setPos(boxW, boxH);
    else if (turn == 270)
        group->setPos(0, boxH);
}

void WFIconBase::doubleClickIcon()
{
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_DOUBLE_CLICK));
}

void WFIconBase::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    if (name == u"themeName")
        setIcon(strIcon);
    else if (name == u"iconColor")
        SkinUtil::updateControlSkin(this);
}

void WFIconBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    if (name == u"iconGroup") {
        // A part of another type leaves the group null, and the icon is then simply not placed.
        group = qobject_cast<IconGroup*>(dynamic_cast<UIComponent*>(part));
        iconChanged = true;
        invalidateProperties();
    }
}

void WFIconBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"iconGroup")
        group = nullptr;
    WFBase::partRemoved(name, part);
}

void WFIconBase::addEditEvents()
{
    setMouseChildren(true);
}

void WFIconBase::removeEditEvents()
{
    setMouseChildren(false);
}

QString WFIconBase::getWFAdvancedProperty(const QString& name) const
{
    if (name == u"icon")
        return strIcon;
    if (name == u"iconSize")
        return strIconSize;
    return WFBase::getWFAdvancedProperty(name);
}

void WFIconBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFBase::setWFAdvancedProperty(name, value, type);
    if (name == u"icon")
        setIcon(valueText(value));
    else if (name == u"iconSize")
        setIconSize(valueText(value));
    else if (name == u"iconRotation")
        setIconRotation(propertyNumber(value));
    else if (name == u"iconColor") {
        setStyle(u"iconColor"_qs, value);
        SkinUtil::updateControlSkin(this);
    }
}

bool WFIconBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"icon") {
        setIcon(propertyText(value));
        return true;
    }
    if (name == u"iconSize") {
        setIconSize(propertyText(value));
        return true;
    }
    if (name == u"iconRotation") {
        setIconRotation(propertyNumber(value));
        return true;
    }
    return WFBase::acceptAdvancedProperty(name, value);
}

void WFIconBase::setWFStyle(const QString& name, const QVariant& value)
{
    // Icons take their colour through `iconColor`; only an icon colour that is no colour yet is replaced.
    if (name != u"backgroundColor" && name != u"borderColor")
        return;
    const QString stored = WFBase::getWFAdvancedProperty(u"iconColor"_qs);
    if (SkinUtil::isColorValid(stored))
        return;
    setWFAdvancedProperty(u"iconColor"_qs, value);
    WFControlModel::instance().hasDocChanges = true;
    // With the colour now held in iconColor, the style element leaves the document, and the list
    // is emptied in the same step so that the two agree.
    if (XmlNode styles = xmlData().firstElement(u"style"); styles) {
        styles.parent().removeChild(styles);
        xmlStyles.clear();
    }
}

// The icon kind.

WFIcon::WFIcon(QGraphicsItem* parent)
    : WFIconBase(parent)
{
    setStyle(u"borderStyle"_qs, u"none"_qs);
}

// The base sizes the icon group; this also makes the whole control a square of the named size.
void WFIcon::setIconSize(const QString& sizeName)
{
    WFIconBase::setIconSize(sizeName);
    const int size = SkinUtil::getIconSize(sizeName, 16);
    setSize(size, size);
}

void WFIcon::setWFProperty(const QString& name, const QVariant& value)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if ((name == u"width" || name == u"height") && !(propertyNumber(value) > 0))
        return;
    WFIconBase::setWFProperty(name, value);
}

void WFIcon::styleChanged(const QString& name)
{
    WFIconBase::styleChanged(name);
    if (name == u"borderStyle" || SkinUtil::isThemeStyleChange(name)) {
        SkinUtil::updateControlSkin(this);
        invalidateDisplayList();
    }
}

void WFIcon::addEditEvents()
{
    WFIconBase::addEditEvents();
    doubleTapListener
        = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent&) { doubleClickIcon(); });
}

void WFIcon::removeEditEvents()
{
    WFIconBase::removeEditEvents();
    // The id is what removal needs; zero stands for no listener, so a second call does nothing.
    if (doubleTapListener)
        removeEventListener(doubleTapListener);
    doubleTapListener = 0;
}

// The base fits the picture, then the position it chose is replaced by one measured from the icon
// size, with room for a square border. At size 24 with a square border and a 90 degree turn the 20
// wide group goes to (22, 2) and covers 2 to 22 both ways. Angles other than quarter turns go to
// the origin.
void WFIcon::setIconPosition()
{
    WFIconBase::setIconPosition();
    IconGroup* box = iconGroup();
    if (!box)
        return;
    const double inset = isSquare() ? 2 : 0;
    const double w = iconWidth();
    const double h = iconHeight();
    const int turn = int(iconRotation());
    if (turn == 0)
        box->setPos(inset, inset);
    else if (turn == 90)
        box->setPos(w - inset, inset);
    else if (turn == 180)
        box->setPos(w - inset, h - inset);
    else if (turn == 270)
        box->setPos(inset, h - inset);
    else
        box->setPos(0, 0);
}

void WFIcon::updateDisplayList(double width, double height)
{
    WFIconBase::updateDisplayList(width, height);
    // A square border takes 2 on each side, so a 24 wide control leaves a 20 wide group. The fit
    // depends on the group's size, which is why setIconPosition has to run again after this.
    if (IconGroup* box = iconGroup(); box && width != 0 && height != 0) {
        if (isSquare())
            box->setSize(width - 4, height - 4);
        else
            box->setSize(width, height);
    }
    // Without an icon the control is held at its empty size whatever was asked for, and the
    // comparison with the transform below is skipped.
    if (isBorderCheck() && hasNoIcon()) {
        pinSize(kEmptySize, kEmptySize);
        setIconPosition();
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
        return;
    }
    setIconPosition();
    if (xmlTransform.isEmpty())
        return;
    const XmlNode transform = xmlTransform.first();
    const QString w = Numbers::format(this->width());
    const QString h = Numbers::format(this->height());
    // All six attributes must already hold the present size as text. Only a difference leads to a
    // write and an event, so a settled icon does not announce a new size on each layout pass.
    bool pinned = true;
    for (const char16_t* name : {u"width", u"minwidth", u"maxwidth"})
        pinned = pinned && transform.attribute(QString::fromUtf16(name)) == w;
    for (const char16_t* name : {u"height", u"minheight", u"maxheight"})
        pinned = pinned && transform.attribute(QString::fromUtf16(name)) == h;
    if (pinned)
        return;
    pinSize(this->width(), this->height());
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
}

void WFIcon::pinSize(double width, double height)
{
    // Resizing only on a real difference avoids starting needless layout; the attributes are
    // written in either case, as long as there is a transform.
    if (this->width() != width || this->height() != height)
        setSize(width, height);
    if (xmlTransform.isEmpty())
        return;
    XmlNode transform = xmlTransform.first();
    const QString w = Numbers::format(width);
    const QString h = Numbers::format(height);
    for (const char16_t* name : {u"width", u"minwidth", u"maxwidth"})
        transform.setAttribute(QString::fromUtf16(name), w);
    for (const char16_t* name : {u"height", u"minheight", u"maxheight"})
        transform.setAttribute(QString::fromUtf16(name), h);
}

// With the border check off, layout skips the branch that forces the empty size, so the control
// keeps the size it was given.
WFHelpIcon::WFHelpIcon(QGraphicsItem* parent)
    : WFIcon(parent)
{
    setIsBorderCheck(false);
    setIcon(u"wf_help"_qs);
}

// Starting to edit runs the removal step instead: the mouse children stay off and no double-tap
// listener is registered, so a tap cannot ask for another icon.
void WFHelpIcon::addEditEvents()
{
    WFIcon::removeEditEvents();
}
