#pragma once

#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"

#include <QPointer>

class ThemePiece;

/// "Calendar": white ground, the theme's calendar border piece and the month picture, both stretched.
class WFCalendarSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFCalendarSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* border() const { return borderPiece; }
    ThemePiece* month() const { return monthPiece; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;

private:
    QPointer<UIComponent> holder;
    ThemePiece* borderPiece = nullptr;
    ThemePiece* monthPiece = nullptr;
};

/// "iPhone Month Calendar": the phone's month picture stretched to the box.
class WFIPhoneCalendarSkin : public WFPictureSkin {
    Q_OBJECT
public:
    using WFPictureSkin::WFPictureSkin;
    void updateSkin() override;
};

/// "Date Chooser": the field box (to 32 from the right, recoloured by state), the calendar button at its own
/// size (shrunk into a smaller chooser) on the right edge, centred, and the one-line label between them.
/// "focused" draws the field box in the selection colour.
class WFDateChooserSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs, u"focused"_qs}; }
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* fieldBox() const { return field; }
    ThemePiece* button() const { return selector; }

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    void recolour();

    ThemePiece* field = nullptr;
    ThemePiece* selector = nullptr;
};
