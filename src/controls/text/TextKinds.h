#pragma once

#include "controls/core/WFLabelBase.h"

/// The "Label" kind: its text placed inside paddings of 5 and 2 and turned by `textOrientation` ("up" reads
/// upwards, "down" downwards, anything else horizontally); `maxLines` -1 edits multi-line, any other value
/// single-line.
class WFLabel : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFLabel(QGraphicsItem* parent = nullptr);

    int maxLines() const { return intMaxLines; }
    void setMaxLines(int lines) { intMaxLines = lines; }
    QString textOrientation() const { return strOrientation; }
    void setTextOrientation(const QString& orientation);

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    bool editsSingleLine() const override { return intMaxLines != -1; }
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    bool isTurned() const { return strOrientation == u"up" || strOrientation == u"down"; }

    int intMaxLines = 1;
    QString strOrientation;
    bool orientationChanged = false;
};

/// "Title" and "SubTitle": one line at 40 or 24 pixels inside paddings of 5; the subtitle keeps its text centred
/// in a box narrower than text and paddings.
class WFTitle : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFTitle(QGraphicsItem* parent = nullptr);
};

class WFSubTitle : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFSubTitle(QGraphicsItem* parent = nullptr);

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Paragraph": text wrapped inside paddings of 2 and 5, 300 wide when autosized.
class WFParagraph : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFParagraph(QGraphicsItem* parent = nullptr);

protected:
    QSize naturalSize(const Paddings& padding) override;
};

/// "Link": underlined blue text inside paddings of 5, with the hand cursor in preview.
class WFLink : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFLink(QGraphicsItem* parent = nullptr);

protected:
    QSize naturalSize(const Paddings& padding) override;

public:
    void setMode(const QString& mode) override;
};
