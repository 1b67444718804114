/*
 * Checks when components commit properties, measure and lay out their display lists, and that
 * LayoutManager runs no more of these passes than a change needs. Small component classes count
 * their passes or settle a child from inside their own layout, and the tests compare counts and
 * sizes before and after a change. A setter only marks a component as waiting; validateNow() on a
 * component, on LayoutManager or a turn of the event loop does the work. The later tests swap
 * skins, forget trees and delete components while work is still waiting.
 */
#include "Badge.h"

#include "base/Services.h"
#include "toolkit/LayoutManager.h"
#include "toolkit/UIScene.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

/// Counts its passes and measures as the sum of a fixed size and its children's.
class Counted : public UIComponent {
public:
    using UIComponent::UIComponent;
    int commits = 0;
    int measures = 0;
    int layouts = 0;
    QString value;

    void setValue(const QString& text)
    {
        // An equal value returns before anything is invalidated. Fitting relies on this, as it
        // sets the value again in each of its layout passes.
        if (text == value)
            return;
        value = text;
        invalidateProperties();
        invalidateSize();
    }

protected:
    // Unlike the two overrides below, this one does not call the base class.
    void commitProperties() override { ++commits; }
    void measure() override
    {
        ++measures;
        // The base class has to measure first, since the next line reads its result. The width is
        // then at least 10 for each character and the height at least 20, so "abcd" without
        // children measures 40 by 20.
        UIComponent::measure();
        setMeasuredSize(std::max(measuredWidth(), 10.0 * value.size()), std::max(measuredHeight(), 20.0));
    }
    void updateDisplayList(double width, double height) override
    {
        ++layouts;
        UIComponent::updateDisplayList(width, height);
    }
};

class Validation : public ::testing::Test {
protected:
    // The waiting work is reached through static functions and is shared by the tests, so anything
    // left over is settled before a test starts to count.
    void SetUp() override { LayoutManager::validateNow(); }
    Services services;
};

TEST_F(Validation, OneValidateNowSettlesEveryChangeOnceOffTheDisplay)
{
    Counted root;
    auto* box = new Counted(&root);
    auto* filler = new Counted(&root);
    // Holds the filler 5 from the top, bottom and left of the root and leaves the right edge
    // unset, so its height depends on the size that the root ends up with.
    filler->setEdges(5, 5, 5, qQNaN());
    box->setPos(30, 40);
    root.validateNow();
    // The first pass has already counted, so the counters restart and show only what the changes
    // below cause.
    for (Counted* c : {&root, box, filler})
        c->commits = c->measures = c->layouts = 0;

    box->setValue("abc");
    // This replaces the value set a line earlier before any pass has run, so the two changes must
    // cost one commit and one measure.
    box->setValue("abcdefghij");
    box->setStyle("cornerRadius", 4);
    root.setStyle("cornerRadius", 2);
    // Only the root is asked to validate, yet the box below it waits too and has to be settled by
    // the same call.
    root.validateNow();

    EXPECT_FALSE(LayoutManager::isPending());
    EXPECT_EQ(box->commits, 1);
    EXPECT_EQ(box->measures, 1);
    EXPECT_EQ(box->layouts, 1);
    EXPECT_EQ(root.measures, 1) << "the parent measures once, after its child";
    // The box stands at x 30 and measures 10 letters times 10, which gives 130. Its y of 40 plus
    // the least height of 20 gives 60, and the filler keeps 60 - 5 - 5 = 50 of that.
    EXPECT_DOUBLE_EQ(root.width(), 130) << "the new measured size reached the top in the same call";
    EXPECT_DOUBLE_EQ(root.height(), 60);
    EXPECT_DOUBLE_EQ(filler->height(), 50) << "the constrained sibling was laid out against the new size";
    EXPECT_DOUBLE_EQ(filler->x(), 5);
}

/// Sizes itself to its child's measure, settling the child from inside its own layout pass.
class Fitting : public UIComponent {
public:
    using UIComponent::UIComponent;
    Counted* child = new Counted(this);
    QString nextValue;
    // A negative width cannot come from a measure, so -1 shows that no layout has run yet.
    double seenWidth = -1;

protected:
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        // The first pass changes the child, which in turn invalidates this component. When layout
        // runs again the value is equal and nothing is invalidated, so the passes come to rest.
        child->setValue(nextValue);
        child->validateNow();
        // Right after the nested call the measure is already that of the new value: four letters
        // give 40.
        seenWidth = child->measuredWidth();
    }
};

TEST_F(Validation, AChildSettlesAtOnceFromInsideItsParentsPass)
{
    Fitting parent;
    parent.nextValue = "abcd";
    parent.validateNow();
    EXPECT_DOUBLE_EQ(parent.seenWidth, 40);
    EXPECT_FALSE(LayoutManager::isPending());
    EXPECT_DOUBLE_EQ(parent.width(), 40) << "what the child invalidated above it settled in the same call";
}

