// Draws the gallery of the control kinds and of the icon library from the running code: every template of
// the component library, by category, at its default size and stretched, and every icon of the icon table.
// gallery OUTDIR writes kinds.png, kinds-stretched.png, kinds-zoom3.png, kinds-backgroundColor.png and
// kinds-borderColor.png (every kind in blue), templates.png and icons.png, and in
// kinds/ one strip a kind at twice its size: at its default size, shrunk, stretched and disabled; and in
// properties/ a sheet a kind with one drawing for each choice of each of its advanced properties.
#include "base/Services.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

constexpr int kColumns = 6;
// Height of the strip for the caption at the foot of a cell, in pixels of the sheet; the zoom does
// not enlarge it.
constexpr qreal kLabelHeight = 18;
constexpr qreal kPad = 10;

/// One library template as the screen shows it: its own view or, for a template of several controls, the
/// view of each member at its place.
struct Drawing {
    QString name;
    // Shared, because a Drawing is copied into lists and the copies must go on meaning the same
    // scene.
    std::shared_ptr<UIScene> scene = std::make_shared<UIScene>();
    // Plain pointers that dropViews() deletes. Empty when no view could be made, which
    // renderSheet() marks with a red caption.
    QList<WFBase*> views;
    // The area that the views cover together, in scene coordinates; it is the source rectangle
    // when the scene is rendered.
    QRectF bounds;
};

/// A value an advanced property is given, as the properties panel gives it.
struct Setting {
    QString name;
    QString value;
    // Decides the way the value takes in draw(): "text" and "colour" are written into the element
    // before the view is made, other types are set on the finished view.
    QString type;
};

// Builds the views of one library row in a scene of their own. Changes to the XML come before
// makeView(), changes through the view after its first validation. The caller must hand the result
// to dropViews() once it is painted.
Drawing draw(const XmlNode& row, qreal stretch, bool disabled = false, const Setting& setting = {})
{
    Drawing drawing;
    drawing.name = row.attribute(u"name");
    UIScene& scene = *drawing.scene;
    const XmlNode members = row.firstElement(u"groupcontrols");
    // A row without group members is itself the one control to draw.
    const QList<XmlNode> elements = members ? members.elements() : QList<XmlNode>{row};
    for (const XmlNode& source : elements) {
        // The same row is drawn many times with other sizes and settings, so changes go to a copy
        // and the library's row stays as it was.
        XmlNode element = source.deepCopy();
        // Numbered by the views made so far, so the ids within one drawing differ: gallery0,
        // gallery1 and so on.
        element.setAttribute(QStringLiteral("id"), QStringLiteral("gallery%1").arg(drawing.views.size()));
        // Only a single control is stretched; a template of several controls keeps its size
        // whatever the factor.
        if (stretch != 1 && !members) {
            XmlNode transform = element.firstElement(u"transform");
            transform.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
            for (const char* side : {"width", "height"}) {
                const QString name = QString::fromLatin1(side);
                // Rounded to whole units: a width of 25 becomes 40 at 1.6 and 15 at 0.6.
                transform.setAttribute(
                    name, QString::number(std::round(transform.attribute(name).toDouble() * stretch)));
            }
        }
        // Text and colour settings stand in the control's own elements, as a document stores them.
        if (setting.type == u"text" || setting.type == u"colour") {
            const QString holder = setting.type == u"text" ? QStringLiteral("text") : QStringLiteral("style");
            element.firstOrAppendElement(holder).setAttribute(setting.name, setting.value);
        }
        if (disabled) {
            element.firstOrAppendElement(QStringLiteral("advancedproperties"))
                .setAttribute(QStringLiteral("enabled"), QStringLiteral("false"));
        }
        // The element is placed in a page's controls, the nesting of a document, before its view
        // is made.
        XmlNode page = XmlNode::element(QStringLiteral("page"));
        XmlNode controls = XmlNode::element(QStringLiteral("controls"));
        page.appendChild(controls);
        controls.appendChild(element);
        WFBase* view = ControlFactory::instance().makeView(element);
        // A control without a view is left out and the rest of the group is still drawn.
        if (!view)
            continue;
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();
        // Set on a view that has been validated once already; the second validation brings the
        // change into the drawing before the bounds are measured.
        if (!setting.name.isEmpty() && setting.type != u"text" && setting.type != u"colour") {
            view->setWFAdvancedProperty(setting.name, setting.value, setting.type);
            view->validateNow();
        }
        drawing.views.append(view);
    }
    // Measured only after the last member stands, since each may reach beyond the others: members
    // from 0 to 100 and from 80 to 200 give a width of 200.
    for (WFBase* view : drawing.views)
        drawing.bounds = drawing.bounds.united(view->sceneBoundingRect());
    return drawing;
}

