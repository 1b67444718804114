/*
 * Builds small editor controls, paints the app bar, and reports when the user is done with a
 * field. The one-line text area keeps line breaks out both at the keyboard and on paste. The
 * focus-out helpers attach a FocusOutWatcher to a field as its child; it filters the whole
 * application's events, because a press elsewhere can end the editing without the field losing
 * focus. The watcher only observes: it lets each event go on to its receiver.
 */
#include "components/MockupUtils.h"

#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr QRgb kAppBarBorder = 0xC8C8C8;
constexpr int kStripeSpacing = 6;
constexpr int kStripeWidth = 2;
constexpr int kHeaderDashes = 33;

// The type is checked before the cast, which is valid only for key events. Return and the keypad's
// Enter are separate keys in Qt.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

/// A text area that holds one line, its text centred vertically over the field's own background.
class SingleLineTextArea final : public QPlainTextEdit {
public:
    explicit SingleLineTextArea(QWidget* parent)
        : QPlainTextEdit(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setFont(AppSkin::font(AppSkin::units(12)));
        // With no margin of its own, the text is placed by the viewport margins from resizeEvent
        // alone.
        document()->setDocumentMargin(0);
        // The viewport stays transparent so that the field painted in event() shows through behind
        // the text.
        viewport()->setAutoFillBackground(false);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
    }

protected:
    bool event(QEvent* event) override
    {
        // This is the paint of the widget itself. The text is painted by the viewport's paint
        // events, which do not pass here, so returning early does not lose it.
        if (event->type() == QEvent::Paint) {
            QPainter painter(this);
            AppSkin::paintField(painter, rect(), {}, !isEnabled());
            return true;
        }
        return QPlainTextEdit::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        const int line = fontMetrics().height();
        // The space left over is split above and below the line: height 24 with a 15 pixel line
        // gives 4 above and 5 below. A line taller than the field gives 0 for both.
        const int top = std::max(0, (height() - line) / 2);
        const int side = int(AppSkin::units(5));
        setViewportMargins(side, top, side, std::max(0, height() - top - line));
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Accepted without being handled, so Enter neither breaks the line nor travels on to the
        // parent widgets. FocusOutWatcher still sees it, as application filters run first.
        if (isEnter(event)) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source->hasText())
            return;
        QString text = source->text();
        // Pairs go first, so that a Windows line end becomes one space and not two. The next step
        // also covers the Unicode line and paragraph separators, which would break the line too.
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]")), QStringLiteral(" "));
        insertPlainText(text);
    }
};

/// Calls a field's handlers when the user leaves it or presses Enter in it.
class FocusOutWatcher final : public QObject {
public:
    FocusOutWatcher(QWidget* field, std::function<void()> handler, std::function<void()> enterHandler)
        : QObject(field)
        , field(field)
        , fieldType(field->metaObject())
        , handler(std::move(handler))
        , enterHandler(std::move(enterHandler))
    {
        setObjectName(QStringLiteral("focusOutWatcher"));
        // Events to the field pass the application's filters too.
        qApp->installEventFilter(this);
    }
    ~FocusOutWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field) {
            // A field whose own destructor has already run (only its QWidget part is left) still reports its
            // focus leaving; nothing that a handler would read of it is there any more.
            if (field->metaObject() != fieldType)
                return false;
            // Without an enterHandler, Enter runs the same handler as leaving the field.
            if (event->type() == QEvent::FocusOut)
                run(handler);
            else if (isEnter(event))
                run(enterHandler ? enterHandler : handler);
            return false;
        }
        // A press on something that takes no focus leaves the field without a focus change.
        const QEvent::Type type = event->type();
        // Qt delivers a press to the window object as well as to the widget under it; isWidgetType
        // drops the former, which the cast below could not take.
        if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && watched->isWidgetType()
            && field->hasFocus()) {
            auto* target = static_cast<QWidget*>(watched);
            // isSamePress has to come first, because it also records the press. If a press inside
            // the field is not accepted, its copy reaches the field's parent, which is outside the
            // field; only the record shows that it is not a new press there.
            if (!isSamePress(target, static_cast<QInputEvent*>(event)) && target != field.data()
                && !field->isAncestorOf(target))
                run(handler);
        }
        return false;
    }

