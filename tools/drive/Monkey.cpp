#include "Monkey.h"

#include "Driver.h"

#include "base/XmlIO.h"
#include "components/OverlayLayer.h"
#include "model/WFControlModel.h"
#include "operations/UndoRedoManager.h"
#include "shell/PlandraAndroid.h"
#include "storage/AIRWebController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTextStream>

#include <optional>

namespace {

/// What a random run must not touch: leaving the application and the switch that goes online.
const QStringList kAvoidedNames
    = {QStringLiteral("btnExit"), QStringLiteral("btnWeb"), QStringLiteral("btnOnline"), QStringLiteral("btnSignIn")};
const QStringList kAvoidedTexts = {QStringLiteral("Exit plandra"), QStringLiteral("Work online"),
    QStringLiteral("Online mockups"), QStringLiteral("Quit"), QStringLiteral("Exit")};
const QStringList kSchemes
    = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file")};
const QStringList kKeys = {QStringLiteral("Return"), QStringLiteral("Escape"), QStringLiteral("Backspace"),
    QStringLiteral("Delete"), QStringLiteral("Tab"), QStringLiteral("Left"), QStringLiteral("Right"),
    QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+Y"),
    QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V")};
/// Letters, digits, blanks and the wiki markers, so that typed text exercises the markup too.
const QString kAlphabet = QStringLiteral("abcXYZ 019*[]{}&%-_:#\\n\u00e9\u4e2d");
const QStringList kDismissTexts
    = {QStringLiteral("Cancel"), QStringLiteral("Close"), QStringLiteral("No"), QStringLiteral("Don't save"),
        QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("Done"), QStringLiteral("Back")};

ScriptLine lineOf(const QString& text)
{
    return splitScriptLine(text);
}

OverlayLayer* overlayOf(QWidget* window)
{
    return window ? window->findChild<OverlayLayer*>() : nullptr;
}

/// The shown popups that block the window below them. Non-modal ones (a notification, a panel beside the
/// canvas) leave the rest of the window usable, so they do not count as left up.
QStringList shownModalPopups(QWidget* window)
{
    QStringList names;
    if (OverlayLayer* layer = overlayOf(window)) {
        for (QWidget* popup : layer->popups()) {
            if (popup && popup->isVisible() && layer->isModal(popup))
                names << (popup->objectName().isEmpty() ? QString::fromLatin1(popup->metaObject()->className())
                                                        : popup->objectName());
        }
    }
    return names;
}

/// A button inside the top popup that dismisses it, by its shown text.
QAbstractButton* dismissButton(QWidget* window)
{
    OverlayLayer* layer = overlayOf(window);
    if (!layer || layer->popups().isEmpty())
        return nullptr;
    QWidget* top = layer->topModal() ? layer->topModal() : layer->popups().constLast();
    for (const QString& text : kDismissTexts) {
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            const QPoint centre = button->mapTo(window, button->rect().center());
            if (button->isVisible() && button->isEnabled() && window->rect().contains(centre)
                && (button->text() == text || button->accessibleName() == text))
                return button;
        }
    }
    return nullptr;
}

/// Where the top popup's top left corner lies in the window.
QPoint topPopupCorner(QWidget* window)
{
    OverlayLayer* layer = overlayOf(window);
    if (!layer || layer->popups().isEmpty())
        return {};
    QWidget* top = layer->topModal() ? layer->topModal() : layer->popups().constLast();
    return top->mapTo(window, QPoint(0, 0));
}

/// The part of the top panel's title strip that lies inside the window.
QRect shownStrip(QWidget* window)
{
    OverlayLayer* layer = overlayOf(window);
    if (!layer || layer->popups().isEmpty())
        return {};
    QWidget* top = layer->topModal() ? layer->topModal() : layer->popups().constLast();
    const QWidget* strip = top->findChild<QWidget*>(QStringLiteral("panelDragStrip"));
    if (!strip || !strip->isVisible())
        return {};
    return QRect(strip->mapTo(window, QPoint(0, 0)), strip->size()).intersected(window->rect());
}

/// Writes both forms of a document that did not come back as it was into the working folder, indented, so
/// that a line diff shows where they part.
void keepBoth(const std::pair<QString, XmlNode> (&forms)[2])
{
    for (const auto& [name, content] : forms) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(writeXml(content, {.indent = true}));
    }
}

/// A copy of the content to compare, with a transform's `isLocked` "false" left out. Undoing a lock writes the
/// opposite value rather than taking the attribute away, so a control locked and unlocked again reads "false" where
/// the redo of its adding brings back none; both mean unlocked.
XmlNode comparable(const XmlNode& content)
{
    const XmlNode copy = content.deepCopy();
    for (XmlNode transform : copy.descendants(u"transform")) {
        if (transform.attribute(u"isLocked") == u"false")
            transform.removeAttribute(u"isLocked");
    }
    return copy;
}

