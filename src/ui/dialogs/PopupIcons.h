#pragma once

#include "components/CustomPanel.h"
#include "toolkit/UIComponent.h"

#include <QPointer>
#include <QString>

class AppSkinList;
class CustomDropDown;
class CustomPanelButton;
class ImageAssetThumbnailHolder;

/// The "Icon Library": the icon table's categories, the icons of the chosen one for the current theme, a size
/// and "Select icon".
///
/// For an icon control (`setIconControl`) the choice becomes the control's "icon" and "iconSize" through one
/// undoable operation. Without a control it only announces the icon id through `iconChosen`; the size
/// drop-down is then hidden (`setSizeRequired(false)`). Either way the dialog closes after a choice.
class PopupIcons final : public CustomPanel {
    Q_OBJECT

public:
    struct Size {
        const char* label;
        const char* word;
        int pixels;
    };
    static constexpr Size kSizes[]
        = {{"X-Small", "xsmall", 16}, {"Small", "small", 24}, {"Medium", "medium", 32}, {"Large", "large", 48}};

    explicit PopupIcons(QWidget* parent = nullptr);

    UIComponent* iconControl() const { return uiIconControl; }
    /// The control's id becomes the target; its "iconSize" and "icon" are preselected.
    void setIconControl(UIComponent* control);
    QString targetName() const { return strTargetName; }
    bool isSizeRequired() const { return sizeRequired; }
    void setSizeRequired(bool required);
    QString iconSize() const { return strIconSize; }
    /// An empty size is "small"; a size word selects its row of the size drop-down.
    void setIconSize(const QString& size);
    /// The key of the icon to choose, id + "_" + theme; empty for none.
    QString iconName() const { return strIconName; }
    /// Chooses the icon of that id when the shown category holds it.
    void setIconName(const QString& iconId);

    AppSkinList* categoryList() const { return lstCategories; }
    ImageAssetThumbnailHolder* grid() const { return uiGrid; }
    CustomDropDown* sizeDropDown() const { return ddlSize; }
    CustomPanelButton* selectButton() const { return btnSelect; }

    void closePopup() override;

    /// The key of an icon in the current theme.
    static QString iconKey(const QString& iconId);
    /// The icon id of a key: up to its last "_".
    static QString iconIdOf(const QString& key);

Q_SIGNALS:
    /// The user chose this icon id; without a target control this is the dialog's answer.
    void iconChosen(const QString& iconId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawIcons();
    void applySize();
    void updateSelectButton();
    void applyChoice();
    void stopListening();

    QPointer<UIComponent> uiIconControl;
    QString strTargetName;
    bool sizeRequired = true;
    QString strIconSize = QStringLiteral("small");
    QString strIconName;
    int shownCategory = -1;

    AppSkinList* lstCategories = nullptr;
    ImageAssetThumbnailHolder* uiGrid = nullptr;
    CustomPanelButton* btnSelect = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    CustomDropDown* ddlSize = nullptr;
};
