#pragma once

// Documents for the benchmarks: screens of controls of a realistic mix of kinds, each a copy of its component
// library template at its default size, strewn over a 1280x800 screen from a fixed seed; and a grid of labelled
// buttons over the whole page. Needs the component library of `WFModel`, which the application's services make.

#include "base/XmlNode.h"
#include "controls/core/ControlFactory.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace MockupContent {

/// What drawing controls needs once the application's services exist: the handwriting faces, the themes, the
/// actions and every control kind.
inline void prepareControls()
{
    Fonts::registerApplicationFonts();
    WFControlModel& model = WFControlModel::instance();
    model.xmlThemes = WFModel::getXML(WFModel::tableData(QStringLiteral("themes.xml")));
    model.xmlActions = WFModel::getXML(WFModel::tableData(QStringLiteral("actions.xml")));
    ControlCatalogue::install();
}

/// One control in this many of each kind, in about the proportions of a drawn mockup: mostly buttons, labels,
/// fields and icons, with lists, tables, charts and trees among them.
struct Share {
    const char* kind;
    int weight;
};
inline constexpr Share kMix[] = {
    {"Button", 6},
    {"Label", 6},
    {"TextInput", 4},
    {"CheckBox", 3},
    {"Icon", 3},
    {"RadioButton", 2},
    {"Link", 2},
    {"Paragraph", 2},
    {"Image", 2},
    {"Dropdown List", 2},
    {"Title", 1},
    {"SubTitle", 1},
    {"SearchBox", 1},
    {"Geometric Shape", 1},
    {"Horizontal Slider", 1},
    {"Progress Bar", 1},
    {"Horizontal Rule", 1},
    {"ON/OFF Switch", 1},
    {"Tabs Bar", 1},
    {"List", 1},
    {"Table/DataGrid", 1},
    {"Charts - BarChart", 1},
    {"Tree", 1},
};

/// The library template of each kind of the mix.
inline QHash<QString, XmlNode> templates()
{
    QHash<QString, XmlNode> found;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
        for (const XmlNode& row : category.elements(u"control"))
            if (!found.contains(row.attribute(u"name")))
                found.insert(row.attribute(u"name"), row);
    return found;
}

/// A `page` element of `count` controls of the mix over 1280x800; ids are `prefix` and the control's index.
inline XmlNode page(const QString& id, const QString& prefix, int count, quint32 seed)
{
    static const QHash<QString, XmlNode> library = templates();
    QList<XmlNode> cycle;
    for (const Share& share : kMix)
        for (int i = 0; i < share.weight; ++i)
            cycle.append(library.value(QString::fromLatin1(share.kind)));
    QRandomGenerator random(seed);
    XmlNode screen = XmlNode::element(QStringLiteral("page"));
    screen.setAttribute(QStringLiteral("id"), id);
    screen.setAttribute(QStringLiteral("name"), id);
    XmlNode controls = XmlNode::element(QStringLiteral("controls"));
    screen.appendChild(controls);
    for (int i = 0; i < count; ++i) {
        XmlNode control = cycle.at(i % cycle.size()).deepCopy();
        control.setAttribute(QStringLiteral("id"), prefix + QString::number(i));
        XmlNode transform = control.firstElement(u"transform");
        const int width = std::min(transform.attribute(u"width").toInt(), 400);
        const int height = std::min(transform.attribute(u"height").toInt(), 300);
        transform.setAttribute(QStringLiteral("x"), QString::number(random.bounded(std::max(1, 1280 - width))));
        transform.setAttribute(QStringLiteral("y"), QString::number(random.bounded(std::max(1, 800 - height))));
        controls.appendChild(control);
    }
    return screen;
}

/// A screen of `count` Buttons "Item 0", "Item 1" ... in rows, 120x60 at a pitch of 140x80, the grid 1.8 times
/// as wide as it is tall and scaled down as far as it takes to fit 4000 pixels across: wider than the editor's
/// canvas in proportion, so that at the least zoom of a 4095-pixel page every button is in view.
inline XmlNode grid(int count)
{
    static const XmlNode button = templates().value(QStringLiteral("Button"));
    constexpr double kAspect = 1.8;
    constexpr double kWidth = 4000;
    const int columns = std::max(1, int(std::ceil(std::sqrt(count * 80.0 / 140 * kAspect))));
    const int rows = (count + columns - 1) / columns;
    const double scale = std::min({1.0, kWidth / (columns * 140.0), kWidth / kAspect / (rows * 80.0)});
    XmlNode screen = XmlNode::element(QStringLiteral("page"));
    screen.setAttribute(QStringLiteral("id"), QStringLiteral("grid"));
    screen.setAttribute(QStringLiteral("name"), QStringLiteral("Grid"));
    XmlNode controls = XmlNode::element(QStringLiteral("controls"));
    screen.appendChild(controls);
    const auto number = [scale](double pixels) { return QString::number(std::floor(pixels * scale)); };
    for (int i = 0; i < count; ++i) {
        XmlNode control = button.deepCopy();
        control.setAttribute(QStringLiteral("id"), QStringLiteral("item%1").arg(i));
        control.firstElement(u"data").firstElement(u"label").setText(QStringLiteral("Item %1").arg(i));
        XmlNode transform = control.firstElement(u"transform");
        transform.setAttribute(QStringLiteral("x"), number(i % columns * 140.0));
        transform.setAttribute(QStringLiteral("y"), number(i / columns * 80.0));
        transform.setAttribute(QStringLiteral("width"), number(120));
        transform.setAttribute(QStringLiteral("height"), number(60));
        transform.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
        controls.appendChild(control);
    }
    return screen;
}

/// A content document of the one screen.
inline XmlNode content(const XmlNode& screen)
{
    XmlNode root = XmlNode::element(QStringLiteral("wfcontent"));
    XmlNode pages = XmlNode::element(QStringLiteral("pages"));
    root.appendChild(pages);
    pages.appendChild(screen);
    root.appendChild(XmlNode::element(QStringLiteral("masterComponents")));
    return root;
}

/// A whole content document of `screens` screens of `perScreen` controls each.
inline XmlNode content(int screens, int perScreen)
{
    XmlNode root = XmlNode::element(QStringLiteral("wfcontent"));
    XmlNode pages = XmlNode::element(QStringLiteral("pages"));
    root.appendChild(pages);
    for (int s = 0; s < screens; ++s)
        pages.appendChild(page(QStringLiteral("p%1").arg(s), QStringLiteral("c%1_").arg(s), perScreen, 7 + s));
    root.appendChild(XmlNode::element(QStringLiteral("masterComponents")));
    return root;
}

} // namespace MockupContent
