#pragma once

#include "controls/core/WFLabelBase.h"
#include "skinning/BaseSkins.h"

#include <QList>
#include <QPointer>

class UITextLabel;

/// "Tag Cloud": every word of the text as a plain label of a random size from 6 to 21, in rows 20 apart that
/// break where the text breaks and where a word would pass the right edge; words below the bottom are hidden,
/// and a word that still reaches past an edge is cut there.
/// The words are made anew each time the text is set, their sizes drawn from the text itself, so that a text
/// always shows the same cloud; layout only moves them. It has no natural size and no in-place editor.
class WFTagCloud : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFTagCloud(QGraphicsItem* parent = nullptr);

    struct Word {
        QPointer<UITextLabel> label;
        int line = 0;
    };
    const QList<Word>& words() const { return list; }

    void setData(const QList<XmlNode>& data) override;
    void setWFProperty(const QString& name, const QVariant& value) override;

    /// The sizes words are drawn at: 6 + round(r x 15) for r uniform in [0, 1).
    static int fontSizeFor(double uniform);

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;

private:
    void rebuildWords();

    QPointer<UIComponent> content;
    QList<Word> list;
    bool wordsInvalid = true;
};

/// The tag cloud's skin: only the group `content` over the whole control, which the host fills with words.
class WFTagCloudSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;

protected:
    void createChildren() override;
};
