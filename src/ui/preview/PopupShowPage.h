#pragma once

#include "components/CustomPanel.h"
#include "view/Page.h"

#include <QPointer>

#include <memory>

class CustomPanelButton;
class SceneHost;
class UIScene;

/// The dialog that shows another screen of the document over the preview, for a "Show screen as popup"
/// action. It borrows that screen's view in "PreviewMode", without running its actions, fitted to its
/// content, and hands it back in "NormalMode" at scale 1 when "Done" closes it.
class PopupShowPage final : public CustomPanel {
    Q_OBJECT

public:
    explicit PopupShowPage(QWidget* parent = nullptr);
    ~PopupShowPage() override;

    int pageNumber() const { return intPageNumber; }
    void setPageNumber(int index);
    Page* uiPage() const { return page; }
    /// The fitted zoom of the borrowed view.
    double zoom() const;
    void closePopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    int intPageNumber = -1;
    QPointer<Page> page;
    std::unique_ptr<UIScene> scene;
    SceneHost* containerPage = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
