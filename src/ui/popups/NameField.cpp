/*
 * Restricts what a line edit accepts, with one pattern shared by the fields.
 */
#include "ui/popups/NameField.h"

#include "base/Constants.h"

#include <QRegularExpressionValidator>

namespace {

const QRegularExpression& namePattern()
{
    // The lower bound of 0 makes an empty name acceptable, so Return still emits returnPressed.
    static const QRegularExpression pattern(
        QStringLiteral("[A-Za-z0-9 _]{0,%1}").arg(Constants::INT_MAX_CHARS_FILENAME));
    return pattern;
}

} // namespace

NameField::NameField(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(static_cast<int>(Constants::INT_MAX_CHARS_FILENAME));
    setValidator(new QRegularExpressionValidator(namePattern(), this));
}
