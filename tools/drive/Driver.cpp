/*
 * Carries out one parsed script line at a time against a live Qt window and answers with an empty
 * string on success or a message that says what failed. run() picks the action from the first
 * word; for taps, resolve() first turns the target words into a point in window coordinates, and
 * the gesture methods then send synthetic events to the window's handle. A command that succeeds
 * ends in waitForRest(), so the next line meets a settled application. The free helpers read texts
 * and rectangles from widgets, scene items and list rows, and resolve(), shownTexts() and tree()
 * share them, so targets and expectations go by the same reading of the screen. compareCovering()
 * works on pixels instead: it flips the static CoveredViews switch around whole paints of the
 * window and restores it after each.
 */
#include "Driver.h"

#include "Monkey.h"

#include "shell/RestProbe.h"
#include "toolkit/CoveredViews.h"
#include "toolkit/SceneHost.h"
#include "toolkit/UIComponent.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

namespace {

constexpr int kRestTimeoutMs = 30000;
// Integer division makes this 16 ms, so the ten moves of a pan or pinch take at least 160 ms.
constexpr int kFrameMs = 1000 / 60;
constexpr int kGestureFrames = 10;

// The first matching cast decides, and a matched text edit, combo box or group box returns its
// text even when that is empty. Buttons and line edits have a fallback: an icon-only button reads
// as its accessible name, an empty field as its placeholder. Widgets of other kinds are known by
// their accessible name alone.
QString widgetText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Markup is reduced to what a reader sees, so "<b>Save</b>" reads "Save". A label set to
        // plain text shows its tags literally, and its text is returned as it stands.
        if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
            return label->text();
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text().isEmpty() ? line->placeholderText() : line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return widget->accessibleName();
}

// Tries the known text carriers first, then a "text" property on any other graphics object. An
// item without text gives an empty string, which callers treat as nothing to list.
QString itemText(const QGraphicsItem* item)
{
    if (const auto* component = dynamic_cast<const UIComponent*>(item))
        return component->shownText();
    if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
        return simple->text();
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
        return text->toPlainText();
    if (const QGraphicsObject* object = item->toGraphicsObject()) {
        // property() gives an invalid variant when the object has no such property, which differs
        // from a property that holds an empty text.
        const QVariant text = object->property("text");
        if (text.isValid())
            return text.toString();
    }
    return {};
}

// isVisible() stays true for a widget that is scrolled out of its parent or hidden under opaque
// siblings; the visible region is empty there, so both are asked.
bool isShown(const QWidget* widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// Escaping line breaks keeps a tree entry or an error message to one line: a label of two lines, A
// and B, prints as "A\nB".
QString quotedText(const QString& text)
{
    QString single = text;
    single.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + single + QLatin1Char('"');
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A scene item with what it shows and where it is in the window.
struct ShownItem {
    // Borrowed from the scene, so a list of these is good only until items are deleted. The
    // callers build a new list for each lookup and keep none.
    const QGraphicsItem* item;
    // In window coordinates and cut to the viewport, so its centre is a point where the item can
    // be touched.
    QRect rect;
};

// Gathers the items of all shown views below the window. Items hidden beneath other items are
// listed too, since just their own visibility and the viewport's edges are tested.
QList<ShownItem> shownItems(QWidget* window)
{
    QList<ShownItem> found;
    for (QGraphicsView* view : window->findChildren<QGraphicsView*>()) {
        // The viewport covers the whole view, which leaves the view itself no visible region.
        if (!isShown(view->viewport()) || !view->scene())
            continue;
        const QRect port = view->viewport()->rect();
        // Ascending order puts the lowest item first. resolve() returns the first match, so of two
        // overlapping items with the same text it takes the one beneath.
        const QList<QGraphicsItem*> items = view->scene()->items(Qt::AscendingOrder);
        for (const QGraphicsItem* item : items) {
            if (!item->isVisible())
                continue;
            // A polygon's bounding rectangle counts its last pixel in, which would list a control 199 wide as
            // 200: the rectangle itself is mapped instead.
            const QRect inView
                = view->viewportTransform().mapRect(item->sceneBoundingRect()).toRect().intersected(port);
            // Drops items scrolled out of the view and items without any extent, which have no
            // point to tap.
            if (inView.isEmpty())
                continue;
            // The cut rectangle matters for the centre: an item at x 150, 200 wide, in a viewport
            // 200 wide keeps x 150 to 199 and centres on 174, where the uncut one would centre on
            // 249, outside the view.
            found.append({item, QRect(view->viewport()->mapTo(window, inView.topLeft()), inView.size())});
        }
    }
    return found;
}

// A row of a list with its text and where it is in the window: lists draw their rows rather than making
// widgets of them.
struct ShownRow {
    QString text;
    QRect rect;
    // Lets resolve() tell whether the widget found at the row's centre belongs to this list or
    // lies over it.
    const QWidget* viewport;
};

// Reads the first column of the rows directly under the view's root index; rows nested deeper in a
// tree are not visited.
QList<ShownRow> shownRows(QWidget* window)
{
    QList<ShownRow> found;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!isShown(view) || !view->model())
            continue;
        const QRect port = view->viewport()->rect();
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QRect shown = view->visualRect(index).intersected(port);
            if (shown.isEmpty())
                continue;
            // A row without display text may still carry an accessible text. A row with neither is
            // left out, so the text of a ShownRow is never empty.
            QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                text = index.data(Qt::AccessibleTextRole).toString();
            if (!text.isEmpty())
                found.append(
                    {text, QRect(view->viewport()->mapTo(window, shown.topLeft()), shown.size()), view->viewport()});
        }
    }
    return found;
}

