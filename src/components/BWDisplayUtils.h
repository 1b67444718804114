#pragma once

#include "base/XmlNode.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

class CustomPanelButton;
class QCheckBox;
class QDoubleSpinBox;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QWidget;

/// A view that releases its own handlers and children before its owner drops it.
class RemovableView {
public:
    virtual ~RemovableView() = default;
    /// Detaches the view's handlers, then calls `BWDisplayUtils::removeAllItems(this)`.
    virtual void removeAllItems() = 0;
};

/// Widget factories and the clean-up that every view runs before it is dropped.
///
/// The factories only create and size a widget (with the given size in pixels, already scaled); adding it
/// to a parent and connecting it is the caller's job. Text of a label is always plain text.
class BWDisplayUtils {
public:
    static QLabel* createLabel(const QString& text, const QString& styleName, int width, int height);
    /// A tooltip that shows the text as it stands: a tip that looks like markup would otherwise be read as it.
    static QString plainToolTip(const QString& text);
    static QPushButton* createButton(const QString& caption, int width, int height);
    /// A panel button, in the blue look of a dialog's main action when `blue` is set.
    static CustomPanelButton* createCustomPanelButton(const QString& caption, int width, int height, bool blue = false);
    static QLineEdit* createTextInput(int width, int height);
    static QPlainTextEdit* createTextArea(int width, int height);
    static QCheckBox* createCheckBox(const QString& caption, int width, int height);
    static QDoubleSpinBox* createNumericStepper(
        int width, int height, double value, double minimum, double maximum, double step);
    static QSlider* createHSlider(int width, int height, int minimum, int maximum, int snapInterval);

    /// Cleans and removes the view's child widgets, first to last: a child that is a `RemovableView` runs its
    /// own clean-up first; any other child goes with its subtree unvisited. The view's own handlers stay.
    /// Removed children are deleted later, so a view may be dropped from inside its own handler.
    static void removeAllItems(QWidget* view);

    /// Fits a picture of w x h into maxWidth x maxHeight the way the crop view expects; see the .cpp.
    static QSizeF calculateAspectRatio(double width, double height, double maxWidth, double maxHeight);

    /// A copy of the elements that shares no node with the source.
    static QList<XmlNode> cloneArray(const QList<XmlNode>& elements);

    /// The whole picture as JPEG of quality 100; empty for a null picture.
    static QByteArray encodeBitmap(const QImage& bitmap);
    /// The same JPEG bytes: document pictures are named ".png" but hold JPEG data.
    static QByteArray encodePNGBitmap(const QImage& bitmap);
};
