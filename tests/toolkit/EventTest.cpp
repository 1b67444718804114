/*
 * Checks how events travel through a chain of three nested components: root, middle and leaf. The
 * fixture gives each of them a listener that writes to one shared list, so the order and the
 * extent of a dispatch can be read from that list. The tests add further listeners that stop the
 * event, remove themselves, prevent the default or change the tree on the way.
 */
#include "base/Services.h"
#include "toolkit/UIComponent.h"

#include <gtest/gtest.h>

namespace {

class Events : public ::testing::Test {
protected:
    Events()
    {
        middle = new UIComponent(&root);
        leaf = new UIComponent(middle);
        root.setId("root");
        middle->setId("middle");
        leaf->setId("leaf");
        for (UIComponent* node : {&root, middle, leaf}) {
            // An entry names the listening node, then the current target and the target:
            // "middle:middle<leaf" is the listener on middle hearing an event dispatched by leaf.
            node->addEventListener("labelUpdated", [this, node](UIEvent& event) {
                heard.append(node->id() + ":" + event.currentTarget->objectName() + "<" + event.target->objectName());
            });
        }
    }

    Services services;
    UIComponent root;
    UIComponent* middle;
    UIComponent* leaf;
    QStringList heard;
};

TEST_F(Events, BubbleFromTheTargetThroughEveryParent)
{
    // A named event, unlike the temporaries elsewhere, can be looked at after the dispatch, when
    // its current target must be cleared again.
    UIEvent event("labelUpdated", true, false, QVariantMap{{"text", "Hello"}});
    leaf->dispatchEvent(event);
    EXPECT_EQ(heard, QStringList({"leaf:leaf<leaf", "middle:middle<leaf", "root:root<leaf"}));
    EXPECT_EQ(event.currentTarget, nullptr);

    heard.clear();
    leaf->dispatchEvent(UIEvent("labelUpdated"));
    EXPECT_EQ(heard, QStringList{"leaf:leaf<leaf"}) << "an event that does not bubble stays at its target";
}

TEST_F(Events, StoppingEndsTheWayUpOrAlsoTheCurrentListeners)
{
    struct Case {
        bool immediate;
        QStringList heard;
    };
    // Middle calls its listeners in the order they were added: the one of the fixture, the
    // stopper, then the second. A plain stop still lets the second run and only keeps root from
    // hearing; an immediate stop silences the second as well.
    const Case cases[] = {
        {false, {"leaf:leaf<leaf", "middle:middle<leaf", "middle-second"}},
        {true, {"leaf:leaf<leaf", "middle:middle<leaf"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        const int stopper = middle->addEventListener("labelUpdated", [&c](UIEvent& event) {
            if (c.immediate)
                event.stopImmediatePropagation();
            else
                event.stopPropagation();
        });
        const int second
            = middle->addEventListener("labelUpdated", [this](UIEvent&) { heard.append("middle-second"); });
        leaf->dispatchEvent(UIEvent("labelUpdated", true));
        EXPECT_EQ(heard, c.heard) << (c.immediate ? "immediate" : "propagation");
        // Both go before the next case, or the plain stopper and its second listener would take
        // part in the immediate case too.
        middle->removeEventListener(stopper);
        middle->removeEventListener(second);
    }
}

TEST_F(Events, ListenersMayRemoveThemselvesAndDieWithTheirContext)
{
    int once = 0;
    // Declared ahead of the listener and captured by reference, because the handle is known only
    // after the listener has been added.
    int handle = 0;
    handle = root.addEventListener("textCreated", [&](UIEvent&) {
        ++once;
        root.removeEventListener(handle);
    });
    auto* context = new QObject;
    int bound = 0;
    root.addEventListener("textCreated", context, [&](UIEvent&) { ++bound; });

    leaf->dispatchEvent(UIEvent("textCreated", true));
    // The second dispatch finds neither listener: one removed itself while it was being called,
    // the other went with its context. Both counts therefore stay at 1.
    delete context;
    leaf->dispatchEvent(UIEvent("textCreated", true));
    EXPECT_EQ(once, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_FALSE(root.hasEventListener("textCreated"));
}

TEST_F(Events, PreventingTheDefaultOfACancelableEventIsReported)
{
    root.addEventListener("autoSizeUpdated", [](UIEvent& event) { event.preventDefault(); });
    // The result is false only when the default was prevented and the event is cancelable; the
    // same listener has no effect on the second event.
    EXPECT_FALSE(leaf->dispatchEvent(UIEvent("autoSizeUpdated", true, true)));
    EXPECT_TRUE(leaf->dispatchEvent(UIEvent("autoSizeUpdated", true, false)));
}

TEST_F(Events, ThePathIsFixedWhenTheEventStarts)
{
    auto* other = new UIComponent(&root);
    other->setId("other");
    other->addEventListener("labelUpdated", [this](UIEvent&) { heard.append("other"); });
    // Moves middle below other while leaf is still being served. A path looked up step by step
    // would now lead through other, but the expected list has no entry from it.
    leaf->addEventListener("labelUpdated", [this, other](UIEvent&) { middle->setParentItem(other); });
    leaf->dispatchEvent(UIEvent("labelUpdated", true));
    EXPECT_EQ(heard, QStringList({"leaf:leaf<leaf", "middle:middle<leaf", "root:root<leaf"}));
}

} // namespace
