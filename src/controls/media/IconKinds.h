#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "model/PictureSource.h"

#include <QPointer>

#include "controls/media/IconGroup.h"
#include "skinning/CustomLabel.h"

/// The base of controls that show a built-in icon: the picture that the advanced property `icon` names in the
/// current theme ("BackSpaceIcon" shows "BackSpaceIcon_sketchtheme"), fitted into the skin part `iconGroup`
/// with its aspect kept, sized by `iconSize` and turned by `iconRotation` in quarter turns about the box.
///
/// Icons resolve at once, from the icon store or the built-in pictures; a name without a picture shows
/// nothing. The colour arrives through `iconColor`: theme and style changes of the background or border
/// colour become the icon colour instead of styles.
class WFIconBase : public WFBase, public IImageControl {
    Q_OBJECT
public:
    explicit WFIconBase(QGraphicsItem* parent = nullptr);

    QString path() const override { return {}; }
    QString icon() const override { return strIcon; }
    bool showsIcon() const override { return true; }
    /// Applying the same name again looks the picture up again.
    void setIcon(const QString& name);
    EmbeddedPictureRef source() const { return picture; }
    void setSource(EmbeddedPictureRef value);
    QString iconSize() const { return strIconSize; }
    virtual void setIconSize(const QString& sizeName);
    double iconWidth() const { return dblIconWidth; }
    double iconHeight() const { return dblIconHeight; }
    double iconRotation() const { return dblRotation; }
    void setIconRotation(double degrees);
    bool isBorderCheck() const { return boolBorderCheck; }
    void setIsBorderCheck(bool value) { boolBorderCheck = value; }
    /// No icon name, or the text "null".
    bool hasNoIcon() const { return strIcon.isEmpty() || strIcon == u"null"; }
    IconGroup* iconGroup() const { return group; }

    QString getWFAdvancedProperty(const QString& name) const override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void setWFStyle(const QString& name, const QVariant& value) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    /// Fits the picture into the icon group and moves the group so that the turned group covers its box.
    virtual void setIconPosition();
    void doubleClickIcon();

private:
    QString strIcon;
    QString strIconSize;
    double dblIconWidth = 0;
    double dblIconHeight = 0;
    double dblRotation = 0;
    bool boolBorderCheck = true;
    bool iconChanged = false;
    EmbeddedPictureRef picture;
    QPointer<IconGroup> group;
};

/// "Icon": square at its icon size (16, 24, 32 or 48), 48 by 48 while it has no icon, its size pinned in the
/// transform so that the resize handles cannot change it; a square `borderStyle` frames the icon. While
/// selected, a double tap asks for another icon.
class WFIcon : public WFIconBase {
    Q_OBJECT
public:
    static constexpr int kEmptySize = 48;

    explicit WFIcon(QGraphicsItem* parent = nullptr);

    void setIconSize(const QString& sizeName) override;
    void setWFProperty(const QString& name, const QVariant& value) override;

protected:
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void setIconPosition() override;
    bool isSquare() const { return styleText(u"borderStyle"_qs) == u"square"; }

private:
    void pinSize(double width, double height);

    int doubleTapListener = 0;
};

/// "Help Icon": the fixed help picture at whatever size it was given, pinned; never asks for another icon.
class WFHelpIcon : public WFIcon {
    Q_OBJECT
public:
    explicit WFHelpIcon(QGraphicsItem* parent = nullptr);

protected:
    void addEditEvents() override;
};

/// "Icon and Text": an icon with one line of text above, below, left or right of it (`iconPosition`), a box
/// reading "Select an icon" until an icon is chosen. Its height follows its content and is pinned; its width
/// follows when autosized. In edit mode a double tap on the icon asks for another, on the text edits it.
class WFIconLabel : public WFIconBase {
    Q_OBJECT
public:
    explicit WFIconLabel(QGraphicsItem* parent = nullptr);

    QString label() const { return strLabel; }
    void setLabel(const QString& text);
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setData(const QList<XmlNode>& data) override;

protected:
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void addEditEvents() override;
    void removeEditEvents() override;

private:
    /// The icon's square size: the size name in pixels, 48 without one.
    int drawnSize() const;
    void pinHeight(double height);
    /// A double tap on the text edits it; one on the icon or the placeholder asks for an icon.
    void onDoubleTap(const UIEvent& event);

    QString strLabel;
    bool labelChanged = false;
    QPointer<CustomLabel> labelDisplay;
    QPointer<CustomLabel> labelInfo;
    QPointer<UIComponent> border;
    int doubleTapListener = 0;
};