// The place of the visible part rather than of the whole widget: with the top 60 of 100 pixels
// scrolled away, this is the lower 40, and its centre can still be tapped. The visible region
// comes in the widget's own coordinates and must be mapped.
QRect windowRect(const QWidget* widget, const QWidget* window)
{
    const QRect visible = widget->visibleRegion().boundingRect();
    return QRect(widget->mapTo(window, visible.topLeft()), visible.size());
}

// Both ways mind case. The exact way trims the shown text but not the wanted one, so " Save "
// reads as "Save", while "Save as" matches "Save" in the loose way alone.
bool reads(const QString& shown, const QString& wanted, bool exact)
{
    return exact ? shown.trimmed() == wanted : shown.contains(wanted);
}

// How two pictures of one place differ: the count of differing pixels and the rectangle around them.
struct PixelDifference {
    qint64 count = 0;
    QRect around;
};

// Both pictures must hold 32 bits a pixel, because the rows are read as QRgb; the callers convert
// to RGB32 beforehand.
PixelDifference pixelDifference(const QImage& a, const QImage& b)
{
    PixelDifference difference;
    // Pictures of unequal size count as wholly different, over the larger width and height: 100x50
    // against 90x60 gives 6000 pixels. This also keeps the loop below from reading past the end of
    // the smaller one.
    if (a.size() != b.size()) {
        difference.count = qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
        difference.around = QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
        return difference;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                ++difference.count;
                // Uniting with a null rectangle yields the other one, so the first differing pixel
                // starts the rectangle and later ones widen it.
                difference.around |= QRect(x, y, 1, 1);
            }
        }
    }
    return difference;
}

// The window painted whole, passing over covered controls or not, cut to the device pixels in `pixels`. The
// canvas is drawn in its place in the window, so that at a fractional ratio it starts within a device pixel as it
// does on screen; drawn alone it would start at a whole one, and its edges would fall on other pixels.
QImage windowDrawn(QWidget* window, const QRect& pixels, bool passingOver)
{
    // The earlier setting is put back after the paint, so a script's own "covering off" outlives a
    // comparison.
    const bool was = CoveredViews::isEnabled();
    CoveredViews::setEnabled(passingOver);
    // grab() paints before it returns, so the switch has to hold for this call alone.
    QImage drawn = window->grab().toImage();
    CoveredViews::setEnabled(was);
    drawn.setDevicePixelRatio(1);
    // `pixels` counts device pixels from the window's corner, as the grabbed image does. RGB32
    // gives pixelDifference() the row layout it reads.
    return drawn.copy(pixels).convertToFormat(QImage::Format_RGB32);
}

// Paints a canvas alone, passing over covered controls.
void canvasPass(SceneHost* canvas)
{
    const bool was = CoveredViews::isEnabled();
    CoveredViews::setEnabled(true);
    // The picture is thrown away; the paint is wanted for the count it leaves in CoveredViews,
    // which compareCovering() reads straight afterwards.
    canvas->viewport()->grab();
    CoveredViews::setEnabled(was);
}

// The device pixels of the window that a widget paints, whole or in part.
QRect devicePixels(const QWidget* widget, const QWidget* window)
{
    const double ratio = widget->devicePixelRatioF();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Rounds outwards so that pixels painted in part are included: at a ratio of 1.25, a widget at
    // x 10 and 101 wide spans 12.5 to 138.75 and yields pixels 12 up to 139, 127 wide.
    return QTransform::fromScale(ratio, ratio).mapRect(QRectF(place)).toAlignedRect();
}

