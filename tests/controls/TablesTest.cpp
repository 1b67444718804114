/*
 * Checks the data grid table and the picker from their XML through layout, editing and selection
 * to painted pixels. A control works on the very element it is shown from, so reading that element
 * back proves what was written. Rows are counted in two ways: table positions take the header as
 * 0, while the grid's rows start at 0 below it and use -1 for the header. Pointer events go
 * straight to the grid with scene coordinates, and EditLog collects the edit events that reach the
 * table. What preview changes must be gone once normal mode returns.
 */
#include "ControlFixture.h"

#include "base/XmlIO.h"
#include "controls/tables/TableKinds.h"
#include "controls/text/TextKinds.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "toolkit/UIScene.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using Tables = ControlFixture;

// The transform and advanced arguments are attribute text, while data is the inner XML of its
// element. One arg() call fills them in, so a marker within data is left alone. The empty style
// tag must keep its spelling: the tint test at the end searches for it to put its colours in.
QString tableXml(
    const QString& data, const QString& transform = u"width=\"200\" height=\"120\""_qs, const QString& advanced = {})
{
    return u"<control name=\"Table/DataGrid\" id=\"t1\" isRowColumn=\"true\"><data>%1</data>"
           "<transform x=\"0\" y=\"0\" %2/><text fontSize=\"12\"/><style/>"
           "<advancedproperties %3/></control>"_qs.arg(data, transform, advanced);
}

// The header is the provider's first element, so where positions count it Ada is 1 and Tom is 2,
// though the grid calls them rows 0 and 1. The columnorder names attributes, not header texts.
const QString kThreeColumns = u"<dataprovider><header col1=\"Name\" col2=\"Age\" col3=\"Town\"/>"
                              "<row col1=\"Ada\" col2=\"41\" col3=\"Rome\"/>"
                              "<row col1=\"Tom\" col2=\"33\" col3=\"Oslo\"/></dataprovider>"
                              "<columnorder><column name=\"col1\"/><column name=\"col2\"/>"
                              "<column name=\"col3\"/></columnorder>"_qs;

// Leaves the columnorder out of the comparison and writes only the header and the rows.
QString rowsText(const XmlNode& data)
{
    return writeXml(data.firstElement(u"dataprovider"));
}

/// Records what a view bubbles of its text edits.
struct EditLog {
    // The listeners hold this object by address, so a log must not be copied or moved, and it has
    // to outlive the last event its view sends.
    explicit EditLog(UIComponent* view)
    {
        for (const QString& type : {WFControlEventConstants::EVENT_TEXT_EDIT,
                 WFControlEventConstants::EVENT_LABEL_UPDATED, WFControlEventConstants::EVENT_TEXT_UPDATED}) {
            view->addEventListener(type, [this](UIEvent& event) {
                QString entry = event.type;
                if (event.type == WFControlEventConstants::EVENT_TEXT_EDIT)
                    entry += event.data().toBool() ? u" true"_qs : u" false"_qs;
                // The new text stands in brackets, so that an emptied one still shows, as [].
                if (event.type == WFControlEventConstants::EVENT_LABEL_UPDATED)
                    entry += u" %1 %2 %3 [%4]"_qs.arg(event.field(u"property"_qs).toString(),
                        event.field(u"numRowIndex"_qs).toString(), event.field(u"strColumnName"_qs).toString(),
                        event.field(u"text"_qs).toString());
                entries.append(entry);
            });
        }
    }
    QStringList entries;
};

TEST_F(Tables, BindingMovesOldRowsIntoAProviderAndAddsTheColumnOrderOnce)
{
    XmlNode element = parseControl(tableXml(u"<header col1=\"A\" col2=\"B\"/><row col1=\"1\" col2=\"2\"/>"
                                            "<row col1=\"3\" col2=\"4\"/>"_qs));
    // The model is shared and may carry the flag from earlier work. Cleared here, it can only be
    // set by showing the table.
    WFControlModel::instance().hasDocChanges = false;
    auto* table = show<WFDataGrid>(element);
    ASSERT_NE(table, nullptr);
    const XmlNode data = element.firstElement(u"data");
    const QList<XmlNode> children = data.elements();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children.at(0).name(), u"dataprovider");
    EXPECT_EQ(children.at(1).name(), u"columnorder");
    EXPECT_EQ(children.at(0).elements().size(), 3);
    EXPECT_EQ(children.at(0).elements().at(2).attribute(u"col1"), u"3");
    EXPECT_EQ(children.at(1).elements(u"column").size(), 2);
    EXPECT_EQ(table->grid()->rowCount(), 2);
    EXPECT_TRUE(WFControlModel::instance().hasDocChanges);

    // A second binding must find nothing left to convert; otherwise each refresh would change the
    // document again.
    const QString once = writeXml(data);
    table->refreshData();
    EXPECT_EQ(writeXml(data), once);
}

