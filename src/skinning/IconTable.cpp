/*
 * Turns a constant table of icon names into pictures drawn from compiled-in SVG glyphs.
 * Registration walks the table once and stores a paint function for each icon: a plain glyph, a
 * glyph with a badge, or a marker on a disc. No SVG is read at that point; the first paint of a
 * glyph in a colour loads it into a cache shared by the three ways of painting. Tone decides both
 * the glyph's colour and the surface recorded for the icon. Painting works in proportions of the
 * largest centred square in the target, so an icon keeps its shape at other sizes.
 */
#include "skinning/IconTable.h"

#include "skinning/ApplicationPictures.h"
#include "skinning/PictureRegistry.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

/// Where an icon stands: on the blue bars, on the light sections, or over a screen's controls as a marker.
enum class Tone { Bar, Section, Marker };

/// One application icon drawn from a glyph, optionally with a second, small glyph at its lower right. A marker
/// is a white glyph on a disc of `disc` with a white rim, so it shows on white screens and on dark controls.
struct GlyphIcon {
    // The key under which the icon is registered. The table uses designated initializers, which
    // C++ accepts only in declaration order, so moving a field here means reordering the entries
    // too.
    const char* name;
    // The glyph's file name without folder or ".svg"; `glyphPath` adds both.
    const char* glyph;
    Tone tone = Tone::Section;
    // Null means no badge. It is read only for icons that are not markers, because registration
    // tests for a marker first.
    const char* badge = nullptr;
    // Side of the square natural size.
    int size = 24;
    // Used only by markers, as 0xAARRGGBB. The alpha byte counts: 0xFFE8A317 is opaque, while the
    // default 0 would leave only the white rim and the glyph.
    QRgb disc = 0;
};

