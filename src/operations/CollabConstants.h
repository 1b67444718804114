/*
 * Holds the action names as shared strings, session messages first and document operations after
 * them. An operation's name() returns its constant from here, as the add and delete of controls
 * do, so the text that identifies an operation is written in one place. The constants are
 * `inline`, so all sources that include the header share one object for each instead of having
 * their own copy.
 */
#pragma once

#include <QString>

/// The collaboration actions: session messages, and one action per operation, equal to its class name.
namespace CollabConstants {

// The session messages follow no common pattern: the text may differ from the constant's name, as
// with `COLLAB_INVITE`, so look up the value here and do not derive it from the name.
inline const QString DOC_OPEN = QStringLiteral("DocOpen");
inline const QString DOC_CLOSE = QStringLiteral("DocClose");
inline const QString COLLAB_INVITE = QStringLiteral("PreviewCollaborationInvite");
inline const QString INVITE_ACCEPTED_BY_CONSUMER = QStringLiteral("InviteAcceptedByConsumer");
inline const QString INVITE_REJECTED_BY_CONSUMER = QStringLiteral("InviteRejectedByConsumer");
inline const QString START_PREVIEW = QStringLiteral("StartPreview");
inline const QString CLOSE_PREVIEW = QStringLiteral("ClosePreview");
inline const QString PREVIEW_ANNOTATIONS = QStringLiteral("PreviewAnnotations");
inline const QString PREVIEW_ANNOTATION_ERASER = QStringLiteral("ErasePreviewAnnotations");
// The one value in lower case; QString's `==` is case-sensitive, so "Chat" would not match it.
inline const QString CHAT_MESSAGE = QStringLiteral("chat");

// From here on the value has to follow the class name to the letter, so renaming an operation
// class means changing its string too.
inline const QString OPERATION_ADD_PAGE = QStringLiteral("AddPageOperation");
inline const QString OPERATION_DELETE_PAGE = QStringLiteral("DeletePageOperation");
inline const QString OPERATION_ADD_CONTROL = QStringLiteral("AddControlOperation");
inline const QString OPERATION_DELETE_CONTROL = QStringLiteral("DeleteControlOperation");
inline const QString OPERATION_MOVE = QStringLiteral("MoveOperation");
inline const QString OPERATION_SCALE = QStringLiteral("ScaleOperation");
inline const QString OPERATION_PROPERTY_CHANGE = QStringLiteral("PropertyChangeOperation");
inline const QString OPERATION_LAYER_CHANGE = QStringLiteral("LayerChangeOperation");
inline const QString OPERATION_LOCK_CONTROL = QStringLiteral("LockControlOperation");
inline const QString OPERATION_GROUP_CONTROLS = QStringLiteral("GroupControlsOperation");
// Mind the capital G in "UnGroup", which the master component's "Ungroup" below does not have.
inline const QString OPERATION_UNGROUP_CONTROLS = QStringLiteral("UnGroupControlsOperation");
// The constants for master components say CREATE and MASTERCOMPONENT where the values say Add and
// MasterControl; the value is what counts in a comparison.
inline const QString OPERATION_CREATE_MASTERCOMPONENT = QStringLiteral("MasterControlAddOperation");
inline const QString OPERATION_UNGROUP_MASTERCOMPONENT = QStringLiteral("MasterControlUngroupOperation");
inline const QString OPERATION_UPDATE_MASTERCOMPONENT = QStringLiteral("MasterControlUpdateOperation");
inline const QString OPERATION_DELETE_MASTERCOMPONENT = QStringLiteral("MasterControlDeleteOperation");
inline const QString OPERATION_REORDER_PAGE = QStringLiteral("ReorderPageOperation");
inline const QString OPERATION_RENAME_PAGE = QStringLiteral("RenamePageOperation");
// Another pair that differs: the constant speaks of page notes, the value of a page description.
inline const QString OPERATION_PAGE_NOTES_OPERATION = QStringLiteral("PageDescriptionOperation");
inline const QString OPERATION_APPLY_BG_TO_ALL_SCREENS = QStringLiteral("ApplyBGToAllPagesOperation");
inline const QString OPERATION_REVISION_REVERT = QStringLiteral("RevisionRevertOperation");
inline const QString OPERATION_TEXT_CHANGE = QStringLiteral("TextChangeOperation");
inline const QString OPERATION_DATA_CHANGE = QStringLiteral("DataChangeOperation");
inline const QString OPERATION_ADD_DATA_PROPERTY_ITEM = QStringLiteral("AddDataPropertyItemOperation");
inline const QString OPERATION_DELETE_DATA_PROPERTY_ITEM = QStringLiteral("DeleteDataPropertyItemOperation");
inline const QString OPERATION_UPDATE_DATAPROPERTIES = QStringLiteral("UpdateDataPropertiesOperation");
inline const QString OPERATION_STYLE_CHANGE = QStringLiteral("StyleChangeOperation");
inline const QString OPERATION_IMAGE_CHANGE = QStringLiteral("ImageChangeOperation");
inline const QString OPERATION_ICON_CHANGE = QStringLiteral("IconChangeOperation");
inline const QString OPERATION_ACTION_CHANGE = QStringLiteral("ActionChangeOperation");
// Returned by AdvancedPropertyChangeOperation::name(); the constant has ADVANCE where the value
// has "Advanced".
inline const QString OPERATION_ADVANCE_PROPERTY_CHANGE = QStringLiteral("AdvancedPropertyChangeOperation");
inline const QString OPERATION_ADD_COMMENT = QStringLiteral("AddCommentOperation");
inline const QString OPERATION_ADD_REPLY_COMMENT = QStringLiteral("AddReplyCommentOperation");
inline const QString OPERATION_CHANGE_COMMENT = QStringLiteral("CommentChangeOperation");
inline const QString OPERATION_DELETE_COMMENT = QStringLiteral("DeleteCommentOperation");
inline const QString OPERATION_DELETE_REPLY_COMMENT = QStringLiteral("DeleteReplyCommentOperation");

} // namespace CollabConstants
