#pragma once

#include "skinning/CustomLabel.h"
#include "toolkit/UISkin.h"

#include <QPointer>
#include <QStringList>

class ThemePiece;
class UIPart;

/// The base of every control skin: the selection tint while the editor transforms the host, the disabled look,
/// and the rebuild of theme pictures.
///
/// A skin reads every style through its host, keeps no state beyond its children, and repaints from the host's
/// properties and background values on each pass. Subclasses declare their parts in `createChildren` and call
/// `updateSkin` at its end.
class WFBaseSkin : public UISkin {
    Q_OBJECT
public:
    explicit WFBaseSkin(QGraphicsItem* parent = nullptr);

    /// The theme piece placed last; a rebuild replaces it.
    ThemePiece* skinPiece() const { return piece; }
    void setSkinPiece(ThemePiece* value) { piece = value; }

    /// Rebuilds the pictures and icons for the current theme and styles; the base redraws the selection tint.
    virtual void updateSkin();
    /// Shows or hides the selection tint to match the host's `isTransformSelected`.
    void showTransformSelection();
    bool isShowingSelection() const { return overlay != nullptr; }
    /// Removes every child of the skin, first to last.
    virtual void removeAllItems();

    /// The skin states this skin can show, for views and tests.
    virtual QStringList skinStates() const { return {}; }

protected:
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    ThemePiece* piece = nullptr;
    UIPart* overlay = nullptr;
};

/// Skins of kinds whose whole look is the skin: "normal" and "disabled".
class WFSimpleControlBaseSkin : public WFBaseSkin {
    Q_OBJECT
public:
    using WFBaseSkin::WFBaseSkin;
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
};

/// Button skins: "up", "over", "down", "disabled"; parts `content` (a group on all four sides) and
/// `labelDisplay` (the rich-text label part, touch-transparent).
class WFButtonBaseSkin : public WFBaseSkin {
    Q_OBJECT
public:
    using WFBaseSkin::WFBaseSkin;
    QStringList skinStates() const override { return {u"up"_qs, u"over"_qs, u"down"_qs, u"disabled"_qs}; }

    UIComponent* content() const { return contentGroup; }
    CustomLabel* labelDisplay() const { return label; }

protected:
    void createChildren() override;

private:
    QPointer<UIComponent> contentGroup;
    QPointer<CustomLabel> label;
};

/// Toggle skins: the button states and the same four with "AndSelected" appended.
class WFToggleButtonBaseSkin : public WFButtonBaseSkin {
    Q_OBJECT
public:
    using WFButtonBaseSkin::WFButtonBaseSkin;
    QStringList skinStates() const override;
};

/// Text skins: "normal" and "disabled"; the part `labelDisplay`.
class WFLabelBaseSkin : public WFBaseSkin {
    Q_OBJECT
public:
    using WFBaseSkin::WFBaseSkin;
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
    CustomLabel* labelDisplay() const { return label; }

protected:
    void createChildren() override;

private:
    QPointer<CustomLabel> label;
};

/// List skins: "normal" and "disabled"; parts `dataGroup` (all four sides) and `scrollbar` (right edge).
class WFListBaseSkin : public WFBaseSkin {
    Q_OBJECT
public:
    using WFBaseSkin::WFBaseSkin;
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
    UIComponent* dataGroup() const { return data; }
    UIComponent* scrollbar() const { return bar; }
    /// Also rebuilds every control placed in `scrollbar`.
    void updateSkin() override;

protected:
    void createChildren() override;

private:
    QPointer<UIComponent> data;
    QPointer<UIComponent> bar;
};

/// Scroll bar skins: "normal" and "disabled"; the part `thumb`.
class WFScrollBarBaseSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    UIComponent* thumb() const { return thumbGroup; }

protected:
    void createChildren() override;

private:
    QPointer<UIComponent> thumbGroup;
};

/// Container skins: "normal" and "disabled"; the part `scrollbar`.
class WFContainerBaseSkin : public WFBaseSkin {
    Q_OBJECT
public:
    using WFBaseSkin::WFBaseSkin;
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
    UIComponent* scrollbar() const { return bar; }

protected:
    void createChildren() override;

private:
    QPointer<UIComponent> bar;
};