private:
    // A press that nobody accepts travels up to the parents as a copy and passes the filter again.
    bool isSamePress(QWidget* target, const QInputEvent* event)
    {
        // A copy keeps the timestamp and goes to an ancestor of the first receiver. For a press on
        // a label in a panel in a window, the label is recorded, and the panel and then the window
        // are recognised as repeats, since a repeat leaves the record unchanged.
        const bool same
            = event->timestamp() == lastPressTime && lastPressReceiver && target->isAncestorOf(lastPressReceiver);
        if (!same) {
            lastPressReceiver = target;
            lastPressTime = event->timestamp();
        }
        return same;
    }

    void run(const std::function<void()>& call)
    {
        // Calling an empty std::function would throw, and both handlers may be empty.
        if (call)
            call();
    }

    QPointer<QWidget> field;
    // The field's class when the watcher was made. metaObject() is virtual, so during destruction
    // it answers for the base class whose destructor is running and no longer matches.
    const QMetaObject* fieldType;
    std::function<void()> handler;
    std::function<void()> enterHandler;
    // A guarded pointer, as the receiver may be deleted before the next press is compared with it.
    QPointer<QWidget> lastPressReceiver;
    quint64 lastPressTime = 0;
};

} // namespace

QPlainTextEdit* MockupUtils::createSingleLineTextArea(const QString& prompt, int width, int height, QWidget* parent)
{
    auto* area = new SingleLineTextArea(parent);
    area->setPlaceholderText(prompt);
    area->setAccessibleName(prompt);
    area->resize(width, height);
    return area;
}

// The size is used as given, without scaling. An empty name leaves the object name and accessible
// name untouched.
AppSkinButton* MockupUtils::createPropEditIconButton(const AppSkin::Icon& icon, QWidget* parent, int width, int height,
    const QString& name, QColor backgroundColor, qreal backgroundAlpha, qreal cornerRadius)
{
    auto* button = new AppSkinButton(QStringLiteral("PropEditIconButton"), QString(), parent);
    button->setSkinIcon(icon);
    AppSkin::Styles styles;
    styles.backgroundColor = backgroundColor;
    styles.backgroundAlpha = backgroundAlpha;
    styles.cornerRadius = cornerRadius;
    button->setStyles(styles);
    button->resize(width, height);
    if (!name.isEmpty()) {
        button->setObjectName(name);
        button->setAccessibleName(name);
    }
    return button;
}

QLabel* MockupUtils::createPropertiesHeader(const QString& text, QWidget* parent)
{
    // The dashes form a rule after the heading: 33 repeats add 66 characters to the text.
    QLabel* label = BWDisplayUtils::createLabel(text + u' ' + QStringLiteral("- ").repeated(kHeaderDashes),
        QStringLiteral("propContent"), 100, Constants::INT_FONT_14 + Constants::INT_PAD_5);
    label->setParent(parent);
    return label;
}

void MockupUtils::drawAppBar(QPainter& painter, qreal width, qreal height, qreal cornerRadius, bool border)
{
    painter.save();
    // Wipes the rectangle first, so that on a target with an alpha channel the area outside the
    // rounded corners ends up transparent instead of keeping earlier pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRectF(0, 0, width, height), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius > 0);
    painter.setPen(border ? QPen(QColor::fromRgb(kAppBarBorder), 1) : QPen(Qt::NoPen));
    painter.setBrush(QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
    painter.drawRoundedRect(QRectF(0, 0, width, height), cornerRadius, cornerRadius);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0, 15), kStripeWidth, Qt::SolidLine, Qt::FlatCap));
    // A width of 100 gives 17 stripes, at x 0 to 96. They are drawn without antialiasing to keep
    // their edges sharp.
    const int stripes = int(std::round(width / kStripeSpacing));
    for (int i = 0; i < stripes; ++i) {
        const qreal x = i * kStripeSpacing;
        painter.drawLine(QPointF(x, 0), QPointF(x, height - 1));
    }
    painter.restore();
}

void MockupUtils::addTextFocusOutEvents(
    QWidget* field, std::function<void()> handler, std::function<void()> enterHandler)
{
    // The watcher is owned by the field and goes with it. Each call adds another one, and all of
    // them run their handlers.
    if (field)
        new FocusOutWatcher(field, std::move(handler), std::move(enterHandler));
}

void MockupUtils::removeTextFocusOutEvents(QWidget* field)
{
    if (!field)
        return;
    // Works on a copy, because deleting a child changes the field's own list during the loop.
    const QObjectList children = field->children();
    for (QObject* child : children) {
        // FocusOutWatcher has no Q_OBJECT, so Qt's meta-object lookups cannot tell it from other
        // QObjects; dynamic_cast can.
        if (dynamic_cast<FocusOutWatcher*>(child))
            delete child;
    }
}