TEST_F(Tables, ColumnsShowInColumnOrderWhilePositionsCountTheHeader)
{
    XmlNode element = parseControl(tableXml(u"<dataprovider><header col1=\"First\" col2=\"Second\"/>"
                                            "<row col1=\"a\" col2=\"b\"/></dataprovider><columnorder>"
                                            "<column name=\"col2\"/><column name=\"col1\"/></columnorder>"_qs));
    auto* table = show<WFDataGrid>(element);
    // The grid goes by the columnorder, so col2 leads, while getColumnData() goes by the header's
    // attributes, so 0 is col1. Its values begin with the header text, and a position past the end
    // gives no value instead of failing.
    ASSERT_EQ(table->grid()->columns().size(), 2);
    EXPECT_EQ(table->grid()->columns().at(0).headerText, u"Second");
    EXPECT_EQ(table->getColumnData(0)->columnName, u"col1");
    EXPECT_EQ(table->getColumnData(0)->arrColumnValues, (QStringList{u"First"_qs, u"a"_qs}));
    EXPECT_FALSE(table->getColumnData(2).has_value());
    EXPECT_TRUE(table->getItemAt(5).isEmpty());
}

TEST_F(Tables, TypicalTextWinsOnlyWhenTwoCharactersLonger)
{
    // A text takes over when it has at least two characters more than the one held so far. In the
    // third case abcde, one longer than abcd, is passed by, and abcdef, two longer, wins. The
    // second case goes by its longest line; its break is a character reference because XML reads a
    // raw one in an attribute as a space. The result is the winner with two zeros added.
    const struct {
        QString rows;
        QString typical;
    } cases[] = {
        {u"<header c=\"abcd\"/><row c=\"wxyz\"/><row c=\"0123456789\"/>"_qs, u"012345678900"_qs},
        {u"<header c=\"ab\"/><row c=\"xy&#10;12345678\"/>"_qs, u"1234567800"_qs},
        {u"<header c=\"abcd\"/><row c=\"abcde\"/><row c=\"abcdef\"/>"_qs, u"abcdef00"_qs},
        {u"<header c=\"abcd\"/><row c=\"abcde\"/>"_qs, u"abcd00"_qs},
    };
    for (const auto& [rows, typical] : cases) {
        const XmlNode provider = parseControl(u"<dataprovider>"_qs + rows + u"</dataprovider>"_qs);
        EXPECT_EQ(TableData::typicalRow(provider.elements()).value(u"c"_qs), typical) << qPrintable(rows);
    }
}

TEST_F(Tables, CellAndHeaderEditsReportTheirRowAndColumnThenTextCreated)
{
    XmlNode element = parseControl(tableXml(kThreeColumns));
    auto* table = show<WFDataGrid>(element);
    table->setIsEditable(true);
    EditLog log(table);
    CustomDataGrid* grid = table->grid();

    // Grid row 1 is Tom, reported as row 2 because the report counts the header. Grid column 2 is
    // reported by its attribute, col3.
    grid->editCell(1, 2);
    ASSERT_TRUE(grid->isEditing());
    auto* input = grid->editorInput();
    ASSERT_NE(input, nullptr);
    input->setText(u"Lima"_qs);
    grid->endEdit();
    // A cell closes its edit first and reports the new text afterwards, while the header edit
    // further down reports before it closes. Listeners cannot rely on one order for both.
    EXPECT_EQ(log.entries,
        (QStringList{
            u"textEdit true"_qs, u"textEdit false"_qs, u"labelUpdated label 2 col3 [Lima]"_qs, u"textCreated"_qs}));
    // The view writes nothing itself: the text change does.
    EXPECT_EQ(element.firstElement(u"data").firstElement(u"dataprovider").elements().at(2).attribute(u"col3"), u"Oslo");

    log.entries.clear();
    table->refreshData();
    grid->editCell(0, 0);
    // Ended with its text untouched, an edit gives only its begin and end, without a label update.
    grid->endEdit();
    EXPECT_EQ(log.entries, (QStringList{u"textEdit true"_qs, u"textEdit false"_qs}));

    log.entries.clear();
    // Row -1 is the header, reported as row 0. Emptying a text is a change like any other.
    grid->editCell(-1, 1);
    grid->editorInput()->setText(QString());
    grid->endEdit();
    EXPECT_EQ(log.entries,
        (QStringList{
            u"textEdit true"_qs, u"labelUpdated label 0 col2 []"_qs, u"textCreated"_qs, u"textEdit false"_qs}));
}

