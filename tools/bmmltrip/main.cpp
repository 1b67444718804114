// plandra-bmml-trip PATH [--shots FOLDER] [--keep FOLDER]: takes every BMML file under PATH (or the one file PATH)
// through the running application: the File menu's Import, Save, an Export as zipped BMML, and the Import of that
// export. It reports per file what the export lost or changed of each control's BMML properties, and what the second
// import shows differently from the first; last, how often each such change was seen. With --shots it also
// keeps a picture of the window after each first import; with --keep, each export unpacked, one folder per file,
// so that a second trip over that folder shows what another round would change again.
//
// The whole folder of PATH is copied into a documents folder of its own first, so that the pictures and symbol
// libraries that the files name by relative paths are found as their authors laid them out.

#include "base/ManageModel.h"
#include "base/Numbers.h"
#include "base/StringUtils.h"
#include "base/XmlIO.h"
#include "bmml/BmmlNames.h"
#include "bmml/ImportExportConfiguration.h"
#include "Driver.h"
#include "export/WFExport.h"
#include "model/WFControlModel.h"
#include "platform/Zip.h"
#include "shell/CreateLayout.h"
#include "shell/DocumentCommands.h"
#include "shell/PlandraAndroid.h"
#include "storage/AIRWebController.h"
#include "ui/browser/FileBrowserView.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

/// How often each kind of change was seen over all files, by a key such as "lost Button state".
QMap<QString, int> tally;

void note(QStringList& lines, const QString& key, const QString& line)
{
    tally[key] += 1;
    lines.append(line);
}

// ----- Driving the application -----

struct Application {
    PlandraAndroid plandra;
    Driver driver{&plandra.window()};

    bool rest()
    {
        QString why;
        if (driver.waitForRest(&why))
            return true;
        say(QStringLiteral("  error: the application did not come to rest: ") + why);
        return false;
    }

    /// Import through the File menu: the folder browser opens and hands over the picked file.
    bool importFile(const QString& path)
    {
        CreateLayout::instance().commands().menu_Import(true);
        if (!rest())
            return false;
        auto* browser = plandra.window().findChild<FileBrowserView*>();
        if (!browser) {
            say(QStringLiteral("  error: the folder browser did not open"));
            return false;
        }
        ManageModel::instance().strDocName.clear();
        Q_EMIT browser->selectedFileLoadComplete(path);
        if (!rest())
            return false;
        if (ManageModel::instance().strDocName.isEmpty() || WFControlModel::instance().xmlPages.isNull()) {
            say(QStringLiteral("  error: the import opened no document"));
            return false;
        }
        return true;
    }

    /// Saves the open document and answers the content of the package that the save wrote.
    XmlNode save()
    {
        CreateLayout::instance().commands().menu_Save();
        if (!rest())
            return {};
        ManageModel& state = ManageModel::instance();
        QString name = state.strDocName;
        if (!name.endsWith(u'.' + state.appFileExtension()))
            name += u'.' + state.appFileExtension();
        const QString package = QDir(state.docsStorageDirectory()).filePath(name);
        const ZipReadResult entries = Zip::readFile(package);
        QFile::remove(package);
        for (const ZipEntry& entry : entries.entries) {
            if (entry.name == u"content.xml")
                return parseXml(entry.data, {.keepWhitespace = false}).root;
        }
        say(QStringLiteral("  error: the save wrote no package at ") + package + QStringLiteral("; on screen: ")
            + driver.shownTexts().join(QStringLiteral(" | ")).left(300));
        return {};
    }

    /// Exports the open document as zipped BMML into the folder and unpacks it there; the BMML files written.
    QStringList exportBmml(const QString& folder)
    {
        WFExport engine;
        engine.setBoolZipExport(true);
        engine.setWorkFolder(AIRWebController::workFolderPath());
        engine.setDestinationFolder(folder);
        bool succeeded = false;
        QObject::connect(&engine, &WFExport::fileExportComplete,
            [&succeeded](const ExportResult& result) { succeeded = result.succeeded(); });
        engine.createBMML();
        QStringList written;
        if (!succeeded || engine.arrExportedFiles().isEmpty())
            return written;
        const QString archive = QDir(folder).filePath(engine.arrExportedFiles().constFirst().fileName);
        for (const ZipEntry& entry : Zip::readFile(archive).entries) {
            const QString path = QDir(folder).filePath(entry.name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(entry.data) != entry.data.size())
                continue;
            if (entry.name.endsWith(u".bmml"))
                written.append(path);
        }
        return written;
    }

    void shot(const QString& file) { plandra.window().grab().save(file); }
};

