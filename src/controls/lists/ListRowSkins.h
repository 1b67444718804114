#pragma once

#include "controls/core/IconPart.h"
#include "controls/lists/ListRows.h"
#include "skinning/BaseSkins.h"
#include "skinning/CustomLabel.h"

#include <QPointer>

class WFBase;

/// Menu rows: a label 17 from the left, a prefix icon, a suffix icon or a suffix label at the right end, and a
/// 2-pixel line for a separator (an item without text, icons or suffix label).
class WFMenuButtonSkin : public WFToggleButtonBaseSkin, public ItemRowSkin {
    Q_OBJECT
public:
    explicit WFMenuButtonSkin(QGraphicsItem* parent = nullptr);
    void setItem(const XmlNode& item) override;
    /// The right-aligned suffix text, shown only without a suffix icon.
    CustomLabel* suffixDisplay() const { return suffixLabel; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<CustomLabel> suffixLabel;
    QPointer<IconPart> prefix;
    QPointer<IconPart> suffix;
    bool separator = false;
    bool hasText = false;
};

/// Tree rows: indented by 25 per level, a 20 x 20 prefix icon before the label, a 15 x 15 suffix icon or else a
/// right-aligned suffix label at the right end, the state fill in every state.
class WFTreeButtonSkin : public WFToggleButtonBaseSkin, public ItemRowSkin {
    Q_OBJECT
public:
    explicit WFTreeButtonSkin(QGraphicsItem* parent = nullptr);
    void setItem(const XmlNode& item) override;
    void updateSkin() override;
    /// Each made the first time an item needs it.
    IconPart* prefixIconSkin() const { return prefix; }
    IconPart* suffixIconSkin() const { return suffix; }
    CustomLabel* suffixDisplay() const { return suffixLabel; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<IconPart> prefix;
    QPointer<IconPart> suffix;
    QPointer<CustomLabel> suffixLabel;
    QString prefixName;
    QString suffixName;
    QString suffixText;
    int indent = 0;
};

/// Phone menu rows: a coloured prefix icon, the text (line breaks kept), a suffix icon, a small blue suffix label or
/// an ON/OFF switch at the right end, 20 of indent per level and a hairline at the bottom.
class WFIPhoneMenuButtonSkin : public WFToggleButtonBaseSkin, public ItemRowSkin {
    Q_OBJECT
public:
    explicit WFIPhoneMenuButtonSkin(QGraphicsItem* parent = nullptr);
    void setItem(const XmlNode& item) override;
    void updateSkin() override;
    IconPart* prefixIcon() const { return prefix; }
    IconPart* suffixIcon() const { return suffix; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    void colourIcons();

    QPointer<CustomLabel> suffixLabel;
    QPointer<IconPart> prefix;
    QPointer<IconPart> suffix;
    QPointer<WFBase> toggle;
    QString prefixName;
    QString suffixName;
    QString suffixText;
    bool hasItem = false;
};

/// Link rows: one line in the middle, 0x235683 and underlined, black without underline while selected.
class WFLinkBarButtonSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;
    QStringList skinStates() const override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;
};

/// Tabs: the state fill under the host's "SkinNormalBorder", which keeps its own colour.
class WFTabBarButtonSkin : public WFToggleButtonBaseSkin {
    Q_OBJECT
public:
    explicit WFTabBarButtonSkin(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
};
