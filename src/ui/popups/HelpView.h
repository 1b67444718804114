#pragma once

#include "base/XmlNode.h"
#include "ui/FullScreenView.h"

#include <QImage>
#include <QList>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QWidget>

class CustomPanelButton;
class QLabel;

/// The help slideshow: the pictures of the help table, one per screen, with Prev, Next, swipes, a screen
/// counter and Done. A picture that cannot be read shows blank, so the slideshow always starts.
class HelpView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    explicit HelpView(QWidget* parent = nullptr);

    /// The folder that the table's picture paths are relative to; the installation folder unless set.
    void setPictureFolder(const QString& folder) { pictureFolder = folder; }
    /// Starts over with the `screen` elements of the table (or none) and loads their pictures.
    void showHelp(const XmlNode& help);
    /// Shows screen `index`, sliding in forward or backward; an index out of range only sets the buttons.
    void showScreen(int index, bool forward);

    bool isSliding() const { return animateScreen != nullptr; }
    bool isLoading() const;
    QString counterText() const;
    /// The picture of screen `index` as loaded; a null picture for one that could not be read.
    QImage picture(int index) const;

    void removeAllItems() override;

Q_SIGNALS:
    /// Done was pressed; the screen controller removes the view.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutChildren();
    void createPictures();
    void pictureLoaded();
    void setNavigation(bool on);
    void step(int offset);
    QRect pictureArea() const;

    QLabel* header = nullptr;
    QLabel* counter = nullptr;
    QLabel* loading = nullptr;
    CustomPanelButton* btnPrev = nullptr;
    CustomPanelButton* btnNext = nullptr;
    CustomPanelButton* btnDone = nullptr;
    QWidget* area = nullptr;

    QString pictureFolder;
    QList<XmlNode> xmlHelp;
    int intTotalScreens = 0;
    int intCurrentScreen = -1;
    int intLoadImageCount = 0;
    QList<QWidget*> arrImages;
    QPointer<QParallelAnimationGroup> animateScreen;
    bool navigation = false;
    QPoint pressPos;
};