// Whether a widget is stacked above another that is neither its ancestor nor its descendant: below their
// nearest common ancestor, the later child is drawn over the earlier.
bool stackedAbove(const QWidget* widget, const QWidget* other)
{
    // Climbs from the widget until a parent also holds `other`; `upper` is then the branch of that
    // parent which contains the widget.
    for (const QWidget* upper = widget; upper->parentWidget(); upper = upper->parentWidget()) {
        const QWidget* parent = upper->parentWidget();
        if (!parent->isAncestorOf(other))
            continue;
        const QWidget* lower = other;
        // Finds the matching branch on the other side. The loop ends because the parent is known
        // to be an ancestor of `other`.
        while (lower->parentWidget() != parent)
            lower = lower->parentWidget();
        const QObjectList& order = parent->children();
        // Qt keeps child widgets in stacking order, and raise() and lower() move them within this
        // list. With children canvas, bar, a button inside the bar compares index 1 with 0 and
        // lies above the canvas.
        return order.indexOf(upper) > order.indexOf(lower);
    }
    return false;
}

// The part of a viewport, in the window's coordinates, that no widget outside it covers: a bar, a help or a message
// over the canvas shows there instead.
QRegion uncovered(const QWidget* viewport, const QWidget* window)
{
    const QRect place(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    QRegion open(place);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Ancestors contain the viewport and descendants are part of its own picture, so neither
        // counts as a cover.
        if (!isShown(widget) || widget->isAncestorOf(viewport) || widget == viewport || viewport->isAncestorOf(widget))
            continue;
        // The shadow that a popup casts around it covers the canvas too.
        constexpr int shadow = 8;
        // The margin applies to all covering widgets, not to popups alone: a bar over rows 0 to 39
        // that merely touches a canvas starting at row 40 still takes rows 40 to 47 out of the
        // comparison.
        const QRect over = windowRect(widget, window).adjusted(-shadow, -shadow, shadow, shadow);
        if (over.intersects(place) && stackedAbove(widget, viewport))
            open -= over;
    }
    return open;
}

// Blanks what lies outside the region, given in the window's device-independent pixels, of a picture of the
// window's device pixels from `corner` on.
void keepOnly(QImage& image, const QRegion& region, double ratio, const QPoint& corner)
{
    // Works by subtraction: starts from the whole picture, takes away the parts to keep and
    // blackens the rest. Two pictures treated with the same region are equal wherever they were
    // blanked.
    QRegion outside(image.rect());
    // Scales to device pixels first and then shifts by the corner, which is itself in device
    // pixels: a kept part at pixel 30 in a picture that starts at 20 lands at 10. Rounding
    // outwards keeps the edge pixels at fractional ratios.
    for (const QRect& rect : region)
        outside -= QTransform::fromScale(ratio, ratio).mapRect(QRectF(rect)).toAlignedRect().translated(-corner);
    // Painted in the image's own pixels.
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    for (const QRect& rect : outside)
        painter.fillRect(rect, Qt::black);
}

} // namespace

// The touch device is made once here, and pan() and pinch() both press, move and release on it.
Driver::Driver(QWidget* appWindow)
    : window(appWindow)
    , touchScreen(QTest::createTouchDevice())
{
}

// Returns false, with the reason in `why` if one is given, when the application has not settled
// within the timeout.
bool Driver::waitForRest(QString* why)
{
    QElapsedTimer clock;
    clock.start();
    // Counts restful turns in a row: rest, rest, busy, rest gives 1, 2, 0, 1, so one busy turn
    // starts the count again.
    int calm = 0;
    // Rest must hold for a few turns of the event loop, so a step that posts more work is not cut short.
    while (calm < 3) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents() alone can leave deleteLater() requests pending when no event loop is
        // running. Sending them here removes dying widgets before findChildren() can offer them as
        // targets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calm = window && RestProbe::isAtRest(window) ? calm + 1 : 0;
        // Tested after the count, so a third calm turn that comes just past the deadline still
        // succeeds.
        if (calm < 3 && clock.elapsed() > kRestTimeoutMs) {
            if (why)
                *why = QStringLiteral("the application was still busy after %1 s").arg(kRestTimeoutMs / 1000);
            return false;
        }
        // Pauses only after a busy turn, which gives timers and animations time without slowing
        // the calm ones.
        if (calm == 0)
            QTest::qWait(2);
    }
    return true;
}

