#pragma once

#include "components/AppSkinEffects.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

class AppSkinList;

/// The frame of a popup list: the list fills it but for `margins`, where the frame paints the list's shadow.
class ListPopupFrame final : public QWidget {
public:
    ListPopupFrame(QMargins margins, AppSkin::Effects::Shadow shadow, QWidget* parent);

    AppSkinList* list() const { return shown; }
    /// The list, a child of the frame, that the next resize fits in.
    void setList(AppSkinList* list) { shown = list; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMargins margins;
    AppSkin::Effects::Shadow shadow;
    QPointer<AppSkinList> shown;
};
