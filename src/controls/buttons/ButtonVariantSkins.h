#pragma once

#include "controls/buttons/WFButtonSkin.h"

#include <QPointer>

/// "CheckBox" and check box rows: the 13 x 13 box at the left, the tick shown in the selected states, no
/// background. The radio button differs only in its box, dot and label placement.
class WFCheckBoxSkin : public WFButtonSkin {
    Q_OBJECT
public:
    explicit WFCheckBoxSkin(QGraphicsItem* parent = nullptr);

    QStringList skinStates() const override;
    void updateSkin() override;
    void removeAllItems() override;

    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }

protected:
    struct Geometry {
        double box = 13;
        double boxCenterOffset = -1;
        const char* mark = "SkinCheckBoxTick";
    };
    explicit WFCheckBoxSkin(const Geometry& geometry, QGraphicsItem* parent = nullptr);

    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;
    void placeIcon(IconPart* part) override;
    bool handsIconToHost() const override { return false; }

private:
    void applyStateRule();

    Geometry geometry;
    ThemePiece* mark = nullptr;
};

class WFRadioButtonSkin : public WFCheckBoxSkin {
    Q_OBJECT
public:
    explicit WFRadioButtonSkin(QGraphicsItem* parent = nullptr);

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Multiline Button": as the button, its label wrapping over lines, centred.
class WFMultilineButtonSkin : public WFButtonSkin {
    Q_OBJECT
public:
    using WFButtonSkin::WFButtonSkin;

protected:
    void createChildren() override;
    void placeIcon(IconPart* part) override;
    bool handsIconToHost() const override { return false; }
};

/// "Pointy Button": border and fill pieces by the host's "pointDirection", the fill in the background colour,
/// the border in "borderColor"; no state background.
class WFPointyButtonSkin : public WFButtonSkin {
    Q_OBJECT
public:
    using WFButtonSkin::WFButtonSkin;
    void updateSkin() override;
    void removeAllItems() override;
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void placeIcon(IconPart* part) override;
    bool handsIconToHost() const override { return false; }

private:
    ThemePiece* border = nullptr;
    ThemePiece* fill = nullptr;
};

/// Toggle rows of lists: a left-aligned line in the middle of the row over the state background; no icon.
class WFToggleButtonSkin : public WFButtonSkin {
    Q_OBJECT
public:
    using WFButtonSkin::WFButtonSkin;
    QStringList skinStates() const override;
    void updateIcon() override { }

protected:
    void createChildren() override;
};

/// "ON/OFF Switch": the ON or OFF picture by selection, and the word in place of the host's label.
class WFSwitchSkin : public WFButtonSkin {
    Q_OBJECT
public:
    using WFButtonSkin::WFButtonSkin;
    QStringList skinStates() const override;
    void updateSkin() override;
    void removeAllItems() override;
    void updateIcon() override { }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    void applySwitchRule();

    ThemePiece* on = nullptr;
    ThemePiece* off = nullptr;
};