// Turns the words from `at` on into a window point and moves `at` past what it used: one word for
// a text or a name, two for coordinates. Callers must look at the error first, since the point
// means nothing when it is set.
Driver::Target Driver::resolve(const QStringList& words, const QList<bool>& quoted, int& at) const
{
    if (at >= words.size())
        return {.point = {}, .error = QStringLiteral("a target is missing")};
    const QString& word = words[at];
    // The quotes decide before the content does, so "#1" or "12" in quotes is a text to look for
    // and not a name or a coordinate.
    if (quoted[at]) {
        ++at;
        // The exact pass goes through widgets, items and rows before the loose one begins, so the
        // target "Save" finds a Save button even if "Save as" comes earlier.
        for (const bool exact : {true, false}) {
            // Kept per pass: an exact match that is covered is still preferred to a partial match
            // in the open.
            std::optional<QPoint> covered;
            for (QWidget* widget : window->findChildren<QWidget*>()) {
                if (!isShown(widget) || !reads(widgetText(widget), word, exact))
                    continue;
                // What was typed into a field names nothing to tap: the field is found by its name.
                if (const auto* field = qobject_cast<const QLineEdit*>(widget); field && !field->isReadOnly())
                    continue;
                const QPoint centre = windowRect(widget, window).center();
                QWidget* hit = window->childAt(centre);
                // The topmost widget at the centre may be a child of the match, such as a label
                // inside a panel; a touch there still lands within the match.
                if (hit == widget || (hit && widget->isAncestorOf(hit)))
                    return {.point = centre, .error = {}};
                // Only the first covered match is remembered, and the search goes on for one that
                // can be reached.
                if (!covered)
                    covered = centre;
            }
            // Scene items are not tested for cover, so a matching item is chosen ahead of a widget
            // or row whose centre is covered.
            for (const ShownItem& shown : shownItems(window)) {
                if (reads(itemText(shown.item), word, exact))
                    return {.point = shown.rect.center(), .error = {}};
            }
            for (const ShownRow& shown : shownRows(window)) {
                if (!reads(shown.text, word, exact))
                    continue;
                const QPoint centre = shown.rect.center();
                QWidget* hit = window->childAt(centre);
                if (hit == shown.viewport || (hit && shown.viewport->isAncestorOf(hit)))
                    return {.point = centre, .error = {}};
                if (!covered)
                    covered = centre;
            }
            // Something covers it: the touch lands on whatever is on top, as a finger's would.
            if (covered)
                return {.point = *covered, .error = {}};
        }
        return {.point = {}, .error = QStringLiteral("no %1 is on screen").arg(quotedText(word))};
    }
    if (word.startsWith(QLatin1Char('#'))) {
        ++at;
        const QString name = word.mid(1);
        // Several widgets may share an object name, so hidden ones are passed over. No cover test
        // is made here: the touch goes to whatever is on top at that point.
        for (QWidget* widget : window->findChildren<QWidget*>(name)) {
            if (isShown(widget))
                return {.point = windowRect(widget, window).center(), .error = {}};
        }
        for (const ShownItem& shown : shownItems(window)) {
            const QGraphicsObject* object = const_cast<QGraphicsItem*>(shown.item)->toGraphicsObject();
            if (object && object->objectName() == name)
                return {.point = shown.rect.center(), .error = {}};
        }
        return {.point = {}, .error = QStringLiteral("nothing named %1 is on screen").arg(word)};
    }
    bool okX = false;
    bool okY = false;
    const int x = word.toInt(&okX);
    // A missing second word leaves okY false, so "tap 120" ends in the error below. toInt() also
    // refuses "12.5", whereas the commands that read through `numbers` accept fractions and round
    // them.
    const int y = at + 1 < words.size() ? words[at + 1].toInt(&okY) : 0;
    if (!okX || !okY)
        return {.point = {}, .error = QStringLiteral("%1 is not a target: give \"text\", #name or X Y").arg(word)};
    at += 2;
    return {.point = {x, y}, .error = {}};
}

