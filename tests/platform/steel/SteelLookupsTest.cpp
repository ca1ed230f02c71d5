#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/SteelService.h"
#include "platform/table/NDataModelDataSet.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;

namespace {

// A small project: three floors, diagrams, weights, setup, lap forms, scripts,
// a beam (1), a column (2) with a hidden sub-component parameter, and a drawn
// footing (3).
const char kProject[] = R"SQL(
INSERT INTO floor (id, lcmc, seq, bg, cg, ldmbg) VALUES
  (10, '1', 1, -0.05, 3.6, -0.45), (20, '2~3', 2, 3.55, 3.3, -0.45), (30, '4', 3, 10.15, 3.3, -0.45);
INSERT INTO steel_diagram (id, formula, is_gj) VALUES (1, 'L', 0), (195, '2*(B+H)+2*LW', 1), (1001, 'L+2*W', 0);
INSERT INTO steel_diagram_parm (diagram_id, seq, parmname) VALUES (195, 2, 'H'), (195, 1, 'B'), (195, 3, 'LW');
INSERT INTO specific_gravity (jb, d, weight) VALUES ('C', 25, 3.85), ('A', 6, 0.222), ('C', 6.5, 0.26);
INSERT INTO gj_setup (combinedzs, combinedType) VALUES ('4', '2*2'), ('2', '1*1'), ('6', '2*3');
INSERT INTO lap_form (floor_id, com_type, seq, zjfw, value) VALUES
  (10, 111, 1, '6-14', '1'), (10, 111, 2, '16-40', '3'),
  (10, NULL, 1, '6-40', '2'),
  (NULL, 211, 1, '6-40', '3'),
  (NULL, NULL, 1, '6-25', '1');
INSERT INTO macro (key, content) VALUES ('平法宏\L.js', 'function L(){return 1;}'), ('向导法宏\板\底筋.js', 'x=1;');
INSERT INTO concrete_grade_map (sl_grade, gj_grade) VALUES ('C30P6', 'C30');
INSERT INTO rebar_setting (family, seq, parmname, parmvalue, caption, datatype, parmtype) VALUES
  (0, 1, 'MG3', '35*d', '三级钢锚固', 1, 3),
  (0, 2, 'd_length', '9', '定尺长度', 2, 3),
  (1, 1, 'MG3', '37*d', '梁三级钢锚固', 1, 3),
  (2, 1, 'GJ_rule', '2', '', 2, 3);
INSERT INTO component (id, com_type, floor_id, name) VALUES (1, 111, 10, 'KL1'), (2, 211, 20, 'KZ1'), (3, 524, 10, 'DJ1');
INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype, parmtype, exp, invalid_msg, hide, sub_com_type) VALUES
  (1, 1, 'TQD', 'C30P6', '砼强度', 1, 1, '', '', 0, 0),
  (1, 2, 'b', 'width', '截面宽', 2, 1, '$parm=$value;', '', 0, 0),
  (1, 3, 'MG3', '40*d', '', 1, 3, '', '', 0, 0),
  (1, 4, 'xtl', '10101', '', 2, 3, '', '<DataSet/>', 0, 0),
  (2, 1, 'bhc', '25', '', 5, 0, '', '', 0, 0),
  (2, 2, 'GJ_rule', '1', '', 2, 3, '', '', 1, 0),
  (2, 3, 'sub', '7', '', 2, 0, '', '', 1, 3);
INSERT INTO component_attr (com_id, seq, name, value, caption) VALUES
  (1, 1, 'width', '300', '宽'), (1, 2, 'componenttype', '框架梁', ''), (3, 1, 'width', '1200', ''), (3, 2, 'length', '1500', '');
INSERT INTO component_vector (com_id, seq, parmname, parmvalue, datatype, msginfo) VALUES
  (3, 1, 'H', '600', 2, ''), (3, 2, 'note', 'A区', 1, 'm');
INSERT INTO input_layout (com_type, seq, field, field_type) VALUES
  (1, 1, 'xh', 3), (1, 2, 'kc', 15), (1, 3, 'hc', 15), (1, 4, 'Ln', 6),
  (211, 1, 'cc', 15), (2, 1, 'qbzj', 6), (2, 2, 'ljgj', 15);
INSERT INTO component_input (com_id, row_no, field, value) VALUES
  (1, 1, 'xh', '1'), (1, 1, 'kc', '0'), (1, 1, 'hc', '3'), (1, 1, 'Ln', '6000.5'), (1, 1, 'zzzType', '4'),
  (1, 2, 'xh', '2'), (1, 2, 'kc', '2'),
  (1, 3, 'xh', '3'), (1, 3, 'A1', '(1500)'),
  (2, 1, 'cc', '20');
INSERT INTO wp_mesh (parmtype, seq, parmName, ParmValue, DataType) VALUES ('2', 1, 'L1', '150', 2), ('1', 1, 'L1', '100', 2);
INSERT INTO vector_graph (vector_id, ct_number) VALUES (9001, 53601);
)SQL";

