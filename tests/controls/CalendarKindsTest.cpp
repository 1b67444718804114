/*
 * Shows calendar and date chooser controls built from XML and checks the sizes they take and
 * store, how their skins lay out and stretch the pictures, and how state and mode changes appear.
 * Views come from ControlFixture's show(), and the drawn parts are reached by casting skin() to
 * its concrete class. After a property or mode change the tests call validateNow() before
 * measuring.
 */
#include "ControlFixture.h"

#include "controls/calendars/CalendarKinds.h"
#include "controls/calendars/CalendarSkins.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ThemePiece.h"

namespace {

using CalendarKinds = ControlFixture;

// Parses the control inside a page and returns the control's own element, so the view gets one
// that has parents and is not a root.
XmlNode inPage(const QString& control)
{
    XmlNode page = parseControl(u"<page><controls>"_qs + control + u"</controls></page>"_qs);
    return page.firstElement(u"controls").firstElement();
}

TEST_F(CalendarKinds, ACalendarPinsTheSizeItHasAndOneWithoutTransformWritesNothing)
{
    auto* calendar = show(
        inPage(uR"(<control name="Calendar" id="c1"><transform x="0" y="0" width="175" height="127"/></control>)"_qs));
    ASSERT_NE(calendar, nullptr);
    XmlNode transform = calendar->xmlData().firstElement(u"transform");
    // Only width and height were given, so the minimum and maximum must have been written by the
    // control.
    for (const char* name : {"width", "minwidth", "maxwidth"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"175") << name;
    for (const char* name : {"height", "minheight", "maxheight"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), u"127") << name;

    const XmlNode bare = inPage(uR"(<control name="Calendar" id="c2"/>)"_qs);
    // Taken before show(), which gets bare itself and may add to it.
    const XmlNode before = bare.deepCopy();
    auto* unsized = show(bare);
    ASSERT_NE(unsized, nullptr);
    // Resizing changes the view only. With no transform to write to, none may be created.
    unsized->setSize(90, 60);
    unsized->validateNow();
    EXPECT_EQ(QSizeF(unsized->width(), unsized->height()), QSizeF(90, 60));
    EXPECT_FALSE(bare.firstElement(u"transform"));
    EXPECT_EQ(bare.childCount(), before.childCount() + 1); // only the notes every view gets
}

TEST_F(CalendarKinds, OnlyThePhoneCalendarLooksDisabled)
{
    // Both are stored with enabled="false", yet only the phone kind answers with half opacity.
    const std::pair<QString, double> cases[] = {{u"Calendar"_qs, 1.0}, {u"iPhone Month Calendar"_qs, 0.5}};
    for (const auto& [kind, opacity] : cases) {
        auto* view = show(inPage(uR"(<control name="%1" id="k"><transform x="0" y="0" width="200" height="150"/>)"
                                 uR"(<advancedproperties enabled="false"/></control>)"_qs.arg(kind)));
        ASSERT_NE(view, nullptr);
        EXPECT_DOUBLE_EQ(view->skin()->opacity(), opacity) << qPrintable(kind);
    }
}

TEST_F(CalendarKinds, CalendarPicturesStretchToTheBox)
{
    auto* phone = show(inPage(
        uR"(<control name="iPhone Month Calendar" id="p"><transform x="0" y="0" width="300" height="120"/></control>)"_qs));
    ASSERT_NE(phone, nullptr);
    auto* phoneSkin = dynamic_cast<WFIPhoneCalendarSkin*>(phone->skin());
    ASSERT_NE(phoneSkin, nullptr);
    EXPECT_TRUE(phoneSkin->picture()->isResolved());
    // The picture takes exactly the box's 300 by 120, so its own proportions are not kept.
    EXPECT_EQ(QSizeF(phoneSkin->picture()->width(), phoneSkin->picture()->height()), QSizeF(300, 120));

    auto* month = show(
        inPage(uR"(<control name="Calendar" id="m"><transform x="0" y="0" width="210" height="160"/></control>)"_qs));
    ASSERT_NE(month, nullptr);
    auto* monthSkin = dynamic_cast<WFCalendarSkin*>(month->skin());
    ASSERT_NE(monthSkin, nullptr);
    for (ThemePiece* piece : {monthSkin->month(), monthSkin->border()}) {
        EXPECT_TRUE(piece->isResolved()) << qPrintable(piece->pictureName());
        EXPECT_EQ(QSizeF(piece->width(), piece->height()), QSizeF(210, 160)) << qPrintable(piece->pictureName());
    }
    // Index 0 makes the border the skin's first child, ahead of the month picture.
    EXPECT_EQ(monthSkin->childIndex(monthSkin->border()), 0);
}

TEST_F(CalendarKinds, DateChooserSizesToItsTextAndShowsItsState)
{
    // The stored 10 by 10 is far too small on purpose: with isAutoSize set, the size must come
    // from the text.
    auto* chooser = show<WFDateChooser>(
        inPage(uR"(<control name="Date Chooser" id="d"><data><label>12/12/2010</label></data><transform x="0" y="0" )"
               uR"(width="10" height="10" isAutoSize="true"/><text fontSize="12" color="0x000000"/><style/>)"
               uR"(<advancedproperties state="up"/></control>)"_qs));
    ASSERT_NE(chooser, nullptr);
    auto* skin = dynamic_cast<WFDateChooserSkin*>(chooser->skin());
    ASSERT_NE(skin, nullptr);
    const double label = skin->labelDisplay()->width();
    EXPECT_GT(label, 20);
    // 5 pixels before the label and 40 after it, cut to a whole number: a label 60.5 wide would
    // give 105.
    EXPECT_EQ(chooser->width(), int(5 + label + 40));
    EXPECT_EQ(chooser->height(), 30);
    EXPECT_EQ(skin->labelDisplay()->x(), 5);
    EXPECT_EQ(skin->button()->x() + skin->button()->width(), chooser->width());
    // Centred in the 30 pixel height; a button 20 high would sit at 5.
    EXPECT_DOUBLE_EQ(skin->button()->y(), (30 - skin->button()->height()) / 2);
    EXPECT_EQ(skin->fieldBox()->width(), chooser->width() - 32);
    // The stored state "up" goes by the name "normal" in the skin, while "focused" and "disabled"
    // keep theirs.
    EXPECT_EQ(skin->currentState(), u"normal");
    // Kept for comparison: the focused state must change the field's colours, while the disabled
    // one goes back to these and dims the whole skin instead.
    const ColorTransform normal = skin->fieldBox()->colorTransform();

    chooser->setWFAdvancedProperty(u"state"_qs, u"focused"_qs);
    chooser->validateNow();
    EXPECT_EQ(skin->currentState(), u"focused");
    EXPECT_NE(skin->fieldBox()->colorTransform(), normal);
    chooser->setWFAdvancedProperty(u"state"_qs, u"disabled"_qs);
    chooser->validateNow();
    EXPECT_EQ(skin->currentState(), u"disabled");
    EXPECT_DOUBLE_EQ(skin->opacity(), 0.5);
    EXPECT_EQ(skin->fieldBox()->colorTransform(), normal);
    EXPECT_EQ(chooser->xmlData().firstElement(u"advancedproperties").attribute(u"state"), u"disabled");
}

TEST_F(CalendarKinds, DateChooserTextChangedInPreviewComesBackInEditMode)
{
    const XmlNode element = inPage(uR"(<control name="Date Chooser" id="d"><data><label>1/2/2011</label></data>)"
                                   uR"(<transform x="0" y="0" width="103" height="30"/><text/><style/>)"
                                   uR"(<advancedproperties state="up"/></control>)"_qs);
    auto* chooser = show<WFDateChooser>(element);
    ASSERT_NE(chooser, nullptr);
    chooser->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    chooser->setLabel(u"typed"_qs);
    // Entering preview a second time must not take "typed" for the text to restore; the label from
    // before the first switch has to survive.
    chooser->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    chooser->validateNow();
    EXPECT_EQ(chooser->label(), u"typed");
    chooser->setMode(WFConstants::STR_APP_STATE_NORMAL);
    chooser->validateNow();
    EXPECT_EQ(chooser->label(), u"1/2/2011");
    // The drawn text is checked as well as the property, since one could be restored without the
    // other.
    EXPECT_EQ(chooser->labelDisplay()->text(), u"1/2/2011");
}

} // namespace