// Usage errors and failed actions return at once without waiting for rest; a script that goes on
// after one may meet an application still at work.
QString Driver::run(const ScriptLine& line)
{
    if (!line.error.isEmpty())
        return line.error;
    if (!window)
        return QStringLiteral("the window is gone");
    const QString command = line.words.value(0);
    // Index of the next unread word, after the command; resolve() and `numbers` both advance it.
    int at = 1;
    // value() gives an empty string past the end, which fails to convert, so a missing number and
    // a malformed one end in the same message. On failure `values` may be partly filled, so
    // callers test the error before they index it.
    const auto numbers = [&](int count, QList<double>* values) -> QString {
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const double value = line.words.value(at + i).toDouble(&ok);
            if (!ok)
                return QStringLiteral("%1 needs %2 numbers").arg(command).arg(count);
            values->append(value);
        }
        at += count;
        return {};
    };
    const auto onlyArguments = [&](int count) { return line.words.size() == count + 1; };

    QString error;
    if (command == QLatin1String("tap") || command == QLatin1String("double-tap")) {
        const Target target = resolve(line.words, line.quoted, at);
        error = target.error.isEmpty() ? tap(target.point, command == QLatin1String("double-tap")) : target.error;
    } else if (command == QLatin1String("drag")) {
        QList<double> values;
        // Counts the coordinates without the command word: "drag 10 10 50 50" has 4, which makes
        // two points, while an odd count leaves an X without its Y. The list built below therefore
        // has at least the two points drag() relies on.
        const int count = static_cast<int>(line.words.size()) - 1;
        if (count < 4 || count % 2 != 0)
            return QStringLiteral("drag needs two or more points: X Y X Y ...");
        error = numbers(count, &values);
        QList<QPoint> points;
        for (int i = 0; error.isEmpty() && i < values.size(); i += 2)
            points.append(QPoint(qRound(values[i]), qRound(values[i + 1])));
        if (error.isEmpty())
            error = drag(points);
    } else if (command == QLatin1String("pan")) {
        QList<double> values;
        // Two numbers pan from the window's centre; four also say where, so "pan 0 -120 300 200"
        // moves the fingers up 120 from around 300, 200.
        const bool placed = onlyArguments(4);
        error = onlyArguments(2) || placed ? numbers(placed ? 4 : 2, &values)
                                           : QStringLiteral("pan needs DX DY, and may take X Y");
        const QPoint centre
            = placed && error.isEmpty() ? QPoint(qRound(values[2]), qRound(values[3])) : window->rect().center();
        if (error.isEmpty() && !window->rect().contains(centre))
            error = QStringLiteral("%1 %2 is outside the window").arg(centre.x()).arg(centre.y());
        if (error.isEmpty())
            error = pan(centre, qRound(values[0]), qRound(values[1]));
    } else if (command == QLatin1String("pinch")) {
        QList<double> values;
        error = onlyArguments(3) ? numbers(3, &values) : QStringLiteral("pinch needs X Y FACTOR");
        // A factor of 0 would end with both fingers on one point, and a negative one would carry
        // them past each other.
        if (error.isEmpty() && values[2] <= 0)
            error = QStringLiteral("a pinch factor is above 0");
        if (error.isEmpty())
            error = pinch(QPoint(qRound(values[0]), qRound(values[1])), values[2]);
    } else if (command == QLatin1String("type")) {
        error = onlyArguments(1) ? typeText(line.words[1]) : QStringLiteral("type needs one \"TEXT\"");
    } else if (command == QLatin1String("key")) {
        error = onlyArguments(1) ? key(line.words[1]) : QStringLiteral("key needs one NAME, such as Return or Ctrl+Z");
    } else if (command == QLatin1String("wait")) {
        QList<double> values;
        error = onlyArguments(1) ? numbers(1, &values) : QStringLiteral("wait needs MS");
        // Negative times are taken as 0. qWait() keeps handling events, so the application goes on
        // working during the pause.
        if (error.isEmpty())
            QTest::qWait(qMax(0, qRound(values[0])));
    } else if (command == QLatin1String("resize")) {
        QList<double> values;
        error = onlyArguments(2) ? numbers(2, &values) : QStringLiteral("resize needs W H");
        if (error.isEmpty() && (values[0] < 1 || values[1] < 1))
            error = QStringLiteral("a window is at least 1 x 1");
        if (error.isEmpty())
            window->resize(qRound(values[0]), qRound(values[1]));
    } else if (command == QLatin1String("shot")) {
        error = onlyArguments(1) ? shot(line.words[1]) : QStringLiteral("shot needs FILE.png");
    } else if (command == QLatin1String("covering")) {
        const QString state = line.words.value(1);
        if (!onlyArguments(1) || (state != QLatin1String("on") && state != QLatin1String("off")))
            return QStringLiteral("covering needs on or off");
        // The setting stays for the following script lines. The canvases are asked to repaint
        // because the switch alone does not change what is already drawn.
        CoveredViews::setEnabled(state == QLatin1String("on"));
        for (SceneHost* canvas : window->findChildren<SceneHost*>())
            canvas->viewport()->update();
    } else if (command == QLatin1String("compare-covering")) {
        // Starts true for the form without a number, where nothing is parsed; with three words
        // toInt() overwrites it with its own verdict.
        bool leastOk = line.words.size() == 2;
        const int least = line.words.size() == 3 ? line.words[2].toInt(&leastOk) : 0;
        if ((line.words.size() != 2 && line.words.size() != 3) || !leastOk || least < 0)
            return QStringLiteral("compare-covering needs NAME [LEAST]");
        error = compareCovering(line.words[1], least);
    } else if (command == QLatin1String("expect")) {
        if (!onlyArguments(1))
            return QStringLiteral("expect needs one \"TEXT\"");
        const QString wanted = line.words[1];
        // Looks once and does not wait for the text to appear, relying on the rest reached at the
        // end of the previous successful line. Part of a shown text is enough, with case minded.
        const QStringList texts = shownTexts();
        const bool found
            = std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(wanted); });
        if (!found)
            error = QStringLiteral("%1 is not on screen").arg(quotedText(wanted));
    } else if (command == QLatin1String("monkey")) {
        bool seedOk = false;
        bool stepsOk = false;
        // toUInt() refuses a negative seed. The log name may be missing, in which case value(3)
        // below passes an empty string.
        const quint32 seed = line.words.value(1).toUInt(&seedOk);
        const int steps = line.words.value(2).toInt(&stepsOk);
        if (line.words.size() < 3 || line.words.size() > 4 || !seedOk || !stepsOk || steps < 0)
            return QStringLiteral("monkey needs SEED STEPS [LOG]");
        error = Monkey(*this, window, seed).run(steps, line.words.value(3));
    } else if (command == QLatin1String("monkey-check")) {
        error = onlyArguments(0) ? Monkey::check(*this, window) : QStringLiteral("monkey-check takes nothing");
    } else if (command == QLatin1String("tree")) {
        for (const QString& entry : tree())
            std::fputs(qPrintable(entry + QLatin1Char('\n')), stdout);
    } else {
        return QStringLiteral("unknown command %1").arg(quotedText(command));
    }
    if (!error.isEmpty())
        return error;
    QString why;
    return waitForRest(&why) ? QString() : why;
}