/// Places its one child at an offset of its own in each layout pass.
class Placer : public UIComponent {
public:
    using UIComponent::UIComponent;
    UIComponent* row = new UIComponent(this);
    double offset = 7;

protected:
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        // The row moves only in this pass. A changed offset stays invisible to others until the
        // placer has been laid out.
        row->setPos(offset, 0);
    }
};

/// Reads where the placer's child stands, settling the placer from inside its own layout pass.
class Reader : public UIComponent {
public:
    using UIComponent::UIComponent;
    Placer* placer = new Placer(this);
    double seenX = -1;

protected:
    void updateDisplayList(double width, double height) override
    {
        UIComponent::updateDisplayList(width, height);
        // Without this call the row would still stand where the previous pass put it, because the
        // placer comes later in the running pass.
        placer->validateNow();
        seenX = placer->row->x();
    }
};

TEST_F(Validation, AChildWaitingInTheSamePassSettlesBeforeItsParentReadsIt)
{
    Reader reader;
    LayoutManager::validateNow();
    ASSERT_DOUBLE_EQ(reader.seenX, 7);
    // Both wait for one pass; the reader, higher up, is laid out first and settles the placer from inside.
    reader.placer->offset = 12;
    // The offset is a plain field that invalidates nothing by itself. The placer is also put in
    // line before the reader, so the order of these calls does not match the order in which the
    // two are laid out.
    reader.placer->invalidateDisplayList();
    reader.invalidateDisplayList();
    LayoutManager::validateNow();
    EXPECT_DOUBLE_EQ(reader.seenX, 12) << "the reader saw its child where the pass had not yet placed it";
    EXPECT_FALSE(LayoutManager::isPending());
}

TEST_F(Validation, EqualValuesInvalidateNothingAndPaintingLaysNothingOut)
{
    UIScene scene;
    auto* box = new Counted;
    scene.addItem(box);
    box->setValue("abc");
    box->setStyle("cornerRadius", 4);
    box->setWidth(80);
    box->validateNow();

    box->setValue("abc");
    box->setStyle("cornerRadius", 4);
    box->setWidth(80);
    // NaN means an unset edge, but it never compares equal to itself. The setter has to treat
    // unset to unset as no change, or this call would invalidate the box.
    box->setLeft(qQNaN());
    EXPECT_FALSE(box->isInvalid());

    box->setValue("abcd");
    // Taken after the change and before the drawing, so a measure run by painting would show up as
    // a difference.
    const int measures = box->measures;
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene.render(&painter);
    EXPECT_EQ(box->measures, measures) << "drawing left the pending change alone";
    EXPECT_TRUE(box->isInvalid());
}

TEST_F(Validation, ExplicitSizeWinsOverMeasuredAndClearingItMeasuresAgain)
{
    Counted box;
    box.setValue("abcdef");
    // The six letters would measure 60 by 20, but the explicit 25 by 15 is used until it is
    // cleared.
    box.setSize(25, 15);
    box.validateNow();
    EXPECT_DOUBLE_EQ(box.width(), 25);
    box.clearExplicitSize();
    box.validateNow();
    EXPECT_DOUBLE_EQ(box.width(), 60);
    EXPECT_DOUBLE_EQ(box.height(), 20);
    box.setWidth(qInf());
    // Read without a pass in between: the setter itself turns an infinite width into 0.
    EXPECT_DOUBLE_EQ(box.width(), 0) << "no infinite size reaches the scene";
}

TEST_F(Validation, LeftAloneTheSceneSettlesOnTheEventLoop)
{
    Counted box;
    box.setValue("ab");
    // No validateNow() is called here. The pass was queued by the change and runs when the events
    // are processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(box.isInvalid());
    EXPECT_DOUBLE_EQ(box.width(), 20);
}