class SteelLookups : public steeltest::ProjectTest
{
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Fixture(kProject);
    }
};

std::wstring Field(NDataModelDataSet* ds, const wchar_t* field, int row)
{
    return ds ? ds->GetAsString(field, row).str() : L"<null>";
}

} // namespace

TEST_F(SteelLookups, Floors)
{
    NDataModelDataSet* floors = CAccessFloorTable::Instance()->GetFloorDataSet();
    ASSERT_NE(floors, nullptr);
    ASSERT_EQ(floors->GetRowCount(), 3);
    EXPECT_EQ(floors->GetAsInteger(L"id", 2), 20);
    EXPECT_EQ(Field(floors, L"lcmc", 2), L"2~3");
    EXPECT_DOUBLE_EQ(floors->GetAsFloat(L"ldmbg", 1), -0.45);

    CString name = L"stale";
    EXPECT_EQ(CAccessFloorTable::Instance()->GetFloorLCMC(20, name), 1);
    EXPECT_EQ(name, L"2~3");
    EXPECT_EQ(CAccessFloorTable::Instance()->GetFloorLCMC(99, name), 0);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_DOUBLE_EQ(CAccessFloorTable::Instance()->GetFloorLdmbg(30), -0.45);
    EXPECT_DOUBLE_EQ(CAccessFloorTable::Instance()->GetFloorLdmbg(99), 0.0);
}

