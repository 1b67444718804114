/*
 * Asks for a master's name, checks it and passes it on by signal. The Create button and the Return
 * key both lead to create(), which either refuses the name and leaves the dialog open or emits
 * createMaster() followed by closed(). Cancel emits closed() alone. The dialog builds nothing
 * itself and reads the model just to find names already taken.
 */
#include "ui/popups/PopupCreateMaster.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "model/vocab/AlertKeys.h"
#include "model/WFControlModel.h"
#include "ui/popups/NameField.h"

#include <QLabel>

PopupCreateMaster::PopupCreateMaster(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupCreateMaster"));
    setTitle(tr("Create Master"));
    prompt = BWDisplayUtils::createLabel(tr("Enter master name:"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    prompt->setParent(this);
    nameField = new NameField(this);
    nameField->setObjectName(QStringLiteral("txtMasterName"));
    nameField->setAccessibleName(tr("Master name"));
    nameField->setFont(AppSkin::font(Constants::INT_FONT_14));
    nameField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: white; "
                                            "border: 1px solid #C8C8C8; padding: 0 4px; }"));
    btnCreate = BWDisplayUtils::createCustomPanelButton(tr("Create"), 0, 0, true);
    btnCreate->setParent(this);
    btnCreate->setObjectName(QStringLiteral("btnCreate"));
    btnCreate->setAccessibleName(tr("Create"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), 0, 0);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(tr("Cancel"));
    setDefaultButton(btnCreate);
    connect(btnCreate, &QAbstractButton::clicked, this, &PopupCreateMaster::create);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        // Create is cut off first, so no name can be announced once the user has cancelled.
        btnCreate->disconnect(this);
        Q_EMIT closed();
    });
    // Return goes through the button, so disconnecting Create silences the key as well.
    connect(nameField, &QLineEdit::returnPressed, btnCreate, &QAbstractButton::click);
}

void PopupCreateMaster::create()
{
    const QString name = nameField->text();
    if (name.isEmpty()) {
        refuse(AlertKeys::EMPTY_MASTER_NAME);
        return;
    }
    const XmlNode masters = WFControlModel::instance().xmlMasterComponents;
    // With no masters in the model there is nothing to clash with, and any name that is not empty
    // passes.
    if (!masters.isNull()) {
        for (const XmlNode& master : masters.elements()) {
            // The comparison is exact and case-sensitive: "Header" is refused if "Header" exists,
            // but "header" is accepted.
            if (master.attribute(u"id") == name) {
                refuse(AlertKeys::DUPLICATE_MASTER_NAME);
                return;
            }
        }
    }
    // The name goes out before closed(), whose receiver may remove the dialog.
    Q_EMIT createMaster(name);
    Q_EMIT closed();
}

void PopupCreateMaster::refuse(const QString& alertKey)
{
    Q_EMIT userAlert(alertKey, {});
    // The press on "Create" took the keyboard; the user types the name again next.
    nameField->setFocus();
}

// Disconnects both buttons before the base class closes the panel, so a late click emits neither
// signal.
void PopupCreateMaster::closePopup()
{
    btnCreate->disconnect(this);
    btnCancel->disconnect(this);
    CustomPanel::closePopup();
}

void PopupCreateMaster::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int labelWidth = static_cast<int>(AppSkin::units(110));
    const int buttonWidth = static_cast<int>(AppSkin::units(65));
    prompt->setGeometry(content.left(), content.top(), labelWidth, row);
    // The field takes the width left beside the prompt. The 1 is added because QRect::right() is
    // the last pixel inside.
    nameField->setGeometry(prompt->geometry().right() + 1 + gap(), content.top(),
        content.right() + 1 - (prompt->geometry().right() + 1 + gap()), row);
    // The buttons are placed from the right edge. With content from x = 0 to 229, a button width
    // of 65 and a gap of 5, Create starts at 165 and Cancel at 95.
    btnCreate->setGeometry(content.right() + 1 - buttonWidth, content.bottom() + 1 - row, buttonWidth, row);
    btnCancel->setGeometry(btnCreate->x() - gap() - buttonWidth, btnCreate->y(), buttonWidth, row);
    nameField->setFocus();
}

void PopupCreateMaster::showEvent(QShowEvent* event)
{
    // The panel takes the focus for itself when shown; the name is what the user types next.
    CustomPanel::showEvent(event);
    nameField->setFocus();
}
