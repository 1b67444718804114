#pragma once

#include "components/AppSkin.h"

#include <QAbstractButton>

/// A push or toggle button of the application, drawn by the look its style name chooses.
///
/// A checkable button is a toggle: its "Selected" states follow `isChecked()`. `clicked` means that the user
/// tapped it; `setChecked` from code emits `toggled` only, so refresh code uses it with signals blocked.
class AppSkinButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit AppSkinButton(QWidget* parent = nullptr);
    AppSkinButton(const QString& styleName, const QString& text, QWidget* parent = nullptr);

    QString styleName() const { return strStyleName; }
    void setStyleName(const QString& styleName);

    /// The styles a screen sets on this button: background colour and alpha, corner radius, roll-over colour ...
    const AppSkin::Styles& styles() const { return skinStyles; }
    void setStyles(const AppSkin::Styles& styles);

    AppSkin::Icon skinIcon() const { return icon; }
    void setSkinIcon(const AppSkin::Icon& icon);
    /// Shows the built-in picture of that name, or no icon when there is none.
    void setIconName(const QString& name) { setSkinIcon(AppSkin::picture(name)); }

    AppSkin::State skinState() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString strStyleName;
    AppSkin::Styles skinStyles;
    AppSkin::Icon icon;
};