/// Undoes every recorded step, then redoes as many: the document must come back as it was. What was undone
/// before stays undone. A step that leaves its stack as it was ends the walk, so that a stuck one cannot loop.
QString undoneAndRedone(Driver& driver)
{
    WFControlModel& model = WFControlModel::instance();
    UndoRedoManager& undo = UndoRedoManager::instance();
    const XmlNode before = model.xmlContent.deepCopy();
    const auto walk = [&](const auto& stack, void (UndoRedoManager::*step)(), size_t count) {
        QString why;
        for (size_t left = stack.size(); count > 0 && left > 0 && stack.size() == left; --left, --count) {
            (undo.*step)();
            if (!driver.waitForRest(&why))
                return why;
        }
        return QString();
    };
    const size_t steps = undo.arrUndoStack().size();
    QStringList names;
    for (const UndoRedoManager::OperationPtr& operation : undo.arrUndoStack())
        names.append(operation->name());
    if (QString why = walk(undo.arrUndoStack(), &UndoRedoManager::undo, steps); !why.isEmpty())
        return why;
    if (QString why = walk(undo.arrRedoStack(), &UndoRedoManager::redo, steps); !why.isEmpty())
        return why;
    if (comparable(model.xmlContent).sameContentAs(comparable(before)))
        return {};
    keepBoth(
        {{QStringLiteral("monkey-before-undo.xml"), before}, {QStringLiteral("monkey-redone.xml"), model.xmlContent}});
    return QStringLiteral("undoing the last %1 steps (%2) and redoing them gave other content (both kept as "
                          "monkey-before-undo.xml and monkey-redone.xml)")
        .arg(steps)
        .arg(names.join(u", "));
}

} // namespace

AddressSink::AddressSink()
{
    for (const QString& scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "take");
}

