#pragma once

#include "skinning/BaseSkins.h"

#include <QPointer>

class IconPart;
class ThemePiece;
class UITextInput;
class WFButton;
class WFTextInput;

/// The skin of the text field kinds: the background, the sketched border "SkinNormalBorder" (black, in the
/// selection colour while focused), the static label (`labelDisplay`) and the live field (`textDisplay`).
/// The kinds differ in the table of `Form`.
class WFFieldSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    struct Form {
        bool multiLine = false;
        bool searchIcon = false;
        bool scrollBar = false;
        bool centred = false;
    };

    explicit WFFieldSkin(const Form& form, QGraphicsItem* parent = nullptr);
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs, u"focused"_qs}; }
    void updateSkin() override;
    void removeAllItems() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    Form form;
    ThemePiece* border = nullptr;
    QPointer<IconPart> icon;
    QPointer<UITextInput> field;
    QPointer<UIComponent> scrollbar;
};

/// The forms of the text field kinds: the text input, the password (its text centred), the search box (the
/// magnifier) and the text area (several lines and a scroll bar).
namespace FieldForms {
extern const WFFieldSkin::Form textInput;
extern const WFFieldSkin::Form password;
extern const WFFieldSkin::Form searchBox;
extern const WFFieldSkin::Form textArea;
} // namespace FieldForms

/// The numeric stepper's skin: an opaque rounded background, the value field (`textDisplay`, a text input) at
/// the left and the two step buttons (`incrementButton`, `decrementButton`) stacked at the right, 19 wide.
class WFNumericStepperSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFNumericStepperSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<WFTextInput> field;
    QPointer<WFButton> increment;
    QPointer<WFButton> decrement;
};