TEST_F(Tables, ScrollBarWidensTheTableOnlyOnARealChange)
{
    XmlNode element = parseControl(
        tableXml(kThreeColumns, u"width=\"200\" height=\"120\" isAutoSize=\"false\""_qs, u"vScrollBar=\"false\""_qs));
    auto* table = show<WFDataGrid>(element);
    const XmlNode transform = element.firstElement(u"transform");
    // Switching the bar on adds its 18 to the 200, switching it off takes them away again. Each
    // value is given twice because a repeat must change nothing; a second widening would lead to
    // 236.
    const std::pair<QString, int> steps[]
        = {{u"true"_qs, 218}, {u"true"_qs, 218}, {u"false"_qs, 200}, {u"false"_qs, 200}};
    for (const auto& [value, width] : steps) {
        table->setWFAdvancedProperty(u"vScrollBar"_qs, value);
        table->validateNow();
        EXPECT_EQ(table->width(), width) << qPrintable(value);
        EXPECT_EQ(transform.attribute(u"width"), QString::number(width));
        EXPECT_EQ(table->scrollBarView() != nullptr, value == u"true");
    }
}

TEST_F(Tables, DeletedRowsAndColumnsComeBackWhereTheyWere)
{
    XmlNode element = parseControl(tableXml(kThreeColumns));
    auto* table = show<WFDataGrid>(element);
    const XmlNode data = element.firstElement(u"data");
    const QString before = rowsText(data);

    // A deep copy, since the row itself is about to leave the tree.
    const XmlNode removed = table->getItemAt(2).first().deepCopy();
    table->deleteRowAt(2);
    EXPECT_EQ(table->grid()->rowCount(), 1);
    // There is no row 7; the comparison with the text from before also proves that this call
    // removed nothing.
    table->deleteRowAt(7);
    table->addRowAt(removed, 2);
    EXPECT_EQ(rowsText(data), before);

    // Taken while the column still exists, as it carries the header text and cell values that
    // addColumn() puts back.
    const std::optional<TableColumnData> column = table->getColumnData(1);
    ASSERT_TRUE(column.has_value());
    table->deleteColumnAt(1);
    EXPECT_EQ(table->grid()->columns().size(), 2);
    EXPECT_FALSE(data.firstElement(u"dataprovider").elements().at(1).hasAttribute(u"col2"));
    // An added column goes last: it left position 1 and is found at 2, behind col3, in the data as
    // in the grid.
    table->addColumn(*column);
    EXPECT_EQ(table->getColumnData(2)->arrColumnValues, column->arrColumnValues);
    EXPECT_EQ(table->grid()->columns().last().dataField, u"col2");
}