TEST_F(SteelLookups, SteelDiagrams)
{
    CAccessSteeldiagramTable* diagrams = CAccessSteeldiagramTable::Instance();
    EXPECT_EQ(diagrams->GetFormula(195), L"2*(B+H)+2*LW");
    EXPECT_EQ(diagrams->GetFormula(2), L"");

    struct { const wchar_t* figure; int gj; } cases[] = {
        {L"195", 1}, {L" 195 ", 1}, {L"195.0", 1}, {L"1", 0}, {L"1001", 0},
        {L"999", 0}, {L"", 0}, {L"195a", 0}, {L"abc", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(diagrams->IsGj(CString(c.figure)), c.gj) << Narrow(c.figure);
    EXPECT_EQ(diagrams->IsGj(195), 1);
    EXPECT_EQ(diagrams->IsGj(1), 0);

    EXPECT_EQ(CAccessSteeldiagramParmsTable::Instance()->GetSteeldiagramParms(195), L"B|H|LW");
    EXPECT_EQ(CAccessSteeldiagramParmsTable::Instance()->GetSteeldiagramParms(1), L"");
}

// A table read once per generation keeps what of it does not read with what
// it read, and every read of it notes that again: each calculation handed a
// setting or a figure row is stopped by it, not only the one that came first.
// (The stored check stops these before any calculation; the caches are asked
// here directly, as each calculation asks them.)
TEST_F(SteelLookups, EveryReadOfAKeptTableNotesWhatOfItDoesNotRead)
{
    Fixture("INSERT INTO component (id, com_type, floor_id) VALUES (7, 112, 10), (8, 111, 10);"
            "UPDATE rebar_setting SET datatype = '2abc' WHERE family = 1 AND parmname = 'MG3';"
            "UPDATE steel_diagram_parm SET seq = 3000000002 WHERE diagram_id = 195 AND parmname = 'H';");
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    CAccessSteeldiagramParmsTable* figures = CAccessSteeldiagramParmsTable::Instance();
    struct Read
    {
        const char* name;
        std::function<void()> read;
        const wchar_t* column;   // what it notes, or null
        const wchar_t* text;
    } const reads[] = {
        {"a beam's settings", [&] { table->GetComponentParms(7); }, L"datatype", L"2abc"},
        {"another beam's settings", [&] { table->GetComponentParms(8); }, L"datatype", L"2abc"},
        {"a column's settings", [&] { table->GetComponentParms(2); }, nullptr, nullptr},
        {"a figure's rows", [&] { figures->GetSteeldiagramParms(195); }, L"seq", L"3000000002"},
        {"another figure's rows", [&] { figures->GetSteeldiagramParms(1001); }, nullptr, nullptr},
    };
    numbertext::TakeUnread();
    for (int pass = 0; pass < 2; ++pass)
        for (const Read& r : reads) {
            SCOPED_TRACE(std::string(r.name) + (pass ? ", again" : ""));
            r.read();
            const std::vector<numbertext::Unread> noted = numbertext::TakeUnread();
            ASSERT_EQ(r.column ? 1u : 0u, noted.size());
            if (!r.column) continue;
            EXPECT_EQ(r.column, noted[0].what);
            EXPECT_EQ(r.text, noted[0].text);
        }
}

TEST_F(SteelLookups, SpecificGravity)
{
    struct { const wchar_t* grade; const wchar_t* d; const wchar_t* weight; } cases[] = {
        {L"C", L"25", L"3.85"}, {L"c", L" 25.0", L"3.85"}, {L"C25", L"25", L"3.85"},
        {L"A", L"6", L"0.222"}, {L"C", L"6.5", L"0.26"},
        {L"B", L"25", L""}, {L"C", L"26", L""}, {L"", L"25", L""}, {L"C", L"", L""}, {L"C", L"abc", L""},
    };
    for (auto& c : cases)
        EXPECT_EQ(CAccessSpecificGravityTable::Instance()->GetSpecificGravity(c.grade, c.d), c.weight)
            << Narrow(c.grade) << " " << Narrow(c.d);
}

TEST_F(SteelLookups, RebarSetupKeepsItsOrder)
{
    NDataModelDataSet* setup = CAccessGJSetupTable::Instance()->Get_GJSetup_DataSet();
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(setup->GetRowCount(), 3);
    EXPECT_EQ(Field(setup, L"combinedzs", 1), L"4");
    EXPECT_EQ(Field(setup, L"combinedType", 3), L"2*3");
}

TEST_F(SteelLookups, RuleScriptsByKey)
{
    CAccessMacrosTable* macros = CAccessMacrosTable::Instance();
    CString text = L"stale";
    EXPECT_EQ(macros->GetMacroContent(L"平法宏\\L.js", text), 1);
    EXPECT_EQ(text, L"function L(){return 1;}");
    EXPECT_EQ(macros->GetMacroContent(L"平法宏\\l.JS", text), 1);   // ASCII case does not matter
    EXPECT_EQ(macros->GetMacroContent(L"向导法宏\\板\\底筋.js", text), 1);
    EXPECT_EQ(text, L"x=1;");

    // Missing keys answer "not found", never an error, also when asked again.
    for (const wchar_t* key : {L"平法宏\\nothing.js", L"平法宏/L.js", L"L.js", L""}) {
        text = L"stale";
        EXPECT_EQ(macros->GetMacroContent(key, text), 0) << Narrow(key);
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(macros->GetMacroContent(key, text), 0);
    }

    // Stored scripts replace what was cached; a change by SQL is seen too.
    ASSERT_EQ(macros->SetMacroContent(L"平法宏\\nothing.js", L"y=2;"), 1);
    EXPECT_EQ(macros->GetMacroContent(L"平法宏\\nothing.js", text), 1);
    EXPECT_EQ(text, L"y=2;");
    Fixture("UPDATE macro SET content = 'z=3;' WHERE key = '平法宏\\nothing.js'");
    EXPECT_EQ(macros->GetMacroContent(L"平法宏\\NOTHING.js", text), 1);
    EXPECT_EQ(text, L"z=3;");
}

TEST_F(SteelLookups, LapFormsPreferTheMostSpecificSettings)
{
    struct { int floor; int type; const wchar_t* rows; } cases[] = {
        {10, 111, L"6-14$1;16-40$3"},
        {10, 211, L"6-40$2"},       // the floor's settings for any type
        {20, 211, L"6-40$3"},       // the type's settings on any floor
        {20, 111, L"6-25$1"},       // the project's
        {99, 999, L"6-25$1"},
    };
    for (auto& c : cases) {
        CString xml = CQvSpecialDataSet::GetDjxs(c.floor, c.type);
        NDataModelDataSet ds;
        ds.AddField(L"ZJFW", 15, 0);
        ds.AddField(L"Value", 15, 0);
        ASSERT_TRUE(ds.LoadDataSetXMLBuf(xml, 0)) << Narrow(xml);
        CString joined;
        for (int r = 1; r <= ds.GetRowCount(); ++r)
            joined += (r > 1 ? L";" : L"") + ds.GetAsString(L"ZJFW", r) + L"$" + ds.GetAsString(L"Value", r);
        EXPECT_EQ(joined, c.rows) << c.floor << "/" << c.type;
    }

    // Nothing found is the empty text, as for every other lookup.
    Fixture("DELETE FROM lap_form");
    EXPECT_EQ(CQvSpecialDataSet::GetDjxs(10, 111), L"");
}

TEST_F(SteelLookups, EmptyLayouts)
{
    struct { NDataModelDataSet* ds; const wchar_t* fields; } cases[] = {
        {CQvSpecialDataSet::GetQTGJDataSet(), L"th,gj,JTParms,JTFormula,xl"},
        {CAccessZheJiangTable::Instance()->GetEmptyDataSet(), L"ctbh,zdbbc,zjj,bp,l1,l2,h1,h2,gj1,gj2,gj3,gj4"},
        {CAccessJiangSuTable::Instance()->GetEmptyDataSet(), L"dzfl,fzbc,zxfzbc,A,A1,A2,B,C,C1,C2,H,H1,H2,gj1,gj2,gj3"},
        {CAccessGraphicsResultTable::Instance()->GetEmptyDataSet(), nullptr},
    };
    for (auto& c : cases) {
        std::unique_ptr<NDataModelDataSet> owned(c.ds);
        ASSERT_NE(c.ds, nullptr);
        EXPECT_EQ(c.ds->GetRowCount(), 0);
        if (!c.fields)
            continue;
        CString names;
        for (int f = 0; f < c.ds->GetFieldCount(); ++f)
            names += (f ? L"," : L"") + c.ds->GetFieldName(f);
        EXPECT_EQ(names, c.fields);
    }
    std::unique_ptr<NDataModelDataSet> qtgj(CQvSpecialDataSet::GetQTGJDataSet());
    EXPECT_EQ(qtgj->GetFieldType(qtgj->GetColNum(L"th")), NDataModelBaseDataSet::FT_INTEGER);

    std::unique_ptr<NDataModelDataSet> graphic(CAccessGraphicsResultTable::Instance()->GetEmptyDataSet());
    for (const wchar_t* f : {CGraphicsResult::GJLB, CGraphicsResult::ZJ, CGraphicsResult::Index1, CGraphicsResult::cc,
                             CGraphicsResult::floorid, CGraphicsResult::comid, CGraphicsResult::cadhandle,
                             L"Positions", L"TopAxis", L"ButtonAxis", L"RightAxis", L"LeftAxis"})
        EXPECT_GE(graphic->GetColNum(f), 0) << Narrow(f);
    EXPECT_EQ(graphic->GetColNum(L"id"), -1);
}

TEST_F(SteelLookups, ComponentAttributeRows)
{
    CComsContainer* container = CComsContainer::Instance();
    std::unique_ptr<NDataModelDataSet> rows(container->GetComponentFullGJSX(1));
    ASSERT_NE(rows, nullptr);
    // Settings of every family, then of beams, then the beam's own; a name keeps
    // its first place and takes the last value.
    const wchar_t* names[] = {L"MG3", L"d_length", L"TQD", L"b", L"xtl"};
    ASSERT_EQ(rows->GetRowCount(), 5);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(Field(rows.get(), CComParmsSet::parmname, r), names[r - 1]);
    EXPECT_EQ(Field(rows.get(), CComParmsSet::parmvalue, 1), L"40*d");
    EXPECT_EQ(rows->GetAsInteger(CComParmsSet::parmtype, 3), CComParmsSet_ParmName::SL_ParmType);
    EXPECT_EQ(rows->GetAsInteger(L"DataType", 4), 2);
    EXPECT_EQ(Field(rows.get(), L"exp", 4), L"$parm=$value;");
    EXPECT_EQ(Field(rows.get(), CComParmsSet::InvalidMsg, 5), L"<DataSet/>");
    EXPECT_EQ(Field(rows.get(), CComParmsSet::parmvalue, 3), L"C30P6");   // as stored: translating is the caller's step

    // The column: a hidden row without sub-type overlays; a sub-component's
    // row comes last and overlays nothing.
    rows.reset(container->GetComponentFullGJSX(2));
    ASSERT_EQ(rows->GetRowCount(), 5);
    EXPECT_EQ(Field(rows.get(), CComParmsSet::parmname, 3), L"GJ_rule");
    EXPECT_EQ(Field(rows.get(), CComParmsSet::parmvalue, 3), L"1");
    EXPECT_EQ(rows->GetAsInteger(CComParmsSet::Hide, 3), 1);
    EXPECT_EQ(Field(rows.get(), CComParmsSet::parmname, 5), L"sub");
    EXPECT_EQ(rows->GetAsInteger(CComParmsSet::SubComType, 5), 3);

    // An unknown component answers an empty set, never null.
    rows.reset(container->GetComponentFullGJSX(404));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetRowCount(), 0);
    EXPECT_GE(rows->GetColNum(CComParmsSet::parmname), 0);
}

TEST_F(SteelLookups, ComponentContainerLookups)
{
    CComsContainer* container = CComsContainer::Instance();
    EXPECT_EQ(container->TransParmValue(1, L"width"), L"300");
    EXPECT_EQ(container->TransParmValue(1, L"450"), L"450");
    EXPECT_EQ(container->TransParmValue(2, L"width"), L"width");
    EXPECT_EQ(container->TransParmValue(404, L"width"), L"width");
    EXPECT_EQ(CTransSLTQD2GJTQD::TransSLTQD2GJTQD(1, L"C30P6"), L"C30");
    EXPECT_EQ(CTransSLTQD2GJTQD::TransSLTQD2GJTQD(1, L"C35"), L"C35");

    EXPECT_EQ(container->Get_GJComType(3), 524);
    EXPECT_EQ(container->Get_GJComType(404), 0);
    CString value;
    EXPECT_EQ(container->GetComAttribute(3, VectorInfo::m_strWidth, value), 1);
    EXPECT_EQ(value, L"1200");
    EXPECT_EQ(container->GetComAttribute(3, VectorInfo::m_strLength, value), 1);
    EXPECT_EQ(value, L"1500");
    EXPECT_EQ(container->GetComAttribute(2, VectorInfo::m_strWidth, value), 0);
    EXPECT_TRUE(value.IsEmpty());

    CParms shown;
    EXPECT_EQ(container->GetGJDisAllAttParm(1, shown), 1);
    ASSERT_EQ(shown.GetCount(), 2);
    EXPECT_EQ(shown.GetValue(L"componenttype"), L"框架梁");
    EXPECT_EQ(shown.GetParm(L"width")->GetType(), CParm::NUMBER);
    EXPECT_EQ(shown.GetParm(L"componenttype")->GetType(), CParm::TEXT);
    EXPECT_EQ(container->GetGJDisAllAttParm(404, shown), 0);
    EXPECT_EQ(shown.GetCount(), 2);
}

TEST_F(SteelLookups, ComponentCalculationData)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    EXPECT_EQ(table->GetFloorID(2), 20);
    EXPECT_EQ(table->GetFloorID(404), 0);
    EXPECT_EQ(CAccessComponentsTable::Instance()->GetComType(1), 111);
    EXPECT_EQ(CAccessComponentsTable::Instance()->GetComType(404), 0);

    // Input rows: the beam's standard fields with the project's rows laid over
    // them (kc keeps its place, xh and Ln are added with their types), then the
    // fields the rows use, as text; a row that has only a few cells still counts.
    NDataModelDataSet* input = table->GetInputDataSet(1);
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->GetRowCount(), 3);
    EXPECT_EQ(input->GetColNum(L"kh"), 0);
    EXPECT_EQ(input->GetColNum(L"kc"), 1);
    EXPECT_EQ(input->GetFieldType(input->GetColNum(L"XH")), NDataModelBaseDataSet::FT_INTEGER);
    EXPECT_EQ(input->GetFieldType(input->GetColNum(L"Ln")), NDataModelBaseDataSet::FT_FLOAT);
    EXPECT_EQ(input->GetColNum(L"Ln") + 1, input->GetFieldCount());
    EXPECT_EQ(input->GetAsInteger(L"xh", 3), 3);
    EXPECT_DOUBLE_EQ(input->GetAsFloat(L"Ln", 1), 6000.5);
    EXPECT_EQ(Field(input, L"A1", 3), L"(1500)");
    EXPECT_EQ(Field(input, L"hc", 2), L"");
    // Standard fields the project never gives are empty texts, numbers 0.
    EXPECT_EQ(Field(input, CPfLiang::zzzType, 1), L"4");
    EXPECT_EQ(Field(input, CPfLiang::zzzType, 2), L"");
    EXPECT_EQ(Field(input, L"cljj", 3), L"");
    EXPECT_EQ(Field(input, L"Ln", 2), L"0");

    // A changed copy never leaks into the next answer; the pointer stays.
    input->SetAsString(L"kc", 1, L"changed");
    input->DeleteRow(3);
    NDataModelDataSet* again = table->GetInputDataSet(1);
    EXPECT_EQ(again, input);
    EXPECT_EQ(again->GetRowCount(), 3);
    EXPECT_EQ(Field(again, L"kc", 1), L"0");

    // The column gives one cell: the family's project rows change the type of
    // "qbzj" and add "ljgj", the exact code's row makes "cc" a text.
    NDataModelDataSet* column = table->GetInputDataSet(2);
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->GetRowCount(), 1);
    struct { const wchar_t* field; int type; const wchar_t* value; } cells[] = {
        {L"xh", NDataModelBaseDataSet::FT_INTEGER, L"0"},
        {L"cc", NDataModelBaseDataSet::FT_WSTRING, L"20"},
        {L"jj", NDataModelBaseDataSet::FT_WSTRING, L""},
        {L"qbzj", NDataModelBaseDataSet::FT_FLOAT, L"0"},
        {L"ljgj", NDataModelBaseDataSet::FT_WSTRING, L""},
    };
    for (auto& c : cells) {
        const int col = column->GetColNum(c.field);
        ASSERT_NE(col, -1) << Narrow(c.field);
        EXPECT_EQ(column->GetFieldType(col), c.type) << Narrow(c.field);
        EXPECT_EQ(Field(column, c.field, 1), c.value) << Narrow(c.field);
    }
    EXPECT_LT(column->GetColNum(L"qbzj"), column->GetColNum(L"ljgj"));
    EXPECT_EQ(table->GetInputDataSet(3)->GetRowCount(), 0);
    EXPECT_EQ(table->GetInputDataSet(404), nullptr);
}