// Takes each view out of its scene before deleting it, so that the scene holds no deleted item.
// The list keeps the old pointers, so this must be the last use of the drawing's views.
void dropViews(Drawing& drawing)
{
    for (WFBase* view : drawing.views) {
        drawing.scene->removeItem(view);
        view->removeAllItems();
        delete view;
    }
}

/// Cells in rows of `columns`, each column as wide as its widest drawing (at least `minimumWidth`) and each row as
/// high as its highest with its caption, and a blank sheet that holds them.
struct Grid {
    // One entry for each column, in pixels of the sheet with the zoom already applied and the
    // padding left out.
    QList<qreal> widths;
    // One entry for each row, with the caption's height included.
    QList<qreal> heights;
    QImage sheet;
};

// Works in two passes: first the widest and highest drawing of each column and row, then the
// sheet's size from their sums. Drawings fill the grid row by row, so drawing i stands in column i
// % columns and row i / columns; the callers must walk it the same way.
Grid layGrid(const QList<Drawing>& drawings, int columns, qreal minimumWidth, qreal zoom)
{
    // The row count is rounded up: 13 drawings in 6 columns give (13 + 5) / 6 = 3 rows.
    Grid grid{QList<qreal>(columns, 0), QList<qreal>((drawings.size() + columns - 1) / columns, 0), {}};
    for (int i = 0; i < drawings.size(); ++i) {
        const QSizeF size = drawings[i].bounds.size() * zoom;
        grid.widths[i % columns] = std::max({grid.widths[i % columns], size.width(), minimumWidth});
        // The caption's height is added after the zoom, as the caption is not scaled.
        grid.heights[i / columns] = std::max(grid.heights[i / columns], size.height() + kLabelHeight);
    }
    // One padding before the first column and one after each: six columns of 120 give 10 + 6 * 130
    // = 790 pixels.
    qreal width = kPad;
    for (qreal w : grid.widths)
        width += w + kPad;
    qreal height = kPad;
    for (qreal h : grid.heights)
        height += h + kPad;
    grid.sheet = QImage(QSize(int(width), int(height)), QImage::Format_ARGB32_Premultiplied);
    grid.sheet.fill(QColor(0xF3, 0xF4, 0xF5));
    return grid;
}

/// A painter on a sheet, smooth, with the captions' font.
void prepareSheetPainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(Fonts::kApplication);
    // In pixels, not points, so that the captions fit the fixed label height whatever the
    // resolution of the sheet.
    font.setPixelSize(12);
    painter.setFont(font);
}