TEST_F(Tables, SelectedRowPaintsOnlyARealRowAndSurvivesPreview)
{
    XmlNode element
        = parseControl(tableXml(kThreeColumns, u"width=\"200\" height=\"120\""_qs, u"selectedIndex=\"1\""_qs));
    auto* table = show<WFDataGrid>(element);
    CustomDataGrid* grid = table->grid();
    EXPECT_FALSE(grid->rowBounds(grid->actualSelectedIndex()).isEmpty());
    // Both are accepted as an index, but with only rows 0 and 1 present neither has bounds to
    // paint.
    for (int index : {-1, 5}) {
        table->setSelectedIndex(index);
        EXPECT_TRUE(grid->rowBounds(grid->actualSelectedIndex()).isEmpty()) << index;
    }
    table->setSelectedIndex(1);
    // Taken once the index is back at 1, so the comparison at the end covers only what preview
    // does.
    const QString before = writeXml(element);
    table->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    table->setSelectedIndex(0);
    const QPointF cell = grid->mapToScene(grid->rowBounds(1).center());
    grid->dispatchEvent(UIEvent(QString::fromLatin1(PointerEvents::CLICK), true, false,
        QVariantMap{{u"stageX"_qs, cell.x()}, {u"stageY"_qs, cell.y()}}));
    EXPECT_EQ(grid->selectedCellRow(), 1);
    // Preview is assigned a second time while index 0 and a touched cell are in place. It must not
    // save these as the state to return to, so index 1 comes back and the touched cell is
    // forgotten.
    table->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    table->setMode(WFConstants::STR_APP_STATE_NORMAL);
    EXPECT_EQ(table->selectedIndex(), 1);
    EXPECT_EQ(grid->selectedCellRow(), -1);
    EXPECT_EQ(writeXml(element), before);

    // A table that names no row shows its first.
    auto* plain = show<WFDataGrid>(parseControl(tableXml(kThreeColumns)));
    EXPECT_EQ(plain->selectedIndex(), 0);
}

TEST_F(Tables, AutosizeTakesTheGridsSizeAndFixesTheColumns)
{
    // The element asks for 400 x 300. Autosize replaces both with what the grid measures, the
    // height ending 2 below the last row, and stores the width.
    XmlNode element = parseControl(tableXml(kThreeColumns, u"width=\"400\" height=\"300\" isAutoSize=\"true\""_qs));
    auto* table = show<WFDataGrid>(element);
    CustomDataGrid* grid = table->grid();
    EXPECT_FALSE(grid->resizableColumns());
    EXPECT_EQ(table->width(), std::ceil(grid->measuredWidth()));
    EXPECT_EQ(table->height(), std::ceil(grid->rowBounds(1).bottom() + 2));
    EXPECT_EQ(element.firstElement(u"transform").attribute(u"width"), QString::number(table->width()));

    const double fitted = table->width();
    // Autosize goes off before the size is set, as otherwise the table would take its size from
    // the grid again.
    table->setWFProperty(u"isAutoSize"_qs, false);
    table->setSize(400, 300);
    table->validateNow();
    EXPECT_TRUE(grid->resizableColumns());
    EXPECT_EQ(table->width(), 400);
    double spread = 0;
    for (double w : grid->columnWidths())
        spread += w;
    EXPECT_EQ(spread, 400);
    // Proves that the fitted width was not 400 to begin with; if it were, the checks above would
    // say nothing about the change.
    EXPECT_LT(fitted, 400);
}

TEST_F(Tables, ATableThatDoesNotSizeItselfSharesItsWidthByWhatItsTextsNeed)
{
    // The first column holds the longest texts and the second the shortest, so plain thirds of
    // 200, about 66.7 each, would fail the ratio check below.
    const QString data = u"<dataprovider><header col1=\"Name\" col2=\"Age\" col3=\"Nickname\"/>"
                         "<row col1=\"Ada Brook\" col2=\"41\" col3=\"Addie\"/>"
                         "<row col1=\"Mia Okafor\" col2=\"29\" col3=\"Mimi\"/></dataprovider>"
                         "<columnorder><column name=\"col1\"/><column name=\"col2\"/>"
                         "<column name=\"col3\"/></columnorder>"_qs;
    auto* table
        = show<WFDataGrid>(parseControl(tableXml(data, u"width=\"200\" height=\"120\" isAutoSize=\"false\""_qs)));
    CustomDataGrid* grid = table->grid();
    const QList<double> widths = grid->columnWidths();
    ASSERT_EQ(widths.size(), 3);
    EXPECT_GT(widths.at(0), 1.5 * widths.at(1)) << "the names need more than the ages";
    EXPECT_EQ(widths.at(0) + widths.at(1) + widths.at(2), 200);
    // Laid out again at its size, it keeps its columns.
    grid->invalidateSize();
    table->validateNow();
    EXPECT_EQ(grid->columnWidths(), widths);
}

