#pragma once

#include <QLineEdit>

/// A one-line field for document and master names: at most 50 of the letters A to Z and a to z, the digits,
/// the blank and the underscore. Any other typed or pasted character is refused.
class NameField final : public QLineEdit {
    Q_OBJECT

public:
    explicit NameField(QWidget* parent = nullptr);
};