/// A sheet of the rows in a grid, each cell as large as the largest drawing of its row of the grid.
void renderSheet(
    const QList<XmlNode>& rows, qreal stretch, qreal zoom, const QString& file, const Setting& setting = {})
{
    // The size of the sheet depends on the largest drawings, so all of them are made before the
    // first is painted, and their views live until the end of the function.
    QList<Drawing> drawings;
    for (const XmlNode& row : rows)
        drawings.append(draw(row, stretch, false, setting));
    Grid grid = layGrid(drawings, kColumns, 120, zoom);
    const QList<qreal>& columnWidths = grid.widths;
    const QList<qreal>& rowHeights = grid.heights;
    QImage& sheet = grid.sheet;
    QPainter painter(&sheet);
    prepareSheetPainter(painter);
    qreal y = kPad;
    for (int r = 0; r < rowHeights.size(); ++r) {
        qreal x = kPad;
        // The second condition ends the last row early when the drawings do not fill it.
        for (int c = 0; c < kColumns && r * kColumns + c < drawings.size(); ++c) {
            const Drawing& drawing = drawings[r * kColumns + c];
            const QRectF cell(x, y, columnWidths[c], rowHeights[r]);
            // The white card reaches 4 pixels beyond the cell on each side, which leaves 2 of the
            // 10 pixels of padding as a grey line between neighbours.
            painter.fillRect(cell.adjusted(-4, -4, 4, 4), Qt::white);
            if (!drawing.bounds.isEmpty()) {
                // Has the proportions of the bounds, so the drawing is enlarged by the zoom
                // without distortion and stands at the top left of its cell.
                const QRectF target(cell.topLeft(), drawing.bounds.size() * zoom);
                drawing.scene->render(&painter, target, drawing.bounds);
            }
            painter.setPen(drawing.views.isEmpty() ? Qt::red : Qt::black);
            // Placed from the bottom of the cell, so the captions of a row stand on one line
            // however high the drawings are.
            painter.drawText(QRectF(cell.left(), cell.bottom() - kLabelHeight, cell.width(), kLabelHeight),
                Qt::AlignLeft | Qt::AlignVCenter,
                drawing.views.isEmpty() ? drawing.name + QStringLiteral(" (no view)") : drawing.name);
            x += columnWidths[c] + kPad;
        }
        y += rowHeights[r] + kPad;
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    sheet.save(file);
    QTextStream(stdout) << file << '\n';
    for (Drawing& drawing : drawings)
        dropViews(drawing);
}

/// One kind at twice its size: as the library adds it, shrunk, stretched and disabled, side by side.
void renderStrip(const XmlNode& row, const QString& file)
{
    constexpr qreal zoom = 2;
    struct Variant {
        qreal stretch;
        bool disabled;
    };
    // The order from left to right in the strip; the disabled one has the default size, so it
    // compares directly with the first.
    constexpr Variant variants[] = {{1, false}, {0.6, false}, {1.6, false}, {1, true}};
    QList<Drawing> drawings;
    // Starts with the left padding; each drawing then adds its width and one padding. Drawings of
    // 50, 30, 80 and 50 at zoom 2 give 10 + 420 + 40 = 470 pixels. The padding above and below is
    // added when the image is made.
    QSizeF size(kPad, 0);
    for (const Variant& variant : variants) {
        drawings.append(draw(row, variant.stretch, variant.disabled));
        const QSizeF drawn = drawings.last().bounds.size() * zoom;
        size = QSizeF(size.width() + drawn.width() + kPad, std::max(size.height(), drawn.height()));
    }
    QImage strip(QSize(int(size.width()), int(size.height() + 2 * kPad)), QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor(0xF3, 0xF4, 0xF5));
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qreal x = kPad;
    for (Drawing& drawing : drawings) {
        const QRectF target(QPointF(x, kPad), drawing.bounds.size() * zoom);
        painter.fillRect(target, Qt::white);
        if (!drawing.bounds.isEmpty())
            drawing.scene->render(&painter, target, drawing.bounds);
        x += target.width() + kPad;
        // Can go at once, since each variant has a scene of its own and the strip's size is
        // already known.
        dropViews(drawing);
    }
    painter.end();
    strip.save(file);
}

/// Every choice that the properties panel offers for the kind's advanced properties: each option of a list or
/// a bar, the other state of a toggle, and the ends of a slider; a blue background and a blue border; a larger,
/// red, bold and italic text where the kind has a text, and the text alignments where it offers them.
QList<std::pair<QString, Setting>> settingsOf(const XmlNode& row)
{
    // The kind's name ties the library row to its entry in the table of default properties.
    // Without an entry the list stays empty, and renderSettings() then writes no sheet.
    const QString kind = row.attribute(u"name");
    QList<std::pair<QString, Setting>> settings;
    for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements()) {
        if (prop.attribute(u"name") != kind)
            continue;
        // Added for each matching entry, whatever properties it lists, so a kind found in the
        // table has at least these two drawings.
        for (const char* name : {"backgroundColor", "borderColor"}) {
            const Setting colour{QString::fromLatin1(name), QStringLiteral("0x3366CC"), QStringLiteral("colour")};
            settings.append({colour.name + QStringLiteral(" = ") + colour.value, colour});
        }
        // The template itself tells whether the kind has a text; a text setting on another kind
        // would add a text element it does not come with.
        if (!row.firstElement(u"text").isNull()) {
            const std::pair<const char*, const char*> looks[]
                = {{"fontSize", "20"}, {"color", "0xCC0000"}, {"fontWeight", "bold"}, {"fontStyle", "italic"}};
            for (const auto& [name, value] : looks) {
                const Setting look{QString::fromLatin1(name), QString::fromLatin1(value), QStringLiteral("text")};
                settings.append({look.name + QStringLiteral(" = ") + look.value, look});
            }
        }
        if (prop.attribute(u"hasTextAlign") == u"true") {
            for (const char* align : {"left", "center", "right"}) {
                const QString value = QString::fromLatin1(align);
                settings.append({QStringLiteral("textAlign = ") + value,
                    {QStringLiteral("textAlign"), value, QStringLiteral("text")}});
            }
        }
        for (const XmlNode& item : prop.firstElement(u"advancedproperties").elements()) {
            const QString name = item.attribute(u"property");
            const QString type = item.attribute(u"type");
            const QString component = item.attribute(u"component");
            QStringList values;
            // A list of options goes before the component's name, so a component that has options
            // is drawn once for each of them.
            if (const XmlNode options = item.firstElement(u"options")) {
                for (const XmlNode& option : options.elements())
                    values.append(option.attribute(u"data"));
            } else if (component == u"ToggleButton") {
                // Both states are drawn, because the kind's own default is not looked up here.
                values = {QStringLiteral("true"), QStringLiteral("false")};
            } else if (component == u"HSlider" || component == u"NumericStepper") {
                // Only the two ends: a range from 0 to 20 gives two drawings. A component of
                // another sort without options adds none.
                values = {item.attribute(u"minimum"), item.attribute(u"maximum")};
            }
            for (const QString& value : values)
                settings.append({name + QStringLiteral(" = ") + value, {name, value, type}});
        }
    }
    return settings;
}

