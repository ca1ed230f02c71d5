// Filters, sort and binary search, row copies and the XML form of the data sets.
#include <gtest/gtest.h>

#include <memory>

#include "platform/table/NDataModelDataSet.h"
#include "platform/table/NDbDataSet.h"

namespace {

enum { TEXT = 15, TEXT1 = 1, INT = 3, REAL = 6 };

// The host's input rows of a post-cast strip: a kind code and a name per row.
std::unique_ptr<NDataModelDataSet> StripRows()
{
    auto ds = std::make_unique<NDataModelDataSet>();
    ds->AddField(L"comtype", INT, 0);
    ds->AddField(L"GJLB", TEXT, 0);
    const struct { int kind; const wchar_t* name; } rows[] = {
        {1, L"a1"}, {2, L"b1"}, {1, L"a2"}, {3, L"c1"}, {2, L"b2"}, {2, L"b3"},
    };
    for (const auto& r : rows) {
        const int n = ds->InsertRow(0);
        ds->SetAsInteger(L"comtype", n, r.kind);
        ds->SetAsString(L"GJLB", n, r.name);
    }
    return ds;
}

CString Column(const NDataModelDataSet& ds, const wchar_t* field)
{
    CString s;
    for (int r = 1; r <= ds.GetRowCount(); ++r) {
        if (r > 1) s += L",";
        s += ds.GetAsString(field, r);
    }
    return s;
}

TEST(DataSetFilter, HidesRowsUntilResetAndWritesReachTheRightRows)
{
    auto ds = StripRows();
    ASSERT_EQ(1, ds->ResetFilter(1));
    ASSERT_EQ(1, ds->SetFilter(L"COMTYPE", L"=", L"2"));
    ASSERT_EQ(1, ds->DoFilter());
    EXPECT_EQ(3, ds->GetRowCount());
    EXPECT_EQ(CString(L"b1,b2,b3"), Column(*ds, L"GJLB"));

    // Writes through the filtered numbering land on the hidden-aware rows.
    EXPECT_EQ(1, ds->SetAsString(L"gjlb", 2, L"B2"));
    EXPECT_EQ(0, ds->SetAsString(L"gjlb", 4, L"no such visible row"));
    EXPECT_EQ(CString(), ds->GetAsString(L"GJLB", 4));

    // A row inserted under the filter is visible at once.
    EXPECT_EQ(4, ds->InsertRow(0));
    ds->SetAsString(L"GJLB", 4, L"new");
    // Deleting visible row 1 deletes the stored row "b1", not stored row 1.
    EXPECT_EQ(1, ds->DeleteRow(1));
    EXPECT_EQ(CString(L"B2,b3,new"), Column(*ds, L"GJLB"));

    ASSERT_EQ(1, ds->ResetFilter(1));
    EXPECT_EQ(CString(L"a1,a2,c1,B2,b3,new"), Column(*ds, L"GJLB"));

    // A new filter looks at every row again, earlier hidden ones included.
    ds->SetFilter(L"comtype", L"=", L"1");
    ds->DoFilter();
    ds->ResetFilter(0);
    ds->SetFilter(L"comtype", L"=", L"3");
    ds->DoFilter();
    EXPECT_EQ(CString(L"c1"), Column(*ds, L"GJLB"));
    ds->ResetFilter(1);
    EXPECT_EQ(6, ds->GetRowCount());
}

// Several rows in one pass, counted in the visible numbering as DeleteRow counts.
TEST(DataSetFilter, DeleteRowsTakesTheFlaggedVisibleRows)
{
    auto ds = StripRows();
    EXPECT_EQ(2, ds->DeleteRows({1, 0, 0, 1}));
    EXPECT_EQ(CString(L"b1,a2,b2,b3"), Column(*ds, L"GJLB"));
    ds->SetFilter(L"comtype", L"=", L"2");
    ds->DoFilter();
    // Flags past the visible rows count for none.
    EXPECT_EQ(2, ds->DeleteRows({0, 1, 1, 1, 1}));
    EXPECT_EQ(CString(L"b1"), Column(*ds, L"GJLB"));
    ds->ResetFilter(1);
    EXPECT_EQ(CString(L"b1,a2"), Column(*ds, L"GJLB"));
    EXPECT_EQ(0, ds->DeleteRows({}));
}

TEST(DataSetFilter, ConditionsAndValueForms)
{
    NDataModelDataSet ds;
    ds.AddField(L"parmtype", TEXT, 0);
    ds.AddField(L"n", INT, 0);
    ds.AddField(L"r", REAL, 0);
    const struct { const wchar_t* t; const wchar_t* n; const wchar_t* r; } rows[] = {
        {L"1", L"1", L"1.5"}, {L"01", L"", L""}, {L"1", L"2", L"1.50"}, {L"", L"0", L"0"}, {L"Wp", L"1", L"2"},
    };
    for (const auto& r : rows) {
        const int k = ds.InsertRow(0);
        ds.SetAsString(L"parmtype", k, r.t);
        ds.SetAsString(L"n", k, r.n);
        ds.SetAsString(L"r", k, r.r);
    }
    struct Case {
        const wchar_t* field;
        const wchar_t* value;
        int count;
    } cases[] = {
        {L"parmtype", L"1", 2},      // texts compare exactly: "01" is not "1"
        {L"parmtype", L"wp", 0},     // case included
        {L"parmtype", L"", 1},       // "" finds empty cells
        {L"n", L"1", 2},
        {L"n", L" 1 ", 2},           // numbers by value
        {L"n", L"0", 1},             // an empty cell is not 0
        {L"n", L"", 1},              // but "" finds it
        {L"n", L"abc", 0},
        {L"r", L"1.5", 2},
        {L"r", L"1.500", 2},
    };
    for (const Case& c : cases) {
        ds.ResetFilter(1);
        ASSERT_EQ(1, ds.SetFilter(c.field, L"=", c.value));
        ASSERT_EQ(1, ds.DoFilter());
        EXPECT_EQ(c.count, ds.GetRowCount()) << CString(c.field).ToUtf8() << "=" << CString(c.value).ToUtf8();
    }

    // Two conditions: both must hold.
    ds.ResetFilter(1);
    ds.SetFilter(L"parmtype", L"=", L"1");
    ds.SetFilter(L"n", L"=", L"2");
    ds.DoFilter();
    EXPECT_EQ(1, ds.GetRowCount());
    EXPECT_EQ(2, ds.GetAsInteger(L"n", 1));

    // A broken filter lets nothing through rather than everything.
    ds.ResetFilter(1);
    EXPECT_EQ(0, ds.SetFilter(L"nosuchfield", L"=", L"1"));
    EXPECT_EQ(0, ds.DoFilter());
    EXPECT_EQ(0, ds.GetRowCount());
    ds.ResetFilter(1);
    EXPECT_EQ(0, ds.SetFilter(L"n", L">", L"1"));
    EXPECT_EQ(0, ds.DoFilter());
    EXPECT_EQ(0, ds.GetRowCount());

    // Without conditions DoFilter shows everything.
    ds.ResetFilter(1);
    EXPECT_EQ(1, ds.DoFilter());
    EXPECT_EQ(5, ds.GetRowCount());
}

TEST(DataSetFilter, CloneKeepsTheFilterAndTheHiddenRows)
{
    auto ds = StripRows();
    ds->SetFilter(L"comtype", L"=", L"1");
    ds->DoFilter();
    std::unique_ptr<NDataModelDataSet> copy(ds->Clone());
    EXPECT_EQ(CString(L"a1,a2"), Column(*copy, L"GJLB"));
    copy->ResetFilter(1);
    EXPECT_EQ(6, copy->GetRowCount());
    EXPECT_EQ(2, ds->GetRowCount());
}

TEST(DataSetSort, StableMultiKeySortAndBinarySearch)
{
    NDataModelDataSet ds;
    ds.AddField(L"Index0", INT, 0);
    ds.AddField(L"parmName", TEXT, 0);
    ds.AddField(L"ParmValue", TEXT, 0);
    const struct { const wchar_t* idx; const wchar_t* name; const wchar_t* value; } rows[] = {
        {L"3", L"b", L"2"}, {L"1", L"a", L"9"}, {L"", L"c", L"1"}, {L"3", L"a", L"1"},
        {L"2", L"b", L"1"}, {L"10", L"a", L"5"}, {L"3", L"c", L"0"},
    };
    for (const auto& r : rows) {
        const int k = ds.InsertRow(0);
        ds.SetAsString(L"Index0", k, r.idx);
        ds.SetAsString(L"parmName", k, r.name);
        ds.SetAsString(L"ParmValue", k, r.value);
    }

    // Sort on one key: numbers by value, empty first, equal keys keep their order.
    ds.ResetSortFields();
    ASSERT_EQ(1, ds.AddSortField(L"INDEX0", 1));
    ASSERT_EQ(1, ds.Sort());
    EXPECT_EQ(CString(L",1,2,3,3,3,10"), Column(ds, L"Index0"));
    EXPECT_EQ(CString(L"c,a,b,b,a,c,a"), Column(ds, L"parmName"));

    struct IntCase { int value; int pos; } ints[] = {{1, 1}, {2, 2}, {3, 3}, {10, 6}, {4, -1}, {0, -1}, {11, -1}};
    for (const IntCase& c : ints) EXPECT_EQ(c.pos, ds.BinarySearch(L"index0", c.value)) << c.value;
    EXPECT_EQ(3, ds.BinarySearch(L"Index0", L"3"));     // text form on an integer field
    EXPECT_EQ(-1, ds.BinarySearch(L"Index0", 3, 1));     // only the primary buffer
    EXPECT_EQ(-1, ds.BinarySearch(L"missing", 3));

    // Two keys, the second spelt in another case than the field, as callers do.
    ds.ResetSortFields();
    ds.AddSortField(L"parmName", 1);
    ds.AddSortField(L"parmvalue", 1);
    ds.Sort();
    EXPECT_EQ(CString(L"a,a,a,b,b,c,c"), Column(ds, L"parmName"));
    EXPECT_EQ(CString(L"1,5,9,1,2,0,1"), Column(ds, L"ParmValue"));
    struct TextCase { const wchar_t* value; int pos; } texts[] = {{L"a", 0}, {L"b", 3}, {L"c", 5}, {L"d", -1}, {L"", -1}, {L"A", -1}};
    for (const TextCase& c : texts) EXPECT_EQ(c.pos, ds.BinarySearch(L"PARMNAME", c.value)) << CString(c.value).ToUtf8();

    // Flag 0 sorts descending; a missing field is not taken as a key.
    ds.ResetSortFields();
    EXPECT_EQ(0, ds.AddSortField(L"nosuch", 1));
    ds.AddSortField(L"parmName", 0);
    ds.Sort();
    EXPECT_EQ(CString(L"c,c,b,b,a,a,a"), Column(ds, L"parmName"));
}

TEST(DataSetSort, SortUnderAFilterKeepsHiddenRowsHiddenAndSearchesVisibleOnes)
{
    auto ds = StripRows();
    ds->SetFilter(L"comtype", L"=", L"2");
    ds->DoFilter();
    ds->ResetSortFields();
    ds->AddSortField(L"GJLB", 0);
    ds->Sort();
    EXPECT_EQ(CString(L"b3,b2,b1"), Column(*ds, L"GJLB"));
    ds->ResetSortFields();
    ds->AddSortField(L"GJLB", 1);
    ds->Sort();
    EXPECT_EQ(2, ds->BinarySearch(L"GJLB", L"b3"));
    EXPECT_EQ(-1, ds->BinarySearch(L"GJLB", L"a1"));
    ds->ResetFilter(1);
    EXPECT_EQ(CString(L"a1,a2,b1,b2,b3,c1"), Column(*ds, L"GJLB"));
}

TEST(DataSetRowsCopy, CopiesByFieldNameIntoASetWithFewerFields)
{
    NDataModelDataSet result;
    result.AddField(L"GJLB", TEXT, 0);
    result.AddField(L"GS", INT, 0);
    result.AddField(L"CD", REAL, 0);
    result.AddField(L"INDEX0", INT, 0);
    result.AddField(L"JTParms", TEXT, 0);
    const struct { const wchar_t* name; int gs; double cd; } rows[] = {{L"1.箍筋 1", 12, 3523.5}, {L"2.纵筋", 4, 6000}};
    for (const auto& r : rows) {
        const int k = result.InsertRow(0);
        result.SetAsString(L"GJLB", k, r.name);
        result.SetAsInteger(L"GS", k, r.gs);
        result.SetAsFloat(L"CD", k, r.cd);
        result.SetAsInteger(L"INDEX0", k, k);
    }

    // The display set has fewer fields, one under another case, one of another
    // type, and one the source lacks.
    NDataModelDataSet display;
    display.AddField(L"gjlb", TEXT, 0);
    display.AddField(L"CD", TEXT, 0);
    display.AddField(L"Index0", INT, 0);
    display.AddField(L"note", TEXT, 0);
    display.InsertRow(0);
    display.SetAsString(L"gjlb", 1, L"earlier");

    const int before = display.GetRowCount();
    ASSERT_EQ(1, result.RowsCopy(1, result.GetRowCount(), 0, &display, before, 0));
    ASSERT_EQ(3, display.GetRowCount());
    EXPECT_EQ(CString(L"earlier,1.箍筋 1,2.纵筋"), Column(display, L"GJLB"));
    EXPECT_EQ(CString(L",3523.5,6000"), Column(display, L"CD"));
    EXPECT_EQ(CString(L",1,2"), Column(display, L"Index0"));
    EXPECT_EQ(CString(L",,"), Column(display, L"note"));
    EXPECT_EQ(4, display.GetFieldCount());

    // Position 0 puts the copies before the first row; a set can copy into itself.
    ASSERT_EQ(1, result.RowsCopy(2, 2, 0, &display, 0, 0));
    EXPECT_EQ(CString(L"2.纵筋,earlier,1.箍筋 1,2.纵筋"), Column(display, L"GJLB"));
    ASSERT_EQ(1, result.RowsCopy(1, 2, 0, &result, 1, 0));
    EXPECT_EQ(CString(L"1.箍筋 1,1.箍筋 1,2.纵筋,2.纵筋"), Column(result, L"GJLB"));

    // An empty result copies nothing and succeeds.
    NDataModelDataSet none;
    none.AddField(L"GJLB", TEXT, 0);
    EXPECT_EQ(1, none.RowsCopy(1, 0, 0, &display, display.GetRowCount(), 0));
    EXPECT_EQ(4, display.GetRowCount());

    // Bad arguments copy nothing.
    const struct { int first, last, src, pos, dst; NDataModelDataSet* target; } bad[] = {
        {0, 1, 0, 0, 0, &display}, {1, 5, 0, 0, 0, &display}, {1, 1, 1, 0, 0, &display},
        {1, 1, 0, 0, 2, &display}, {1, 1, 0, -1, 0, &display}, {1, 1, 0, 99, 0, &display},
        {1, 1, 0, 0, 0, nullptr},
    };
    for (const auto& b : bad) EXPECT_EQ(0, result.RowsCopy(b.first, b.last, b.src, b.target, b.pos, b.dst));
    EXPECT_EQ(4, display.GetRowCount());
}

TEST(DataSetRowsCopy, FollowsTheFiltersOfSourceAndTarget)
{
    auto src = StripRows();
    src->SetFilter(L"comtype", L"=", L"2");
    src->DoFilter();
    auto dst = StripRows();
    dst->SetFilter(L"comtype", L"=", L"1");
    dst->DoFilter();
    // Visible rows 1..2 of the source (b1, b2) go after visible row 1 of the target (a1).
    ASSERT_EQ(1, src->RowsCopy(1, 2, 0, dst.get(), 1, 0));
    EXPECT_EQ(CString(L"a1,b1,b2,a2"), Column(*dst, L"GJLB"));
    dst->ResetFilter(1);
    EXPECT_EQ(CString(L"a1,b1,b2,b1,a2,c1,b2,b3"), Column(*dst, L"GJLB"));
}

// A set with every field type, Chinese texts, line breaks, blanks, markup
// characters and empty cells.
std::unique_ptr<NDataModelDataSet> RichSet()
{
    auto ds = std::make_unique<NDbDataSet>();
    ds->AddField(L"parmName", TEXT1, 200);
    ds->AddField(L"ParmValue", TEXT, 0);
    ds->AddField(L"DataType", INT, 32);
    ds->AddField(L"CD", REAL, 0);
    ds->AddField(L"名称", TEXT, 0);
    const struct { const wchar_t* name; const wchar_t* value; const wchar_t* type; const wchar_t* cd; const wchar_t* cn; } rows[] = {
        {L"wzcd", L"弯折长度（正三角）", L"2", L"3523.3333333333335", L"属于短柱，钢筋归并到了下层柱！"},
        {L"L", L"a<b && c>\"d\" 'e'", L"0", L"-0.5", L"平法宏\\L.js"},
        {L"gs", L"  two lines\r\nsecond\n  ", L"", L"", L""},
        {L"sp", L" ", L"-12", L"0", L"\t"},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& r : rows) {
        const int k = ds->InsertRow(0);
        ds->SetAsString(L"parmName", k, r.name);
        ds->SetAsString(L"ParmValue", k, r.value);
        ds->SetAsString(L"DataType", k, r.type);
        ds->SetAsString(L"CD", k, r.cd);
        ds->SetAsString(L"名称", k, r.cn);
    }
    return ds;
}

void ExpectSameContent(const NDataModelDataSet& a, const NDataModelDataSet& b)
{
    ASSERT_EQ(a.GetFieldCount(), b.GetFieldCount());
    for (int c = 0; c < a.GetFieldCount(); ++c) {
        EXPECT_EQ(a.GetFieldName(c), b.GetFieldName(c));
        EXPECT_EQ(a.GetFieldType(c), b.GetFieldType(c));
        EXPECT_EQ(a.GetFieldWidth(c), b.GetFieldWidth(c));
    }
    ASSERT_EQ(a.GetRowCount(), b.GetRowCount());
    for (int r = 1; r <= a.GetRowCount(); ++r)
        for (int c = 0; c < a.GetFieldCount(); ++c) {
            EXPECT_EQ(a.GetAsString(c, r), b.GetAsString(c, r)) << "row " << r << " col " << c;
            EXPECT_EQ(a.GetAsFloat(c, r), b.GetAsFloat(c, r));
        }
}

TEST(DataSetXml, RoundTripKeepsLayoutTypesChineseTextsAndEmptyCells)
{
    auto ds = RichSet();
    CString xml;
    ASSERT_EQ(1, ds->SaveDataSetXMLBuf(xml));
    EXPECT_EQ(0, xml.Find(L"<DataSet>"));

    // Into a set without fields: it takes the layout of the text.
    NDataModelDataSet back;
    ASSERT_NE(0, back.LoadDataSetXMLBuf(xml, 0));
    ExpectSameContent(*ds, back);
    EXPECT_EQ(CString(L"  two lines\r\nsecond\n  "), back.GetAsString(L"parmvalue", 3));
    EXPECT_EQ(CString(L" "), back.GetAsString(L"ParmValue", 4));
    EXPECT_EQ(CString(), back.GetAsString(L"DataType", 3));   // empty, not "0"
    EXPECT_EQ(CString(L"0"), back.GetAsString(L"CD", 4));

    CString again;
    back.SaveDataSetXMLBuf(again);
    EXPECT_EQ(xml, again);
}

TEST(DataSetXml, LoadsTheDocumentedFormatWrittenByHand)
{
    // The form fixtures and the host write: declaration, indentation, CRLF line
    // ends between elements, fields named in another case than the layout.
    const wchar_t* xml =
        L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        L"<DataSet>\r\n"
        L"  <Field name=\"PARMNAME\" type=\"15\" width=\"0\"/>\r\n"
        L"  <Field name=\"parmvalue\" type=\"15\"/>\r\n"
        L"  <Field name=\"extra\"/>\r\n"
        L"  <Row><Col name=\"parmname\">msrcd</Col><Col name=\"ParmValue\">LaE+5*d</Col><Col name=\"extra\">x</Col></Row>\r\n"
        L"  <Row>\r\n    <Col name=\"PARMNAME\">dsrcd</Col>\r\n  </Row>\r\n"
        L"  <Row><Col name=\"nosuch\">1</Col><Col name=\"parmvalue\"><![CDATA[a<b]]></Col></Row>\r\n"
        L"</DataSet>\r\n";

    // flag 0: the set's own layout; values of other fields are skipped.
    NDataModelDataSet vec;
    vec.AddField(L"parmname", TEXT, 0);
    vec.AddField(L"parmvalue", TEXT, 0);
    ASSERT_NE(0, vec.LoadDataSetXMLBuf(xml, 0));
    EXPECT_EQ(2, vec.GetFieldCount());
    ASSERT_EQ(3, vec.GetRowCount());
    EXPECT_EQ(CString(L"msrcd,dsrcd,"), Column(vec, L"parmname"));
    EXPECT_EQ(CString(L"LaE+5*d,,a<b"), Column(vec, L"parmvalue"));

    // flag 1: the fields the set lacks are added, so nothing is dropped.
    NDataModelDataSet vec1;
    vec1.AddField(L"parmname", TEXT, 0);
    vec1.AddField(L"parmvalue", TEXT, 0);
    ASSERT_NE(0, vec1.LoadDataSetXMLBuf(xml, 1));
    EXPECT_EQ(3, vec1.GetFieldCount());
    EXPECT_EQ(CString(L"parmname"), vec1.GetFieldName(0));   // existing fields keep their form
    EXPECT_EQ(CString(L"x,,"), Column(vec1, L"extra"));

    // A load replaces the rows it had.
    ASSERT_NE(0, vec1.LoadDataSetXMLBuf(xml, 1));
    EXPECT_EQ(3, vec1.GetRowCount());

    // flag 2: a table stored with its rows alone gets the fields its columns name.
    NDataModelDataSet rowsOnly;
    ASSERT_NE(0, rowsOnly.LoadDataSetXMLBuf(L"<DataSet><Row><Col name=\"parmName\">HLFJJ</Col><Col name=\"ParmValue\">"
                                            L"C10@200</Col></Row></DataSet>",
                                            2));
    EXPECT_EQ(2, rowsOnly.GetFieldCount());
    EXPECT_EQ(CString(L"HLFJJ"), Column(rowsOnly, L"parmName"));
    EXPECT_EQ(CString(L"C10@200"), Column(rowsOnly, L"ParmValue"));
}

TEST(DataSetXml, BadTextFailsAndLeavesTheSetAsItWas)
{
    auto ds = RichSet();
    CString before;
    ds->SaveDataSetXMLBuf(before);
    const wchar_t* bad[] = {
        L"",
        L"not xml",
        L"<DataSet><Row></DataSet>",
        L"<Table><Row/></Table>",
        L"<DataSet><Field type=\"3\"/></DataSet>",
        nullptr,
    };
    for (const wchar_t* x : bad) {
        EXPECT_EQ(0, ds->LoadDataSetXMLBuf(x, 0));
        EXPECT_EQ(0, ds->LoadDataSetXMLBuf(x, 1));
    }
    CString after;
    ds->SaveDataSetXMLBuf(after);
    EXPECT_EQ(before, after);
}

TEST(DataSetXml, SavesTheVisibleRows)
{
    auto ds = StripRows();
    ds->SetFilter(L"comtype", L"=", L"3");
    ds->DoFilter();
    CString xml;
    ds->SaveDataSetXMLBuf(xml);
    NDataModelDataSet back;
    ASSERT_NE(0, back.LoadDataSetXMLBuf(xml, 0));
    EXPECT_EQ(CString(L"c1"), Column(back, L"GJLB"));
    EXPECT_EQ(3, back.GetAsInteger(L"comtype", 1));
}

}  // namespace