// ----- The BMML side: the source's controls against the exported ones -----

double number(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

QList<XmlNode> byZOrder(const XmlNode& list)
{
    QList<XmlNode> controls = list.isNull() ? QList<XmlNode>() : list.elements(BmmlNames::CONTROL);
    std::stable_sort(controls.begin(), controls.end(), [](const XmlNode& a, const XmlNode& b) {
        return number(a.attribute(BmmlNames::Z_ORDER)) < number(b.attribute(BmmlNames::Z_ORDER));
    });
    return controls;
}

QString typeOf(const XmlNode& control)
{
    const QString type = control.attribute(BmmlNames::CONTROL_TYPE_ID);
    return type.section(QStringLiteral("::"), -1);
}

QString describe(const XmlNode& control)
{
    const QString text
        = StringUtils::unescapeText(control.firstElement(BmmlNames::CONTROL_PROPERTIES).firstElement(u"text").text());
    QString shown = text.left(24).replace(u'\n', u' ');
    if (text.size() > 24)
        shown += QStringLiteral("...");
    return typeOf(control) + u' ' + control.attribute(BmmlNames::CONTROL_ID)
        + (shown.isEmpty() ? QString() : QStringLiteral(" \"") + shown + u'"');
}

/// Two values that say the same: equal (once unescaped, for BMML values), equal numbers, or one colour in its
/// two forms.
bool sameValue(const QString& a, const QString& b, bool escaped = true)
{
    const QString left = escaped ? StringUtils::unescapeText(a) : a;
    const QString right = escaped ? StringUtils::unescapeText(b) : b;
    if (left == right)
        return true;
    bool leftNumber = false;
    bool rightNumber = false;
    const double l = left.toDouble(&leftNumber);
    const double r = right.toDouble(&rightNumber);
    if (leftNumber && rightNumber && l == r)
        return true;
    const bool hex = left.startsWith(u"0x", Qt::CaseInsensitive) || right.startsWith(u"0x", Qt::CaseInsensitive);
    return hex && (leftNumber || left.startsWith(u"0x", Qt::CaseInsensitive))
        && (rightNumber || right.startsWith(u"0x", Qt::CaseInsensitive))
        && Numbers::parseColor(left) == Numbers::parseColor(right);
}

/// Where two texts part: a little of each from a few characters before the first that differs.
QString difference(const QString& a, const QString& b)
{
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a.at(same) == b.at(same))
        ++same;
    const qsizetype from = std::max<qsizetype>(0, same - 8);
    auto part = [from](const QString& text) -> QString {
        QString shown = text.mid(from, 32);
        shown.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
        return (from > 0 ? QStringLiteral("...") : QString()) + u'"' + shown + u'"';
    };
    return part(a) + QStringLiteral(" -> ") + part(b);
}

/// A turn of 0 and one of 360 degrees leave the icon as it was.
bool sameTurn(const QString& a, const QString& b)
{
    return std::fmod(number(a), 360) == std::fmod(number(b), 360);
}

void compareBmmlControl(const XmlNode& source, const XmlNode& written, QStringList& lines)
{
    const QString type = typeOf(source);
    const QString who = QStringLiteral("    export  ") + describe(source) + QStringLiteral(": ");
    for (const QStringView place : {u"x", u"y"}) {
        if (number(source.attribute(place)) != number(written.attribute(place)))
            note(lines, QStringLiteral("moved ") + type,
                who + place + u' ' + source.attribute(place) + QStringLiteral(" -> ") + written.attribute(place));
    }
    // A side that BMML sizes itself is measured again with this system's fonts; only given sides must stay.
    for (const auto& [side, measured] : {std::pair{u"w", u"measuredW"}, std::pair{u"h", u"measuredH"}}) {
        const QString given = source.attribute(side);
        if (given.isEmpty() || given == u"-1")
            continue;
        const QString now = written.attribute(side) == u"-1" ? written.attribute(measured) : written.attribute(side);
        if (number(given) != number(now))
            note(lines, QStringLiteral("resized ") + type,
                who + QStringView(side) + u' ' + given + QStringLiteral(" -> ") + now);
    }
    if (source.attribute(u"locked") == u"true" && written.attribute(u"locked") != u"true")
        note(lines, QStringLiteral("unlocked ") + type, who + QStringLiteral("no longer locked"));

    const XmlNode writtenProperties = written.firstElement(BmmlNames::CONTROL_PROPERTIES);
    for (const XmlNode& property : source.firstElement(BmmlNames::CONTROL_PROPERTIES).elements()) {
        const QString name = property.name();
        // Symbol overrides and names are read into the group the symbol becomes, and BMML's own name of a
        // control is no property of ours.
        if (name == u"override" || name == u"controlName" || name == u"src")
            continue;
        const XmlNode other = writtenProperties.isNull() ? XmlNode() : writtenProperties.firstElement(name);
        const QString before = property.text();
        if (other.isNull() && before.isEmpty())
            continue;
        if (other.isNull()) {
            note(lines, QStringLiteral("lost ") + type + u' ' + name,
                who + QStringLiteral("lost ") + name + u'=' + StringUtils::unescapeText(before).left(40));
        } else if (!sameValue(before, other.text())) {
            note(lines, QStringLiteral("changed ") + type + u' ' + name,
                who + name + u' '
                    + difference(StringUtils::unescapeText(before), StringUtils::unescapeText(other.text())));
        }
    }
}