// The point is in window coordinates, and one outside the window is refused before any event is
// sent.
QString Driver::tap(const QPoint& point, bool twice)
{
    if (!window->rect().contains(point))
        return QStringLiteral("%1 %2 is outside the window").arg(point.x()).arg(point.y());
    QWindow* handle = window->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, point);
    if (twice)
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, point);
    return {};
}

// Needs at least one point, since first() and last() are read unchecked. The pause before each
// move lets the application handle the previous event, and the one before the release does the
// same for the last move: three points take three pauses, about 48 ms.
QString Driver::drag(const QList<QPoint>& points)
{
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, points.first());
    for (qsizetype i = 1; i < points.size(); ++i) {
        QTest::qWait(kFrameMs);
        QTest::mouseMove(handle, points[i]);
    }
    QTest::qWait(kFrameMs);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, points.last());
    return {};
}

QString Driver::pan(const QPoint& centre, int dx, int dy)
{
    // Two fingers side by side round the centre, moved together.
    const QPoint spread(40, 0);
    QWindow* handle = window->windowHandle();
    // A touch sequence is sent when the temporary is destroyed at the end of the statement.
    // Chaining both fingers therefore puts them in one event; two statements would send them one
    // after the other.
    QTest::touchEvent(handle, touchScreen).press(0, centre - spread, handle).press(1, centre + spread, handle);
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        QTest::qWait(kFrameMs);
        // Multiplying before dividing keeps the rounding from adding up: for dx 25 the third frame
        // is at 7 and the tenth at exactly 25, where a fixed step of 25 / 10 would stop at 20.
        const QPoint moved = centre + QPoint(dx * frame / kGestureFrames, dy * frame / kGestureFrames);
        QTest::touchEvent(handle, touchScreen).move(0, moved - spread, handle).move(1, moved + spread, handle);
    }
    // Equal to the last move, so lifting the fingers adds no further motion.
    const QPoint end = centre + QPoint(dx, dy);
    QTest::touchEvent(handle, touchScreen).release(0, end - spread, handle).release(1, end + spread, handle);
    return {};
}

