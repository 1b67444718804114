#pragma once

#include "toolkit/UIComponent.h"

class UISkin;

/// A component drawn by a skin.
///
/// The style "skinClass" names the skin; without it, a view class wears the registered skin of its own name with
/// "Skin" appended (`WFButton`, `WFButtonSkin`). The skin is attached when the properties are next committed and
/// replaced when the style names another. The host then
/// receives each part through `partAdded` and reports its state through `getCurrentSkinState`, which
/// `invalidateSkinState` asks for again.
class SkinnableComponent : public UIComponent {
    Q_OBJECT
public:
    explicit SkinnableComponent(QGraphicsItem* parent = nullptr);
    ~SkinnableComponent() override;

    UISkin* skin() const { return currentSkin; }
    /// The name of the skin class worn now, empty without a skin.
    QString skinClassName() const { return strSkinClass; }

    /// Has the skin state evaluated again at the next properties pass.
    void invalidateSkinState();

protected:
    void commitProperties() override;
    void styleChanged(const QString& name) override;

    /// The state the skin shows; empty leaves the skin's state alone.
    virtual QString getCurrentSkinState() const { return {}; }
    virtual void partAdded(const QString& name, QGraphicsItem* part);
    virtual void partRemoved(const QString& name, QGraphicsItem* part);
    /// Runs after a new skin is attached and its parts are handed over.
    virtual void skinAttached() { }
    /// Runs before the skin is detached, while its parts are still there.
    virtual void skinDetaching() { }

    void detachSkin();

private:
    QString wantedSkinClass() const;
    void attachSkin(const QString& name);

    QPointer<UISkin> currentSkin;
    QString strSkinClass;
    bool skinStateInvalid = true;
};