/// Walks the source's controls in the order import gives them beside the exported ones.
void compareBmmlLists(const XmlNode& sourceList, const XmlNode& writtenList, QStringList& lines)
{
    static const ImportExportConfiguration importers(ImportExportConfiguration::MOCKUP_FORMAT);
    const QList<XmlNode> sources = byZOrder(sourceList);
    const QList<XmlNode> written = writtenList.isNull() ? QList<XmlNode>() : writtenList.elements(BmmlNames::CONTROL);
    qsizetype w = 0;
    for (const XmlNode& source : sources) {
        const QString type = source.attribute(BmmlNames::CONTROL_TYPE_ID);
        if (!importers.getImporter(type)) {
            note(lines, QStringLiteral("unknown type ") + typeOf(source),
                QStringLiteral("    import  ") + describe(source)
                    + QStringLiteral(": a type that import does not know"));
            continue;
        }
        const bool symbol = type == BmmlNames::TYPE_SYMBOL;
        const QString expected = symbol ? BmmlNames::TYPE_GROUP : type;
        if (w >= written.size() || written.at(w).attribute(BmmlNames::CONTROL_TYPE_ID) != expected) {
            note(lines, QStringLiteral("left out ") + typeOf(source),
                QStringLiteral("    export  ") + describe(source) + QStringLiteral(": not written"));
            continue;
        }
        const XmlNode counterpart = written.at(w++);
        if (symbol)
            continue;
        compareBmmlControl(source, counterpart, lines);
        if (type == BmmlNames::TYPE_GROUP)
            compareBmmlLists(source.firstElement(BmmlNames::GROUP_CHILDREN),
                counterpart.firstElement(BmmlNames::GROUP_CHILDREN), lines);
    }
    for (; w < written.size(); ++w)
        note(lines, QStringLiteral("written more"),
            QStringLiteral("    export  ") + describe(written.at(w))
                + QStringLiteral(": written, but not in the source"));
}

/// Every `controlID` of the mockup once, and every `isInGroup` naming its own group.
void checkIds(const XmlNode& mockup, QStringList& lines)
{
    QSet<QString> seen;
    std::function<void(const XmlNode&, const QString&)> walk = [&](const XmlNode& list, const QString& group) {
        for (const XmlNode& control : list.elements(BmmlNames::CONTROL)) {
            const QString id = control.attribute(BmmlNames::CONTROL_ID);
            if (seen.contains(id))
                note(lines, QStringLiteral("repeated controlID"),
                    QStringLiteral("    export  controlID ") + id + QStringLiteral(" is given twice"));
            seen.insert(id);
            if (control.attribute(BmmlNames::IS_IN_GROUP) != group)
                note(lines, QStringLiteral("wrong isInGroup"),
                    QStringLiteral("    export  ") + describe(control) + QStringLiteral(": isInGroup ")
                        + control.attribute(BmmlNames::IS_IN_GROUP) + QStringLiteral(", in group ") + group);
            walk(control.firstElement(BmmlNames::GROUP_CHILDREN), id);
        }
    };
    walk(mockup.firstElement(BmmlNames::CONTROLS), {});
}

// ----- The document side: the first import against the second -----

QList<XmlNode> flatten(const XmlNode& list);

