#pragma once

#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"

#include <QPointer>

#include "controls/media/IconGroup.h"
#include "skinning/CustomLabel.h"
class ImagePart;
class ThemePiece;

/// The skins of the picture, icon and mark kinds. A rebuild replaces only their pictures, so the selection
/// tint and the markers above them stay.

/// "Image": the host's bitmap in the `image` part; without one, a box crossed by two lines under the border
/// piece, saying "Image not found" near its top when the picture could not be loaded.
class WFImageSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFImageSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ImagePart* image() const { return picture; }
    CustomLabel* notFoundLabel() const { return notFound; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    ImagePart* picture = nullptr;
    QPointer<CustomLabel> notFound;
    ThemePiece* border = nullptr;
};

/// A theme piece stretched over the control: "SkinRedX" for "Red X", and for the charts their family's piece
/// ("SkinBarChart" ...) followed by the host's `chartType`, with nothing while it has none.
class WFStretchedPieceSkin : public WFPictureSkin {
    Q_OBJECT
public:
    explicit WFStretchedPieceSkin(const QString& pieceName, bool byChartType, QGraphicsItem* parent = nullptr);
    void updateSkin() override;

private:
    QString strPiece;
    bool boolByChartType;
};

/// "Scratch out": the themed picture "wf_scratch" stretched over the control in `scratchColor` at
/// `scratchAlpha`.
class WFScratchOutSkin : public WFPictureSkin {
    Q_OBJECT
public:
    using WFPictureSkin::WFPictureSkin;
    void updateSkin() override;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "HotSpot": red at half opacity while editing, nothing in preview.
class WFHotSpotSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFHotSpotSkin(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

/// "Vertical Rule" and "Horizontal Rule": a line down or across the middle in `borderColor` at `borderAlpha`.
class WFRuleSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFRuleSkin(bool across, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    bool boolAcross;
};

/// "Icon", also the icon inside other skins: the host's icon in `iconGroup`, recoloured with `iconColor`, and
/// the "wf_border" picture over the whole control with a square `borderStyle` or while there is no icon.
class WFIconSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFIconSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    IconGroup* iconGroup() const { return group; }
    ThemePiece* borderPicture() const { return borderPiece; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> borderHolder;
    QPointer<IconGroup> group;
    ThemePiece* borderPiece = nullptr;
};

/// "Help Icon": only `iconGroup`; the help picture keeps its own colours.
class WFHelpIconSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;

protected:
    void createChildren() override;
};

/// "Icon and Text": the placeholder box saying "Select an icon", the icon and the one-line text, placed by
/// the host; the icon and the box's outline take `iconColor`. A control narrower than the box or the icon leaves
/// them out.
class WFIconLabelSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;
    UIComponent* border() const { return box; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> box;
    QPointer<CustomLabel> caption;
    QPointer<IconGroup> group;
    QPointer<CustomLabel> label;
};
