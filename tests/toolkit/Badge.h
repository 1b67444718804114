/*
 * Provides a minimal component and skin pair for tests of the skinning machinery. The setters of
 * the badge only store a value and invalidate; commitProperties() and getCurrentSkinState() hand
 * the value on later, when they are called. The two classes meet through the part name
 * "labelDisplay", which the skin declares and the badge looks for. declare() has to run before a
 * badge can find its skin by name, while the log, the list and the counter let a test see which
 * hooks ran.
 */
#pragma once

#include "toolkit/SkinnableComponent.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UISkin.h"
#include "toolkit/UITextLabel.h"

/// A small skinned component for the tests: a text in a padded skin, "normal" or "disabled".
class BadgeSkin : public UISkin {
    Q_OBJECT
public:
    // Created in createChildren(), so it is null until then.
    UITextLabel* label = nullptr;
    QStringList stateLog;

protected:
    void createChildren() override
    {
        label = new UITextLabel(this);
        label->setEdges(4, 4, 6, 6);
        label->setTouchable(false);
        declarePart(QStringLiteral("labelDisplay"), label);
    }
    void stateChanged(const QString& previous, const QString& current) override
    {
        UISkin::stateChanged(previous, current);
        stateLog.append(current);
    }
};

class Badge : public SkinnableComponent {
    Q_OBJECT
public:
    using SkinnableComponent::SkinnableComponent;

    UITextLabel* labelDisplay = nullptr;
    QStringList removedParts;
    int attachCount = 0;

    QString label() const { return strLabel; }
    void setLabel(const QString& text)
    {
        // An unchanged value invalidates nothing, so setting it again causes no further pass.
        if (text == strLabel)
            return;
        strLabel = text;
        invalidateProperties();
    }
    bool isOn() const { return boolOn; }
    void setOn(bool on)
    {
        if (on == boolOn)
            return;
        boolOn = on;
        invalidateSkinState();
    }

    /// Registers the skin of the badge, which it wears by its name.
    static void declare()
    {
        StyleManager::instance().registerSkin(QStringLiteral("BadgeSkin"), [] { return new BadgeSkin; });
    }

protected:
    QString getCurrentSkinState() const override
    {
        return boolOn ? QStringLiteral("normal") : QStringLiteral("disabled");
    }
    void partAdded(const QString& name, QGraphicsItem* part) override
    {
        // The cast is unchecked, so a skin worn by a badge must declare a UITextLabel under this
        // name.
        if (name == QLatin1String("labelDisplay"))
            labelDisplay = static_cast<UITextLabel*>(part);
    }
    void partRemoved(const QString& name, QGraphicsItem*) override
    {
        removedParts.append(name);
        // The label belongs to the skin, so the pointer must not outlast the part;
        // commitProperties() then skips it.
        if (name == QLatin1String("labelDisplay"))
            labelDisplay = nullptr;
    }
    void skinAttached() override { ++attachCount; }
    void commitProperties() override
    {
        SkinnableComponent::commitProperties();
        // Without a skin there is no label yet. The text stays in strLabel and reaches a label at
        // the next commit that finds one.
        if (labelDisplay)
            labelDisplay->setText(strLabel);
    }

private:
    QString strLabel;
    bool boolOn = true;
};