TEST_F(SteelLookups, InputRowsReadInAnyOrderAndCase)
{
    Fixture(R"SQL(
INSERT INTO component (id, com_type, floor_id) VALUES (4, 112, 10), (5, 112, 10), (6, 112, 10);
INSERT INTO input_layout (com_type, seq, field, field_type) VALUES (112, 1, 'LN', 3);
INSERT INTO component_input (com_id, row_no, field, value) VALUES
  (4, 3, 'beta', 'b3'), (4, 1, 'ALPHA', 'a1'), (4, 2, 'beta', NULL), (4, 1, 'ln', '4500'), (4, 1, 'beta', 'b1'),
  (4, 3, 'gamma', NULL),
  (5, 1, 'Delta', 'd1'), (5, 2, 'DELTA', 'd2'), (5, 2, 'eps', 'e2');
)SQL");
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    auto lastNames = [](NDataModelDataSet* ds, int count) {
        CString s;
        for (int c = ds->GetFieldCount() - count; c < ds->GetFieldCount(); ++c)
            s += ds->GetFieldName(c) + L",";
        return s;
    };

    // Stored out of row order, a row with only empty cells. The code's layout
    // row "LN" retypes the family's "Ln" without regard to case: one field,
    // the first spelling, its place kept.
    NDataModelDataSet* beam = table->GetInputDataSet(4);
    ASSERT_NE(beam, nullptr);
    ASSERT_EQ(beam->GetRowCount(), 3);
    const int ln = beam->GetColNum(L"Ln");
    EXPECT_EQ(beam->GetFieldName(ln), L"Ln");
    EXPECT_EQ(beam->GetFieldType(ln), NDataModelBaseDataSet::FT_INTEGER);
    EXPECT_LT(ln, beam->GetFieldCount() - 3);
    EXPECT_EQ(lastNames(beam, 3), L"beta,ALPHA,gamma,");   // in order of first use
    struct { const wchar_t* field; int row; const wchar_t* value; } cells[] = {
        {L"Ln", 1, L"4500"}, {L"Ln", 2, L"0"}, {L"beta", 1, L"b1"}, {L"beta", 2, L""}, {L"beta", 3, L"b3"},
        {L"alpha", 1, L"a1"}, {L"alpha", 3, L""}, {L"gamma", 3, L""},
    };
    for (auto& c : cells)
        EXPECT_EQ(Field(beam, c.field, c.row), c.value) << Narrow(c.field) << " " << c.row;

    // A field spelt two ways is one field, named as the database groups it.
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(Project()->Handle(),
                                 "SELECT field FROM component_input WHERE com_id = 5 GROUP BY field ORDER BY min(rowid)",
                                 -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    const CString grouped(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    NDataModelDataSet* two = table->GetInputDataSet(5);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->GetRowCount(), 2);
    EXPECT_EQ(lastNames(two, 2), grouped + L",eps,");
    EXPECT_EQ(Field(two, L"delta", 1), L"d1");
    EXPECT_EQ(Field(two, L"delta", 2), L"d2");
    EXPECT_EQ(Field(two, L"eps", 2), L"e2");

    // Rows are read only when numbered 1 to n, as the check of the rows says.
    struct { const char* rows; bool read; } numbers[] = {
        {"", true}, {"(6, 1, 'a', '1')", true}, {"(6, 2, 'a', '2'), (6, 1, 'b', NULL), (6, 2, 'b', '3')", true},
        {"('6', '1', 'a', '1'), (6, '2', 'a', '2')", true},
        {"(6, 2, 'a', '2')", false}, {"(6, 1, 'a', '1'), (6, 3, 'a', '3')", false},
        {"(6, 1, 'a', '1'), (6, 'x', 'a', '2')", false}, {"(6, 1, 'a', '1'), (6, 2.5, 'a', '2')", false},
        {"(6, 1, 'a', '1'), (6, 1000000, 'a', '2')", false}, {"(6, 1, 'a', '1'), (6, 2, 'a', '2'), (6, 4, 'a', NULL)", false},
    };
    for (auto& n : numbers) {
        Fixture("DELETE FROM component_input WHERE com_id = 6");
        if (*n.rows)
            Fixture((std::string("INSERT INTO component_input (com_id, row_no, field, value) VALUES ") + n.rows).c_str());
        CString problem;
        EXPECT_EQ(table->CheckInput(6, problem), n.read ? 1 : 0) << n.rows;
        NDataModelDataSet* input = table->GetInputDataSet(6);
        EXPECT_EQ(input != nullptr, n.read) << n.rows;
    }
}

TEST_F(SteelLookups, InputFieldsFollowTheLayoutTable)
{
    // Components of one code read after one another share its declared
    // fields; a layout row added, retyped or removed by SQL is seen at once,
    // and another code keeps its own.
    Fixture("INSERT INTO component (id, com_type, floor_id) VALUES (7, 111, 10), (8, 112, 10)");
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    auto typeOf = [&](int comId, const wchar_t* field) {
        NDataModelDataSet* ds = table->GetInputDataSet(comId);
        if (!ds) return -2;
        const int col = ds->GetColNum(field);
        return col < 0 ? -1 : ds->GetFieldType(col);
    };
    EXPECT_EQ(typeOf(1, L"Ln"), NDataModelBaseDataSet::FT_FLOAT);
    EXPECT_EQ(typeOf(7, L"Ln"), NDataModelBaseDataSet::FT_FLOAT);
    EXPECT_EQ(typeOf(7, L"extra"), -1);
    Fixture("INSERT INTO input_layout (com_type, seq, field, field_type) VALUES (111, 1, 'extra', 3), (111, 2, 'LN', 15)");
    EXPECT_EQ(typeOf(7, L"extra"), NDataModelBaseDataSet::FT_INTEGER);
    EXPECT_EQ(typeOf(1, L"Ln"), NDataModelBaseDataSet::FT_WSTRING);
    EXPECT_EQ(Field(table->GetInputDataSet(1), L"A1", 3), L"(1500)");
    EXPECT_EQ(typeOf(8, L"extra"), -1);
    EXPECT_EQ(typeOf(8, L"Ln"), NDataModelBaseDataSet::FT_FLOAT);
    Fixture("DELETE FROM input_layout WHERE com_type = 111");
    EXPECT_EQ(typeOf(7, L"extra"), -1);
    EXPECT_EQ(typeOf(7, L"Ln"), NDataModelBaseDataSet::FT_FLOAT);
}

TEST_F(SteelLookups, ComponentParameters)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    CParms* parms = table->GetComponentParms(1);
    ASSERT_NE(parms, nullptr);
    ASSERT_EQ(parms->GetCount(), 5);
    EXPECT_EQ(parms->GetAt(0)->GetParmName(), L"MG3");
    EXPECT_EQ(parms->GetValue(L"MG3"), L"40*d");
    EXPECT_EQ(parms->GetValue(L"d_length"), L"9");
    EXPECT_EQ(parms->GetParm(L"d_length")->GetType(), CParm::NUMBER);
    // References resolved, the concrete grade translated.
    EXPECT_EQ(parms->GetValue(L"b"), L"300");
    EXPECT_EQ(parms->GetParm(L"b")->GetInsertValue(), L"width");
    EXPECT_EQ(parms->GetParm(L"b")->GetInsertExpress(), L"$parm=$value;");
    EXPECT_EQ(parms->GetValue(L"TQD"), L"C30");
    EXPECT_EQ(parms->GetParm(L"xtl")->GetInvalidMsg(), L"<DataSet/>");

    // The column: its hidden own row overrides the setting, the sub-component's
    // row is left out; data type 5 is a number.
    parms = table->GetComponentParms(2);
    ASSERT_NE(parms, nullptr);
    EXPECT_EQ(parms->GetValue(L"GJ_rule"), L"1");
    EXPECT_EQ(parms->GetParm(L"sub"), nullptr);
    EXPECT_EQ(parms->GetParm(L"bhc")->GetType(), CParm::NUMBER);
    EXPECT_EQ(parms->GetValue(L"MG3"), L"35*d");

    // The list a caller changed is read afresh; the pointer stays.
    parms->Add(L"extra", L"1");
    EXPECT_EQ(table->GetComponentParms(2), parms);
    EXPECT_EQ(parms->GetParm(L"extra"), nullptr);
    EXPECT_EQ(table->GetComponentParms(404), nullptr);
}