// Lays out one drawing for each setting of the kind. The list of drawings runs parallel to the
// list of settings, and the caption is found by the same index, so no setting may be skipped while
// drawing.
void renderSettings(const XmlNode& row, const QString& file)
{
    const QList<std::pair<QString, Setting>> settings = settingsOf(row);
    if (settings.isEmpty())
        return;
    constexpr qreal zoom = 2;
    constexpr int columns = 4;
    QList<Drawing> drawings;
    // An alignment shows only in a box wider than the text.
    for (const auto& [caption, setting] : settings)
        drawings.append(draw(row, setting.name == u"textAlign" ? 1.6 : 1, false, setting));
    // At least 160 wide, more than on the sheets of kinds, because these captions hold a name and
    // a value.
    Grid grid = layGrid(drawings, columns, 160, zoom);
    const QList<qreal>& widths = grid.widths;
    const QList<qreal>& heights = grid.heights;
    QImage& sheet = grid.sheet;
    QPainter painter(&sheet);
    prepareSheetPainter(painter);
    qreal y = kPad;
    for (int r = 0; r < heights.size(); ++r) {
        qreal x = kPad;
        for (int c = 0; c < columns && r * columns + c < drawings.size(); ++c) {
            Drawing& drawing = drawings[r * columns + c];
            const QRectF target(QPointF(x, y), drawing.bounds.size() * zoom);
            // Here only the drawing's own area is white; the rest of the cell keeps the grey of
            // the sheet.
            painter.fillRect(target, Qt::white);
            if (!drawing.bounds.isEmpty())
                drawing.scene->render(&painter, target, drawing.bounds);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(x, y + heights[r] - kLabelHeight, widths[c], kLabelHeight),
                Qt::AlignLeft | Qt::AlignVCenter, settings[r * columns + c].first);
            x += widths[c] + kPad;
        }
        y += heights[r] + kPad;
    }
    painter.end();
    sheet.save(file);
    for (Drawing& drawing : drawings)
        dropViews(drawing);
}