/// Every value of a control element by where it stands ("data/label#2", "style@backgroundColor"); nested
/// controls are left to their own entries.
QMap<QString, QString> valuesOf(const XmlNode& control)
{
    QMap<QString, QString> values;
    std::function<void(const XmlNode&, const QString&)> walk = [&](const XmlNode& element, const QString& at) {
        for (const auto& [name, value] : element.attributes()) {
            if (at.isEmpty() && (name == u"id" || name == u"zOrder"))
                continue;
            QString shown = value;
            // Pictures come in under new names each time; that one is there is what counts.
            if (name == u"path" && shown.startsWith(u"Pictures/"))
                shown = QStringLiteral("Pictures/...");
            values.insert(at + u'@' + name, shown);
        }
        QMap<QString, int> seen;
        for (const XmlNode& child : element.elements()) {
            const QString name = child.name();
            if (name == u"groupcontrols" || name == u"masterControls")
                continue;
            if (name == u"components") {
                // What stands on a container's pages is not written to BMML; how much of it there is shows.
                int pane = 0;
                for (const XmlNode& page : child.elements()) {
                    const QString at = QStringLiteral("components/") + page.name() + u'#' + QString::number(pane++);
                    values.insert(at + QStringLiteral(" controls"), QString::number(flatten(page).size()));
                }
                continue;
            }
            const QString place = (at.isEmpty() ? QString() : at + u'/') + name + u'#' + QString::number(seen[name]++);
            if (child.elements().isEmpty() && !child.text().isEmpty())
                values.insert(place, child.text());
            walk(child, place);
        }
    };
    walk(control, {});
    return values;
}

/// The controls of a list, members after their group.
QList<XmlNode> flatten(const XmlNode& list)
{
    QList<XmlNode> controls;
    std::function<void(const XmlNode&)> walk = [&](const XmlNode& holder) {
        for (const XmlNode& control : holder.elements()) {
            if (control.name() == u"container") {
                walk(control);
                continue;
            }
            if (!control.hasAttribute(u"name"))
                continue;
            controls.append(control);
            for (const QStringView members : {u"groupcontrols", u"masterControls"})
                walk(control.firstElement(members));
        }
    };
    walk(list);
    return controls;
}

XmlNode screenControls(const XmlNode& content)
{
    return content.firstElement(u"pages").firstElement(u"page").firstElement(u"controls");
}

QString shortText(const QString& text)
{
    QString shown = text.left(40);
    shown.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return u'"' + shown + u'"';
}

/// Values that differ in form only, or that the screen's views work out for themselves.
bool sameMeaning(const QString& key, const QString& x, const QString& y, const XmlNode& control)
{
    const QString attribute = key.section(u'@', 1);
    // Limits and places that the views write as they lay the screen out.
    static const QStringList worked = {QStringLiteral("minwidth"), QStringLiteral("maxwidth"),
        QStringLiteral("minheight"), QStringLiteral("maxheight"), QStringLiteral("actualX"), QStringLiteral("actualY")};
    if (key.startsWith(u"transform#0@") && worked.contains(attribute))
        return true;
    // The place inside a group means nothing to a control that stands in none.
    if ((attribute == u"xgroup" || attribute == u"ygroup") && control.parent().name() == u"controls")
        return true;
    if (attribute == u"iconRotation")
        return sameTurn(x, y);
    // A text style left unset reads as the plain one that export writes out.
    if (key.startsWith(u"text#0@")) {
        const QString plain = attribute == u"textDecoration" ? QStringLiteral("none") : QStringLiteral("normal");
        if ((attribute == u"fontWeight" || attribute == u"fontStyle" || attribute == u"textDecoration")
            && (x == plain || x == u"(none)") && (y == plain || y == u"(none)"))
            return true;
    }
    const QStringList left = x.split(u',');
    const QStringList right = y.split(u',');
    if (left.size() > 1 && left.size() == right.size()) {
        for (qsizetype i = 0; i < left.size(); ++i) {
            if (!sameValue(left[i], right[i], false))
                return false;
        }
        return true;
    }
    return false;
}

void compareDocuments(const XmlNode& first, const XmlNode& second, QStringList& lines)
{
    const QList<XmlNode> before = flatten(screenControls(first));
    const QList<XmlNode> after = flatten(screenControls(second));
    if (before.size() != after.size())
        note(lines, QStringLiteral("control count"),
            QStringLiteral("    again   %1 controls, then %2").arg(before.size()).arg(after.size()));
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i) {
        const QString kind = before[i].attribute(u"name");
        if (kind != after[i].attribute(u"name")) {
            note(lines, QStringLiteral("kind changed"),
                QStringLiteral("    again   control %1: %2 became %3").arg(i).arg(kind, after[i].attribute(u"name")));
            continue;
        }
        const QMap<QString, QString> a = valuesOf(before[i]);
        const QMap<QString, QString> b = valuesOf(after[i]);
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : std::as_const(keys)) {
            const QString x = a.value(key, QStringLiteral("(none)"));
            const QString y = b.value(key, QStringLiteral("(none)"));
            if (x == y || (a.contains(key) && b.contains(key) && sameValue(x, y, false)))
                continue;
            if (sameMeaning(key, x, y, before[i]))
                continue;
            QString where = key;
            where.replace(QRegularExpression(QStringLiteral("#\\d+")), QString());
            note(lines, QStringLiteral("again ") + kind + u' ' + where,
                QStringLiteral("    again   %1 %2: %3 %4 -> %5").arg(kind).arg(i).arg(key, shortText(x), shortText(y)));
        }
    }
}