TEST_F(SteelLookups, RebarSettingsFollowTheProject)
{
    CAccessComponentsGjTable* table = CAccessComponentsGjTable::Instance();
    // Settings changed by SQL are seen by the next read, for every family.
    EXPECT_EQ(table->GetComponentParms(2)->GetValue(L"MG3"), L"35*d");
    Fixture("UPDATE rebar_setting SET parmvalue = '36*d' WHERE family = 0 AND parmname = 'MG3';"
            "UPDATE rebar_setting SET parmvalue = '3' WHERE family = 2 AND parmname = 'GJ_rule';");
    EXPECT_EQ(table->GetComponentParms(2)->GetValue(L"MG3"), L"36*d");
    EXPECT_EQ(table->GetComponentParms(2)->GetValue(L"GJ_rule"), L"1");   // its own row still wins
    EXPECT_EQ(table->GetComponentParms(1)->GetValue(L"MG3"), L"40*d");

    // A project opened after the process-wide instance was made anew, through
    // the same steps as the one before, is read for itself.
    auto fresh = [this](const std::string& sql) {
        Project()->Close();
        CProjectDatabase::Release();
        ASSERT_TRUE(Project()->OpenMemory());
        Fixture(sql.c_str());
    };
    fresh(kProject);
    EXPECT_EQ(table->GetComponentParms(2)->GetValue(L"MG3"), L"35*d");
    fresh(std::string(kProject) + "UPDATE rebar_setting SET parmvalue = '34*d' WHERE family = 0 AND parmname = 'MG3';");
    EXPECT_EQ(table->GetComponentParms(2)->GetValue(L"MG3"), L"34*d");
}