QString Driver::pinch(const QPoint& centre, double factor)
{
    // The distance of each finger from the centre, so the two start 120 apart.
    constexpr double startSpread = 60;
    QWindow* handle = window->windowHandle();
    const auto finger = [&](double spread, int side) { return centre + QPoint(qRound(side * spread), 0); };
    QTest::touchEvent(handle, touchScreen)
        .press(0, finger(startSpread, -1), handle)
        .press(1, finger(startSpread, 1), handle);
    // Declared outside the loop so that the release happens where the last move left the fingers.
    double spread = startSpread;
    for (int frame = 1; frame <= kGestureFrames; ++frame) {
        QTest::qWait(kFrameMs);
        // Grows evenly from 1 to the factor: for a factor of 2 the spread is 90 at the fifth frame
        // and 120 at the tenth; for 0.5 it ends at 30.
        spread = startSpread * (1 + (factor - 1) * frame / kGestureFrames);
        QTest::touchEvent(handle, touchScreen).move(0, finger(spread, -1), handle).move(1, finger(spread, 1), handle);
    }
    QTest::touchEvent(handle, touchScreen).release(0, finger(spread, -1), handle).release(1, finger(spread, 1), handle);
    return {};
}

// Sends a press and a release per character straight to the focused widget, unlike key(), which
// goes through the window's handle.
QString Driver::typeText(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing has the keyboard focus: tap a field first");
    for (const QChar c : text) {
        // For ASCII letters and digits Qt's key code equals the upper-case character, so 'a' gives
        // 0x41, Qt::Key_A. Other characters go out as an unknown key and are carried by the
        // event's text alone.
        const int code = c.isLetterOrNumber() && c.unicode() < 0x80 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        // A typed character can move the focus, for instance in a field that hands on when full.
        // Later characters follow it, as they would from a keyboard, and typing stops when no
        // widget has the focus.
        if (QApplication::focusWidget() != focus)
            focus = QApplication::focusWidget();
        if (!focus)
            break;
    }
    return {};
}

QString Driver::key(const QString& name)
{
    // The portable format reads names such as Ctrl+Z the same way in any language setting. Just
    // the first combination of a sequence is pressed.
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
        return QStringLiteral("%1 is not a key name").arg(quotedText(name));
    QTest::keyClick(window->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
    return {};
}

QString Driver::shot(const QString& file)
{
    const QString path = QDir::current().absoluteFilePath(file);
    // grab() paints the window anew, so the file shows a whole paint and not the pixels built up
    // on screen; compareCovering() reads the backing store for those. An absolute file name is
    // kept as given, and the format is PNG whatever the extension.
    if (!window->grab().save(path, "PNG"))
        return QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(path));
    return {};
}

// Makes two checks per canvas: whether passing over covered controls draws the same as painting
// them all, and whether the pixels now in the window match a whole paint. It stops at the first
// canvas that fails, having saved the pictures if pixels differ.
QString Driver::compareCovering(const QString& name, int least)
{
    QList<SceneHost*> canvases;
    for (SceneHost* canvas : window->findChildren<SceneHost*>()) {
        if (isShown(canvas->viewport()))
            canvases.append(canvas);
    }
    if (canvases.isEmpty())
        return QStringLiteral("no canvas is on screen");
    for (qsizetype i = 0; i < canvases.size(); ++i) {
        SceneHost* canvas = canvases[i];
        // A single canvas uses the name as it is; with two, the files are numbered name-1 and
        // name-2.
        const QString stem = canvases.size() == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(i + 1);
        // What the window shows now, after all the partial paints that led here, against the window painted whole
        // both ways, each cut to the device pixels that the canvas paints.
        QPaintDevice* store = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
        // The cast to QImage further down is valid only for a backing store that paints into an
        // image, so other kinds are turned away here.
        if (!store || store->devType() != QInternal::Image)
            return QStringLiteral("the window's pixels cannot be read");
        const double ratio = canvas->viewport()->devicePixelRatioF();
        const QRect pixels = devicePixels(canvas->viewport(), window);
        const QImage passing = windowDrawn(window, pixels, true);
        // The window holds other views too; the count is that of this canvas's pass.
        canvasPass(canvas);
        // Must be read before the next windowDrawn(), whose paint runs the canvas again with the
        // switch off.
        const int passedOver = CoveredViews::lastCoveredCount();
        const QImage all = windowDrawn(window, pixels, false);
        const QImage shown = static_cast<const QImage*>(store)->copy(pixels).convertToFormat(QImage::Format_RGB32);
        // Masked copies serve the comparison with the screen, limited to where the canvas itself
        // shows. The originals stay whole for the other comparison and for the saved files.
        QImage shownOpen = shown;
        QImage allOpen = all;
        const QRegion open = uncovered(canvas->viewport(), window);
        keepOnly(shownOpen, open, ratio, pixels.topLeft());
        keepOnly(allOpen, open, ratio, pixels.topLeft());
        const PixelDifference drawn = pixelDifference(passing, all);
        const PixelDifference stale = pixelDifference(shownOpen, allOpen);
        if (drawn.count == 0 && stale.count == 0) {
            // Guards against a match that proves nothing because no control was covered: with
            // LEAST 5 and 3 passed over, equal pictures still fail. The default of 0 accepts any
            // count.
            if (passedOver < least)
                return QStringLiteral("the canvas passed over %1 covered controls, not %2").arg(passedOver).arg(least);
            continue;
        }
        const QString allFile = QDir::current().absoluteFilePath(stem + QLatin1String("-all.png"));
        all.save(allFile, "PNG");
        // A difference in drawing is reported ahead of a stale screen, so when both occur the
        // message is about the first.
        if (drawn.count > 0) {
            passing.save(QDir::current().absoluteFilePath(stem + QLatin1String("-passing.png")), "PNG");
            // The count fills %1; the arg() with two strings then fills %2 and %3 in one step, so
            // a percent sign followed by a digit in the file name is not taken for a place to
            // fill.
            return QStringLiteral(
                "passing over covered controls draws %1 pixels differently, within %2 (see %3-passing.png "
                "and %3-all.png)")
                .arg(drawn.count)
                .arg(rectText(drawn.around), stem);
        }
        shown.save(QDir::current().absoluteFilePath(stem + QLatin1String("-shown.png")), "PNG");
        return QStringLiteral("the canvas shows %1 pixels that a whole paint draws differently, within %2 (see "
                              "%3-shown.png and %3-all.png)")
            .arg(stale.count)
            .arg(rectText(stale.around), stem);
    }
    return {};
}