// Names that mean the same share a glyph (a new document, help, exit, share, delete); nothing else does.
// The glyph names are read by the build, which compiles in just these glyphs.
constexpr GlyphIcon kGlyphIcons[] = {
    // Main menu, File and View menus, screens list.
    {.name = "addpage_icon", .glyph = "plus-lg"},
    {.name = "editpageoptions_icon", .glyph = "pencil-square", .tone = Tone::Bar},
    {.name = "useralert_info", .glyph = "info-circle", .tone = Tone::Bar},
    {.name = "app_close", .glyph = "x-square", .tone = Tone::Bar},
    {.name = "login_icon", .glyph = "box-arrow-in-right", .tone = Tone::Bar},
    {.name = "export_icon", .glyph = "box-arrow-up", .tone = Tone::Bar},
    {.name = "import_icon", .glyph = "file-earmark-arrow-down", .tone = Tone::Bar},
    {.name = "purge_icon", .glyph = "eraser", .tone = Tone::Bar},
    {.name = "save_icon", .glyph = "save", .tone = Tone::Bar},
    {.name = "saveas_icon", .glyph = "save", .tone = Tone::Bar, .badge = "pencil-fill"},
    {.name = "grid_icon", .glyph = "grid-3x3", .tone = Tone::Bar},
    {.name = "share_icon", .glyph = "share", .tone = Tone::Bar},
    {.name = "contacts_icon", .glyph = "people", .tone = Tone::Bar},
    {.name = "add_comment", .glyph = "chat-left", .tone = Tone::Bar, .badge = "plus-circle-fill"},
    {.name = "eye_icon", .glyph = "eye", .tone = Tone::Bar},
    {.name = "sketchmode_icon", .glyph = "vector-pen", .tone = Tone::Bar},
    {.name = "search_icon", .glyph = "search", .tone = Tone::Bar},
    {.name = "dropdownbtn_icon", .glyph = "caret-down-fill", .tone = Tone::Bar, .size = 16},
    {.name = "back_icon", .glyph = "arrow-left", .tone = Tone::Bar},
    {.name = "back_small_icon", .glyph = "arrow-left", .tone = Tone::Bar, .size = 16},
    {.name = "toggle_icon", .glyph = "layout-sidebar-reverse", .tone = Tone::Bar},
    {.name = "manage_icon", .glyph = "kanban", .tone = Tone::Bar},
    {.name = "wiki_text_format_help", .glyph = "text-paragraph", .badge = "question-circle-fill"},
    {.name = "createmaster_icon", .glyph = "stack", .tone = Tone::Bar},
    {.name = "enableWeb_icon", .glyph = "globe", .tone = Tone::Bar},
    {.name = "gesturehelp_icon", .glyph = "hand-index", .tone = Tone::Bar},
    {.name = "rearrangepagelist", .glyph = "grip-horizontal", .tone = Tone::Bar},
    {.name = "exitapp_icon", .glyph = "power", .tone = Tone::Bar},
    {.name = "addstate_icon", .glyph = "layers", .badge = "plus-circle-fill"},
    {.name = "editstate_icon", .glyph = "layers", .badge = "pencil-fill"},
    {.name = "deletestate_icon", .glyph = "layers", .badge = "x-circle-fill"},
    {.name = "filemenu_new", .glyph = "file-earmark-plus", .tone = Tone::Bar},
    {.name = "menu_help", .glyph = "question-circle", .tone = Tone::Bar},
    {.name = "menu_file", .glyph = "file-earmark-text", .tone = Tone::Bar},
    {.name = "menu_save_web", .glyph = "cloud-upload", .tone = Tone::Bar},
    {.name = "zoom_showall", .glyph = "arrows-fullscreen", .tone = Tone::Bar},
    {.name = "page_duplicate", .glyph = "files", .tone = Tone::Bar},
    {.name = "page_delete", .glyph = "trash3", .tone = Tone::Bar},
    {.name = "scope_navigate_back", .glyph = "arrow-90deg-up", .tone = Tone::Bar},
    {.name = "scope_navigate_home", .glyph = "house", .tone = Tone::Bar},
    {.name = "backto_docList", .glyph = "collection", .tone = Tone::Bar},
    {.name = "backto_editor", .glyph = "box-arrow-left", .tone = Tone::Bar},
    {.name = "filebrowser_file", .glyph = "file-earmark", .size = 32},
    {.name = "filebrowser_folder", .glyph = "folder-fill", .size = 32},

    // Property panels.
    {.name = "prop_image_crop", .glyph = "crop"},
    {.name = "prop_image_fillslide", .glyph = "arrows-angle-expand"},
    {.name = "prop_image_scale", .glyph = "aspect-ratio"},
    {.name = "prop_image_tile", .glyph = "grid-3x2-gap"},
    {.name = "prop_text_center_align", .glyph = "text-center"},
    {.name = "prop_text_left_align", .glyph = "text-left"},
    {.name = "prop_text_right_align", .glyph = "text-right"},
    {.name = "prop_text_bold", .glyph = "type-bold"},
    {.name = "prop_text_italic", .glyph = "type-italic"},
    {.name = "prop_text_underline", .glyph = "type-underline"},
    {.name = "prop_fill_solid", .glyph = "square-fill"},
    {.name = "prop_list_addrow", .glyph = "list-ul", .badge = "plus-circle-fill"},
    {.name = "prop_list_left_indent", .glyph = "unindent"},
    {.name = "prop_list_right_indent", .glyph = "indent"},
    {.name = "prop_list_enabled_state", .glyph = "toggle2-on"},
    {.name = "prop_list_ico", .glyph = "emoji-smile"},
    {.name = "prop_list_ico_disabled", .glyph = "emoji-smile", .badge = "slash-circle-fill"},
    {.name = "prop_list_delete", .glyph = "x-lg"},
    {.name = "prop_scale_x", .glyph = "arrow-left-right"},
    {.name = "prop_scale_y", .glyph = "arrow-down-up"},
    {.name = "prop_expand", .glyph = "chevron-down", .size = 16},
    {.name = "prop_collapse", .glyph = "chevron-up", .size = 16},
    {.name = "prop_distribute_horizontal", .glyph = "distribute-horizontal"},
    {.name = "prop_distribute_vertical", .glyph = "distribute-vertical"},
    {.name = "prop_align_bottom", .glyph = "align-bottom"},
    {.name = "prop_align_center", .glyph = "align-center"},
    {.name = "prop_align_left", .glyph = "align-start"},
    {.name = "prop_align_middle", .glyph = "align-middle"},
    {.name = "prop_align_right", .glyph = "align-end"},
    {.name = "prop_align_top", .glyph = "align-top"},

    // The edit toolbar.
    {.name = "prop_edit_multiselect", .glyph = "check2-all", .tone = Tone::Bar},
    {.name = "prop_edit_copy", .glyph = "clipboard-plus", .tone = Tone::Bar},
    {.name = "prop_edit_cut", .glyph = "scissors", .tone = Tone::Bar},
    {.name = "prop_edit_delete", .glyph = "trash3", .tone = Tone::Bar},
    {.name = "prop_edit_duplicate", .glyph = "files", .tone = Tone::Bar},
    {.name = "prop_edit_paste", .glyph = "clipboard-check", .tone = Tone::Bar},
    {.name = "prop_edit_redo", .glyph = "arrow-clockwise", .tone = Tone::Bar},
    {.name = "prop_edit_undo", .glyph = "arrow-counterclockwise", .tone = Tone::Bar},
    {.name = "prop_edit_group", .glyph = "bounding-box", .tone = Tone::Bar},
    {.name = "prop_edit_ungroup", .glyph = "boxes", .tone = Tone::Bar},
    {.name = "prop_edit_lock", .glyph = "lock", .tone = Tone::Bar},
    {.name = "prop_edit_unlock", .glyph = "unlock", .tone = Tone::Bar},
    {.name = "prop_edit_customize", .glyph = "sliders", .tone = Tone::Bar},
    {.name = "prop_edit_proptoolbar", .glyph = "layout-sidebar-inset-reverse", .tone = Tone::Bar},
    {.name = "prop_edit_panpage", .glyph = "arrows-move", .tone = Tone::Bar},
    {.name = "prop_layer_back", .glyph = "back"},
    {.name = "prop_layer_backward", .glyph = "layer-backward"},
    {.name = "prop_layer_forward", .glyph = "layer-forward"},
    {.name = "prop_layer_front", .glyph = "front"},

    // Actions, comments and preview.
    {.name = "event_add_button", .glyph = "plus-circle"},
    {.name = "event_delete_button", .glyph = "dash-circle"},
    {.name = "event_edit_button", .glyph = "pencil"},
    {.name = "comment_next", .glyph = "chevron-right", .tone = Tone::Bar},
    {.name = "comment_prev", .glyph = "chevron-left", .tone = Tone::Bar},
    {.name = "comment_drag", .glyph = "grip-vertical", .tone = Tone::Bar},
    {.name = "comment_panel_delete", .glyph = "trash3", .tone = Tone::Bar},
    {.name = "comment_panel_hide", .glyph = "chevron-bar-right", .tone = Tone::Bar},
    {.name = "comment_panel_inside_delete", .glyph = "x", .size = 16},
    {.name = "preview_icon", .glyph = "play-btn", .tone = Tone::Bar},
    {.name = "preview_discussion", .glyph = "chat-left-text", .tone = Tone::Bar},
    {.name = "preview_hyperlink", .glyph = "link-45deg", .tone = Tone::Bar},
    {.name = "preview_comment", .glyph = "chat-square-dots", .tone = Tone::Marker, .size = 27, .disc = 0xFFE8A317},
    {.name = "preview_event", .glyph = "lightning-charge", .tone = Tone::Marker, .size = 27, .disc = 0xFF3374C8},
    {.name = "preview_markup", .glyph = "sticky", .tone = Tone::Bar},
    {.name = "preview_screen", .glyph = "window", .tone = Tone::Bar},
    {.name = "preview_components", .glyph = "puzzle", .tone = Tone::Bar},

    // Document list.
    {.name = "doclist_help", .glyph = "question-circle", .tone = Tone::Bar},
    {.name = "doclist_exit", .glyph = "power", .tone = Tone::Bar},
    {.name = "doclist_open", .glyph = "folder2-open", .tone = Tone::Bar},
    {.name = "doclist_new", .glyph = "file-earmark-plus", .tone = Tone::Bar},
    {.name = "doclist_import", .glyph = "file-earmark-arrow-down", .tone = Tone::Bar},
    {.name = "doclist_online", .glyph = "cloud", .tone = Tone::Bar},
    {.name = "doclist_recent", .glyph = "clock-history", .tone = Tone::Bar},
    {.name = "doclist_sort", .glyph = "sort-alpha-down", .tone = Tone::Bar},
    {.name = "doclist_share", .glyph = "share", .tone = Tone::Bar},
    {.name = "doclist_delete", .glyph = "trash3", .tone = Tone::Bar},
    {.name = "doclist_rename", .glyph = "input-cursor-text", .tone = Tone::Bar},

    // Sharing and contacts.
    {.name = "contact_search", .glyph = "search", .size = 16},
    {.name = "contacts_user_default", .glyph = "person-circle", .size = 50},
    {.name = "contacts_public", .glyph = "globe-americas", .size = 50},
    {.name = "contacts_registered", .glyph = "person-check", .size = 50},
    {.name = "contact_add_icon", .glyph = "person-plus"},
    {.name = "delete_option", .glyph = "x-circle"},
    {.name = "email_icon", .glyph = "envelope"},
    {.name = "twitter_icon", .glyph = "twitter"},
    {.name = "facebook_icon", .glyph = "facebook"},
};