TEST_F(SteelLookups, VectorParametersAndShapes)
{
    CAccessComponentsTable* components = CAccessComponentsTable::Instance();
    EXPECT_EQ(components->GetVectorParms(1), nullptr);
    EXPECT_EQ(components->GetVectorParms(404), nullptr);
    NDataModelDataSet* vectors = components->GetVectorParms(3);
    ASSERT_NE(vectors, nullptr);
    ASSERT_EQ(vectors->GetRowCount(), 2);

    CParms parms;
    EXPECT_EQ(DataSetFun::GetParmsFromDataset(vectors, parms), 1);
    ASSERT_EQ(parms.GetCount(), 2);
    EXPECT_EQ(parms.GetValue(L"H"), L"600");
    EXPECT_EQ(parms.GetParm(L"H")->GetType(), CParm::NUMBER);
    EXPECT_EQ(parms.GetParm(L"note")->GetType(), CParm::TEXT);
    EXPECT_EQ(parms.GetParm(L"note")->GetInvalidMsg(), L"m");
    EXPECT_EQ(DataSetFun::GetParmsFromDataset(nullptr, parms), 0);

    NDataModelDataSet* attributes = components->GetComAttributes(3);
    ASSERT_NE(attributes, nullptr);
    ASSERT_EQ(attributes->GetRowCount(), 2);
    CParms graph;
    EXPECT_EQ(DataSetFun::GetGrighParmsFromDataset(attributes, graph), 1);
    EXPECT_EQ(graph.GetValue(L"length"), L"1500");
    EXPECT_EQ(graph.GetParm(L"length")->GetType(), CParm::NUMBER);
    EXPECT_EQ(components->GetComAttributes(404), nullptr);

    std::unique_ptr<NDataModelDataSet> bzct(CManageVectorGraph::Instance()->GetBzctPamrs(3));
    ASSERT_NE(bzct, nullptr);
    EXPECT_EQ(bzct->GetRowCount(), 2);
    EXPECT_EQ(CManageVectorGraph::Instance()->GetBzctPamrs(1), nullptr);
    EXPECT_EQ(CManageVectorGraph::Instance()->GetCtVectorID(9001), 53601);
    EXPECT_EQ(CManageVectorGraph::Instance()->GetCtVectorID(9002), 0);

    // Vector rows carried in a parameter's invalid message.
    CVectorParmsTable table;
    table.InitFieldStr();
    ASSERT_TRUE(table.LoadDataSetXMLBuf(L"<DataSet><Row><Col name=\"parmname\">msrcd</Col>"
                                        L"<Col name=\"parmvalue\">LaE+5*d</Col></Row></DataSet>", 0));
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetAsString(CVectorParms::parmName, 1), L"msrcd");
    EXPECT_EQ(table.GetAsString(L"ParmValue", 1), L"LaE+5*d");
}