TEST_F(Validation, SkinAttachesOnTheFirstPassHandsItsPartsAndFollowsTheState)
{
    Badge::declare();
    // This skin has no parts. It is put on in the second half of the test, to show what happens to
    // a label part that a new skin lacks.
    StyleManager::instance().registerSkin("PlainBadgeSkin", [] { return new UISkin; });
    Badge badge;
    badge.setLabel("Save");
    EXPECT_EQ(badge.skin(), nullptr) << "binding happens before the skin exists";
    badge.validateNow();

    auto* skin = qobject_cast<BadgeSkin*>(badge.skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(badge.labelDisplay, skin->label);
    EXPECT_EQ(skin->label->text(), "Save");
    EXPECT_EQ(skin->currentState(), "normal");
    // The skin adds 12 to the width of its label, and the badge without a size of its own takes
    // over the result.
    EXPECT_DOUBLE_EQ(badge.width(), skin->label->width() + 12) << "the host measures its skin";
    EXPECT_DOUBLE_EQ(skin->width(), badge.width());

    badge.setOn(false);
    badge.setOn(true);
    // Only the last of the three states is there when the pass runs, so the log gains a single
    // "disabled" entry.
    badge.setOn(false);
    badge.validateNow();
    EXPECT_EQ(skin->stateLog, QStringList({"normal", "disabled"})) << "state changes coalesce into the pass";

    // The style only marks the change, and the pass swaps the skins. The part that came from the
    // old skin is reported as removed and its pointer cleared, and the second skin brings the
    // attach count to 2.
    badge.setStyle("skinClass", "PlainBadgeSkin");
    badge.validateNow();
    EXPECT_EQ(badge.removedParts, QStringList{"labelDisplay"});
    EXPECT_EQ(badge.labelDisplay, nullptr);
    EXPECT_EQ(badge.skinClassName(), "PlainBadgeSkin");
    EXPECT_EQ(badge.attachCount, 2);
}

/// Counts the layouts of its display list.
class CountedSkin : public UISkin {
public:
    int layouts = 0;

protected:
    void updateDisplayList(double width, double height) override
    {
        ++layouts;
        UISkin::updateDisplayList(width, height);
    }
};

TEST_F(Validation, ASkinTakenOffItsHostIsLaidOutNoMore)
{
    // The skin waits for its deletion; its parts may already be gone with the control's clean-up.
    Badge::declare();
    CountedSkin* counted = nullptr;
    // The factory notes the skin that it creates, so the test can read its counter even after the
    // badge has let go of it.
    StyleManager::instance().registerSkin("CountedBadgeSkin", [&counted] { return counted = new CountedSkin; });
    Badge badge;
    badge.setStyle("skinClass", "CountedBadgeSkin");
    badge.validateNow();
    ASSERT_NE(counted, nullptr);
    // A QPointer turns null when its object is deleted, which the plain pointer beside it does not
    // do.
    QPointer<UISkin> skin = counted;
    const int before = counted->layouts;
    StyleManager::instance().registerSkin("PlainBadgeSkin", [] { return new UISkin; });
    // The old skin must already be waiting for a layout when it is taken off. Otherwise its
    // unchanged count would prove nothing.
    counted->invalidateDisplayList();
    badge.setStyle("skinClass", "PlainBadgeSkin");
    LayoutManager::validateNow();
    ASSERT_NE(badge.skin(), skin.data());
    ASSERT_FALSE(skin.isNull()) << "taken off, the skin goes on the event loop";
    EXPECT_EQ(counted->layouts, before);
    // Delivers the pending deletions at once, without a return to the event loop. The counter was
    // read before this, while the skin still existed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(skin.isNull());
}

TEST_F(Validation, ATreeTakenDownIsLaidOutNoMoreWhileItsNeighboursAre)
{
    Counted root;
    auto* doomed = new Counted(&root);
    // A plain graphics item stands between the two components, so forgetTree() has to search
    // through items that are not components to find this one.
    auto* part = new Counted(new QGraphicsRectItem(doomed));
    auto* kept = new Counted(&root);
    root.validateNow();
    const int partPasses = part->commits + part->measures + part->layouts;
    LayoutManager::forgetTree(doomed);
    for (Counted* component : {doomed, part, kept}) {
        component->setValue(u"changed"_qs);
        // setValue() invalidates the properties and the size, and this adds the display list, so
        // each component asks for all three kinds of pass.
        component->invalidateDisplayList();
    }
    LayoutManager::validateNow();
    EXPECT_EQ(part->commits + part->measures + part->layouts, partPasses) << "found below a light part too";
    EXPECT_EQ(doomed->value, u"changed");
    // The seven letters would measure 70, as they do for the sibling that was kept. The forgotten
    // component takes the value but keeps the width it had while empty.
    EXPECT_EQ(doomed->width(), 0) << "never measured again";
    EXPECT_EQ(kept->width(), 70);
    EXPECT_FALSE(LayoutManager::isPending());
}

TEST_F(Validation, AComponentDeletedWhileWaitingHoldsNoPassBack)
{
    // A component may be deleted while it waits for a pass of any kind; what waits beside it is laid out all the
    // same, by this pass and by every later one, and nothing is left waiting.
    const std::pair<const char*, void (UIComponent::*)()> phases[]
        = {{"properties", &UIComponent::invalidateProperties}, {"size", &UIComponent::invalidateSize},
            {"display list", &UIComponent::invalidateDisplayList}};
    for (const auto& [phase, invalidate] : phases) {
        Counted root;
        auto* kept = new Counted(&root);
        root.validateNow();
        (new Counted(&root)->*invalidate)();
        // Index 0 is the kept child, so this deletes the one that was just invalidated, before any
        // pass could reach it.
        delete root.childAt(1);
        kept->invalidateDisplayList();
        // The display list is already waiting at this point, so exactly one more layout is
        // expected from the pass.
        const int before = kept->layouts;
        LayoutManager::validateNow();
        EXPECT_EQ(kept->layouts, before + 1) << phase;
        EXPECT_FALSE(LayoutManager::isPending()) << phase;
        // A second round shows that later passes still work: five letters give a width of 50.
        kept->setValue(u"later"_qs);
        LayoutManager::validateNow();
        EXPECT_EQ(kept->width(), 50) << phase;
    }
}

} // namespace