// Gives the glyph and its badge their one common colour. Markers share the bar's colour, as only
// sections have their own.
QColor toneColor(Tone tone)
{
    return tone == Tone::Section ? ApplicationPictures::kOnSection : ApplicationPictures::kOnBar;
}

// The background colour recorded with the picture for its tone. The paint functions here don't
// fill it in; they leave everything outside the glyph, badge or disc untouched.
QColor surfaceOf(Tone tone)
{
    // There is no default case, so a compiler can warn when a new tone is left out. Marker leaves
    // the switch and gets white.
    switch (tone) {
    case Tone::Bar:
        return QColor(0x33, 0x74, 0xC8);
    case Tone::Section:
        return QColor(0xF3, 0xF4, 0xF5);
    case Tone::Marker:
        break;
    }
    return Qt::white;
}

/// Renderers of the compiled-in glyphs, one per glyph and colour, made on first use.
class GlyphRenderers {
public:
    // Returns a renderer whose SVG already has the colour written into it, since rendering offers
    // no way to pass one. The caller shares ownership with the cache. Entries are not dropped, so
    // the cache grows with each new pair of glyph and colour. The hash has no lock, so painting
    // through it has to stay on one thread.
    std::shared_ptr<QSvgRenderer> get(const QString& glyph, const QColor& color)
    {
        // The colour is part of the key because it is baked into the SVG. For example, "save" in
        // opaque white becomes "save#ffffffff", and the same glyph in another colour gets its own
        // entry.
        const QString key = glyph + u'#' + QString::number(color.rgba(), 16);
        if (auto found = renderers.find(key); found != renderers.end())
            return found.value();
        // If the glyph can't be opened, `svg` stays empty and the renderer has nothing to draw. It
        // is cached like the others, so the file is not tried again and the icon simply stays
        // blank.
        QFile file(IconTable::glyphPath(glyph));
        QByteArray svg;
        if (file.open(QIODevice::ReadOnly))
            svg = file.readAll();
        // Recolouring works only for parts of the glyph that are painted in `currentColor`;
        // colours written out in the SVG stay. HexRgb gives the form #rrggbb, so the colour's
        // alpha does not reach the drawing.
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        auto renderer = std::make_shared<QSvgRenderer>(svg);
        renderers.insert(key, renderer);
        return renderer;
    }

private:
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
};