TEST_F(SteelLookups, PrecastPileMeshesReloadAfterRelease)
{
    NDataModelDataSet* wp = CAccessWpTable::Instance()->GetWPDataSet();
    ASSERT_NE(wp, nullptr);
    ASSERT_EQ(wp->GetRowCount(), 2);
    wp->SetFilter(L"parmtype", L"=", L"2");
    wp->DoFilter();
    EXPECT_EQ(wp->GetRowCount(), 1);
    // The filter stays on the shared table until someone resets it ...
    EXPECT_EQ(CAccessWpTable::Instance()->GetWPDataSet()->GetRowCount(), 1);
    // ... or the table is released and read again.
    CAccessWpTable::Release();
    wp = CAccessWpTable::Instance()->GetWPDataSet();
    ASSERT_NE(wp, nullptr);
    EXPECT_EQ(wp->GetRowCount(), 2);
    EXPECT_EQ(Field(wp, L"parmtype", 1), L"1");
}

TEST_F(SteelLookups, PostCastStripCrossings)
{
    const wchar_t* xml =
        L"<Hjd>"
        L"<Item k1=\"300\" k2=\"600\"><DataSet><Field name=\"GJMC\"/><Row><Col name=\"GJMC\">附加筋</Col>"
        L"<Col name=\"GJValue\">2C16</Col></Row></DataSet>"
        L"<DataSet><Field name=\"parmname\"/><Field name=\"parmvalue\"/><Row><Col name=\"parmname\">L</Col>"
        L"<Col name=\"parmvalue\">800</Col></Row></DataSet></Item>"
        L"<Item k1=\"200\" k2=\"500\"><DataSet><Row><Col name=\"GJMC\">b</Col></Row></DataSet></Item>"
        L"</Hjd>";
    CHjdDataSetOpr* opr = CHjdDataSetOpr::Instance();
    NDataModelDataSet* main = opr->GetMainFaceDataSet();
    ASSERT_NE(main, nullptr);
    NDataModelDataSet other;
    ASSERT_EQ(opr->GetDataSet(xml, main, &other), 1);
    ASSERT_EQ(main->GetRowCount(), 1);
    EXPECT_EQ(main->GetAsString(L"GJValue", 1), L"2C16");
    EXPECT_EQ(other.GetAsString(L"parmvalue", 1), L"800");

    main = opr->GetMainFaceDataSet();
    EXPECT_EQ(main->GetRowCount(), 0);
    ASSERT_EQ(opr->GetDataSet(200, 500, xml, main, &other), 1);
    EXPECT_EQ(main->GetAsString(L"GJMC", 1), L"b");
    EXPECT_EQ(other.GetRowCount(), 0);
    EXPECT_EQ(opr->GetDataSet(250, 500, xml, main, &other), 0);
    EXPECT_EQ(opr->GetDataSet(L"<DataSet/>", main, &other), 0);
    EXPECT_EQ(opr->GetDataSet(L"not xml", main, &other), 0);
}