// Lists widgets, then scene items, then rows, with duplicates kept. What was typed into an
// editable field is included here, though resolve() does not accept it as a target.
QStringList Driver::shownTexts() const
{
    QStringList texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isShown(widget))
            continue;
        const QString text = widgetText(widget);
        if (!text.isEmpty())
            texts.append(text);
    }
    for (const ShownItem& shown : shownItems(window)) {
        const QString text = itemText(shown.item);
        if (!text.isEmpty())
            texts.append(text);
    }
    for (const ShownRow& shown : shownRows(window))
        texts.append(shown.text);
    return texts;
}

QStringList Driver::tree() const
{
    QStringList lines;
    // Builds one line, indented two spaces per level, such as: saveButton QPushButton 10,20 80x24
    // "Save". A dash stands in for an empty name so that the columns stay in place.
    const auto describe = [&](const QString& name, const char* className, const QRect& rect, const QString& text,
                              int depth) {
        QString entry = QString(qsizetype(depth) * 2, QLatin1Char(' ')) + (name.isEmpty() ? QStringLiteral("-") : name)
            + QLatin1Char(' ') + QLatin1String(className) + QLatin1Char(' ') + rectText(rect);
        if (!text.isEmpty())
            entry += QLatin1Char(' ') + quotedText(text);
        lines.append(entry);
    };
    // A std::function because the lambda calls itself, which one declared with auto could not do
    // by name.
    const std::function<void(const QWidget*, int)> walk = [&](const QWidget* widget, int depth) {
        // Gives the widget's full rectangle, also where parts are clipped or covered, unlike the
        // visible part that resolve() aims at.
        describe(widget->objectName(), widget->metaObject()->className(),
            QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), widgetText(widget), depth);
        for (const QObject* child : widget->children()) {
            const auto* sub = qobject_cast<const QWidget*>(child);
            // A widget wholly covered by its own children has no visible region of its own, yet they show.
            if (sub && sub->isVisible() && !sub->isWindow())
                walk(sub, depth + 1);
        }
        if (const auto* view = qobject_cast<const QGraphicsView*>(widget)) {
            // shownItems() gathers from all views in the window, so items of other scenes are
            // skipped here. Items are listed flat, one level below their view, even when they are
            // nested in one another.
            for (const ShownItem& shown : shownItems(window)) {
                if (shown.item->scene() != view->scene())
                    continue;
                const QGraphicsObject* object = const_cast<QGraphicsItem*>(shown.item)->toGraphicsObject();
                const QString name = object ? object->objectName() : QString();
                // Items that are not graphics objects have no meta-object to ask for a class name,
                // so they share a general one.
                const char* className = object ? object->metaObject()->className() : "QGraphicsItem";
                describe(name, className, shown.rect, itemText(shown.item), depth + 1);
            }
        }
    };
    walk(window, 0);
    return lines;
}
