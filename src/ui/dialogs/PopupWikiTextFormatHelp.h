#pragma once

#include "components/CustomPanel.h"

#include <QLineEdit>
#include <QList>
#include <QWidget>

class CustomPanelButton;
class QLabel;

/// A row that shows its label as plain text that can be selected and copied, never edited.
class SelectableItemRenderer final : public QWidget {
    Q_OBJECT

public:
    explicit SelectableItemRenderer(QWidget* parent = nullptr);

    QString label() const { return field->text(); }
    void setLabel(const QString& label);
    QLineEdit* textInput() const { return field; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* field = nullptr;
};

/// A row that shows its label as a control would show the text: the wiki markup formatted, not printed.
class RichTextItemRenderer final : public QWidget {
    Q_OBJECT

public:
    explicit RichTextItemRenderer(QWidget* parent = nullptr);

    QString label() const { return text; }
    void setLabel(const QString& label);
    /// The text shown, without markup.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
};

/// "In-line text formatting options": the wiki markups beside the look they give. It changes nothing; "Done"
/// is its only way out.
class PopupWikiTextFormatHelp final : public CustomPanel {
    Q_OBJECT

public:
    static const QStringList kMarkups;

    explicit PopupWikiTextFormatHelp(QWidget* parent = nullptr);

    const QList<SelectableItemRenderer*>& markupRows() const { return markups; }
    const QList<RichTextItemRenderer*>& resultRows() const { return results; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lblNote = nullptr;
    QLabel* lblFooter = nullptr;
    QLabel* lblArrow = nullptr;
    QWidget* markupList = nullptr;
    QWidget* resultList = nullptr;
    QList<SelectableItemRenderer*> markups;
    QList<RichTextItemRenderer*> results;
    CustomPanelButton* btnDone = nullptr;
};