TEST_F(Tables, DraggingASeparatorWidensItsColumnAsATextEditWhileAutosizeIsOff)
{
    auto* table = show<WFDataGrid>(
        parseControl(tableXml(kThreeColumns, u"width=\"300\" height=\"120\" isAutoSize=\"false\""_qs)));
    table->setIsEditable(true);
    EditLog log(table);
    CustomDataGrid* grid = table->grid();
    const QList<double> before = grid->columnWidths();
    // The events carry scene coordinates, so a point at half the header's height is mapped first.
    // x counts from the grid's left edge, which makes before.at(0) the line between the first two
    // columns.
    auto send = [grid](const char* type, double x) {
        const QPointF at = grid->mapToScene(QPointF(x, grid->headerRowHeight() / 2));
        grid->dispatchEvent(UIEvent(
            QString::fromLatin1(type), true, false, QVariantMap{{u"stageX"_qs, at.x()}, {u"stageY"_qs, at.y()}}));
    };
    send(PointerEvents::MOUSE_DOWN, before.at(0));
    send(PointerEvents::MOUSE_MOVE, before.at(0) + 30);
    send(PointerEvents::MOUSE_UP, before.at(0) + 30);
    table->validateNow();
    EXPECT_EQ(grid->columnWidths().at(0), before.at(0) + 30);
    // The drag counts as one edit with a begin and an end, and names no label. The table keeps its
    // 300 while the column takes 30 more.
    EXPECT_EQ(log.entries, (QStringList{u"textEdit true"_qs, u"textEdit false"_qs}));
    EXPECT_EQ(table->width(), 300);

    table->setWFProperty(u"isAutoSize"_qs, true);
    // Cleared after the switch, so that only the press below could fill it. With autosize on, a
    // press on the separator must begin no edit.
    log.entries.clear();
    send(PointerEvents::MOUSE_DOWN, grid->columnWidths().at(0));
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST_F(Tables, HeaderTextsFollowTheTextColourOnceTheHeaderLeavesPlainGrey)
{
    CustomDataGrid grid;
    grid.setStyle(u"color"_qs, 0xAA0000);
    // One grid goes through these steps in order, because the rule has a memory. Under the first
    // 0xCCCCCC the text is black although a colour is set; once the header has had another colour,
    // the text keeps its own, even back at 0xCCCCCC.
    const std::pair<int, QColor> steps[]
        = {{0xCCCCCC, Qt::black}, {0xE4E4E4, QColor(0xAA0000)}, {0xCCCCCC, QColor(0xAA0000)}};
    for (const auto& [header, text] : steps) {
        grid.setStyle(u"headerColor"_qs, header);
        EXPECT_EQ(grid.headerTextColor(), text) << header;
    }
}

TEST_F(Tables, OddDataBuildsAndDrawsWithoutRowsOrHeader)
{
    // From no data element at all to rows without a header, the second of which brings a column
    // that the first lacks.
    const QString shapes[] = {QString(), u"<data/>"_qs, u"<data><dataprovider/></data>"_qs,
        u"<data><dataprovider><header col1=\"A\"/></dataprovider></data>"_qs,
        u"<data><dataprovider><row col1=\"1\"/><row col1=\"2\" col2=\"3\"/></dataprovider></data>"_qs};
    for (const QString& kind : {u"Table/DataGrid"_qs, u"iPhone Picker"_qs}) {
        for (const QString& data : shapes) {
            XmlNode element = parseControl(u"<control name=\"%1\" id=\"o1\">%2<transform x=\"0\" y=\"0\" "
                                           "width=\"120\" height=\"80\" isAutoSize=\"true\"/><style/>"
                                           "<advancedproperties/></control>"_qs.arg(kind, data));
            WFBase* view = show(element);
            ASSERT_NE(view, nullptr) << qPrintable(kind + data);
            EXPECT_GT(view->width(), 0) << qPrintable(kind + data);
            // Nothing reads the image; rendering only takes the odd data through the paint code.
            QImage image(200, 200, QImage::Format_ARGB32);
            QPainter painter(&image);
            scene.render(&painter);
            painter.end();
            view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
            view->setMode(WFConstants::STR_APP_STATE_NORMAL);
            // Some of the shapes have no column or row to delete. The calls must cope with that
            // and leave a control that can still be laid out.
            dynamic_cast<ITableControl*>(view)->deleteColumnAt(0);
            dynamic_cast<ITableControl*>(view)->deleteRowAt(0);
            view->validateNow();
            // Removing an item from a scene hands its ownership to the caller, so the view is
            // deleted here.
            scene.removeItem(view);
            view->removeAllItems();
            delete view;
        }
    }
}

// Picker.

QString pickerXml(const QString& rows, const QString& advanced = {})
{
    return u"<control name=\"iPhone Picker\" id=\"p1\" isRowColumn=\"true\"><data><dataprovider>%1</dataprovider>"
           "</data><transform x=\"0\" y=\"0\" width=\"300\" height=\"200\" isAutoSize=\"false\"/>"
           "<text fontSize=\"16\"/><style/><advancedproperties %2/></control>"_qs.arg(rows, advanced);
}

// The header's third text is empty and the last row has no col3, so both an empty and a missing
// cell get laid out.
const QString kPickerRows = u"<header col1=\"8\" col2=\"00\" col3=\"\"/><row col1=\"9\" col2=\"01\" col3=\"AM\"/>"
                            "<row col1=\"10\" col2=\"02\" col3=\"PM\"/><row col1=\"11\" col2=\"03\"/>"_qs;

TEST_F(Tables, PickerSharesItsWidthByWhatColumnsNeedCarryingTheRounding)
{
    XmlNode element = parseControl(pickerXml(kPickerRows));
    auto* picker = show<WFIPhonePicker>(element);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->columnCount(), 3);
    QList<double> natural(3, 0.0);
    QList<WFLabel*> cells = picker->headerCells();
    cells += picker->dataCells();
    // Header cells come first and each row adds three, the short one included, so i % 3 is the
    // column. A column needs its widest text plus 10 on either side.
    for (int i = 0; i < cells.size(); ++i)
        natural[i % 3] = std::max(natural[i % 3], cells.at(i)->labelDisplay()->textLineWidth() + 20);
    const double sum = natural[0] + natural[1] + natural[2];
    double carry = 0;
    double x = 0;
    for (int p = 0; p < 3; ++p) {
        // Each label gets its part of the 300 less 20 of padding, and what rounding gains or loses
        // is carried to the next column. Shares of 80.4, 79.4 and 80.2 all become 80 and fill the
        // 240; rounded one by one they would give 80, 79 and 80, one short.
        const double share = 300 * natural[p] / sum - 20;
        const double rounded = std::floor(share + carry + 0.5);
        carry += share - rounded;
        EXPECT_EQ(picker->labelWidths().at(p), rounded) << p;
        EXPECT_EQ(picker->headerCells().at(p)->x(), x + 10) << p;
        x += rounded + 20;
        if (p < 2) {
            EXPECT_EQ(picker->ruleOffsets().at(p), x) << p;
        }
    }
    EXPECT_EQ(element.firstElement(u"transform").attribute(u"minwidth"), QString::number(std::ceil(sum)));
    // A short row shows empty cells at its end.
    EXPECT_TRUE(picker->dataCells().at(8)->label().isEmpty());
}