// The one cache behind all the paint functions, created at the first call. Icons that share a
// glyph and colour, such as page_delete and doclist_delete, therefore share one renderer.
GlyphRenderers& glyphRenderers()
{
    static GlyphRenderers renderers;
    return renderers;
}

/// The glyphs are square; keep them square and centred in any target.
QRectF squareIn(const QRectF& target)
{
    // The shorter side decides. A target of 30 by 20 at the origin gives a side of 20 and, from
    // the centre (15, 10), a square whose top left is (5, 0).
    const qreal side = std::min(target.width(), target.height());
    return QRectF(target.center() - QPointF(side, side) / 2, QSizeF(side, side));
}

/// Device pixels per painter unit, so that an offscreen layer is as sharp as direct painting.
qreal deviceScale(const QPainter& painter)
{
    // The determinant is the factor by which areas grow, so its root is the mean factor for
    // lengths. Rotation does not change it, and the absolute value takes care of mirroring. A
    // stretch of 4 by 1 gives 2.
    const QTransform t = painter.combinedTransform();
    const qreal scale = std::sqrt(std::abs(t.determinant()));
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The lower bound keeps the layer from shrinking to nothing under a tiny or degenerate
    // transform.
    return std::max(qreal(0.25), scale * ratio);
}

// Paints the main glyph and then the badge into a transparent image, and draws that image into the
// square. Cutting the ring directly on `painter` would also erase the background already painted
// there.
void paintBadged(
    QPainter& painter, const QRectF& target, const QString& glyph, const QString& badge, const QColor& color)
{
    // The badge sits in a clear ring cut out of the main glyph, which needs a layer of its own.
    const QRectF square = squareIn(target);
    const qreal scale = deviceScale(painter);
    // Rounding up avoids losing a fraction of a pixel: 24 units at a scale of 1.1 need 26.4 and
    // get 27. At least one pixel is kept because an image of size zero is null and can't be
    // painted on.
    const QSize pixels(
        std::max(1, int(std::ceil(square.width() * scale))), std::max(1, int(std::ceil(square.height() * scale))));
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, so it must be cleared before the glyph is blended
    // onto it.
    layer.fill(Qt::transparent);
    {
        // This painter lives in its own block so that it has finished with the layer before the
        // layer is drawn below.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(QPointF(0, 0), QSizeF(pixels));
        // Both sides of the layer come from the same square, so the width serves for both
        // directions. From here on, coordinates are layer pixels, not units of `painter`.
        const qreal side = whole.width();
        // The main glyph fills the upper left 86 percent, which leaves room for the badge to stick
        // out. With a side of 24 it covers 0 to 20.64.
        glyphRenderers().get(glyph, color)->render(&p, QRectF(0, 0, side * 0.86, side * 0.86));
        // Offset and size add up to 1, so the badge ends exactly at the lower right corner: 11.52
        // to 24 for a side of 24. Change the two fractions together.
        const QRectF badgeRect(side * 0.48, side * 0.48, side * 0.52, side * 0.52);
        // Clear makes the covered pixels transparent whatever the brush colour is; the black brush
        // only gives the ellipse an area to fill.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The hole is 6 percent of the side wider than the badge all round, 1.44 for a side of 24.
        // It runs past the layer's right and bottom edges, where it is clipped.
        p.drawEllipse(badgeRect.adjusted(-side * 0.06, -side * 0.06, side * 0.06, side * 0.06));
        // Must be set back before the badge is rendered, or the badge would erase pixels instead
        // of painting them.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        glyphRenderers().get(badge, color)->render(&p, badgeRect);
    }
    // The image is scaled from its pixels back to the square in painter units, which also absorbs
    // the rounding up of its size.
    painter.drawImage(square, layer);
}

