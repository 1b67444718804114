/*
 * Makes the pictures of the component library by building real control views from XML templates
 * and rendering them through a temporary scene. forRow serves the library's rows: it tries the
 * template first, falls back to the picture named in the defaults table, and remembers the result.
 * registerPalettePictures serves the picture registry: it pairs picture names with library kinds
 * and adds pictures that draw themselves when first painted. Both paths share drawnFromTemplate
 * but keep separate caches. The template library in WFModel has to be loaded before the palette
 * pictures are registered, because templates are looked up at that moment.
 */
#include "ui/workspace/LibraryPictures.h"

#include "components/AppSkin.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "model/DataHelper.h"
#include "model/WFModel.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <QHash>
#include <QPainter>
#include <QUrl>

namespace {

// Only ever shrinks, keeping the proportions: 200 x 70 in a band of 100 x 70 becomes 100 x 35,
// while 40 x 20 stays as it is.
QSizeF fitted(QSizeF natural, const QSize& band)
{
    if (natural.width() > band.width() || natural.height() > band.height())
        natural.scale(QSizeF(band), Qt::KeepAspectRatio);
    return natural;
}

/// The views that draw a row: the row's own control or, for a template made of several controls, each of
/// its members at its place inside the template.
QList<WFBase*> viewsOf(const XmlNode& row)
{
    // The views returned belong to the caller, which has to delete them. The list is empty when no
    // element has a class in the control factory, and drawnFromTemplate then gives a null image.
    QList<WFBase*> views;
    const XmlNode members = row.firstElement(u"groupcontrols");
    const QList<XmlNode> elements = members ? members.elements() : QList<XmlNode>{row};
    for (const XmlNode& source : elements) {
        const QString kind = source.attribute(u"name");
        // Elements marked as master components, and kinds that the factory has no class for, are
        // left out; the other members of the template are still drawn.
        if (source.attribute(u"isMasterComponent") == u"true"
            || !ControlFactory::instance().hasClass(ControlFactory::classForKind(kind)))
            continue;
        // Each element gets a page and a controls node of its own around it, so its view is built
        // on an element that has parents, apart from the library's tree.
        XmlNode page = XmlNode::element(QStringLiteral("page"));
        XmlNode controls = XmlNode::element(QStringLiteral("controls"));
        page.appendChild(controls);
        // Works on a deep copy, because the id set next must not end up in the library's own
        // template.
        XmlNode element = source.deepCopy();
        // The number is the count of views made so far: libraryPicture0, then libraryPicture1. It
        // grows only when a view is kept, so the views of one picture never share an id.
        element.setAttribute(QStringLiteral("id"), QStringLiteral("libraryPicture%1").arg(views.size()));
        controls.appendChild(element);
        if (WFBase* view = ControlFactory::instance().makeView(element))
            views.append(view);
    }
    return views;
}

// Gives a null image for a master component, for a row without views and for views that cover no
// area. Callers take null as "nothing to draw" and either fall back or skip the painting.
QImage drawnFromTemplate(const XmlNode& row, const QSize& band)
{
    if (row.attribute(u"isMasterComponent") == u"true")
        return {};
    const QList<WFBase*> views = viewsOf(row);
    if (views.isEmpty())
        return {};
    UIScene scene;
    QRectF source;
    // The bounding box is read only after the theme is applied and the view validated, as both can
    // change its size. The union of the boxes is the area rendered, wherever the members lie in
    // the scene.
    for (WFBase* view : views) {
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();
        source = source.united(view->sceneBoundingRect());
    }
    // A long strip, such as a row of letters, shrunk whole would be too thin to read: its start shows
    // instead, at most three times as long for its width as the band. One that fits the band as it is shows whole.
    const qreal bandAspect = band.height() > 0 ? band.width() / qreal(band.height()) : 1;
    const QSizeF natural = source.size() * AppSkin::scale();
    const bool fits = natural.width() <= band.width() && natural.height() <= band.height();
    // With a band of 100 x 70 the aspect is about 1.43, so a strip may be at most about 4.29 times
    // as wide as high. A strip of 900 x 30 is cut to its first 129 or so, which at scale 1 then
    // shrinks to about 100 x 23 instead of 100 x 3.
    if (!fits && !source.isEmpty() && source.width() / source.height() > 3 * bandAspect)
        source.setWidth(source.height() * 3 * bandAspect);
    // The same for tall shapes, at most twice as tall for their width as the band. In a 100 x 70
    // band the limit is 1.4 times the width, so 50 x 300 keeps its top 70.
    if (!fits && !source.isEmpty() && source.height() / source.width() > 2 / bandAspect)
        source.setHeight(source.width() * 2 / bandAspect);
    QImage image;
    if (!source.isEmpty()) {
        const QSizeF size = fitted(source.size() * AppSkin::scale(), band);
        // Never less than one pixel each way: a very thin shape can round to 0, and a QImage with
        // a zero side is null.
        image = QImage(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(image.rect()), source);
    }
    // A scene deletes the items it still holds when it is destroyed. Taking each view out first
    // hands it back to this function, which empties and deletes it while the scene still exists.
    for (WFBase* view : views) {
        scene.removeItem(view);
        view->removeAllItems();
        delete view;
    }
    return image;
}

// Ties three places together: the fallback for master components looks this name up,
// registerPalettePictures registers a picture under it, and masterTemplate uses it as its cache
// name. They have to stay the same.
const QString kMasterPicture = QStringLiteral("wf_mastercomponent");

QImage fromDefaultsPicture(const XmlNode& row, const QSize& band)
{
    // Row names are percent-encoded, while the defaults table is asked by the plain kind, so
    // "Table%2FDataGrid" becomes "Table/DataGrid" first.
    const QString kind = QUrl::fromPercentEncoding(row.attribute(u"name").toUtf8());
    // A document's master components share one picture: their members belong to the document, not the library.
    const QString name = row.attribute(u"isMasterComponent") == u"true"
        ? kMasterPicture
        : DataHelper::instance().getDefaultProperty(kind, QStringLiteral("icon"));
    // An empty name skips the lookup and leaves an empty icon, which the next check turns into a
    // null image.
    const AppSkin::Icon icon = name.isEmpty() ? AppSkin::Icon{} : AppSkin::picture(name);
    if (!icon)
        return {};
    const QSizeF size = fitted(icon.size * AppSkin::scale(), band);
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.draw(painter, QRectF(image.rect()));
    return image;
}

} // namespace

