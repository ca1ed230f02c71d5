// Fields, typed cells, row numbering and out-of-range access of the data sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/mfc/NumberText.h"
#include "platform/table/NDataModelDataSet.h"
#include "platform/table/NDbDataSet.h"

namespace {

enum { TEXT = 15, TEXT1 = 1, INT = 3, REAL = 6 };

TEST(DataSetFields, NamesMatchWithoutRegardToAsciiCase)
{
    NDataModelDataSet ds;
    ASSERT_EQ(1, ds.AddField(L"Index0", INT, 0));
    ASSERT_EQ(1, ds.AddField(L"ParmValue", TEXT1, 200));
    ASSERT_EQ(1, ds.AddField(L"sbzzzgj", REAL, 0));
    ASSERT_EQ(1, ds.AddField(L"钢筋Ab", TEXT, 0));

    struct Case { const wchar_t* name; int col; } cases[] = {
        {L"Index0", 0}, {L"INDEX0", 0}, {L"index0", 0},
        {L"parmvalue", 1}, {L"PARMVALUE", 1},
        {L"SBZZZGJ", 2},
        {L"钢筋AB", 3}, {L"钢筋ab", 3},
        {L"Index", -1}, {L"Index00", -1}, {L"", -1}, {nullptr, -1}, {L"钢", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.col, ds.GetColNum(c.name)) << (c.name ? CString(c.name).ToUtf8() : "null");

    // A name already present, in any case, is not added again.
    EXPECT_EQ(0, ds.AddField(L"INDEX0", TEXT, 0));
    EXPECT_EQ(0, ds.AddField(L"", TEXT, 0));
    EXPECT_EQ(4, ds.GetFieldCount());

    // Written under one spelling, read under another.
    const int row = ds.InsertRow(0);
    ASSERT_EQ(1, ds.SetAsInteger(L"INDEX0", row, 7));
    ASSERT_EQ(1, ds.SetAsString(L"parmValue", row, L"甲"));
    EXPECT_EQ(7, ds.GetAsInteger(L"index0", row));
    EXPECT_EQ(CString(L"甲"), ds.GetAsString(L"PARMVALUE", row));

    EXPECT_EQ(CString(L"ParmValue"), ds.GetFieldName(1));
    EXPECT_EQ(TEXT1, ds.GetFieldType(1));
    EXPECT_EQ(200, ds.GetFieldWidth(1));
    EXPECT_EQ(CString(), ds.GetFieldName(4));
    EXPECT_EQ(0, ds.GetFieldType(-1));
}

TEST(DataSetFields, OnlyAsciiLettersFoldAndOtherCharactersStayApart)
{
    // Pairs of names that differ in the case bit of a character that is no
    // ASCII letter ("@" and "`", "[" and "{", "_" and DEL, "Ä" and "ä"):
    // two fields each, never one found for the other.
    NDataModelDataSet ds;
    const wchar_t* names[] = {L"a@b", L"a`b", L"x[1]", L"x{1}", L"k_", L"k\x7f", L"\x00c4rea", L"\x00e4rea", L"Rz", L"rZ1"};
    for (const wchar_t* name : names) ASSERT_EQ(1, ds.AddField(name, TEXT, 0)) << CString(name).ToUtf8();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i, ds.GetColNum(names[i])) << CString(names[i]).ToUtf8();
    struct Case { const wchar_t* name; int col; } cases[] = {
        {L"A@B", 0}, {L"A`B", 1}, {L"X[1]", 2}, {L"X{1}", 3}, {L"K_", 4}, {L"rz", 8}, {L"RZ1", 9},
        {L"a@", -1}, {L"a@bc", -1}, {L"\x00c4REA", 6}, {L"\x00e4REA", 7}, {L"rZ", 8}, {L"r", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.col, ds.GetColNum(c.name)) << CString(c.name).ToUtf8();
}

TEST(DataSetFields, ManyFieldsStayFindable)
{
    // The name index grows as fields are added; every one must stay reachable.
    NDataModelDataSet ds;
    for (int i = 0; i < 300; ++i) {
        CString n;
        n.Format(L"Field%d", i);
        ASSERT_EQ(1, ds.AddField(n, i % 2 ? INT : TEXT, 0));
    }
    for (int i = 0; i < 300; ++i) {
        CString n;
        n.Format(L"FIELD%d", i);
        EXPECT_EQ(i, ds.GetColNum(n));
    }
    EXPECT_EQ(-1, ds.GetColNum(L"Field300"));
}

TEST(DataSetFields, CellConversionsByFieldType)
{
    NDataModelDataSet ds;
    ds.AddField(L"t", TEXT, 0);
    ds.AddField(L"i", INT, 32);
    ds.AddField(L"r", REAL, 0);
    ds.AddField(L"x", 99, 0);   // unknown type code keeps text
    const int row = ds.InsertRow(0);

    struct Case {
        const wchar_t* field;
        int op;             // 0 string, 1 integer, 2 real
        const wchar_t* s;
        int i;
        double d;
        const wchar_t* text;
        int asInt;
        double asReal;
    } cases[] = {
        {L"t", 0, L"20.5", 0, 0, L"20.5", 20, 20.5},
        {L"t", 0, L"C30", 0, 0, L"C30", 0, 0},
        {L"t", 0, L"", 0, 0, L"", 0, 0},
        {L"t", 1, nullptr, -12, 0, L"-12", -12, -12},
        {L"t", 2, nullptr, 0, 2.5, L"2.5", 2, 2.5},
        {L"i", 0, L" -7\x3000", 0, 0, L"-7", -7, -7},
        {L"i", 0, L"1e2", 0, 0, L"100", 100, 100},
        {L"i", 0, L"", 0, 0, L"", 0, 0},
        {L"i", 0, L"  ", 0, 0, L"", 0, 0},
        {L"i", 0, L"0", 0, 0, L"0", 0, 0},
        {L"i", 2, nullptr, 0, 2.99, L"2", 2, 2},
        {L"i", 2, nullptr, 0, -2.99, L"-2", -2, -2},
        {L"i", 2, nullptr, 0, 1e12, L"2147483647", 2147483647, 2147483647.0},
        {L"r", 2, nullptr, 0, 3600.0, L"3600", 3600, 3600},
        {L"r", 2, nullptr, 0, 0.1, L"0.1", 0, 0.1},
        {L"r", 2, nullptr, 0, -0.0, L"0", 0, 0},
        {L"r", 2, nullptr, 0, 1e20, L"100000000000000000000", 2147483647, 1e20},
        {L"r", 2, nullptr, 0, 2.9, L"2.9", 2, 2.9},
        {L"r", 1, nullptr, 7, 0, L"7", 7, 7},
        {L"r", 0, L"12.50", 0, 0, L"12.5", 12, 12.5},
        {L"r", 0, L"", 0, 0, L"", 0, 0},
        {L"x", 0, L"abc", 0, 0, L"abc", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.field).ToUtf8() + " " + std::to_string(c.op) + " " +
                     CString(c.text).ToUtf8());
        switch (c.op) {
        case 0: ASSERT_EQ(1, ds.SetAsString(c.field, row, c.s)); break;
        case 1: ASSERT_EQ(1, ds.SetAsInteger(c.field, row, c.i)); break;
        default: ASSERT_EQ(1, ds.SetAsFloat(c.field, row, c.d)); break;
        }
        EXPECT_EQ(CString(c.text), ds.GetAsString(c.field, row));
        EXPECT_EQ(c.asInt, ds.GetAsInteger(c.field, row));
        EXPECT_DOUBLE_EQ(c.asReal, ds.GetAsFloat(c.field, row));
    }
    numbertext::TakeUnread();   // "C30" read as a number is noted
}

// A text that is no number's text whole, in a number field or read as a
// number from a text field, is kept as written (read back, saved and copied
// so), reads 0 and is noted with its field's name: never its leading digits.
TEST(DataSetFields, ATextThatIsNoNumberIsKeptAndNoted)
{
    struct Case {
        const wchar_t* field;
        const wchar_t* text;
    } cases[] = {
        {L"i", L"195abc"}, {L"i", L"2 .98"}, {L"i", L"2,98"}, {L"i", L" -7x"}, {L"i", L"0x10"},
        {L"i", L"1e999"},  {L"r", L"2abc"},  {L"r", L"2 .98"}, {L"r", L"NaN"},  {L"t", L"C30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.field).ToUtf8() + " " + CString(c.text).ToUtf8());
        NDataModelDataSet ds;
        ds.AddField(L"t", TEXT, 0);
        ds.AddField(L"i", INT, 0);
        ds.AddField(L"r", REAL, 0);
        const int row = ds.InsertRow(0);
        numbertext::TakeUnread();
        ASSERT_EQ(1, ds.SetAsString(c.field, row, c.text));
        EXPECT_EQ(CString(c.text), ds.GetAsString(c.field, row));
        EXPECT_TRUE(numbertext::TakeUnread().empty()) << "noted before it is read";
        EXPECT_EQ(0, ds.GetAsInteger(c.field, row));
        EXPECT_EQ(0.0, ds.GetAsFloat(c.field, row));
        const std::vector<numbertext::Unread> unread = numbertext::TakeUnread();
        ASSERT_EQ(2u, unread.size());
        EXPECT_EQ(std::wstring(c.field), unread[0].what);
        EXPECT_EQ(std::wstring(c.text), unread[0].text);

        // Saved and loaded, and copied into a text field, it is the text as written.
        CString xml;
        ASSERT_EQ(1, ds.SaveDataSetXMLBuf(xml));
        NDataModelDataSet loaded;
        ASSERT_EQ(1, loaded.LoadDataSetXMLBuf(xml, 0));
        EXPECT_EQ(CString(c.text), loaded.GetAsString(c.field, 1));
        NDataModelDataSet texts;
        texts.AddField(c.field, TEXT, 0);
        ASSERT_EQ(1, ds.RowsCopy(1, 1, 0, &texts, 0, 0));
        EXPECT_EQ(CString(c.text), texts.GetAsString(c.field, 1));
        numbertext::TakeUnread();
    }
}

// A name a table's XML writes with blanks of the set at its ends is the name
// without them: a field's, a row's column's, a parameter's in "parmName".
TEST(DataSetFields, NamesInXmlAreReadWithoutTheirEndBlanks)
{
    NDataModelDataSet ds;
    ASSERT_EQ(1, ds.LoadDataSetXMLBuf(L"<DataSet><Field name=\" th\x3000\" type=\"3\"/><Field name=\"parmName\"/>"
                                      L"<Row><Col name=\"th\t\">195</Col><Col name=\" parmName\">\x3000h1 </Col></Row>"
                                      L"</DataSet>",
                                      0));
    EXPECT_EQ(0, ds.GetColNum(L"th"));
    EXPECT_EQ(195, ds.GetAsInteger(L"th", 1));
    EXPECT_EQ(CString(L"h1"), ds.GetAsString(L"parmName", 1));
}

// A CString is stored whole, by a field's index or name, a NUL in it
// included, and a copy of the set keeps it whole.
TEST(DataSetFields, ATextIsKeptWhole)
{
    const CString nul(std::wstring(L"A\0\x1b", 3));
    NDataModelDataSet ds;
    ASSERT_EQ(1, ds.AddField(L"GJLB", TEXT, 0));
    ASSERT_EQ(1, ds.AddField(L"other", TEXT1, 0));
    ds.InsertRow(0);
    ASSERT_EQ(1, ds.SetAsString(0, 1, nul));
    ASSERT_EQ(1, ds.SetAsString(L"other", 1, nul));
    EXPECT_EQ(nul.str(), ds.GetAsString(0, 1).str());
    EXPECT_EQ(nul.str(), ds.GetAsString(1, 1).str());
    std::unique_ptr<NDataModelDataSet> copy(ds.Clone());
    EXPECT_EQ(nul.str(), copy->GetAsString(L"GJLB", 1).str());
}

TEST(DataSetFields, RealTextIsDeterministicAndReadsBackExactly)
{
    // Callers compare lengths as the stored text, so equal values must print
    // equal, and the text must carry the whole value.
    NDataModelDataSet ds;
    ds.AddField(L"CD", REAL, 0);
    ds.AddField(L"s", TEXT, 0);
    const double values[] = {10570.0 / 3.0, 0.1 + 0.2, 1234567.125, 1e-7, -45.75, 5e-324};
    for (double v : values) {
        const int r = ds.InsertRow(0);
        ds.SetAsFloat(L"CD", r, v);
        const int r2 = ds.InsertRow(0);
        ds.SetAsString(L"CD", r2, ds.GetAsString(L"CD", r));   // through its text
        EXPECT_EQ(ds.GetAsString(L"CD", r), ds.GetAsString(L"CD", r2));
        EXPECT_EQ(v, ds.GetAsFloat(L"CD", r2));
        EXPECT_EQ(-1, ds.GetAsString(L"CD", r).Find(L'e'));
        EXPECT_EQ(NDataModelBaseDataSet::FormatReal(v), ds.GetAsString(L"CD", r));
    }
    EXPECT_EQ(CString(L"3523.3333333333335"), NDataModelBaseDataSet::FormatReal(10570.0 / 3.0));
}

TEST(DataSetRows, InsertNumbersFromOneAndInsertsBeforeARow)
{
    NDataModelDataSet ds;
    ds.AddField(L"v", TEXT, 0);
    EXPECT_EQ(0, ds.GetRowCount());
    EXPECT_EQ(1, ds.InsertRow(0));
    ds.SetAsString(L"v", 1, L"a");
    EXPECT_EQ(2, ds.InsertRow(0));
    ds.SetAsString(L"v", 2, L"c");
    EXPECT_EQ(2, ds.InsertRow(2));          // before row 2
    ds.SetAsString(L"v", 2, L"b");
    EXPECT_EQ(4, ds.InsertRow(99));         // beyond the end: appends
    ds.SetAsString(L"v", 4, L"d");
    EXPECT_EQ(5, ds.InsertRow(-3));
    ds.SetAsString(L"v", 5, L"e");

    CString all;
    for (int r = 1; r <= ds.GetRowCount(); ++r) all += ds.GetAsString(L"v", r);
    EXPECT_EQ(CString(L"abcde"), all);

    EXPECT_EQ(1, ds.DeleteRow(2));
    EXPECT_EQ(0, ds.DeleteRow(0));
    EXPECT_EQ(0, ds.DeleteRow(5));
    EXPECT_EQ(4, ds.GetRowCount());
    EXPECT_EQ(CString(L"c"), ds.GetAsString(L"v", 2));

    // Fields added after rows give those rows an empty cell.
    ds.AddField(L"n", INT, 0);
    EXPECT_EQ(CString(), ds.GetAsString(L"n", 3));
    EXPECT_EQ(1, ds.SetAsInteger(L"n", 3, 5));

    ds.Reset();
    EXPECT_EQ(0, ds.GetRowCount());
    EXPECT_EQ(2, ds.GetFieldCount());
}

TEST(DataSetRows, OutOfRangeAccessAnswersEmptyAndChangesNothing)
{
    NDataModelDataSet ds;
    ds.AddField(L"t", TEXT, 0);
    ds.AddField(L"i", INT, 0);
    ds.AddField(L"r", REAL, 0);
    ds.InsertRow(0);
    ds.SetAsString(L"t", 1, L"keep");
    ds.SetAsInteger(L"i", 1, 3);
    ds.SetAsFloat(L"r", 1, 1.5);

    const int badRows[] = {0, -1, 2, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int row : badRows) {
        for (const wchar_t* f : {L"t", L"i", L"r"}) {
            EXPECT_EQ(CString(), ds.GetAsString(f, row));
            EXPECT_EQ(0, ds.GetAsInteger(f, row));
            EXPECT_EQ(0.0, ds.GetAsFloat(f, row));
            EXPECT_EQ(0, ds.SetAsString(f, row, L"9"));
            EXPECT_EQ(0, ds.SetAsInteger(f, row, 9));
            EXPECT_EQ(0, ds.SetAsFloat(f, row, 9.0));
        }
    }
    const int badCols[] = {-1, 3, 100};
    for (int col : badCols) {
        EXPECT_EQ(CString(), ds.GetAsString(col, 1));
        EXPECT_EQ(0, ds.GetAsInteger(col, 1));
        EXPECT_EQ(0.0, ds.GetAsFloat(col, 1));
        EXPECT_EQ(0, ds.SetAsString(col, 1, L"9"));
        EXPECT_EQ(0, ds.SetAsInteger(col, 1, 9));
        EXPECT_EQ(0, ds.SetAsFloat(col, 1, 9.0));
    }
    for (const wchar_t* f : {L"missing", L"", static_cast<const wchar_t*>(nullptr)}) {
        EXPECT_EQ(CString(), ds.GetAsString(f, 1));
        EXPECT_EQ(0, ds.GetAsInteger(f, 1));
        EXPECT_EQ(0, ds.SetAsString(f, 1, L"9"));
    }
    EXPECT_EQ(1, ds.GetRowCount());
    EXPECT_EQ(CString(L"keep"), ds.GetAsString(L"t", 1));
    EXPECT_EQ(3, ds.GetAsInteger(L"i", 1));
    EXPECT_EQ(1.5, ds.GetAsFloat(L"r", 1));

    // A set without fields or rows is just as safe.
    NDataModelDataSet empty;
    EXPECT_EQ(-1, empty.GetColNum(L"t"));
    EXPECT_EQ(CString(), empty.GetAsString(L"t", 1));
    EXPECT_EQ(0, empty.SetAsString(0, 1, L"x"));
}

TEST(DataSetRows, ByIndexAccessCopiesARowFieldByField)
{
    NDataModelDataSet ds;
    ds.AddField(L"GJLB", TEXT, 0);
    ds.AddField(L"GS", INT, 0);
    ds.AddField(L"CD", REAL, 0);
    ds.AddField(L"empty", INT, 0);
    ds.InsertRow(0);
    ds.SetAsString(0, 1, L"1.箍筋 1");
    ds.SetAsInteger(1, 1, 12);
    ds.SetAsFloat(2, 1, 3523.5);
    const int n = ds.InsertRow(0);
    for (int c = 0; c < ds.GetFieldCount(); ++c) ds.SetAsString(c, n, ds.GetAsString(c, 1));
    for (int c = 0; c < ds.GetFieldCount(); ++c) EXPECT_EQ(ds.GetAsString(c, 1), ds.GetAsString(c, n));
    EXPECT_EQ(CString(), ds.GetAsString(L"empty", n));   // an empty cell stays empty, not 0
}

TEST(DataSetClone, IsADeepCopyOfTheSameKind)
{
    NDbDataSet db;
    db.AddField(L"parmName", TEXT1, 200);
    db.AddField(L"ParmValue", TEXT1, 200);
    db.InsertRow(0);
    db.SetAsString(L"parmName", 1, L"L");
    db.SetAsString(L"ParmValue", 1, L"3600");

    NDbDataSet* copy = db.Clone();
    ASSERT_NE(nullptr, copy);
    copy->SetAsString(L"ParmValue", 1, L"1");
    copy->InsertRow(0);
    EXPECT_EQ(CString(L"3600"), db.GetAsString(L"ParmValue", 1));
    EXPECT_EQ(1, db.GetRowCount());
    EXPECT_EQ(2, copy->GetRowCount());
    EXPECT_EQ(200, copy->GetFieldWidth(0));

    NDataModelDataSet* asBase = &db;
    NDataModelDataSet* viaBase = asBase->Clone();
    EXPECT_NE(nullptr, dynamic_cast<NDbDataSet*>(viaBase));
    delete viaBase;
    delete copy;
}

}  // namespace
