/*
 * Fills the picture registry at start-up and lists the picture names the application declares.
 * registerAll loads the resources and then lets each group of drawings register itself. The
 * helpers scaled and stretched build the Picture records for drawings made in code; they differ in
 * whose coordinates the drawing function works in. The three declaration lists are plain names,
 * separate from the registration: adding a name to a list draws nothing, and registering a picture
 * adds no name.
 */
#include "skinning/ApplicationPictures.h"

#include "skinning/IconTable.h"
#include "skinning/PictureDrawings.h"
#include "skinning/Resources.h"
#include "skinning/SketchThemePieces.h"

namespace {

QStringList split(const char* names)
{
    // Runs of spaces count as one separator, so a doubled or trailing space yields no empty name.
    // A missing space is not forgiven: two names without one between them become a single name.
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

namespace PictureDrawings {

// For drawings written in fixed coordinates, from (0, 0) to the natural size. The painter is moved
// and scaled so that this area covers the target exactly, with width and height scaled
// independently; a target of other proportions therefore distorts the drawing. Both natural
// dimensions must be above zero, since they are divisors.
Picture scaled(const QSizeF& natural, const QColor& surface, std::function<void(QPainter&)> draw)
{
    Picture picture;
    picture.naturalSize = natural;
    picture.surface = surface;
    // The size and the drawing function are held by value because the picture is painted long
    // after this call's arguments are gone.
    picture.paint = [natural, draw = std::move(draw)](QPainter& p, const QRectF& target) {
        p.save();
        p.translate(target.topLeft());
        // A natural size of 20 by 10 painted into a 40 by 40 target at (5, 5) is scaled by 2
        // across and 4 down, so the drawing's point (10, 5) lands at (25, 25). The translation has
        // to come first: after the scaling, the offset would be multiplied too.
        p.scale(target.width() / natural.width(), target.height() / natural.height());
        draw(p);
        // Undoes the move and the scaling, along with whatever pen, brush or clipping the drawing
        // set, so the caller's painter comes back as it was.
        p.restore();
    };
    return picture;
}

// For drawings that lay themselves out, such as a border that keeps its thickness at any size. The
// function gets the real target rectangle and an unscaled painter; the natural size is just
// recorded. Unlike in scaled, no save and restore is put around the drawing here.
Picture stretched(const QSizeF& natural, const QColor& surface, std::function<void(QPainter&, const QRectF&)> draw)
{
    Picture picture;
    picture.naturalSize = natural;
    picture.surface = surface;
    picture.paint = std::move(draw);
    return picture;
}

} // namespace PictureDrawings

void ApplicationPictures::registerAll(PictureRegistry& registry)
{
    // Comes ahead of the registrations, so the skinning resources are there for whatever the
    // groups below look up.
    SkinningResources::ensureLoaded();
    IconTable::registerGlyphIcons(registry);
    SketchThemePieces::registerAll(registry);
    PictureDrawings::registerHandles(registry);
    PictureDrawings::registerPanelDrawings(registry);
    PictureDrawings::registerEditorOptions(registry);
    PictureDrawings::registerGestureHelp(registry);
    PictureDrawings::registerBrand(registry);
}

const QStringList& ApplicationPictures::iconDeclarations()
{
    // Split once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. The adjacent literals join into one string, and the comments between them do
    // not interrupt it. That is why each piece but the last ends in a space: without it, the last
    // name of one line and the first of the next would merge.
    static const QStringList names = split(
        // Menus, document and editor commands.
        "addpage_icon editpageoptions_icon useralert_info app_close login_icon export_icon import_icon purge_icon "
        "save_icon saveas_icon grid_icon share_icon contacts_icon add_comment eye_icon sketchmode_icon search_icon "
        "dropdownbtn_icon back_icon back_small_icon toggle_icon manage_icon wiki_text_format_help createmaster_icon "
        "enableWeb_icon sliderThumb_icon gesturehelp_icon rearrangepagelist exitapp_icon addstate_icon editstate_icon "
        "deletestate_icon filemenu_new menu_help menu_file menu_save_web zoom_reset zoom_showall page_duplicate "
        "page_delete scope_navigate_back scope_navigate_home backto_docList backto_editor filebrowser_file "
        "filebrowser_folder "
        // Selection frame handles.
        "btn_scale_topleft btn_scale_top btn_scale_topright btn_scale_left btn_scale_right btn_scale_bottom "
        "btn_scale_bottomleft btn_scale_bottomright "
        // Image crop.
        "imagecrop_horizontal imagecrop_leftbottom imagecrop_lefttop imagecrop_movehandle imagecrop_rightbottom "
        "imagecrop_righttop imagecrop_vertical "
        // Property panels.
        "prop_image_crop prop_image_fillslide prop_image_scale prop_image_tile prop_text_center_align "
        "prop_text_left_align prop_text_right_align prop_text_bold prop_text_italic prop_text_underline prop_fill_none "
        "prop_fill_solid prop_list_addrow prop_list_left_indent prop_list_right_indent prop_list_enabled_state "
        "prop_list_ico prop_list_ico_disabled prop_list_delete prop_position_x prop_position_y prop_scale_x "
        "prop_scale_y prop_expand prop_collapse prop_distribute_horizontal prop_distribute_vertical prop_align_bottom "
        "prop_align_center prop_align_left prop_align_middle prop_align_right prop_align_top prop_edit_multiselect "
        "prop_edit_copy prop_edit_cut prop_edit_delete prop_edit_duplicate prop_edit_paste prop_edit_redo "
        "prop_edit_undo prop_edit_group prop_edit_ungroup prop_edit_lock prop_edit_unlock prop_edit_customize "
        "prop_edit_proptoolbar prop_edit_panpage prop_layer_back prop_layer_backward prop_layer_forward "
        "prop_layer_front prop_data_addcolumn prop_data_addrow prop_data_deletecolumn prop_data_deleterow "
        // Advanced-property editors.
        "advance_iphone_icon_bar advance_iphone_ori_horizontal advance_iphone_ori_vertical advance_iphone_scr_black "
        "advance_iphone_scr_blank advance_iphone_scr_top_bar advance_iphone_scr_top_bottom_bar "
        "advance_iphone_scr_top_bottom_empty_bar advance_iphone_scr_transparent advance_iphone_keyboard_portrait "
        "advance_iphone_keyboard_landscape advance_outline_dotted_rounded advance_outline_rounded advance_autosize "
        "advance_datagrid_column advance_datagrid_row advance_window_close advance_window_maximize "
        "advance_window_minimize advance_window_drag advance_image advance_image_sketch advance_bottom_arrow "
        "advance_checkbox advance_checkbox_selected advance_circle advance_left_arrow_head advance_parallelogram "
        "advance_pointy_left advance_pointy_nopoint advance_pointy_right advance_radio advance_radio_selected "
        "advance_rect advance_right_arrow_head advance_round_rect advance_diamond advance_scroll advance_star "
        "advance_triangle advance_top_arrow advance_switch_on advance_switch_off advance_bracket_left "
        "advance_bracket_right advance_bracket_top advance_bracket_bottom advance_tab_left advance_tab_right "
        "advance_tab_top advance_tab_bottom advance_no_outline advance_outline advance_text_right advance_text_top "
        "advance_text_down advance_datagrid_header advance_progress_standard advance_progress_indeterminate "
        // Actions, comments and preview.
        "event_add_button event_delete_button event_edit_button comment_next comment_prev comment_drag "
        "comment_panel_delete comment_panel_hide comment_panel_inside_delete preview_icon preview_discussion "
        "preview_hyperlink preview_comment preview_event preview_markup preview_screen preview_components "
        // Document list.
        "doclist_help doclist_exit doclist_open doclist_new doclist_import doclist_online doclist_recent doclist_sort "
        "doclist_share doclist_delete doclist_rename "
        // Logos and the map control's picture.
        "wf_logo wf_logo_greyblue wf_map");
    return names;
}

const QStringList& ApplicationPictures::gestureHelpDeclarations()
{
    // Each name here ends in `_gest`, which keeps this group apart from the icons above. The same
    // rule holds for the space at the end of a piece.
    static const QStringList names = split(
        "accordion_gest arrow_gest breadcrumb_gest button_gest buttonbar_gest canvas_gest checkbox_gest combobox_gest "
        "image_gest label_gest link_gest mediaplayer_gest menubar_gest paragragh_gest piechart_gest radio_gest "
        "tabbar_gest table_gest textarea_gest textinput_gest varrow_gest vmenubar_gest vtabbar_gest window_gest");
    return names;
}

const QStringList& ApplicationPictures::otherDeclarations()
{
    // Names that belong to neither list above. `wf_splash` is the one SplashView asks the registry
    // for, so renaming it means changing both places.
    static const QStringList names = split(
        "resizepopup colorpickerarea_circle_handle colorpickerbar_left_handle colorpickerbar_right_handle "
        "contact_search contacts_user_default contacts_public contacts_registered contact_add_icon delete_option "
        "email_icon twitter_icon facebook_icon TextInputBorder wf_splash");
    return names;
}
