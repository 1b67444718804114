/*
 * Checks what a control's skin adds on top of its normal look: the action and comment markers in
 * preview, and the tint of a selected control. The tests set the mode first and then ask for
 * markers on the view, and they find the result among the child items of the skin. Markers depend
 * on that order and on the skin being there, and leaving preview or entering it clears what the
 * other mode had added.
 */
#include "ControlFixture.h"

#include "controls/core/WFCommentIndicator.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"

namespace {

using PreviewMarkers = ControlFixture;

// The navigateTo on the label gives the button its action, and the id b1 is the one the comment
// threads below refer to.
const QString kButtonWithAction = uR"(<page><controls><control name="Button" id="b1">
    <data><label navigateTo="s2">Go</label></data>
    <transform x="40" y="40" width="55" height="24" isAutoSize="false"/>
    <style backgroundColor="0xFFFFFF"/><advancedproperties enabled="true"/>
</control></controls></page>)"_qs;

// Takes the visible children left of the skin's edge, where the markers stand and the button's own
// parts do not. The view must already have a skin. Child items come as QGraphicsItem, which is no
// QObject, so the cast has to be dynamic_cast.
QList<UIComponent*> markersOf(const WFBase* view)
{
    QList<UIComponent*> markers;
    for (QGraphicsItem* child : view->skin()->childItems()) {
        auto* component = dynamic_cast<UIComponent*>(child);
        if (component && component->x() < 0 && component->isVisible())
            markers.append(component);
    }
    return markers;
}

TEST_F(PreviewMarkers, MarkersStandLeftOfTheControlAndLeaveWithPreview)
{
    const XmlNode page = parseControl(kButtonWithAction);
    WFBase* view = show(page.descendants(u"control").first());
    ASSERT_NE(view, nullptr);
    const XmlNode thread = parseControl(u"<comments id=\"b1\" refID=\"t1\"/>"_qs);

    view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    view->setIsEventIconVisible(true);
    view->setXmlComment(thread);
    view->validateNow();
    QList<UIComponent*> markers = markersOf(view);
    ASSERT_EQ(markers.size(), 2);
    // The markers are told apart by type, so the test does not rely on the order in which the skin
    // lists its children.
    auto* comment = qobject_cast<WFCommentIndicator*>(markers[0]) ? markers[0] : markers[1];
    UIComponent* action = comment == markers[0] ? markers[1] : markers[0];
    EXPECT_EQ(comment->pos(), QPointF(-32, -27));
    EXPECT_EQ(action->pos(), QPointF(-64, -27));

    // A tap on the comment marker opens the thread and runs no action.
    QStringList heard;
    view->addEventListener(WFConstants::EVENT_CONTROL_CLICK, [&heard](UIEvent&) { heard.append(u"action"_qs); });
    view->addEventListener(WFControlEventConstants::EVENT_DISPLAY_COMMENT,
        [&heard](UIEvent& event) { heard.append(event.data().toString()); });
    comment->dispatchEvent(UIEvent(u"click"_qs, true));
    // The thread's refID travels as the event's data. An extra entry in the list would mean that
    // the tap had also reached the control as a click.
    EXPECT_EQ(heard, QStringList{u"t1"_qs});

    view->setMode(WFConstants::STR_APP_STATE_NORMAL);
    // There is no validateNow before this check: the markers must go with the mode change itself.
    EXPECT_TRUE(markersOf(view).isEmpty());
    // Back in preview they show only once they are asked for again.
    view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    view->validateNow();
    EXPECT_TRUE(markersOf(view).isEmpty());
}

TEST_F(PreviewMarkers, AnActionMarkerAskedForBeforeTheSkinShowsWithIt)
{
    const XmlNode page = parseControl(kButtonWithAction);
    // The view is made without show, because that would give it a skin, and the requests have to
    // come before there is one.
    WFBase* view = ControlFactory::instance().makeView(page.descendants(u"control").first());
    ASSERT_NE(view, nullptr);
    view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    view->setIsEventIconVisible(true);
    view->setXmlComment(parseControl(u"<comments id=\"b1\" refID=\"t1\"/>"_qs));
    EXPECT_EQ(view->skin(), nullptr);
    scene.addItem(view);
    SkinUtil::applyTheme(view);
    view->validateNow();
    const QList<UIComponent*> markers = markersOf(view);
    // The request for the action marker is remembered until the skin arrives, while the comment
    // set at the same time brings no marker.
    ASSERT_EQ(markers.size(), 1);
    EXPECT_EQ(qobject_cast<WFCommentIndicator*>(markers.first()), nullptr) << "only the action marker";
}

TEST_F(PreviewMarkers, SelectionTintFollowsTheSelectionFrame)
{
    const XmlNode page = parseControl(kButtonWithAction);
    WFBase* view = show(page.descendants(u"control").first());
    auto* skin = qobject_cast<WFBaseSkin*>(view->skin());
    ASSERT_NE(skin, nullptr);
    const int children = int(skin->childItems().size());
    view->setIsTransformSelected(true);
    // Selecting twice must add one tint, not two, hence children + 1 below.
    view->setIsTransformSelected(true);
    EXPECT_TRUE(skin->isShowingSelection());
    EXPECT_EQ(int(skin->childItems().size()), children + 1);
    view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    // Entering preview removes the tint at once, without a validation and without the selection
    // being cleared first.
    EXPECT_FALSE(skin->isShowingSelection());
    EXPECT_EQ(int(skin->childItems().size()), children);
}

} // namespace
