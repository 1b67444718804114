/*
 * Turns strokes drawn on the canvas into controls from the library. Setting up creates the
 * recogniser, feeds it the templates of the gesture table and gathers the library's controls in
 * one flat list. While a stroke runs, the pointer is followed with ink; a match switches the
 * recogniser off, the label is refined by the size of the ink, and a placeable label sends out a
 * copy of its default control. The recogniser is then switched on again, whether or not something
 * was placed.
 */
#include "editor/gesture/Gesture.h"

#include "base/GUID.h"
#include "editor/gesture/MouseGesture.h"
#include "editor/gesture/SketchInkLayer.h"
#include "model/WFModel.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The labels that place a control; any other that the table may report is dropped.
constexpr const char* kPlaceableLabels[] = {"A", "D", "L", "M", "T", "X", "AT", "SMALLSQUARE", "LARGESQUARE",
    "SMALLRECTANGLE", "LARGERECTANGLE", "CIRCLE", "HLINE", "VLINE", "LINE", "SQHLINE", "SQVLINE", "LIST", "HINSET",
    "VINSET", "CIRCLEDOT", "HMENU", "VMENU", "TICK", "PLUS", "DOUBLEARROW", "COMBOBOX", "LABEL", "PARAGRAPH", "MEDIA"};

// The comparison is exact and case-sensitive. TOOSMALL and the plain SQUARE are not in the table,
// so neither places a control.
bool isPlaceable(const QString& label)
{
    for (const char* placeable : kPlaceableLabels) {
        if (label == QLatin1String(placeable))
            return true;
    }
    return false;
}

} // namespace

Gesture::Gesture(QObject* parent)
    : QObject(parent)
{
}

Gesture::~Gesture()
{
    removeAllItems();
}

void Gesture::init(QWidget* zoneIn, SketchInkLayer* inkLayer, GestureClock* clock)
{
    zone = zoneIn;
    ink = inkLayer;
    if (!mouseGesture) {
        mouseGesture = std::make_unique<MouseGesture>(zoneIn, clock);
        connect(mouseGesture.get(), &MouseGesture::startCapture, this, &Gesture::onStartCapture);
        connect(mouseGesture.get(), &MouseGesture::stopCapture, this, &Gesture::onStopCapture);
        // Installed after the recogniser's filter, so this one sees each press first.
        if (zone)
            zone->installEventFilter(this);
    }
    // Templates are registered once per recogniser. removeAllItems clears these rows together with
    // it, so a later init fills the new one again.
    if (xmlGestures.isEmpty()) {
        xmlGestures = WFModel::instance().xmlGestures.elements(u"gesture");
        registerTemplates();
    }
    buildLibraryList();
}

void Gesture::registerTemplates()
{
    for (const XmlNode& row : xmlGestures) {
        const QString label = row.attribute(u"label");
        const QString multiple = row.attribute(u"multipleaction");
        // "false" registers the row for single strokes and "true" for multiple ones. With another
        // value it goes into both sets if allaction is "true", and otherwise into neither.
        bool single = multiple == u"false";
        bool multi = multiple == u"true";
        if (!single && !multi && row.attribute(u"allaction") == u"true")
            single = multi = true;
        // The templates are child elements whose tag is the row's own name attribute.
        for (const XmlNode& templ : row.elements(row.attribute(u"name"))) {
            const QString moves = templ.attribute(u"id");
            if (single)
                mouseGesture->addGesture(label, moves);
            if (multi)
                mouseGesture->addMultipleGesture(label, moves);
        }
    }
}

void Gesture::buildLibraryList()
{
    xmlAllControls = XmlNode::element(QStringLiteral("controls"));
    xmlAllControls.setAttribute(QStringLiteral("name"), QStringLiteral("All"));
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& entry : category.elements()) {
            // Composites are left out. The others are added as copies, so the shared library keeps
            // its own nodes.
            if (entry.name() != u"composite")
                xmlAllControls.appendChild(entry.deepCopy());
        }
    }
}

void Gesture::addEvents()
{
    addGestureEvents();
}

void Gesture::removeEvents()
{
    if (mouseGesture)
        mouseGesture->removeEvents();
    removeGestureEvents();
    pressHandlerArmed = false;
}

void Gesture::addGestureEvents()
{
    // The flag prevents a second pair of connections, with which each verdict would be handled
    // twice.
    if (!mouseGesture || handlingVerdicts)
        return;
    handlingVerdicts = true;
    verdictConnections = {
        connect(mouseGesture.get(), &MouseGesture::gestureMatch, this, &Gesture::onGestureMatch),
        connect(mouseGesture.get(), &MouseGesture::noMatch, this, &Gesture::onNoMatch),
    };
}

// Only the verdicts are cut off. The recogniser is not stopped here, and ink still follows its
// captures.
void Gesture::removeGestureEvents()
{
    handlingVerdicts = false;
    for (const QMetaObject::Connection& connection : verdictConnections)
        disconnect(connection);
    verdictConnections.clear();
}