// ----- One file -----

XmlNode readBmml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseXml(file.readAll(), {.keepWhitespace = false}).root;
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

/// True when the file came through the whole trip.
bool trip(Application& app, const QString& path, const QString& shown, const QString& exports, const QString& shots,
    const QString& keep)
{
    say(shown);
    QStringList lines;
    if (!app.importFile(path))
        return false;
    if (!shots.isEmpty())
        app.shot(QDir(shots).filePath(
            QString(shown).replace(u'/', u'_').replace(QStringLiteral(".bmml"), QStringLiteral(".png"))));
    const XmlNode first = app.save();
    if (first.isNull())
        return false;
    const QStringList written = app.exportBmml(exports);
    if (written.size() != 1) {
        say(QStringLiteral("  error: the export wrote %1 BMML files").arg(written.size()));
        return false;
    }
    const QString kept = QDir(keep).filePath(QString(shown).replace(u'/', u'_').remove(QStringLiteral(".bmml")));
    if (!keep.isEmpty() && !(QDir(kept).removeRecursively() && copyTree(exports, kept)))
        say(QStringLiteral("  error: the export could not be kept in ") + kept);
    const XmlNode mockup = readBmml(written.first());
    checkIds(mockup, lines);
    compareBmmlLists(readBmml(path).firstElement(BmmlNames::CONTROLS), mockup.firstElement(BmmlNames::CONTROLS), lines);
    if (!app.importFile(written.first()))
        return false;
    const XmlNode second = app.save();
    if (second.isNull())
        return false;
    compareDocuments(first, second, lines);
    say(QStringLiteral("  %1 controls; %2")
            .arg(flatten(screenControls(first)).size())
            .arg(lines.isEmpty() ? QStringLiteral("nothing changed") : QStringLiteral("%1 changes").arg(lines.size())));
    for (const QString& line : std::as_const(lines))
        say(line);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    // A home of its own, so that the trip touches no one's documents.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));

    QStringList arguments = QApplication::arguments().mid(1);
    auto folderOption = [&arguments](QStringView option) {
        const qsizetype at = arguments.indexOf(option.toString());
        if (at < 0 || at + 1 >= arguments.size())
            return QString();
        const QString folder = QFileInfo(arguments.at(at + 1)).absoluteFilePath();
        arguments.remove(at, 2);
        QDir().mkpath(folder);
        return folder;
    };
    const QString shots = folderOption(u"--shots");
    const QString keep = folderOption(u"--keep");
    if (arguments.size() != 1 || !QFileInfo::exists(arguments.first())) {
        std::fputs("usage: plandra-bmml-trip PATH [--shots FOLDER] [--keep FOLDER]\n", stderr);
        return 2;
    }
    const QFileInfo given(arguments.first());
    const QString root = given.isDir() ? given.absoluteFilePath() : given.absolutePath();

    Application app;
    app.plandra.start();
    if (!app.rest())
        return 1;
    const QDir documents(ManageModel::instance().docsStorageDirectory());
    const QString copy = documents.filePath(QStringLiteral("given"));
    const QString exports = documents.filePath(QStringLiteral("exported"));
    if (!copyTree(root, copy)) {
        std::fputs("error: the files could not be copied into the documents folder\n", stderr);
        return 2;
    }

    QStringList files;
    if (given.isDir()) {
        QDirIterator found(copy, {QStringLiteral("*.bmml")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            files.append(found.next());
        std::sort(files.begin(), files.end());
    } else {
        files.append(QDir(copy).filePath(given.fileName()));
    }
    int failed = 0;
    for (const QString& file : std::as_const(files)) {
        QDir(exports).removeRecursively();
        QDir().mkpath(exports);
        if (!trip(app, file, QDir(copy).relativeFilePath(file), exports, shots, keep))
            ++failed;
    }

    say(QStringLiteral("\n%1 files, %2 did not come through").arg(files.size()).arg(failed));
    for (auto seen = tally.cbegin(); seen != tally.cend(); ++seen)
        say(QStringLiteral("%1  %2").arg(seen.value(), 5).arg(seen.key()));
    return failed == 0 ? 0 : 1;
}
