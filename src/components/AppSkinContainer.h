#pragma once

#include <QColor>
#include <QPointer>
#include <QScrollArea>

#include <optional>

class KineticScroll;
class QMouseEvent;
class QVBoxLayout;

/// A container of the application's screens: a background of its styles behind a content widget that scrolls
/// kinetically when it is larger than the container. A drag that starts on a child scrolls and is no tap on it.
///
/// The look "" is the plain container; "VContainer" and "VContainerWoBG" stack the content's children
/// vertically with `gap` and paddings and draw a border over everything, "VContainerWoBG" without background.
class AppSkinContainer : public QScrollArea {
    Q_OBJECT

public:
    /// Whether `release` is the one a container sends to the child that took a press when the touch turned
    /// into a scroll: the child lets the press go and changes nothing.
    static bool isCancelledPress(const QMouseEvent& release);

    struct Styles {
        std::optional<QColor> backgroundColor{};
        qreal backgroundAlpha = 1;
        /// Units; multiplied by the scale factor.
        qreal cornerRadius = 0;
        Qt::ScrollBarPolicy horizontalScrollPolicy = Qt::ScrollBarAsNeeded;
        Qt::ScrollBarPolicy verticalScrollPolicy = Qt::ScrollBarAsNeeded;
        bool showBorder = false;
        int gap = 6;
        Qt::Alignment horizontalAlign = Qt::AlignLeft;
        int paddingTop = 0;
        int paddingBottom = 0;
    };

    explicit AppSkinContainer(const QString& styleName = {}, QWidget* parent = nullptr);

    QString styleName() const { return strStyleName; }
    const Styles& containerStyles() const { return styles; }
    void setContainerStyles(const Styles& styles);

    /// The widget that holds the children.
    QWidget* content() const { return widget(); }
    /// Adds a child: below the others in a vertical container, at its own position in a plain one.
    void addChild(QWidget* child);
    /// Whether the content is being dragged or is still gliding.
    bool isScrolling() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyStyles();
    void watch(QObject* object);
    void cancelPress();

    QString strStyleName;
    Styles styles;
    QVBoxLayout* vLayout = nullptr;
    KineticScroll* kinetic = nullptr;
    QPointer<QWidget> pressTarget;
    bool swallowing = false;
    bool cancelling = false;
};