// Draws the icon table in cells of a fixed size, so unlike the other sheets it needs no measuring
// beforehand.
void renderIcons(const QString& file)
{
    const XmlNode table = WFModel::instance().xmlIcons;
    // Each id once, in the order of first appearance, since an icon may stand in several
    // categories.
    QStringList ids;
    for (const XmlNode& category : table.elements())
        for (const XmlNode& icon : category.elements(u"icon"))
            if (!ids.contains(icon.attribute(u"id")))
                ids.append(icon.attribute(u"id"));
    constexpr int columns = 12;
    constexpr qreal cellWidth = 110;
    constexpr qreal cellHeight = 64;
    // Rounded up, so 25 icons take 3 rows and the last one stands alone.
    const int rows = int(std::ceil(ids.size() / double(columns)));
    QImage sheet(QSize(int(columns * cellWidth), int(rows * cellHeight)), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(Fonts::kApplication);
    font.setPixelSize(9);
    painter.setFont(font);
    const PictureRegistry& registry = PictureRegistry::instance();
    for (int i = 0; i < ids.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const QRectF cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
        const QString picture = ids[i] + QStringLiteral("_sketchtheme");
        // A square of 32 pixels, centred, from 6 to 38 below the top of the cell; the caption
        // takes 44 to 60 of the 64, so the two do not touch.
        const QRectF target(cell.center().x() - 16, cell.top() + 6, 32, 32);
        if (registry.find(picture))
            registry.paint(picture, painter, target);
        // An icon without a picture keeps its cell and shows its id in red, so a gap in the
        // registry is seen on the sheet.
        painter.setPen(registry.find(picture) ? Qt::black : Qt::red);
        painter.drawText(QRectF(cell.left() + 2, cell.bottom() - 20, cell.width() - 4, 16), Qt::AlignCenter,
            painter.fontMetrics().elidedText(ids[i], Qt::ElideMiddle, int(cell.width() - 4)));
    }
    painter.end();
    sheet.save(file);
    QTextStream(stdout) << file << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is made, which picks its platform then. A platform
    // chosen by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Read from the application rather than from argv, as Qt has by then taken out the options
    // meant for itself.
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: gallery OUTDIR\n";
        return 2;
    }
    const QDir out(args.first());
    QDir().mkpath(out.path());

    Services services;
    Fonts::registerApplicationFonts();
    WFControlModel& model = WFControlModel::instance();
    // The theme and action tables, the fonts and the control catalogue are all set up before the
    // first view is made.
    model.xmlThemes = WFModel::getXML(WFModel::tableData(QStringLiteral("themes.xml")));
    model.xmlActions = WFModel::getXML(WFModel::tableData(QStringLiteral("actions.xml")));
    ControlCatalogue::install();

    QList<XmlNode> kinds;
    QList<XmlNode> templates;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        // Composite rows go to templates.png alone; the others are the kinds, which get the
        // sheets, strips and property drawings.
        for (const XmlNode& row : category.elements())
            (row.name() == u"composite" ? templates : kinds).append(row);
    }
    // Stable, so names that differ only in case keep the library's order. The templates are not
    // sorted.
    std::stable_sort(kinds.begin(), kinds.end(), [](const XmlNode& a, const XmlNode& b) {
        return a.attribute(u"name").compare(b.attribute(u"name"), Qt::CaseInsensitive) < 0;
    });
    renderSheet(kinds, 1, 1, out.filePath(QStringLiteral("kinds.png")));
    // A stretch gives the control a larger size to lay itself out in, while a zoom magnifies the
    // painting: 100 x 30 becomes a control of 160 x 48 here, and a picture of 300 x 90 on the next
    // sheet.
    renderSheet(kinds, 1.6, 1, out.filePath(QStringLiteral("kinds-stretched.png")));
    renderSheet(kinds, 1, 3, out.filePath(QStringLiteral("kinds-zoom3.png")));
    for (const char* colour : {"backgroundColor", "borderColor"}) {
        const QString name = QString::fromLatin1(colour);
        renderSheet(kinds, 1, 1, out.filePath(QStringLiteral("kinds-%1.png").arg(name)),
            {name, QStringLiteral("0x3366CC"), QStringLiteral("colour")});
    }
    renderSheet(templates, 1, 1, out.filePath(QStringLiteral("templates.png")));
    renderIcons(out.filePath(QStringLiteral("icons.png")));
    // Made before the loop, because saving an image does not create missing folders.
    QDir().mkpath(out.filePath(QStringLiteral("kinds")));
    QDir().mkpath(out.filePath(QStringLiteral("properties")));
    for (const XmlNode& row : kinds) {
        QString name = row.attribute(u"name");
        // A run of other characters becomes one hyphen, so a name with a slash or blanks gives a
        // plain file name and no further folder: "A / B" becomes "A-B".
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        renderStrip(row, out.filePath(QStringLiteral("kinds/%1.png").arg(name)));
        renderSettings(row, out.filePath(QStringLiteral("properties/%1.png").arg(name)));
    }
    return 0;
}