// Draws the disc with its rim and then the glyph on top. No layer is needed because nothing is cut
// out.
void paintMarker(QPainter& painter, const QRectF& target, const QString& glyph, const QColor& color, QRgb disc)
{
    const QRectF square = squareIn(target);
    const qreal side = square.width();
    // The rim grows with the marker but is never thinner than one unit. A marker of 27 gets 1.89;
    // below a side of about 14.3 the minimum applies.
    const qreal rim = std::max(qreal(1), side * 0.07);
    // Pen, brush and render hint are changed for the disc only, and the caller's painter gets its
    // own back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, rim));
    painter.setBrush(QColor::fromRgba(disc));
    // A pen is centred on the outline, so moving the outline in by half the rim keeps the rim's
    // outer edge inside the square.
    painter.drawEllipse(square.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    painter.restore();
    // A quarter off each side leaves the glyph half the marker's side: 13.5 of 27, well inside the
    // round disc.
    const qreal inset = side * 0.25;
    glyphRenderers().get(glyph, color)->render(&painter, square.adjusted(inset, inset, -inset, -inset));
}

} // namespace

// Paths that begin with ":/" are read from Qt's compiled-in resources, so the folder must match
// the prefix the glyphs are compiled in under. "save" becomes ":/glyphs/save.svg".
QString IconTable::glyphPath(const QString& glyph)
{
    return u":/glyphs/"_qs + glyph + u".svg"_qs;
}

// Takes a glyph name, not an icon name from the table, and the colour directly, without a tone. A
// glyph that is not compiled in paints nothing.
void IconTable::paintGlyph(QPainter& painter, const QRectF& target, const QString& glyph, const QColor& color)
{
    glyphRenderers().get(glyph, color)->render(&painter, squareIn(target));
}

// Each paint function captures copies of its strings and colours, because it runs long after the
// loop's local variables are gone.
void IconTable::registerGlyphIcons(PictureRegistry& registry)
{
    for (const GlyphIcon& icon : kGlyphIcons) {
        const QString glyph = QString::fromLatin1(icon.glyph);
        // A missing badge becomes an empty string, which the choice below tests.
        const QString badge = icon.badge ? QString::fromLatin1(icon.badge) : QString();
        const QColor color = toneColor(icon.tone);
        Picture picture;
        picture.naturalSize = QSizeF(icon.size, icon.size);
        picture.surface = surfaceOf(icon.tone);
        // The marker test comes first, so a marker's badge would be ignored, and `disc` has no
        // effect on the other two kinds.
        if (icon.tone == Tone::Marker) {
            const QRgb disc = icon.disc;
            picture.paint
                = [glyph, color, disc](QPainter& p, const QRectF& r) { paintMarker(p, r, glyph, color, disc); };
        } else if (badge.isEmpty()) {
            picture.paint = [glyph, color](QPainter& p, const QRectF& r) { paintGlyph(p, r, glyph, color); };
        } else {
            picture.paint
                = [glyph, badge, color](QPainter& p, const QRectF& r) { paintBadged(p, r, glyph, badge, color); };
        }
        registry.add(QString::fromLatin1(icon.name), std::move(picture));
    }
}

// Icon names in table order, built anew at each call and independent of whether the icons have
// been registered.
QStringList IconTable::glyphIconNames()
{
    QStringList names;
    for (const GlyphIcon& icon : kGlyphIcons)
        names << QString::fromLatin1(icon.name);
    return names;
}