TEST_F(Tables, PickerBarStartsOnTheSecondRowAndIgnoresAMissingRow)
{
    auto* picker = show<WFIPhonePicker>(parseControl(pickerXml(kPickerRows)));
    ASSERT_EQ(picker->rowHeights().size(), 3);
    EXPECT_EQ(picker->selectedIndex(), 1);
    // Row 1 starts where row 0 ends, so the bar stands at the height of row 0; the header's height
    // does not count.
    EXPECT_EQ(picker->selectionBarY(), picker->rowHeights().at(0));
    picker->setSelectedIndex(9);
    picker->validateNow();
    // None of the three rows has index 9, so the bar stays where it was. Only the refresh after
    // this sends it to 0.
    EXPECT_EQ(picker->selectionBarY(), picker->rowHeights().at(0));
    picker->refreshData();
    picker->validateNow();
    EXPECT_EQ(picker->selectionBarY(), 0);
}

TEST_F(Tables, PickerCellsNameTheirRealAttributeAfterAColumnIsDeleted)
{
    auto* picker = show<WFIPhonePicker>(parseControl(pickerXml(kPickerRows)));
    picker->deleteColumnAt(1);
    picker->validateNow();
    ASSERT_EQ(picker->columnCount(), 2);
    // The cells run row by row, so with two columns left this is the second cell of the first row.
    // Its listIndex counts the header, and its name must be the attribute col3: a name derived
    // from index 1 would point at the deleted col2.
    const WFLabel* cell = picker->dataCells().at(1);
    EXPECT_EQ(cell->listIndex, 1);
    EXPECT_EQ(cell->columnIndex, 1);
    EXPECT_EQ(cell->strColumnName, u"col3");
    EXPECT_EQ(cell->label(), u"AM");
}

} // namespace