void Gesture::clearGraphics()
{
    if (ink)
        ink->clear();
    inkRect = {};
}

void Gesture::removeAllItems()
{
    // Has to run while the recogniser still exists, because it is told to stop before being
    // destroyed. The destructor comes through here again after an explicit call and then finds
    // nothing left to undo.
    removeEvents();
    followingPointer = false;
    inkRect = {};
    if (zone)
        zone->removeEventFilter(this);
    xmlGestures.clear();
    mouseGesture.reset();
}

bool Gesture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != zone)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressHandlerArmed && mouse->button() == Qt::LeftButton)
            onPlacedPress(mouse->position());
        break;
    }
    case QEvent::MouseMove:
        if (followingPointer && ink)
            ink->lineTo(static_cast<QMouseEvent*>(event)->position());
        break;
    default:
        break;
    }
    // Events are never consumed, so the recogniser's filter and the widget still receive them.
    return false;
}

void Gesture::onStartCapture(bool newCapture)
{
    inkRect = {};
    if (!ink)
        return;
    // A capture that continues a gesture of several strokes keeps the earlier ink; only a new one
    // starts on an empty layer.
    if (newCapture)
        ink->clear();
    ink->setLine(numLineThickness, color);
    ink->moveTo(mouseGesture->pointerPosition());
    followingPointer = true;
}

void Gesture::onStopCapture()
{
    followingPointer = false;
}

void Gesture::onNoMatch()
{
    clearGraphics();
}

void Gesture::onGestureMatch(const QString& datas)
{
    // Read before anything clears the ink, since both the size check and the reported frame depend
    // on it.
    inkRect = ink ? ink->inkBounds() : QRectF();
    mouseGesture->removeEvents();
    pressHandlerArmed = true;
    // The size is brought to unscaled units, with a divisor of at least 1: 240 pixels at scale 2
    // count as 120.
    const QString label = refineLabel(datas, inkRect.size() / std::max<qreal>(1, numScaleFactor));
    Q_EMIT gestureRecognised(label, inkRect);
    if (isPlaceable(label)) {
        place(label);
        return;
    }
    switchRecogniserOn();
    if (ink)
        ink->clear();
}

QString Gesture::refineLabel(const QString& label, const QSizeF& size)
{
    const double w = size.width();
    const double h = size.height();
    QString refined = label;
    // Both sides must exceed 100 to count as large. 130 by 110 differs by 20 and becomes
    // LARGESQUARE; 130 by 100 falls into the small group, differs by 30 and becomes
    // SMALLRECTANGLE.
    if (refined == u"SQUARE") {
        const int d = int(std::abs(w - h));
        if (w > 100 && h > 100)
            refined = d <= 25 ? QStringLiteral("LARGESQUARE") : QStringLiteral("LARGERECTANGLE");
        else
            refined = d <= 15 ? QStringLiteral("SMALLSQUARE") : QStringLiteral("SMALLRECTANGLE");
    }
    if (refined == u"LIST" && h > 100)
        refined = QStringLiteral("PARAGRAPH");
    if (w < 25 && h < 25)
        refined = QStringLiteral("TOOSMALL");
    return refined;
}

QString Gesture::defaultControlName(const QString& label)
{
    // The first component marked as default wins. A matching row without one does not end the
    // search, and an empty name means that none was found.
    for (const XmlNode& row : WFModel::instance().xmlComponentGestures.elements(u"gesture")) {
        if (row.attribute(u"label") != label)
            continue;
        for (const XmlNode& component : row.elements(u"component")) {
            if (component.attribute(u"defaultcontrol") == u"true")
                return component.attribute(u"name");
        }
    }
    return {};
}

void Gesture::place(const QString& label)
{
    const QString name = defaultControlName(label);
    XmlNode found;
    int matches = 0;
    for (const XmlNode& entry : xmlAllControls.elements()) {
        if (!name.isEmpty() && entry.attribute(u"name") == name) {
            found = entry;
            ++matches;
        }
    }
    // The name must match exactly one library entry. With none or several nothing is sent and the
    // ink stays, until a press on the background or a new capture clears it.
    if (matches == 1) {
        XmlNode control = found.deepCopy();
        // The copy gets an id of its own, so drawing the same control twice gives two distinct
        // ones.
        control.setAttribute(QStringLiteral("id"), GUID::create());
        Q_EMIT controlRecognised({label, name, control, inkRect});
        if (ink)
            ink->clear();
    }
    switchRecogniserOn();
}

void Gesture::onPlacedPress(const QPointF& position)
{
    // A press on a control leaves the ink and keeps this handler armed. If no test was set, every
    // press counts as background.
    if (isBackground && !isBackground(position))
        return;
    pressHandlerArmed = false;
    clearGraphics();
    // This runs before the recogniser's filter sees the press, so the same press can already begin
    // the next stroke.
    switchRecogniserOn();
}

void Gesture::switchRecogniserOn()
{
    if (mouseGesture)
        mouseGesture->addEvents();
}
