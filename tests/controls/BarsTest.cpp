/*
 * Builds link bars, breadcrumbs, paginations and ratings from control XML and checks their rows,
 * separators and selection, along with what they write back into the element. Several tests hold
 * on to the XmlNode passed to show() and read it afterwards, because the view works on that same
 * element and not on a copy. Where rows are read after a change, validateNow() runs first to bring
 * them up to date.
 */
#include "ControlFixture.h"

#include "controls/bars/BarKinds.h"
#include "controls/lists/ListRows.h"
#include "model/vocab/WFConstants.h"
#include "toolkit/UIScene.h"

namespace {

using Bars = ControlFixture;

// The items become label elements and advanced is pasted in as ready attribute text. The three
// values go through one arg() call, so a percent sign and digit inside a label is not taken for a
// placeholder.
QString barXml(const QString& kind, const QStringList& items, const QString& advanced = {})
{
    QString labels;
    for (const QString& item : items)
        labels += u"<label>%1</label>"_qs.arg(item);
    return u"<control name=\"%1\" id=\"b1\" isList=\"true\"><data>%2</data><transform x=\"0\" y=\"0\" width=\"100\" "
           "height=\"30\" isAutoSize=\"true\"/><text fontSize=\"13\"/><style/><advancedproperties %3/></control>"_qs
               .arg(kind, labels, advanced);
}

// Reads the items the list was given, not the rows it drew; lit() looks at the rows instead.
QStringList rowLabels(WFListBase* list)
{
    QStringList labels;
    for (const XmlNode& item : list->dataProvider())
        labels.append(item.text());
    return labels;
}

QList<bool> lit(WFListBase* list)
{
    QList<bool> flags;
    for (int i = 0; i < list->rowCount(); ++i)
        flags.append(ListRow::isSelected(list->rowAt(i)));
    return flags;
}

TEST_F(Bars, LinkBarKeepsOneSeparatorFewerThanItsLinksAndPinsItsWidth)
{
    XmlNode element = parseControl(barXml(u"Link Bar"_qs, {u"Home"_qs, u"Products"_qs, u"Company"_qs, u"Blog"_qs}));
    auto* bar = show<WFLinkBar>(element);
    EXPECT_EQ(bar->separatorCount(), 3);
    // Five links give four separators, and the two removals leave three links with two.
    bar->addItemAt(parseControl(u"<label>Jobs</label>"_qs), 4);
    EXPECT_EQ(bar->separatorCount(), 4);
    bar->removeItemAt(0);
    bar->removeItemAt(0);
    EXPECT_EQ(bar->separatorCount(), 2);
    bar->validateNow();

    // An edit of the panel's data rows hands the view its element again with an item fewer.
    XmlNode edited = element.deepCopy();
    // A deep copy, so taking a label out leaves element with its three. The copy's two links give
    // one separator, and handing element back gives two again, which shows that the earlier adding
    // and removing was stored in it.
    XmlNode data = edited.firstElement(u"data");
    data.removeChild(data.firstElement());
    bar->setXmlData(edited);
    EXPECT_EQ(bar->separatorCount(), 1);
    bar->setXmlData(element);
    EXPECT_EQ(bar->separatorCount(), 2);

    const XmlNode transform = element.firstElement(u"transform");
    // The element stores the bar's width plus 8, the same in all three attributes.
    const QString stored = Numbers::format(bar->width() + 8);
    for (const QString& side : {u"width"_qs, u"minwidth"_qs, u"maxwidth"_qs})
        EXPECT_EQ(transform.attribute(side), stored) << qPrintable(side);
    EXPECT_TRUE(ListRow::isSelected(bar->rowAt(0)));

    // Reading the element again leaves the pinned values as they were.
    scene.removeItem(bar);
    // The view is taken out of the scene and emptied before it is deleted, so that a new one can
    // read the same element.
    bar->removeAllItems();
    delete bar;
    show<WFLinkBar>(element);
    // Were the 8 pixels added again on each reading, the stored width would have grown here.
    EXPECT_EQ(transform.attribute(u"width"), stored);
}

TEST_F(Bars, BreadCrumbsShowTheLastLinkAsTheCurrentOne)
{
    auto* crumbs
        = show<WFBreadCrumbs>(parseControl(barXml(u"BreadCrumbs"_qs, {u"Home"_qs, u"Products"_qs, u"Features"_qs})));
    EXPECT_EQ(crumbs->separatorCount(), 2);
    EXPECT_EQ(lit(crumbs), (QList<bool>{false, false, true}));
    // Nothing selects the new link; the bar itself moves the selection from index 2 to 3 because
    // that is now the last.
    crumbs->addItemAt(parseControl(u"<label>Prices</label>"_qs), 3);
    crumbs->validateNow();
    EXPECT_EQ(crumbs->selectedIndex(), 3);
    EXPECT_EQ(lit(crumbs), (QList<bool>{false, false, false, true}));
}

TEST_F(Bars, PaginationNumbersItsPagesAndNeverMoreThanAScreenHolds)
{
    // Both ends count, so 3 to 7 is 7 - 3 + 1 = 5 pages, and a reversed range has none. The last
    // range spans 4294967296 numbers, more than a 32-bit int holds, so the count must be capped
    // without overflowing. Where pages is empty, only the counts are compared.
    const struct {
        QString range;
        QStringList pages;
        int count;
    } cases[] = {
        {u"minimum=\"3\" maximum=\"7\""_qs, {u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs}, 5},
        {u"minimum=\"5\" maximum=\"5\""_qs, {u"5"_qs}, 1},
        {u"minimum=\"8\" maximum=\"2\""_qs, {}, 0},
        {u"minimum=\"-2147483648\" maximum=\"2147483647\""_qs, {}, WFPagination::kMostPages},
    };
    for (const auto& [range, pages, count] : cases) {
        XmlNode element = parseControl(barXml(u"Pagination"_qs, {}, range));
        auto* pagination = show<WFPagination>(element);
        EXPECT_EQ(pagination->dataProvider().size(), count) << qPrintable(range);
        EXPECT_EQ(pagination->rowCount(), count) << qPrintable(range);
        if (!pages.isEmpty()) {
            EXPECT_EQ(rowLabels(pagination), pages);
        }
        // The page numbers are made by the view and must not end up as items in the document.
        EXPECT_TRUE(element.firstElement(u"data").elements().isEmpty());
        scene.removeItem(pagination);
        pagination->removeAllItems();
        delete pagination;
    }
}

TEST_F(Bars, RatingTakesATapInPreviewAndGivesBackTheStoredStars)
{
    XmlNode element = parseControl(barXml(u"Rating"_qs, {}, u"selectedIndex=\"3\""_qs));
    auto* rating = show<WFRating>(element);
    ASSERT_EQ(rating->rowCount(), 5);
    // The stored index works as a number of stars: 3 lights rows 0 to 2.
    EXPECT_EQ(lit(rating), (QList<bool>{true, true, true, false, false}));
    const QString before = writeXml(element);

    rating->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    const QPointF second = rating->rowAt(1)->sceneBoundingRect().center();
    const QVariantMap at{{u"stageX"_qs, second.x()}, {u"stageY"_qs, second.y()}};
    // The full course of a tap: over, click, out. The out event must not undo the rating, so
    // tapping row 1 leaves two stars lit.
    rating->rowAt(1)->dispatchEvent(UIEvent(QString::fromLatin1(PointerEvents::MOUSE_OVER), true, false, at));
    rating->rowAt(1)->dispatchEvent(UIEvent(QString::fromLatin1(PointerEvents::CLICK), true, false, at));
    rating->rowAt(1)->dispatchEvent(UIEvent(QString::fromLatin1(PointerEvents::MOUSE_OUT), true, false, at));
    rating->validateNow();
    EXPECT_EQ(rating->rating(), 2);
    EXPECT_EQ(lit(rating), (QList<bool>{true, true, false, false, false}));

    rating->setMode(WFConstants::STR_APP_STATE_NORMAL);
    rating->validateNow();
    EXPECT_EQ(lit(rating), (QList<bool>{true, true, true, false, false}));
    // The preview tap changed only the view; the element is the same text as before it.
    EXPECT_EQ(writeXml(element), before);
}

} // namespace