namespace {

TEST_F(Tables, TheTouchedCellIsTintedAndOutlinedAndPreviewShowsTheHoveredCell)
{
    // The theme gives the selection and roll-over colours; no theme gives a caret colour.
    auto* table = show<WFDataGrid>(parseControl(
        tableXml(kThreeColumns, u"width=\"240\" height=\"120\""_qs, u"selectedIndex=\"-1\""_qs)
            .replace(u"<style/>"_qs, u"<style backgroundColor=\"0xFFFFFF\" caretColor=\"0xFF0000\"/>"_qs)));
    ASSERT_TRUE(table);
    CustomDataGrid* grid = table->grid();
    const QRgb selection = SkinUtil::colorValue(table->getStyle(u"selectionColor"_qs));
    const QRgb rollOver = SkinUtil::colorValue(table->getStyle(u"rollOverColor"_qs));
    // Were the two colours the same, the checks could not tell a touched cell from a hovered one.
    ASSERT_NE(selection, rollOver);
    // Paints the grid by itself on white, without the scene, so other items stay out of the
    // pixels.
    const auto render = [&] {
        QImage image(int(grid->width()), int(grid->height()), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid->paint(&painter, nullptr, nullptr);
        return image;
    };
    const auto send = [&](const char* type, const QPointF& local) {
        const QPointF at = grid->mapToScene(local);
        grid->dispatchEvent(UIEvent(
            QString::fromLatin1(type), true, false, QVariantMap{{u"stageX"_qs, at.x()}, {u"stageY"_qs, at.y()}}));
    };
    // Drops the alpha byte, so that a pixel can be compared with a plain colour number.
    const auto rgb = [](const QImage& image, const QPoint& at) { return image.pixel(at) & 0xFFFFFF; };
    const QRectF row = grid->rowBounds(1);
    const QRectF cell(grid->columnWidths().value(0), row.y(), grid->columnWidths().value(1), row.height());
    const QRectF first(0, grid->rowBounds(0).y(), grid->columnWidths().value(0), grid->rowBounds(0).height());
    // Points inside the cells clear of their texts.
    const QPoint inside(int(cell.right()) - 4, int(cell.bottom()) - 3);
    const QPoint insideFirst(int(first.right()) - 4, int(first.bottom()) - 3);
    // Walks down the middle of the cell, from a pixel above it to a pixel below, and counts the
    // pure red ones. An outline one pixel thick crosses that line twice.
    const auto caretRows = [&](const QImage& image) {
        int red = 0;
        for (int y = int(cell.top()) - 1; y <= int(cell.bottom()) + 1; ++y)
            red += rgb(image, QPoint(int(cell.center().x()), y)) == 0xFF0000u;
        return red;
    };

    send(PointerEvents::CLICK, cell.center());
    QImage image = render();
    const QColor tint = QColor::fromRgb(image.pixel(inside));
    const QColor full = QColor::fromRgb(selection);
    EXPECT_NE(rgb(image, inside), 0xFFFFFFu) << "the touched cell is tinted in the editor";
    // A fifth of the selection colour over white: a red part of 155 gives 255 - 0.2 * 100 = 235,
    // with 3 either way allowed.
    EXPECT_NEAR(tint.red(), 255 - 0.2 * (255 - full.red()), 3) << "faintly";
    EXPECT_EQ(caretRows(image), 2) << "the caret outlines the cell at its top and bottom";

    table->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    // One cell is touched and another hovered, so that both colours can be read from a single
    // image.
    send(PointerEvents::CLICK, cell.center());
    send(PointerEvents::MOUSE_MOVE, first.center());
    image = render();
    EXPECT_EQ(rgb(image, inside), selection & 0xFFFFFF) << "the touched cell in full in preview";
    EXPECT_EQ(rgb(image, insideFirst), rollOver & 0xFFFFFF) << "the hovered cell takes the roll-over colour";

    table->setMode(WFConstants::STR_APP_STATE_NORMAL);
    send(PointerEvents::MOUSE_MOVE, first.center());
    image = render();
    EXPECT_EQ(rgb(image, insideFirst), 0xFFFFFFu) << "hovering shows nothing in the editor";
    EXPECT_EQ(caretRows(image), 0) << "leaving preview forgets the touched cell";
}

} // namespace
