#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"

#include <QPointer>

#include "skinning/CustomLabel.h"

/// The base of button kinds: a label and an optional icon inside plain padding fields, the four button states
/// driven by the pointer in preview, a themed border piece drawn into the `content` part, in-place editing of
/// the label, and a padding-based natural size.
///
/// Skin parts: `content` (a group), `labelDisplay` (a `CustomLabel`) and `iconSkin` (the icon part), all
/// optional; every step that needs a part waits for it.
class WFButtonBase : public WFBase, public ITextEditable {
    Q_OBJECT
public:
    explicit WFButtonBase(QGraphicsItem* parent = nullptr);
    ~WFButtonBase() override;

    QString label() const { return strLabel; }
    /// Shown at once when the label part exists.
    void setLabel(const QString& text);
    QString icon() const { return strIcon; }
    void setIcon(const QString& name);
    QString iconSize() const { return strIconSize; }
    /// Also sets the icon box: 16, 24, 32 or 48 by name, 16 for any other.
    void setIconSize(const QString& name);
    int iconWidth() const { return intIconWidth; }
    int iconHeight() const { return intIconHeight; }
    /// The icon box while an icon is set, else 0.
    int iconRoomWidth() const { return strIcon.isEmpty() ? 0 : intIconWidth; }
    int iconRoomHeight() const { return strIcon.isEmpty() ? 0 : intIconHeight; }

    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    int listIndex = -1;
    /// The document property that an in-place edit of the label is reported for.
    QString editorProperty = u"label"_qs;

    QString buttonBorderName() const { return strBorderName; }
    void setButtonBorderName(const QString& name);

    CustomLabel* labelDisplay() const { return labelPart; }
    UIComponent* content() const { return contentPart; }
    QGraphicsItem* iconSkin() const { return iconPart; }
    /// The skin hands over its icon part while the control has an icon.
    void setIconSkin(QGraphicsItem* part) { iconPart = part; }

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void setMode(const QString& mode) override;
    void removeAllItems() override;

    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void skinAttached() override;
    void styleChanged(const QString& name) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Runs on each press in preview; the toggle base flips its selection here.
    virtual void mouseDownHandler() { }
    /// The label part's width and height: explicit, else measured.
    double labelWidth() const;
    double labelHeight() const;
    /// Places the label part inside the paddings and beside the icon room; runs before each layout pass.
    virtual void placeLabel(double width);
    /// Shows `label` in the label part.
    void applyLabel();
    /// Draws the border piece again into `content`.
    void drawBorder();

private:
    void setPointerListeners(bool on);
    void stopWatchingRelease();

    QString strLabel;
    QString strIcon;
    QString strIconSize;
    QString strBorderName;
    int intIconWidth = 0;
    int intIconHeight = 0;
    bool boolHovered = false;
    bool boolMouseCaptured = false;
    QPointer<CustomLabel> labelPart;
    QPointer<UIComponent> contentPart;
    QGraphicsItem* iconPart = nullptr;
    QList<int> pointerListeners;
    QPointer<QObject> releaseWatch;
};

/// A button base with a selection: the "AndSelected" states, and a preview that never changes the document.
/// The selection at the start of preview comes back when edit mode returns.
class WFToggleButtonBase : public WFButtonBase {
    Q_OBJECT
public:
    using WFButtonBase::WFButtonBase;

    bool selected() const { return boolSelected; }
    void setSelected(bool value);
    /// A press in preview flips the selection.
    bool isSingleItem = false;

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void modeChanged(const QString& previous, const QString& current) override;
    void mouseDownHandler() override;

private:
    bool boolSelected = false;
    bool rememberedSelection = false;
};