QImage LibraryPictures::forRow(const XmlNode& row, const QSize& band)
{
    static QHash<QString, QImage> drawn;
    // The key holds the name, the master component flag and the size, such as "Button||100x70".
    // Nothing else in the row counts, so two rows that agree in these share one picture, and a
    // template changed later under the same name keeps the drawing made first.
    const QString key = row.attribute(u"name") + u'|' + row.attribute(u"isMasterComponent") + u'|'
        + QString::number(band.width()) + u'x' + QString::number(band.height());
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QImage image = drawnFromTemplate(row, band);
    if (image.isNull())
        image = fromDefaultsPicture(row, band);
    // Null images are stored as well, so a row without a picture is not built and searched for
    // again at each request.
    drawn.insert(key, image);
    return image;
}

// Each pair is the picture name, then the library kind. The kind has to equal the decoded name of
// a template row, as templateRow compares them exactly. Several names may share a kind, as the
// wf_stamp_ names all do with "Stamp". The list is built on the first call and lives as long as
// the program, so the reference stays valid.
const QList<std::pair<QString, QString>>& LibraryPictures::paletteKinds()
{
    // Most kinds name their picture in the defaults table; the others are the templates, the stamps and the
    // devices in either orientation. The shopping cart has no template of its own: the price plan, its
    // nearest, stands in.
    static const QList<std::pair<QString, QString>> kinds{
        {QStringLiteral("wf_accordion"), QStringLiteral("Accordion")},
        {QStringLiteral("wf_alphanumberic_h"), QStringLiteral("Alpha Numeric Horizontal")},
        {QStringLiteral("wf_alphanumberic_v"), QStringLiteral("Alpha Numeric Vertical")},
        {QStringLiteral("wf_arrow"), QStringLiteral("Arrow")},
        {QStringLiteral("wf_banner"), QStringLiteral("Banner")},
        {QStringLiteral("wf_breadcrumbs"), QStringLiteral("BreadCrumbs")},
        {QStringLiteral("wf_button"), QStringLiteral("Button")},
        {QStringLiteral("wf_barchart"), QStringLiteral("Charts - BarChart")},
        {QStringLiteral("wf_columnchart"), QStringLiteral("Charts - ColumnChart")},
        {QStringLiteral("wf_linechart"), QStringLiteral("Charts - LineChart")},
        {QStringLiteral("wf_piechart"), QStringLiteral("Charts - PieChart")},
        {QStringLiteral("wf_calendar"), QStringLiteral("Calendar")},
        {QStringLiteral("wf_callout"), QStringLiteral("Callout")},
        {QStringLiteral("wf_canvas"), QStringLiteral("Canvas")},
        {QStringLiteral("wf_recaptcha"), QStringLiteral("Captcha")},
        {QStringLiteral("wf_checkbox"), QStringLiteral("CheckBox")},
        {QStringLiteral("wf_checkboxgroup"), QStringLiteral("CheckBoxGroup")},
        {QStringLiteral("wf_colorpicker"), QStringLiteral("Color Picker")},
        {QStringLiteral("wf_cursor"), QStringLiteral("Cursor")},
        {QStringLiteral("wf_comment"), QStringLiteral("Comment")},
        {QStringLiteral("wf_datechooser"), QStringLiteral("Date Chooser")},
        {QStringLiteral("wf_toolbar"), QStringLiteral("Formatting toolbar")},
        {QStringLiteral("wf_gauge"), QStringLiteral("Gauge")},
        {QStringLiteral("wf_helpbutton"), QStringLiteral("Help Icon")},
        {QStringLiteral("wf_hcurlybrace"), QStringLiteral("Horizontal Curly Brace")},
        {QStringLiteral("wf_icon"), QStringLiteral("Icon")},
        {QStringLiteral("wf_iconlabel"), QStringLiteral("Icon and Text")},
        {QStringLiteral("wf_image"), QStringLiteral("Image")},
        {QStringLiteral("wf_hotspot"), QStringLiteral("HotSpot")},
        {QStringLiteral("wf_linkbar"), QStringLiteral("Link Bar")},
        {QStringLiteral("wf_label"), QStringLiteral("Label")},
        {QStringLiteral("wf_link"), QStringLiteral("Link")},
        {QStringLiteral("wf_paragraph"), QStringLiteral("Paragraph")},
        {QStringLiteral("wf_subtitle"), QStringLiteral("SubTitle")},
        {QStringLiteral("wf_title"), QStringLiteral("Title")},
        {QStringLiteral("wf_multilinebutton"), QStringLiteral("Multiline Button")},
        {QStringLiteral("wf_onoffswitch"), QStringLiteral("ON/OFF Switch")},
        {QStringLiteral("wf_pointybutton"), QStringLiteral("Pointy Button")},
        {QStringLiteral("wf_radiobutton"), QStringLiteral("RadioButton")},
        {QStringLiteral("wf_list"), QStringLiteral("List")},
        {QStringLiteral("wf_menu"), QStringLiteral("Menu")},
        {QStringLiteral("wf_menubar"), QStringLiteral("Menu Bar")},
        {QStringLiteral("wf_radiobuttongroup"), QStringLiteral("RadioButtonGroup")},
        {QStringLiteral("wf_tree"), QStringLiteral("Tree")},
        {QStringLiteral("wf_iphone"), QStringLiteral("iPhone")},
        {QStringLiteral("wf_iphone_keyboard"), QStringLiteral("iPhone Keyboard")},
        {QStringLiteral("wf_ipad"), QStringLiteral("iPad")},
        {QStringLiteral("wf_ipad_keyboard"), QStringLiteral("iPad Keyboard")},
        {QStringLiteral("wf_iphone_calendar"), QStringLiteral("iPhone Month Calendar")},
        {QStringLiteral("wf_tagcloud"), QStringLiteral("Tag Cloud")},
        {QStringLiteral("wf_shape"), QStringLiteral("Geometric Shape")},
        {QStringLiteral("wf_stamp"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_modalscreen"), QStringLiteral("Modal Screen")},
        {QStringLiteral("wf_horizontalrule"), QStringLiteral("Horizontal Rule")},
        {QStringLiteral("wf_iphonemenu"), QStringLiteral("iPhone Menu")},
        {QStringLiteral("wf_iphone_picker"), QStringLiteral("iPhone Picker")},
        {QStringLiteral("wf_buttonbar"), QStringLiteral("Button Bar/Tab Bar")},
        {QStringLiteral("wf_dropdownlist"), QStringLiteral("Dropdown List")},
        {QStringLiteral("wf_coverflow"), QStringLiteral("Cover Flow")},
        {QStringLiteral("wf_map"), QStringLiteral("Map")},
        {QStringLiteral("wf_playback"), QStringLiteral("Playback Controls")},
        {QStringLiteral("wf_volumeslider"), QStringLiteral("Volume Slider")},
        {QStringLiteral("wf_webcam"), QStringLiteral("Webcam")},
        {QStringLiteral("wf_videoplayer"), QStringLiteral("Video Player")},
        {QStringLiteral("wf_progressbar"), QStringLiteral("Progress Bar")},
        {QStringLiteral("wf_fieldset"), QStringLiteral("FieldSet")},
        {QStringLiteral("wf_window"), QStringLiteral("Window")},
        {QStringLiteral("wf_alertbox"), QStringLiteral("Alert Box")},
        {QStringLiteral("wf_browserwindow"), QStringLiteral("Browser Window")},
        {QStringLiteral("wf_hscrollbar"), QStringLiteral("Horizontal Scrollbar")},
        {QStringLiteral("wf_vscrollbar"), QStringLiteral("Vertical Scrollbar")},
        {QStringLiteral("wf_hslider"), QStringLiteral("Horizontal Slider")},
        {QStringLiteral("wf_vslider"), QStringLiteral("Vertical Slider")},
        {QStringLiteral("wf_hsplitter"), QStringLiteral("Horizontal Splitter")},
        {QStringLiteral("wf_vsplitter"), QStringLiteral("Vertical Splitter")},
        {QStringLiteral("wf_redx"), QStringLiteral("Red X")},
        {QStringLiteral("wf_scratchout"), QStringLiteral("Scratch out")},
        {QStringLiteral("wf_tooltip"), QStringLiteral("Tool tip")},
        {QStringLiteral("wf_numericstepper"), QStringLiteral("Numeric Stepper")},
        {QStringLiteral("wf_pagination"), QStringLiteral("Pagination")},
        {QStringLiteral("wf_password"), QStringLiteral("Password")},
        {QStringLiteral("wf_rating"), QStringLiteral("Rating")},
        {QStringLiteral("wf_searchbox"), QStringLiteral("SearchBox")},
        {QStringLiteral("wf_textarea"), QStringLiteral("TextArea")},
        {QStringLiteral("wf_textinput"), QStringLiteral("TextInput")},
        {QStringLiteral("wf_datagrid"), QStringLiteral("Table/DataGrid")},
        {QStringLiteral("wf_tabbar"), QStringLiteral("Tabs Bar")},
        {QStringLiteral("wf_vcurlybrace"), QStringLiteral("Vertical Curly Brace")},
        {QStringLiteral("wf_verticaltabnavigator"), QStringLiteral("Vertical TabNavigator")},
        {QStringLiteral("wf_verticalrule"), QStringLiteral("Vertical Rule")},
        {QStringLiteral("wf_stamp_approved"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_change"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_classified"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_correct"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_draft"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_outdated"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_pass"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_rejected"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_sketch"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_stamp_wrong"), QStringLiteral("Stamp")},
        {QStringLiteral("wf_menu_bar"), QStringLiteral("Menu Bar")},
        {QStringLiteral("wf_tabnavigator"), QStringLiteral("Vertical TabNavigator")},
        {QStringLiteral("wf_playback_control"), QStringLiteral("Playback Controls")},
        {QStringLiteral("wf_video_player"), QStringLiteral("Video Player")},
        {QStringLiteral("wf_geometricshape"), QStringLiteral("Geometric Shape")},
        {QStringLiteral("wf_iphonekeyboard"), QStringLiteral("iPhone Keyboard")},
        {QStringLiteral("wf_iphonepicker"), QStringLiteral("iPhone Picker")},
        {QStringLiteral("wf_streetmap"), QStringLiteral("Map")},
        {QStringLiteral("wf_scratch"), QStringLiteral("Scratch out")},
        {QStringLiteral("wf_iconandtext"), QStringLiteral("Icon and Text")},
        {QStringLiteral("wf_aboutus"), QStringLiteral("About us")},
        {QStringLiteral("wf_contact_us"), QStringLiteral("Contact us")},
        {QStringLiteral("wf_shopping_cart"), QStringLiteral("Price Plan")},
        {QStringLiteral("wf_login"), QStringLiteral("Login Form")},
        {QStringLiteral("wf_forgot_password"), QStringLiteral("Forgot Password")},
        {QStringLiteral("wf_uploadfile"), QStringLiteral("Upload File")},
        {QStringLiteral("wf_register"), QStringLiteral("Register Page")},
        {QStringLiteral("wf_price_plan"), QStringLiteral("Price Plan")},
        {QStringLiteral("wf_ipad_landscape"), QStringLiteral("iPad")},
        {QStringLiteral("wf_ipad_potrait"), QStringLiteral("iPad")},
        {QStringLiteral("wf_ipadunlock"), QStringLiteral("iPad Unlock")},
        {QStringLiteral("wf_iphonecalendar"), QStringLiteral("iPhone Calendar")},
        {QStringLiteral("wf_iphonecontacts"), QStringLiteral("iPhone Contacts")},
        {QStringLiteral("wf_iphoneemail"), QStringLiteral("iPhone Email")},
        {QStringLiteral("wf_iphonefbconnect"), QStringLiteral("iPhone Facebook Connect")},
        {QStringLiteral("wf_iphonehomescreen"), QStringLiteral("iPhone Homescreen")},
        {QStringLiteral("wf_iphonenumerickeypad"), QStringLiteral("iPhone Numeric Keypad")},
        {QStringLiteral("wf_iphonesafari"), QStringLiteral("iPhone Safari")},
        {QStringLiteral("wf_iphonesafarimulti"), QStringLiteral("iPhone Safari - Multipage")},
        {QStringLiteral("wf_iphoneshare"), QStringLiteral("iPhone Share")},
        {QStringLiteral("wf_ipadpopoverlarge"), QStringLiteral("iPad Popover - Large")},
        {QStringLiteral("wf_ipadpopovermenu"), QStringLiteral("iPad Popover - Menu")},
        {QStringLiteral("wf_ipadpopoveroptions"), QStringLiteral("iPad Popover - Options")},
    };
    return kinds;
}

namespace {

// Walks the categories in order and returns the first row whose decoded name equals the kind, or a
// null node when there is none. Case counts in the comparison.
XmlNode templateRow(const QString& kind)
{
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
        for (const XmlNode& row : category.elements())
            if (QUrl::fromPercentEncoding(row.attribute(u"name").toUtf8()) == kind)
                return row;
    return {};
}

/// The row's picture, drawn only when it is asked for. The size comes from the template's own box, fitted to
/// the library's picture band. Drawn from the template only: the defaults fallback would ask for this very
/// picture again.
Picture drawnWhenAsked(const XmlNode& row)
{
    // A missing or unreadable width or height parses as 0 and is raised to 1, which keeps the
    // scaling below from working on an empty size. A row with no transform at all takes the full
    // 100 x 70.
    const XmlNode box = row.firstElement(u"transform");
    QSizeF natural(
        std::max(1.0, box.attribute(u"width").toDouble()), std::max(1.0, box.attribute(u"height").toDouble()));
    if (box.isNull())
        natural = QSizeF(100, 70);
    // Only larger boxes are scaled: 320 x 480 is limited by its height and becomes about 47 x 70.
    if (natural.width() > 100 || natural.height() > 70)
        natural.scale(QSizeF(100, 70), Qt::KeepAspectRatio);
    Picture picture;
    picture.naturalSize = natural;
    // The row is captured by value, because the painting happens long after this function has
    // returned.
    picture.paint = [row](QPainter& painter, const QRectF& target) {
        // The drawing is made in device pixels, so it stays sharp on dense screens: a target of
        // 100 x 70 at a ratio of 2 is drawn in a band of 200 x 140.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QSize band = (target.size() * ratio).toSize().expandedTo(QSize(1, 1));
        // This one cache serves the pictures of every row, since the lambda's static exists once
        // for all copies. That is why the key has to begin with the row's name.
        static QHash<QString, QImage> cache;
        const QString key
            = row.attribute(u"name") + u'|' + QString::number(band.width()) + u'x' + QString::number(band.height());
        auto found = cache.find(key);
        // The template is drawn only on the first painting at a given size. A null result is kept
        // too and ends in the early return below.
        if (found == cache.end())
            found = cache.insert(key, drawnFromTemplate(row, band));
        const QImage& image = *found;
        if (image.isNull())
            return;
        // Fits the drawing to the target and centres it, enlarging it if it is smaller. An image
        // of 200 x 80 in a target of 100 x 70 is painted at 100 x 40, 15 below the top.
        QSizeF size = QSizeF(image.size());
        size.scale(target.size(), Qt::KeepAspectRatio);
        const QRectF at(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(at, image);
    };
    return picture;
}

/// The library's template of the kind placed at (x, y), or null when the library has none.
XmlNode placedTemplate(const QString& kind, double x, double y, double width, double height)
{
    const XmlNode row = templateRow(kind);
    if (!row)
        return {};
    // The copy keeps the new position and size out of the library's template, which other pictures
    // and the library itself read.
    XmlNode placed = row.deepCopy();
    XmlNode box = placed.firstElement(u"transform");
    box.setAttribute(QStringLiteral("x"), QString::number(x));
    box.setAttribute(QStringLiteral("y"), QString::number(y));
    box.setAttribute(QStringLiteral("width"), QString::number(width));
    box.setAttribute(QStringLiteral("height"), QString::number(height));
    box.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
    return placed;
}

/// The picture of every master component: a stack of two boxes, as of a component used again and again, the
/// front one holding a title and a button.
XmlNode masterTemplate()
{
    // Built in the form of a library template made of several controls, with its members under
    // groupcontrols, so that viewsOf takes it apart in the same way.
    XmlNode group = XmlNode::element(QStringLiteral("composite"));
    group.setAttribute(QStringLiteral("name"), kMasterPicture);
    XmlNode box = XmlNode::element(QStringLiteral("transform"));
    // Matches the area the two canvases cover: the back one reaches 12 + 88 = 100 to the right and
    // the front one 12 + 58 = 70 down.
    box.setAttribute(QStringLiteral("width"), QStringLiteral("100"));
    box.setAttribute(QStringLiteral("height"), QStringLiteral("70"));
    group.appendChild(box);
    XmlNode members = XmlNode::element(QStringLiteral("groupcontrols"));
    group.appendChild(members);
    XmlNode title = placedTemplate(QStringLiteral("Label"), 10, 20, 70, 20);
    if (title)
        title.firstElement(u"data").firstElement(u"label").setText(QStringLiteral("Master"));
    // The order is the stacking order. Views enter the scene in this order and later ones are
    // painted over earlier ones, so the back box comes first, then the front box, then the title
    // and the button on it.
    const XmlNode parts[] = {placedTemplate(QStringLiteral("Canvas"), 12, 0, 88, 58),
        placedTemplate(QStringLiteral("Canvas"), 0, 12, 88, 58), title,
        placedTemplate(QStringLiteral("Button"), 10, 42, 60, 22)};
    // Templates the library does not have came back null and are left out; the picture is then
    // made of the remaining parts.
    for (const XmlNode& part : parts)
        if (part)
            members.appendChild(part);
    return group;
}

} // namespace

void LibraryPictures::registerPalettePictures()
{
    PictureRegistry& registry = PictureRegistry::instance();
    for (const auto& [name, kind] : paletteKinds()) {
        // A picture already registered under the name wins over one drawn from a template. This
        // also makes a second call harmless.
        if (registry.contains(name))
            continue;
        XmlNode row = templateRow(kind);
        // A kind without a library template gets a bare element with only its name. If the factory
        // has a class for that kind, its view is drawn from this element alone; having no
        // transform, the picture takes the 100 x 70 size.
        if (!row) {
            row = XmlNode::element(QStringLiteral("control"));
            row.setAttribute(QStringLiteral("name"), kind);
        }
        registry.add(name, drawnWhenAsked(row));
    }
    // The master picture copies the Label, Canvas and Button templates right here, not at painting
    // time, so they have to be in the library by now.
    if (!registry.contains(kMasterPicture))
        registry.add(kMasterPicture, drawnWhenAsked(masterTemplate()));
}