AddressSink::~AddressSink()
{
    for (const QString& scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void AddressSink::take(const QUrl&)
{
    ++taken;
}

Monkey::Monkey(Driver& driver, QWidget* window, quint32 seed)
    : driver(driver)
    , window(window)
    , random(seed)
{
}

QString Monkey::run(int steps, const QString& log)
{
    AddressSink sink;
    QFile logFile(log);
    std::optional<QTextStream> out;
    if (!log.isEmpty()) {
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return QStringLiteral("%1 cannot be written").arg(log);
        out.emplace(&logFile);
    }
    for (int index = 0; index < steps; ++index) {
        if (!window)
            return QStringLiteral("the window is gone after step %1").arg(index);
        QString line;
        const QString error = step(&line);
        if (out) {
            *out << line << '\n';
            out->flush();
        }
        if (!error.isEmpty())
            return QStringLiteral("step %1 (%2): %3").arg(index + 1).arg(line, error);
    }
    return {};
}

QPoint Monkey::anyPoint()
{
    return {int(random.bounded(qMax(1, window->width()))), int(random.bounded(qMax(1, window->height())))};
}

QString Monkey::anyText()
{
    QString text;
    const int length = 1 + int(random.bounded(12));
    for (int i = 0; i < length; ++i)
        text += kAlphabet.at(qsizetype(random.bounded(quint32(kAlphabet.size()))));
    return text.replace(u'\\', u'/');
}

bool Monkey::avoided(const QPoint& point) const
{
    for (QWidget* widget = window->childAt(point); widget; widget = widget->parentWidget()) {
        if (kAvoidedNames.contains(widget->objectName()) || kAvoidedTexts.contains(widget->accessibleName()))
            return true;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
            button && kAvoidedTexts.contains(button->text()))
            return true;
    }
    return false;
}

QString Monkey::step(QString* line)
{
    const quint32 roll = random.bounded(100u);
    const QPoint at = anyPoint();
    const auto point = [](const QPoint& p) { return QStringLiteral("%1 %2").arg(p.x()).arg(p.y()); };
    if (roll < 50) {
        *line = u"tap "_qs + point(at);
    } else if (roll < 58) {
        *line = u"double-tap "_qs + point(at);
    } else if (roll < 72) {
        *line = u"drag "_qs + point(at);
        const int more = 1 + int(random.bounded(3));
        for (int i = 0; i < more; ++i)
            *line += u' ' + point(anyPoint());
    } else if (roll < 76) {
        *line = QStringLiteral("pan %1 %2").arg(int(random.bounded(401)) - 200).arg(int(random.bounded(401)) - 200);
    } else if (roll < 80) {
        *line = QStringLiteral("pinch %1 %2").arg(point(at)).arg(0.5 + random.generateDouble() * 1.5, 0, 'f', 2);
    } else if (roll < 92) {
        *line = u"type \""_qs + anyText() + u'"';
    } else {
        *line = u"key "_qs + kKeys.at(qsizetype(random.bounded(quint32(kKeys.size()))));
    }
    if (roll >= 80 && !QApplication::focusWidget()) {
        // Typing needs a field with the focus; without one the step is a tap.
        *line = u"tap "_qs + point(at);
    }
    const bool touches = roll < 72 || (roll >= 76 && roll < 80) || !QApplication::focusWidget();
    if (touches && avoided(at)) {
        *line = u"# kept away from "_qs + point(at);
        return {};
    }
    return driver.run(lineOf(*line));
}

QString Monkey::check(Driver& driver, QWidget* window)
{
    for (int attempt = 0; attempt < 20 && !shownModalPopups(window).isEmpty(); ++attempt) {
        QString error = driver.run(lineOf(QStringLiteral("key Escape")));
        if (!error.isEmpty())
            return error;
        if (shownModalPopups(window).isEmpty())
            break;
        if (QAbstractButton* button = dismissButton(window)) {
            const QPoint centre = button->mapTo(window, button->rect().center());
            error = driver.run(lineOf(QStringLiteral("tap %1 %2").arg(centre.x()).arg(centre.y())));
        } else if (const QRect strip = shownStrip(window); !strip.isEmpty()) {
            // A panel dragged aside is taken back by its title strip, as a user would, to reach its buttons:
            // its top left corner goes to the window's.
            const QPoint from = strip.center();
            const QPoint to = from - topPopupCorner(window);
            error = driver.run(
                lineOf(QStringLiteral("drag %1 %2 %3 %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
        }
        if (!error.isEmpty())
            return error;
    }
    if (const QStringList left = shownModalPopups(window); !left.isEmpty())
        return u"still up at the end: "_qs + left.join(u", ");

    auto* base = qobject_cast<Base*>(window);
    AIRWebController* storage = base ? base->airWebController() : nullptr;
    if (!storage)
        return QStringLiteral("the storage controller is not reachable");
    std::optional<OpenResult> opened;
    const QMetaObject::Connection watch = QObject::connect(
        storage, &AIRWebController::docXMLLoaded, [&opened](const OpenResult& result) { opened = result; });
    WFControlModel& model = WFControlModel::instance();
    if (!model.xmlContent) {
        storage->initOpenFile({}, true, {}, QStringLiteral("Monkey"));
        QString why;
        if (!driver.waitForRest(&why))
            return why;
    }
    if (!model.xmlContent)
        return QStringLiteral("no document could be opened");
    if (QString why = undoneAndRedone(driver); !why.isEmpty())
        return why;
    const XmlNode saved = model.xmlContent.deepCopy();
    std::optional<bool> done;
    const QMetaObject::Connection saveWatch = QObject::connect(
        storage, &AIRWebController::saveComplete, [&done](const std::function<void()>&) { done = true; });
    const QMetaObject::Connection failWatch = QObject::connect(
        storage, &AIRWebController::saveFailed, [&done](const std::optional<RequestResult>&) { done = false; });
    storage->initFileSave({.saveAs = true,
        .saveToWeb = false,
        .name = QStringLiteral("Monkey check"),
        .parts = {PackagePart::ofXml(QStringLiteral("content.xml"), model.xmlContent),
            PackagePart::ofXml(QStringLiteral("comments.xml"), model.xmlComments),
            PackagePart::ofXml(QStringLiteral("META-INF/manifest.xml"), model.xmlDocManifest)},
        .changeList = {},
        .callback = {}});
    QString why;
    const bool rested = driver.waitForRest(&why);
    QObject::disconnect(saveWatch);
    QObject::disconnect(failWatch);
    if (!rested)
        return why;
    if (done != true)
        return QStringLiteral("the document did not save");
    const QString file = storage->currentFile();
    opened.reset();
    storage->initOpenFile({}, true, file, {});
    const bool reopened = driver.waitForRest(&why);
    QObject::disconnect(watch);
    if (!reopened)
        return why;
    if (!opened || !opened->ok())
        return QStringLiteral("%1 did not open again: %2")
            .arg(QFileInfo(file).fileName(), opened ? opened->errorText : QString());
    if (!opened->content.sameContentAs(saved)) {
        keepBoth(
            {{QStringLiteral("monkey-saved.xml"), saved}, {QStringLiteral("monkey-reopened.xml"), opened->content}});
        return QStringLiteral("%1 opened with other content than was saved (both kept as monkey-saved.xml and "
                              "monkey-reopened.xml)")
            .arg(QFileInfo(file).fileName());
    }
    return {};
}
