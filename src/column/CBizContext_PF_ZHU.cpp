#include "column/CBizContext_PF_ZHU.h"
#include "frame/ContextHelpers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cwchar>
#include <memory>
#include <set>

#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "common/FirstMatch.h"
#include "common/CheckedInt.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "macro/CMacroImpManager.h"
#include "macro/MissingScript.h"
#include "platform/steel/DataSetFun.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/TextMemo.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessFloorTable.h"
#include "platform/steel/FloorNames.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/CMacroImplement.h"
#include "tavrin/DizParam.h"
#include "tavrin/QVCommon.h"

namespace {

// Fields of the per-floor table, in their order.
const wchar_t* const kFloorFields[] = {L"xh",     L"Bc",           L"Hc",            L"BBZJSL",
                                       L"HBZJSL", L"MaxDia",       L"MinDia",        L"JBWithMaxDia",
                                       L"MGZWithMaxDia", L"DJZ",   L"DJXS"};
// Per-floor counters that number the result rows of each rebar kind.
const wchar_t* const kCounters[] = {L"row", L"qbzj", L"jj", L"bbzj", L"hbzj", L"gj", L"lj", L"qtgj", L"jqj"};

using tavrin::CheckedInt;

// Metres to whole millimetres, truncated. A value that is a whole millimetre
// but lands a hair below it in binary (2.01 * 1000 = 2009.9999...) keeps its
// millimetre.
int MetresToMm(double metres)
{
    double mm = metres * 1000.0;
    const double nearest = std::round(mm);
    if (std::fabs(mm - nearest) < 1e-6) mm = nearest;
    return CheckedInt(mm);
}

// The same of a length worked out from the text of a field of an input row
// (row from 0): one beyond the int range is named as that text, in its row,
// and stops the component.
int MetresToMm(double metres, const CString& text, const wchar_t* field, int row)
{
    const double mm = std::trunc(metres * 1000.0);
    if (mm >= INT_MIN && mm <= INT_MAX) return MetresToMm(metres);
    numbertext::NoteAt(text.GetString(), field, row + 1, L"out of range");
    // Held at the end of the range only so that the calculation can run to its end.
    return mm > 0 ? INT_MAX : INT_MIN;
}

// The concealed-column section sizes by section code.
struct ConcealedSizeRow
{
    int codes[6];
    const wchar_t* names[4];
};
const ConcealedSizeRow kConcealedSizes[] = {
    {{23101, 23102, 23104, 23105, 23106, 23111}, {L"b2", L"h2", nullptr, nullptr}},
    {{23103, 0, 0, 0, 0, 0}, {L"k1", L"k2", nullptr, nullptr}},
    {{23107, 23108, 0, 0, 0, 0}, {L"gd", nullptr, nullptr, nullptr}},
    {{23109, 0, 0, 0, 0, 0}, {L"b2", L"h2", L"h4", nullptr}},
    {{23110, 0, 0, 0, 0, 0}, {L"b2", L"h2", L"h3", nullptr}},
    {{23112, 0, 0, 0, 0, 0}, {L"b2", L"h2", L"h3", L"h5"}},
};

// Floor positions: 0 foundation layer, 1 top floor, 2 on the foundation layer,
// 3 storey numbered 1, 4 middle storey, 5 bottom row without foundation layer.
enum class Found { Any, With, Without };
enum class RowIs { Any, First, Second, Last };
enum class XhIs { Any, Zero, One };
struct PositionRow
{
    Found found;
    RowIs row;
    XhIs xh;
    bool baseIsZero; // xh of row 0 must be 0
    int code;
};
const PositionRow kPositions[] = {
    {Found::Without, RowIs::Any, XhIs::Zero, false, 0},
    {Found::With, RowIs::First, XhIs::Any, false, 0},
    {Found::Any, RowIs::Last, XhIs::Any, false, 1},
    {Found::With, RowIs::Second, XhIs::Any, false, 2},
    {Found::Without, RowIs::Second, XhIs::Any, true, 2},
    {Found::Any, RowIs::First, XhIs::Any, false, 5},
    {Found::Any, RowIs::Any, XhIs::One, false, 3},
    {Found::Any, RowIs::Any, XhIs::Any, false, 4},
};

// Clear height by calculation method and case.
enum class HnCase { OneRow, FoundationNot221, Foundation221, OneAbove, BottomOnBeam, Other };
enum class HnFormula { HeightLessJdg, TopLessBaseTop, LessNodeAbove, LessNode, SpanLessJdg, SpanBelowLessJdg,
                       FoundationSpan, Zero };
struct ClearHeightRow
{
    int method; // 0 both, 1 component, 2 graphic
    HnCase when;
    HnFormula formula;
};
const ClearHeightRow kClearHeights[] = {
    {1, HnCase::OneRow, HnFormula::HeightLessJdg},
    {2, HnCase::OneRow, HnFormula::SpanLessJdg},
    {0, HnCase::FoundationNot221, HnFormula::FoundationSpan},
    {0, HnCase::Foundation221, HnFormula::Zero},
    {1, HnCase::OneAbove, HnFormula::TopLessBaseTop},
    {2, HnCase::OneAbove, HnFormula::SpanBelowLessJdg},
    {1, HnCase::BottomOnBeam, HnFormula::LessNodeAbove},
    {1, HnCase::Other, HnFormula::LessNode},
    {2, HnCase::Other, HnFormula::SpanLessJdg},
};

// Which part of a non-connection formula list a column type uses.
enum class PartChoice { ItemOneOfPartOneOrWhole, ByLapForm, ByFirstStorey };
struct FormulaPartRow
{
    int codes[3];
    PartChoice lower;  // xlccd
    PartChoice others; // slccd, xlxcd
};
const FormulaPartRow kFormulaParts[] = {
    {{212, 213, 0}, PartChoice::ItemOneOfPartOneOrWhole, PartChoice::ItemOneOfPartOneOrWhole},
    {{221, 222, 223}, PartChoice::ByLapForm, PartChoice::ByFirstStorey},
    {{231, 0, 0}, PartChoice::ByLapForm, PartChoice::ByLapForm},
};

template <size_t N>
bool HasCode(const int (&codes)[N], int code)
{
    for (int c : codes)
        if (c != 0 && c == code) return true;
    return false;
}

void AppendErrorLog(const CString& message)
{
    // Same log as the notation checks: how a user finds the input to correct.
    qvcommon::AppendFileContent(L"error_analyse.log", L"\r\n" + message);
}

void Retype(CParms& list, const wchar_t* name, int type)
{
    if (CParm* p = list.GetParm(name)) p->SetType(type);
}

void SetValueAndType(CParms& list, const wchar_t* name, const CString& value, int type)
{
    if (CParm* p = list.GetParm(name)) {
        p->SetParmValue(value);
        p->SetType(type);
    }
}

void SetOrAdd(CParms& list, const wchar_t* name, const CString& value, int type)
{
    if (list.GetParm(name))
        SetValueAndType(list, name, value, type);
    else
        list.Add(name, value, CString(), type);
}

void RetypeLapSettings(CParms& list)
{
    static const wchar_t* const kNames[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6",
                                            L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6"};
    for (const wchar_t* n : kNames) Retype(list, n, 1);
}

// Copies name from source (with the given type) when source has it.
void CopyParm(const CParms& source, CParms& target, const wchar_t* name, int type)
{
    if (CParm* p = source.GetParm(name)) {
        CParm* copy = target.Add(*p);
        copy->SetType(type);
    }
}

// The formula of part i of a list: item 1 when the part has items, else the part.
CString FormulaOfPart(const CString& formula, int part)
{
    if (formula.Find(L'$') != -1) return CBizContext_PF_ZHU::SelectFormulaPart(formula, part, 1);
    CStringArray parts;
    QVCommon::Split(formula, L";", parts);
    return part < parts.GetSize() ? parts[part] : CString();
}

} // namespace

CBizContext_PF_ZHU::CBizContext_PF_ZHU() = default;

CBizContext_PF_ZHU::~CBizContext_PF_ZHU()
{
    for (auto& entry : RowParmsMap) delete entry.second;
    RowParmsMap.clear();
}

int CBizContext_PF_ZHU::CalMode()
{
    return m_pDataAccess ? m_pDataAccess->GetCalMode() : 0;
}

// ---- building ----------------------------------------------------------------

void CBizContext_PF_ZHU::Init()
{
    CBizContext::Init();
    for (auto& entry : RowParmsMap) delete entry.second;
    RowParmsMap.clear();
    FloorNumberMap.RemoveAll();
    FloorNumberList.RemoveAll();
    const int mode = CalMode();
    if (mode == 1)
        InitComponentMode();
    else if (mode == 2)
        InitGraphicMode();
}

void CBizContext_PF_ZHU::InitComponentMode()
{
    BuildFloorNumberMap();
    BuildFloorTable();
    InitRebarKindRows();
    PrepareComponentParms();
}

void CBizContext_PF_ZHU::InitGraphicMode()
{
    BuildFloorNumberMap();
    BuildFloorTable();
    InitRebarKindRows();
    PrepareGraphicParms();
}

CParms* CBizContext_PF_ZHU::GetParms(const int* row)
{
    if (!m_pDataAccess) return nullptr;
    if (row) return m_pDataAccess->GetParmsOf(GetRowFloorId(*row));
    return m_pDataAccess->GetParms();
}

void CBizContext_PF_ZHU::BuildFloorNumberMap()
{
    NDataModelDataSet* floors = CBizDataAccess::GetFloorDataSet();
    if (!floors) return;
    for (int r = 1, n = floors->GetRowCount(); r <= n; ++r) {
        const int id = floors->GetAsInteger(L"id", r);
        const CString name = floors->GetAsString(L"lcmc", r);
        // A name that is no floor number or range of them ("B2", "2~x", "7~6")
        // names no storey.
        int a = 0, b = 0;
        const floornames::Reading reading = floornames::Read(name, a, b);
        if (reading == floornames::kTooMany) AppendErrorLog(L"楼层“" + name + L"”的层号范围过大，未计入层号表");
        if (reading != floornames::kStoreys) continue;
        const CString caption = name + L"层";
        for (int k = a;; ++k) {
            const CString number = IntToCString(k);
            FloorNumberMap.Add(number, IntToCString(id), caption, 1);
            FloorNumberList.Add(number);
            if (k == b) break;
        }
    }
}

void CBizContext_PF_ZHU::BuildFloorTable()
{
    for (const wchar_t* f : kFloorFields) FloorTable.AddField(f, 15, 0);
    FloorTable.Reset();
    const int rows = GetRowCount();
    for (int i = 0; i < rows; ++i) {
        const int r = FloorTable.InsertRow(0);
        FloorTable.SetAsString(L"xh", r, GetValue(i, L"xh"));
        SetFloorBc(i);
        SetFloorHc(i);
    }
    CountSideBars();
    FillFloorDJXS();
}

void CBizContext_PF_ZHU::InitRebarKindRows()
{
    for (const wchar_t* f : kCounters) m_pWorkDataSet->AddField(f, 3, 32);
    m_pWorkDataSet->Reset();
    const int rows = GetRowCount();
    for (int i = 0; i < rows; ++i) {
        const int r = m_pWorkDataSet->InsertRow(0);
        for (const wchar_t* f : kCounters) m_pWorkDataSet->SetAsInteger(f, r, 1);
    }
}

namespace {
// Both sizes of a section text "B*H" or "D" (circular); -1 when unreadable.
void ReadSection(const CString& text, int& b, int& h)
{
    CStringArray groups;
    if (!CQvRegex::getValue(L"(\\d+)\\*(\\d+)|(\\d+)", text, groups) || groups.GetSize() < 3) {
        b = h = -1;
        return;
    }
    if (!groups[2].IsEmpty()) {
        b = h = numbertext::Integer(groups[2]);
        return;
    }
    b = numbertext::Integer(groups[0]);
    h = numbertext::Integer(groups[1]);
}
} // namespace

void CBizContext_PF_ZHU::ReadFloorSection(int row, int& b, int& h)
{
    if (GetComType() != 231 || CalMode() == 2)
        ReadSection(GetValue(row, L"jmcc"), b, h);
    else
        b = h = GetConcealedSectionSize(row);
}

void CBizContext_PF_ZHU::SetFloorBc(int row)
{
    int b = -1, h = -1;
    ReadFloorSection(row, b, h);
    SetFloorValue(L"Bc", row, IntToCString(b));
}

void CBizContext_PF_ZHU::SetFloorHc(int row)
{
    int b = -1, h = -1;
    ReadFloorSection(row, b, h);
    SetFloorValue(L"Hc", row, IntToCString(h));
}

void CBizContext_PF_ZHU::AddParmsFromDataSet(NDataModelDataSet& dataSet, CParms& out)
{
    DataSetFun::GetSectionParmsFromDataset(&dataSet, out);
}

void CBizContext_PF_ZHU::DeclareVectorLayout(NDataModelDataSet& dataSet)
{
    dataSet.AddField(L"ParmID", 3, 0);
    dataSet.AddField(L"VectorID", 3, 0);
    dataSet.AddField(L"DataType", 3, 0);
    dataSet.AddField(L"parmName", 15, 0);
    dataSet.AddField(L"ParmValue", 15, 0);
}

int CBizContext_PF_ZHU::ImportVectorXml(const CString& xml, CParms& out)
{
    out.RemoveAll();
    NDataModelDataSet vector;
    DeclareVectorLayout(vector);
    if (!vector.LoadDataSetXMLBuf(xml, 0)) return 0;
    AddParmsFromDataSet(vector, out);
    return 1;
}

int CBizContext_PF_ZHU::GetConcealedSectionSize(int row)
{
    const int code = GetInteger(row, L"JMLX");
    NDataModelDataSet vector;
    DeclareVectorLayout(vector);
    CParms parms;
    // A text that does not load gives no parameters: the sizes read 0.
    if (vector.LoadDataSetXMLBuf(GetValue(row, L"VectorParms"), 0)) AddParmsFromDataSet(vector, parms);

    const ConcealedSizeRow* rule =
        tavrin::FirstMatch(kConcealedSizes, [code](const ConcealedSizeRow& r) { return HasCode(r.codes, code); });
    if (!rule) return 1;
    int size = INT_MIN;
    for (const wchar_t* name : rule->names) {
        if (!name) break;
        const int v = numbertext::Integer(parms.GetValue(name), name);
        if (v > size) size = v;
    }
    return size;
}

void CBizContext_PF_ZHU::CountSideBars()
{
    // Each pass on a temporary analysis, in this order.
    { CPF_KJZHU_BZJAnalyse a(this); a.CountBars(this); }
    { CPF_KJZHU_HZJAnalyse a(this); a.CountBars(this); }
    { CPF_KJZHU_QBZJAnalyse a(this); a.CountBars(this); }
    { CPF_KJZHU_JJAnalyse a(this); a.CountBars(this); }
}

void CBizContext_PF_ZHU::FillFloorDJXS()
{
    const int rows = FloorTable.GetRowCount();
    const int mode = CalMode();
    if (mode == 1) {
        const CString table = BuildLapFormTable(nullptr);
        for (int r = 1; r <= rows; ++r) FloorTable.SetAsString(L"DJXS", r, table);
    } else if (mode == 2) {
        for (int i = 0; i < rows; ++i) FloorTable.SetAsString(L"DJXS", i + 1, BuildLapFormTable(&i));
    }
}

void CBizContext_PF_ZHU::UpdateMaxDiaLaps()
{
    for (int i = 0, n = FloorTable.GetRowCount(); i < n; ++i) {
        const CString d = GetFloorValue(L"MaxDia", i);
        const CString jb = GetFloorValue(L"JBWithMaxDia", i);
        const CString form = GetFloorDJXS(i, d);
        CString djz = L"0";
        CParms* p = GetParms(&i);
        if (form == L"1" && d != L"0" && !d.IsEmpty() && !jb.IsEmpty() && p) {
            CParms q;
            CopyParm(*p, q, L"bfl", 2);
            CopyParm(*p, q, L"ZDCDJ", 2);
            CopyParm(*p, q, L"ZDCMG", 2);
            q.Add(L"d", d, CString(), 2);
            q.Add(L"JB", jb, CString(), 1);
            CopyParm(*p, q, L"GJLX", 2);
            CString tqd = GetValue(i, L"TQD");
            if (tqd.IsEmpty()) tqd = p->GetValue(L"TQD");
            q.Add(L"TQD", tqd, CString(), 2);
            CopyParm(*p, q, L"KZDJ", 2);
            q.Add(L"DJXS", form, CString(), 2);
            static const wchar_t* const kLaps[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6",
                                                   L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6"};
            for (const wchar_t* name : kLaps) CopyParm(*p, q, name, 1);
            // The concrete grade is a code ("C30"): its anchorage reading takes the integer it begins with.
            q.Add(L"MGZ",
                  IntToCString(GetMGZ(i, static_cast<float>(numbertext::Number(d, L"MaxDia")), jb,
                                      numbertext::CodeInteger(tqd, numbertext::CodeForm::Grade, L"TQD"))),
                  CString(), 2);
            GetDJZ(q, djz);
        }
        SetFloorValue(L"DJZ", i, djz);
    }
}

namespace {
// The memo of a floor fact inside a FloorFactsScope: compute runs once per row.
// Outside a scope the memo is empty and compute runs every time.
template <class Compute>
int Memoized(std::vector<int>& memo, int row, Compute compute)
{
    if (row < 0 || static_cast<size_t>(row) >= memo.size()) return compute();
    int& slot = memo[static_cast<size_t>(row)];
    if (slot == INT_MIN) slot = compute();
    return slot;
}

// The list a memo keeps a row's entries in: the row's own, the last one for a
// row out of range (the memo is made with one list more than rows).
template <class Entry>
std::vector<Entry>& RowMemo(std::vector<std::vector<Entry>>& memo, int row)
{
    return row >= 0 && static_cast<size_t>(row) + 1 < memo.size() ? memo[static_cast<size_t>(row)] : memo.back();
}
} // namespace

// ---- rows and per-floor values ---------------------------------------------

int CBizContext_PF_ZHU::GetRowFloorId(int row)
{
    return Memoized(m_floorIdMemo, row, [&] { return GetInteger(row, L"cc"); });
}

CParms* CBizContext_PF_ZHU::GetRowParms(int row)
{
    const int mode = CalMode();
    std::map<int, CParms*>::const_iterator it;
    if (mode == 1)
        it = RowParmsMap.find(0);
    else if (mode == 2)
        it = RowParmsMap.find(row);
    else
        return nullptr;
    return it == RowParmsMap.end() ? nullptr : it->second;
}

CParm* CBizContext_PF_ZHU::GetRowParm(int row, const CString& name)
{
    CParms* list = GetRowParms(row);
    return list ? list->GetParm(name) : nullptr;
}

void CBizContext_PF_ZHU::AddRowParms(int row, CParms& target)
{
    CParms* list = GetRowParms(row);
    if (!list) return;
    target.Append(*list);
    target.Add(L"jdygj", GetValue(row, L"jdygj"), CString(), 1);
}

void CBizContext_PF_ZHU::SetFloorValue(const CString& field, int row, const CString& value)
{
    if (row < 0 || row >= FloorTable.GetRowCount()) return;
    FloorTable.SetAsString(field, row + 1, value);
}

CString CBizContext_PF_ZHU::GetFloorValue(const CString& field, int row)
{
    if (row < 0 || row >= FloorTable.GetRowCount()) return L"0";
    return FloorTable.GetAsString(field, row + 1);
}

int CBizContext_PF_ZHU::GetFloorIdOfNumber(const CString& number)
{
    CParm* p = FloorNumberMap.GetParm(number);
    return p ? numbertext::Integer(p->GetParmValue()) : 0;
}

CString CBizContext_PF_ZHU::StoreyFloorProblem()
{
    // The same placing as the script runs make (GetGroupFloorId): the graphic
    // method's rows carry their floor, and only those of the floor being
    // drawn make rows (IsRowOfCurrentFloor).
    const bool graphic = CalMode() == 2;
    for (int k = 0, rows = GetRowCount(); k < rows; ++k) {
        const CString number = GetValue(k, L"xh");
        const int floorId =
            !graphic && FloorNumberMap.GetParm(number) ? GetFloorIdOfNumber(number) : GetRowFloorId(k);
        if (graphic && floorId != CLogFileContent::Instance()->GetFloorID()) continue;
        const CString problem = floornames::Problem(floorId);
        if (!problem.IsEmpty()) return problem;
    }
    return CString();
}

// ---- floor queries -----------------------------------------------------------

// A height or elevation left empty reads as 0, as one the rows leave out: a
// stand-in such as -1 would reach the scripts as a real millimetre.
int CBizContext_PF_ZHU::GetFloorHeight(int row)
{
    return GetInteger(row, L"cg");
}

int CBizContext_PF_ZHU::GetFirstFloorHeight()
{
    return GetFloorHeight(0);
}

int CBizContext_PF_ZHU::GetTopElevation(int row)
{
    const CString& top = GetValue(row, L"dbg");
    return MetresToMm(numbertext::Number(top, L"dbg"), top, L"dbg", row);
}

int CBizContext_PF_ZHU::GetBottomElevation(int row)
{
    const CString& bottom = GetValue(row, L"dibg");
    return MetresToMm(numbertext::Number(bottom, L"dibg"), bottom, L"dibg", row);
}

int CBizContext_PF_ZHU::GetHeightLessNode(int row)
{
    return CheckedInt(static_cast<double>(GetFloorHeight(row)) - GetInteger(row, L"jdg"));
}

int CBizContext_PF_ZHU::GetTotalHeight()
{
    if (m_factScopes > 0 && m_totalHeightMemo != INT_MIN) return m_totalHeightMemo;
    double sum = 0;
    for (int i = 0, n = GetRowCount(); i < n; ++i) sum += GetFloorHeight(i);
    const int total = CheckedInt(sum);
    if (m_factScopes > 0) m_totalHeightMemo = total;
    return total;
}

int CBizContext_PF_ZHU::GetTQD(int row)
{
    // A concrete grade is a code ("C30"): the integer it begins with, as the rules take it.
    const CString t = GetValue(row, L"tqd");
    if (!t.IsEmpty()) return numbertext::CodeInteger(t, numbertext::CodeForm::Grade, L"tqd");
    CParms* p = GetParms(&row);
    // The floor's grade, a code as well.
    return p ? numbertext::CodeInteger(p->GetValue(L"TQD"), numbertext::CodeForm::Grade, L"TQD") : 0;
}

int CBizContext_PF_ZHU::GetCover(int row)
{
    // A floor's cover of 0 is none given, as an empty one: the column's own.
    const int own = GetInteger(row, L"bhc");
    if (own != 0) return own;
    CParms* p = GetParms(&row);
    return p ? numbertext::Integer(p->GetValue(L"bhc"), L"bhc") : 0;
}

int CBizContext_PF_ZHU::GetFloorBc(int row)
{
    if (row < 0 || row >= GetRowCount()) return -1;
    const CString t = GetFloorValue(L"Bc", row);
    return t.IsEmpty() ? -1 : numbertext::Integer(t, L"Bc");
}

int CBizContext_PF_ZHU::GetFloorHc(int row)
{
    if (row < 0 || row >= GetRowCount()) return -1;
    const CString t = GetFloorValue(L"Hc", row);
    return t.IsEmpty() ? -1 : numbertext::Integer(t, L"Hc");
}

namespace {
// Part k (0 or 1) of a leg-type text "a*b" as an integer; fallback unless
// exactly two parts. A core column's pieces may follow the types after "|".
int PairPart(const CString& text, int k, int fallback)
{
    const int bar = text.Find(L'|');
    CStringArray parts;
    QVCommon::Split(bar < 0 ? text : text.Left(bar), L"*", parts);
    return parts.GetSize() == 2 ? numbertext::Integer(parts[k], L"kjzhlx") : fallback;
}
} // namespace

// Leg counts are whole numbers on both sides of the "*": "4*x" or "*" names
// no legs (-1 both ways), which leaves only the outer hoop to a stirrup.
static int LegCountPart(const CString& text, int k)
{
    CStringArray parts;
    QVCommon::Split(text, L"*", parts);
    if (parts.GetSize() != 2) return -1;
    for (int i = 0; i < 2; ++i)
        if (!CQvRegex::checkValue(L"\\s*\\d+\\s*", parts[i])) return -1;
    return numbertext::Integer(parts[k]);
}

// Every stirrup record asks for these several times: one regex each per row
// while the analyses run (see FloorFactsScope).
int CBizContext_PF_ZHU::GetBLegCount(int row)
{
    return Memoized(m_sectionMemo[kBLegs], row, [&] { return LegCountPart(GetValue(row, L"kjzh"), 0); });
}

int CBizContext_PF_ZHU::GetHLegCount(int row)
{
    return Memoized(m_sectionMemo[kHLegs], row, [&] { return LegCountPart(GetValue(row, L"kjzh"), 1); });
}

int CBizContext_PF_ZHU::GetBLegType(int row)
{
    return Memoized(m_sectionMemo[kBLegType], row, [&] { return PairPart(GetValue(row, L"kjzhlx"), 0, 1); });
}

int CBizContext_PF_ZHU::GetHLegType(int row)
{
    return Memoized(m_sectionMemo[kHLegType], row, [&] { return PairPart(GetValue(row, L"kjzhlx"), 1, 1); });
}

int CBizContext_PF_ZHU::GetQBZJDiameter(int row)
{
    return Memoized(m_sectionMemo[kAllBarDiameter], row, [&] {
        CStringArray groups;
        if (!CQvRegex::getValue(L"\\d+[A-G](\\d+)", GetValue(row, L"QBZJ"), groups) || groups.GetSize() < 1)
            return -1;
        return numbertext::Integer(groups[0]);
    });
}

int CBizContext_PF_ZHU::IsCircularSection(int row)
{
    return Memoized(m_sectionMemo[kCircular], row,
                    [&] { return CQvRegex::checkValue(L"\\d+", GetValue(row, L"jmcc")) ? 1 : 0; });
}

namespace {
int ClampCount(long long v, int n)
{
    const long long top = 2LL * n - 1;
    if (v < n) return n;
    if (v > top) return static_cast<int>(top);
    return static_cast<int>(v);
}
} // namespace

int CBizContext_PF_ZHU::GetBBZJSL(int row, int n)
{
    if (row < 0 || row >= GetRowCount()) return -1;
    return ClampCount(numbertext::Integer(GetFloorValue(L"BBZJSL", row), L"BBZJSL"), n);
}

int CBizContext_PF_ZHU::GetHBZJSL(int row, int n)
{
    if (row < 0 || row >= GetRowCount()) return -1;
    return ClampCount(numbertext::Integer(GetFloorValue(L"HBZJSL", row), L"HBZJSL"), n);
}

int CBizContext_PF_ZHU::GetSideBarTotal(int row, int n)
{
    if (row < 0 || row >= GetRowCount()) return -1;
    const long long v = static_cast<long long>(numbertext::Integer(GetFloorValue(L"HBZJSL", row), L"HBZJSL")) +
                        numbertext::Integer(GetFloorValue(L"BBZJSL", row), L"BBZJSL");
    return ClampCount(v, n);
}

CString CBizContext_PF_ZHU::GetPositionLetter()
{
    const int rows = GetRowCount();
    if (rows == 0) return L"A";
    const int last = rows - 1;
    CParms* p = GetParms(&last);
    CParm* zlx = p ? p->GetParm(L"ZLX") : nullptr;
    if (!zlx) return L"A";
    switch (std::abs(numbertext::Integer(zlx->GetParmValue(), L"ZLX") % 10)) {
    case 2: return L"B";
    case 3: return L"C";
    case 4: return L"D";
    case 5: return L"E";
    default: return L"A";
    }
}

int CBizContext_PF_ZHU::GetPositionClass(int row)
{
    CParms* p = GetParms(&row);
    const int v = p ? numbertext::Integer(p->GetValue(L"ZLX"), L"ZLX") / 10 : 0;
    return v == 2 ? 1 : v == 3 ? 2 : 0;
}

int CBizContext_PF_ZHU::GetANZLX()
{
    CParms* p = GetParms();
    return p ? numbertext::Integer(p->GetValue(L"ANZLX"), L"ANZLX") : 0;
}

int CBizContext_PF_ZHU::GetEffectiveType()
{
    const int type = GetComType();
    if (type != 231) return type;
    switch (GetANZLX()) {
    case 1: return 211;
    case 2: return 213;
    case 3: return 212;
    default: return type;
    }
}

int CBizContext_PF_ZHU::IsSingleFloor(int row)
{
    const int rows = GetRowCount();
    if (rows == 1) return 1;
    const int type = GetComType();
    if (rows == 2 && row == 1 && type != 212 && type != 223) {
        CParms* p = GetParms();
        if (p && p->GetParm(DizParam::ZhuParam::IsExistJc_G)) return 1;
    }
    return 0;
}

int CBizContext_PF_ZHU::IsFirstStoreyRow(int row)
{
    const int xh = GetRowXh(row);
    return (xh == 1 || (row == 0 && xh == 0)) ? 1 : 0;
}

int CBizContext_PF_ZHU::IsRowOneAboveFoundation(int row)
{
    return (GetRowCount() > 0 && row == 1 && GetRowXh(0) == 0) ? 1 : 0;
}

int CBizContext_PF_ZHU::GetMGZ(int row, float diameter, const CString& grade, int tqd)
{
    if (m_factScopes > 0) {
        std::vector<Anchorage>& memo = RowMemo(m_anchorageMemo, row);
        for (const Anchorage& a : memo)
            if (a.row == row && a.diameter == diameter && a.tqd == tqd && a.grade.str() == grade.str()) return a.mgz;
        const int mgz = ComputeMGZ(row, diameter, grade, tqd);
        memo.push_back(Anchorage{row, diameter, grade, tqd, mgz});
        return mgz;
    }
    return ComputeMGZ(row, diameter, grade, tqd);
}

int CBizContext_PF_ZHU::ComputeMGZ(int row, float diameter, const CString& grade, int tqd)
{
    CParms* p = GetParms(&row);
    if (!p) return -1;
    CParms q;
    static const wchar_t* const kNames[] = {L"ZDCMG", L"MG1", L"MG2", L"MG3",  L"MG4",  L"MG5",
                                            L"MG6",   L"MGB1", L"MGB2", L"MGB3", L"GJLX"};
    for (const wchar_t* name : kNames)
        if (CParm* parm = p->GetParm(name)) q.Add(*parm);
    q.Add(L"TQD", IntToCString(tqd), CString(), 2);
    if (CParm* parm = p->GetParm(L"KZDJ")) q.Add(*parm);
    CString d;
    d.Format(L"%f", static_cast<double>(diameter));
    q.Add(L"d", d, L"直径", 2);
    q.Add(L"JB", grade, L"级别", 1);
    return CheckedInt(CGetTZSheet::GetMGZ(q));
}

int CBizContext_PF_ZHU::GetDJZ(CParms& parms, CString& out)
{
    QVCommon::BeginClock(12, CString());
    out = CGetTZSheet::GetDJZ(parms);
    QVCommon::EndClock(12);
    return 1;
}

CString CBizContext_PF_ZHU::GetFloorDJXS(int row, const CString& diameter)
{
    return LookupLapForm(diameter, GetFloorValue(L"DJXS", row));
}

CString CBizContext_PF_ZHU::LookupLapForm(const CString& diameter, const CString& table)
{
    // Every bar group asks; a project has a handful of tables, each parsed
    // once. The lookup itself runs every time: what of a table does not read
    // stops every calculation that reads it, not only the first.
    static tavrin::TextMemo<std::shared_ptr<tavrin::LapFormCache>> tables;
    const std::shared_ptr<tavrin::LapFormCache> cache =
        tables.Get(table.str(), [] { return std::make_shared<tavrin::LapFormCache>(); });
    // The one reading of a lap-form table: an entry without a form is none,
    // so "6-40$" leaves form 1, as it does in every family.
    return tavrin::LookupLapForm(table, numbertext::Number(diameter, L"d"), *cache);
}

CBizContext_PF_ZHU::FloorFactsScope::FloorFactsScope(CBizContext_PF_ZHU* context) : m_context(context)
{
    if (!m_context || m_context->m_factScopes++ > 0) return;
    const size_t rows = static_cast<size_t>(std::max(0, m_context->GetRowCount()));
    m_context->m_positionMemo.assign(rows, INT_MIN);
    m_context->m_clearHeightMemo.assign(rows, INT_MIN);
    m_context->m_floorIdMemo.assign(rows, INT_MIN);
    for (std::vector<int>& memo : m_context->m_sectionMemo) memo.assign(rows, INT_MIN);
    m_context->m_totalHeightMemo = INT_MIN;
    m_context->m_zoneFormulaMemo.assign(rows + 1, {});
    m_context->m_anchorageMemo.assign(rows + 1, {});
}

CBizContext_PF_ZHU::FloorFactsScope::~FloorFactsScope()
{
    if (!m_context || --m_context->m_factScopes > 0) return;
    m_context->m_positionMemo.clear();
    m_context->m_clearHeightMemo.clear();
    m_context->m_floorIdMemo.clear();
    for (std::vector<int>& memo : m_context->m_sectionMemo) memo.clear();
    m_context->m_totalHeightMemo = INT_MIN;
    m_context->m_zoneFormulaMemo.clear();
    m_context->m_anchorageMemo.clear();
    m_context->m_floorTextsMemo.clear();
}

int CBizContext_PF_ZHU::GetFloorPosition(int row)
{
    return Memoized(m_positionMemo, row, [&] { return ComputeFloorPosition(row); });
}

int CBizContext_PF_ZHU::GetClearHeight(int /*comType*/, int row)
{
    return Memoized(m_clearHeightMemo, row, [&] { return ComputeClearHeight(row); });
}

int CBizContext_PF_ZHU::ComputeFloorPosition(int row)
{
    CParms* p = GetParms();
    CParm* found = p ? p->GetParm(DizParam::ZhuParam::IsExistJc_G) : nullptr;
    const bool withFoundation = found && found->GetParmValue() != L"0";
    const int rows = GetRowCount();
    const int xh = GetRowXh(row);
    const bool baseIsZero = GetRowXh(0) == 0;
    const PositionRow* rule = tavrin::FirstMatch(kPositions, [&](const PositionRow& r) {
        if (r.found == Found::With && !withFoundation) return false;
        if (r.found == Found::Without && withFoundation) return false;
        if (r.row == RowIs::First && row != 0) return false;
        if (r.row == RowIs::Second && row != 1) return false;
        if (r.row == RowIs::Last && row != rows - 1) return false;
        if (r.xh == XhIs::Zero && xh != 0) return false;
        if (r.xh == XhIs::One && xh != 1) return false;
        return !r.baseIsZero || baseIsZero;
    });
    return rule ? rule->code : 4;
}

int CBizContext_PF_ZHU::ComputeClearHeight(int row)
{
    const int rows = GetRowCount();
    if (rows == 0) return 0;
    const int method = CalMode() == 2 ? 2 : 1;
    const int type = GetEffectiveType();
    const int pos = GetFloorPosition(row);
    auto jdg = [this](int i) { return GetInteger(i, L"jdg"); };
    // An empty elevation is 0, not a gap in the text worked out; each is one
    // term. A span of no finite value, or beyond the int range, names the top.
    auto span = [row](const CString& top, const CString& bottom) {
        const CString from = L"(" + (top.IsEmpty() ? CString(L"0") : top) + L")-(" +
                             (bottom.IsEmpty() ? CString(L"0") : bottom) + L")";
        return MetresToMm(QVCommon::WorkedOutLength(from, L"dbg", top, false, nullptr, row + 1), top, L"dbg", row);
    };
    const ClearHeightRow* rule = tavrin::FirstMatch(kClearHeights, [&](const ClearHeightRow& r) {
        if (r.method != 0 && r.method != method) return false;
        switch (r.when) {
        case HnCase::OneRow: return rows == 1;
        case HnCase::FoundationNot221: return pos == 0 && type != 221;
        case HnCase::Foundation221: return pos == 0 && type == 221;
        case HnCase::OneAbove: return IsRowOneAboveFoundation(row) == 1;
        case HnCase::BottomOnBeam: return pos == 5 && type == 212;
        case HnCase::Other: return true;
        }
        return false;
    });
    if (!rule) return 0;
    double hn = 0;
    switch (rule->formula) {
    case HnFormula::HeightLessJdg: hn = static_cast<double>(GetFloorHeight(row)) - jdg(row); break;
    case HnFormula::TopLessBaseTop:
        hn = static_cast<double>(GetTopElevation(row)) - GetTopElevation(0) - jdg(row);
        break;
    case HnFormula::LessNodeAbove: hn = GetHeightLessNode(row + 1); break;
    case HnFormula::LessNode: hn = GetHeightLessNode(row); break;
    case HnFormula::SpanLessJdg:
        hn = static_cast<double>(span(GetValue(row, L"dbg"), GetValue(row, L"dibg"))) - jdg(row);
        break;
    case HnFormula::SpanBelowLessJdg:
        hn = static_cast<double>(span(GetValue(row, L"dbg"), GetValue(row - 1, L"dbg"))) - jdg(row);
        break;
    case HnFormula::FoundationSpan:
        hn = static_cast<double>(GetTopElevation(1)) - GetTopElevation(0) - jdg(1);
        break;
    case HnFormula::Zero: hn = 0; break;
    }
    return CheckedInt(hn);
}

int CBizContext_PF_ZHU::CheckHLength(int row)
{
    CParms* p = GetParms(&row);
    double metres = p ? numbertext::Number(p->GetValue(L"H_length"), L"H_length") : 0.0;
    if (metres > FLT_MAX) metres = FLT_MAX;
    if (metres < -FLT_MAX) metres = -FLT_MAX;
    // Single precision and whole millimetres (half to even), as the setting
    // is stored; a length beyond a float's is none.
    const double mm = std::nearbyint(static_cast<double>(static_cast<float>(metres) * 1000.0f));
    const int limit = !std::isfinite(mm) ? 0 : mm >= INT_MAX ? INT_MAX : mm <= INT_MIN ? INT_MIN : static_cast<int>(mm);
    const int rows = GetRowCount();
    int flag = 1;
    for (int i = 1; i < rows && i <= row; ++i) {
        if (flag == 1) {
            if (GetFloorHeight(i) <= limit && i + 1 < rows && GetFloorHeight(i + 1) <= limit) flag = 0;
        } else {
            flag = 1;
        }
    }
    return flag;
}

// ---- row parameters ----------------------------------------------------------

namespace {
void PrepareFloorList(CParms& p)
{
    if (CParm* jtckcd = p.GetParm(L"jtckcd"))
        jtckcd->SetParmValue(CBizContext_PF_ZHU::ReplaceLapSymbol(jtckcd->GetParmValue()));
    if (!p.GetParm(DizParam::ZhuParam::IsLSQSCJ))
        p.Add(DizParam::ZhuParam::IsLSQSCJ, L"0", L"是否要用插筋来计算（只针对墙上柱或梁上柱的首行）", 2);
}
} // namespace

void CBizContext_PF_ZHU::PrepareComponentParms()
{
    CParms* p = GetParms();
    if (!p) return;
    PrepareFloorList(*p);
    CParms* t = new CParms;
    BuildResultParms(*t);
    const int type = GetComType();
    if (type >= 221 && type <= 223)
        AddConstructionalParms(*p, *t);
    else
        DeclareFloorParms(*p, *t);
    RetypeLapSettings(*t);
    delete RowParmsMap[0];
    RowParmsMap[0] = t;
}

void CBizContext_PF_ZHU::PrepareGraphicParms()
{
    const int type = GetComType();
    for (int i = 0, n = GetRowCount(); i < n; ++i) {
        CParms* p = GetParms(&i);
        if (!p) continue;
        PrepareFloorList(*p);
        p->Add(L"cjsjccd", L"0", CString(), 2);
        FixGjgsFormula(*p);
        p->Add(L"dibg", IntToCString(GetBottomElevation(i)), L"底标高", 2);
        if (!p->GetParm(L"zjcj")) p->Add(L"zjcj", L"20106", CString(), 2);
        CParms* t = new CParms;
        BuildResultParms(*t);
        if (type >= 221 && type <= 223)
            AddConstructionalParms(*p, *t);
        else
            DeclareFloorParms(*p, *t);
        RetypeLapSettings(*t);
        delete RowParmsMap[i];
        RowParmsMap[i] = t;
    }
}

void CBizContext_PF_ZHU::DeclareFloorParms(CParms& p, CParms& t)
{
    struct Declared { const wchar_t* name; const wchar_t* value; const wchar_t* caption; };
    static const Declared kDeclared[] = {
        {L"bhc", L"0", L"保护层"},      {L"TQD", L"C30", L"砼强度"},    {L"MGZ", L"0", L"锚固值"},
        {L"Hn", L"0", L"Hn"},           {L"cgs", L"0", L"上一层层高"},  {L"dbg", L"0", L"顶标高"},
        {L"dbgx", L"0", L"下层顶标高"}, {L"jdg", L"0", L"节点高"},      {L"cg", L"0", L"本层层高"},
        {L"Hc", L"0", L"柱截面H边高度"}, {L"Bc", L"0", L"柱截面B边高度"}, {L"sfdj", L"0", L"是否搭接"},
    };
    for (const Declared& d : kDeclared) t.Add(d.name, d.value, d.caption, 2);
    t.Append(p);
    SetRuleParms(t);
    t.Add(L"scxlccd", L"0", L"上部下类非连接区长度", 2);
}

void CBizContext_PF_ZHU::AddConstructionalParms(CParms& p, CParms& t)
{
    DeclareFloorParms(p, t);
    Retype(t, L"fxlccd", 3);
    t.Add(L"dmbg", 0, L"地面标高", 2);
    if (CParm* g = p.GetParm(L"gzjmcd")) {
        g->SetType(1);
        const CString formula = g->GetParmValue();
        t.Add(L"gzjmcd1", FormulaOfPart(formula, 0), L"构造加密长度(上)", 2);
        t.Add(L"gzjmcd2", FormulaOfPart(formula, 1), L"构造加密长度(下)", 2);
    }
    Retype(t, L"xlccd", 4);
}

CString CBizContext_PF_ZHU::ReplaceLapSymbol(const CString& formula)
{
    CString f = formula;
    if (f.Find(L"LlE(Ll)") != -1) {
        f.Replace(L"LlE(Ll)", L"DJZ");
    } else {
        qvcommon::ReplaceWholeName(f, L"LlE", L"DJZ");
        qvcommon::ReplaceWholeName(f, L"Ll", L"DJZ");
    }
    return f;
}

void CBizContext_PF_ZHU::FixGjgsFormula(CParms& p)
{
    CParm* gjgs = p.GetParm(L"gjgs");
    if (!gjgs) return;
    CString f = gjgs->GetParmValue();
    if (f.Find(L"Math.max") == -1) {
        f.Replace(L"max", L"Math.max");
        CParm* height = p.GetParm(DizParam::ZhuParam::STRJCHEIGHT);
        qvcommon::ReplaceWholeName(f, L"cjsjccd", height ? height->GetParmValue() : CString(L"0"));
    }
    gjgs->SetParmValue(f);
}

void CBizContext_PF_ZHU::MakeFloorTexts(int row, FloorTexts& out)
{
    out.bottom = IntToCString(CheckedInt(static_cast<double>(GetTopElevation(row)) - GetFloorHeight(row)));
    out.cover = IntToCString(GetCover(row));
    out.strength = IntToCString(GetTQD(row));
    out.clearHeight = IntToCString(GetClearHeight(GetComType(), row));
    out.top = IntToCString(GetTopElevation(row));
    if (row >= 1) {
        out.heightBelow = IntToCString(GetFloorHeight(row - 1));
        out.topBelow = IntToCString(GetTopElevation(row - 1));
    }
    out.node = GetValue(row, L"jdg");
    out.height = IntToCString(GetFloorHeight(row));
    out.hc = IntToCString(GetFloorHc(row));
    out.bc = IntToCString(GetFloorBc(row));
    out.lapped = CheckHLength(row) == 1 ? L"1" : L"0";
    out.made = true;
}

const CBizContext_PF_ZHU::FloorTexts& CBizContext_PF_ZHU::FloorTextsOf(int row)
{
    // Every bar group of a floor takes the same values: inside a scope they
    // are worked out once per row, like the other floor facts.
    if (m_factScopes > 0 && row >= 0 && row < GetRowCount()) {
        if (m_floorTextsMemo.size() < static_cast<size_t>(GetRowCount()))
            m_floorTextsMemo.resize(static_cast<size_t>(GetRowCount()));
        FloorTexts& texts = m_floorTextsMemo[static_cast<size_t>(row)];
        if (!texts.made) MakeFloorTexts(row, texts);
        return texts;
    }
    m_floorTextsScratch = FloorTexts();
    MakeFloorTexts(row, m_floorTextsScratch);
    return m_floorTextsScratch;
}

void CBizContext_PF_ZHU::AddFloorParms(int row, CParms& t)
{
    QVCommon::BeginClock(9, CString());
    if (CalMode() != 2) t.Add(L"dibg", FloorTextsOf(row).bottom, L"底标高", 2);
    const int type = GetComType();
    if (type >= 221 && type <= 223)
        FillConstructionalFloorParms(row, t);
    else
        FillFloorParms(row, t);
    QVCommon::EndClock(9);
}

void CBizContext_PF_ZHU::SetFloorValues(int row, CParms& t)
{
    const FloorTexts& f = FloorTextsOf(row);
    t.SetValue(L"bhc", f.cover);
    t.SetValue(L"TQD", f.strength);
    t.SetValue(L"Hn", f.clearHeight);
    t.SetValue(L"dbg", f.top);
    if (row >= 1) {
        t.SetValue(L"cgs", f.heightBelow);
        t.SetValue(L"dbgx", f.topBelow);
    }
    t.SetValue(L"jdg", f.node);
    t.SetValue(L"cg", f.height);
    t.SetValue(L"Hc", f.hc);
    t.SetValue(L"Bc", f.bc);
    t.SetValue(L"sfdj", f.lapped);
}

void CBizContext_PF_ZHU::FillFloorParms(int row, CParms& t)
{
    const int rows = GetRowCount();
    SetFloorValues(row, t);
    t.SetValue(L"scxlccd", GetXlccdFormula(row + 1 < rows ? row + 1 : row));
    // A length the column leaves out reads as an empty one, as the others.
    SetOrAdd(t, L"xlccd", GetXlccdFormula(row), 4);
    SetOrAdd(t, L"slccd", GetSlccdFormula(row), 4);
    SetOrAdd(t, L"xlxcd", GetXlxcdFormula(row), 4);
    SetOrAdd(t, L"fxlccd", GetFxlccdFormula(row), 4);
}

void CBizContext_PF_ZHU::FillConstructionalFloorParms(int row, CParms& t)
{
    // The floor's values go in place; the lengths below are added after them.
    SetFloorValues(row, t);
    if (CalMode() == 1) {
        if (CParm* mgcd = t.GetParm(L"mgcd")) {
            CString f = mgcd->GetParmValue();
            f.Replace(L"LaE(La)", L"MGZ");
            t.Add(L"al", f, L"锚固长度", 2);
        }
        if (CParm* gjgs = t.GetParm(L"gjgs")) t.Add(L"lgjgs", CString(gjgs->GetParmValue()), L"箍筋数量", 2);
    }
    if (CParm* al = t.GetParm(L"al")) {
        CString f = al->GetParmValue();
        f.Replace(L"LaE(La)", L"MGZ");
        al->SetParmValue(f);
    }
    if (GetRowCount() > 1) {
        const int floorId = GetFloorIdOfNumber(GetValue(1, L"xh"));
        t.SetValue(L"dmbg", IntToCString(MetresToMm(CAccessFloorTable::Instance()->GetFloorLdmbg(floorId))));
    }
    SetOrAdd(t, L"xlccd", GetXlccdFormula(row), 4);
    // The non-seismic length reaches every bar group as the number it works
    // out to, with the values the list now holds (the floor's among them).
    if (CParm* fx = t.GetParm(L"fxlccd")) {
        fx->SetParmValue(EvalFxlccd(row, t));
        fx->SetType(4);
    }
}

CString CBizContext_PF_ZHU::SelectFormulaPart(const CString& formula, int part, int item)
{
    // Parts by ";", items by "$", as the text splitter counts them (an empty
    // text or part has none), read in place: this runs several times for
    // every bar group.
    const std::wstring& t = formula.str();
    if (t.empty() || part < 0 || item < 0) return CString();
    size_t begin = 0;
    for (int i = 0; i < part; ++i) {
        const size_t f = t.find(L';', begin);
        if (f == std::wstring::npos) return CString();
        begin = f + 1;
    }
    size_t end = t.find(L';', begin);
    if (end == std::wstring::npos) end = t.size();
    if (end == begin) return CString();
    size_t from = begin;
    for (int i = 0; i < item; ++i) {
        const size_t f = t.find(L'$', from);
        if (f == std::wstring::npos || f >= end) return CString();
        from = f + 1;
    }
    size_t to = t.find(L'$', from);
    if (to == std::wstring::npos || to > end) to = end;
    // An entry is taken without the blanks at its ends, as every reader takes a value.
    while (from < to && blanks::IsBlank(t[from])) ++from;
    while (to > from && blanks::IsBlank(t[to - 1])) --to;
    return CString(t.substr(from, to - from));
}

CString CBizContext_PF_ZHU::GetZoneFormula(int row, const wchar_t* name, bool lower)
{
    // Read in place: nothing below changes the floor's list.
    static const CString kNone;
    CParms* p = GetParms(&row);
    const CString& x = p ? p->ValueOf(name) : kNone;
    const CString& f = p ? p->ValueOf(L"DJXS") : kNone;
    if (m_factScopes == 0) return MakeZoneFormula(row, name, x, f, lower);
    // A group asks for the same formulas two or three times; the floor's text
    // and lap form are part of the key, as the group may set its "DJXS".
    std::vector<ZoneFormula>& memo = RowMemo(m_zoneFormulaMemo, row);
    for (const ZoneFormula& z : memo)
        if (z.row == row && z.lower == lower && std::wcscmp(z.name, name) == 0 && z.lapForm.str() == f.str() &&
            z.text.str() == x.str())
            return z.formula;
    memo.push_back(ZoneFormula{row, name, lower, f, x, MakeZoneFormula(row, name, x, f, lower)});
    return memo.back().formula;
}

CString CBizContext_PF_ZHU::MakeZoneFormula(int row, const wchar_t* name, const CString& x, const CString& f,
                                            bool lower)
{
    const int type = GetComType();
    const FormulaPartRow* rule =
        tavrin::FirstMatch(kFormulaParts, [type](const FormulaPartRow& r) { return HasCode(r.codes, type); });
    const PartChoice choice = rule ? (lower ? rule->lower : rule->others) : PartChoice::ByFirstStorey;
    CString formula;
    // The entry a storey reads, and who reads it, for a list that lacks it.
    int part = 1;
    const wchar_t* reader = L"the column reads";
    switch (choice) {
    case PartChoice::ItemOneOfPartOneOrWhole:
        if (x.Find(L'$') == -1) {
            formula = x;
            part = -1;
        }
        break;
    case PartChoice::ByLapForm:
        part = f == L"1" ? 0 : 1;
        reader = part == 0 ? L"lap form DJXS 1 reads" : L"a lap form DJXS other than 1 reads";
        break;
    case PartChoice::ByFirstStorey:
        part = IsFirstStoreyRow(row) ? 0 : 1;
        reader = part == 0 ? L"the first storey reads" : L"the storeys above the first read";
        break;
    }
    if (part >= 0) {
        formula = SelectFormulaPart(x, part, 1);
        if (formula.IsEmpty()) ReportMissingEntry(name, x, part, reader);
    }
    // The heights are worked out only for a formula that names them.
    // Each one term: a height below 0 is no sign of the formula's own.
    if (formula.Find(L"Hn") != -1) QVCommon::PutFigureValue(formula, L"Hn", IntToCString(GetClearHeight(type, row)));
    if (formula.Find(L"Hc") != -1) {
        const int bc = GetFloorBc(row);
        const int hc = GetFloorHc(row);
        QVCommon::PutFigureValue(formula, L"Hc", IntToCString(bc > hc ? bc : hc));
    }
    return formula;
}

void CBizContext_PF_ZHU::ReportMissingEntry(const wchar_t* name, const CString& list, int part, const wchar_t* reader)
{
    // An empty list is no length; one that lacks the entry a storey reads
    // would give that storey none, and its bars would be measured wrong.
    if (blanks::IsBlankText(list.GetString())) return;
    CString problem;
    problem.Format(L"the list has no entry %d, which %s", part + 1, reader);
    CFieldCheck::Report(CFieldCheck::kParameter, 0, name, list, problem);
}

CString CBizContext_PF_ZHU::GetXlccdFormula(int row)
{
    QVCommon::BeginClock(11, CString());
    return GetZoneFormula(row, L"xlccd", true);
}

CString CBizContext_PF_ZHU::GetSlccdFormula(int row)
{
    return GetZoneFormula(row, L"slccd", false);
}

CString CBizContext_PF_ZHU::GetXlxcdFormula(int row)
{
    return GetZoneFormula(row, L"xlxcd", false);
}

CString CBizContext_PF_ZHU::GetFxlccdFormula(int row)
{
    return GetLapFormPart(row, L"fxlccd");
}

CString CBizContext_PF_ZHU::GetFslccdFormula(int row)
{
    return GetLapFormPart(row, L"fslccd");
}

CString CBizContext_PF_ZHU::GetLapFormPart(int row, const wchar_t* name)
{
    CParms* p = GetParms(&row);
    if (!p) return CString();
    return SelectFormulaPart(p->ValueOf(name), p->ValueOf(L"DJXS") == L"1" ? 0 : 1, 1);
}

CString CBizContext_PF_ZHU::GetBjmwzcdFormula(int row, int row2, int kind)
{
    CParms* p = GetParms(&row);
    CString f = p ? p->GetValue(DizParam::ZhuParam::BJMWZCD) : CString();
    f.Trim();
    const long long dh = std::llabs(static_cast<long long>(GetFloorHc(row)) - GetFloorHc(row2));
    const long long db = std::llabs(static_cast<long long>(GetFloorBc(row)) - GetFloorBc(row2));
    long long offset = 0;
    if (kind == 1 || kind == 4)
        offset = dh > db ? dh : db;
    else if (kind == 3)
        offset = dh;
    else if (kind == 2)
        offset = db;
    CString text;
    text.Format(L"%lld", offset);
    qvcommon::ReplaceWholeName(f, L"C", text);
    return f;
}

namespace {

// Whether a formula of the fxlccd setting is arithmetic in the runs' grammar:
// it runs as the runs would run it, with the shared scripts' functions.
bool IsFxlccdFormula(const CString& formula)
{
    CStringArray names;
    return qvcommon::IsArithmeticFormula(formula, names, true);
}

// The fxlccd setting runs as script text, so every formula in it must be
// arithmetic; returns the first item that is not ("" when all are). Without an
// insert expression the text is the value's list "key$formula;key$formula",
// every item checked, keys included, since they run too. With one, each
// statement "fxlccd = formula" of it is checked, "$value" standing for the
// value, which the parameter writes as a checked expression or a quoted text.
CString NonArithmeticFxlccdItem(const CParm& fx)
{
    const bool statements = !fx.GetInsertExpress().IsEmpty();
    CString text = statements ? fx.GetInsertExpress() : fx.GetParmValue();
    if (statements) {
        text.Replace(L"$parm", fx.GetParmName());
        text.Replace(L"$value", L"0");
    }
    const std::wstring& t = text.str();
    const std::wstring name = fx.GetParmName().str();
    size_t begin = 0;
    while (begin <= t.size()) {
        size_t end = t.find(L';', begin);
        if (end == std::wstring::npos) end = t.size();
        std::wstring part = t.substr(begin, end - begin);
        begin = end + 1;
        if (statements) {
            const size_t first = static_cast<size_t>(blanks::Skip(part.c_str()) - part.c_str());
            if (first < part.size() && part.compare(first, name.size(), name) == 0) {
                const size_t eq = static_cast<size_t>(blanks::Skip(part.c_str() + first + name.size()) - part.c_str());
                if (eq < part.size() && part[eq] == L'=' && (eq + 1 == part.size() || part[eq + 1] != L'='))
                    part.erase(0, eq + 1);
            }
            if (!IsFxlccdFormula(CBizContext::ConvertFormula(CString(part)))) return CString(part);
            continue;
        }
        size_t from = 0;
        while (from <= part.size()) {
            size_t to = part.find(L'$', from);
            if (to == std::wstring::npos) to = part.size();
            const CString item(part.substr(from, to - from));
            if (!IsFxlccdFormula(CBizContext::ConvertFormula(item))) return item;
            from = to + 1;
        }
    }
    return CString();
}

// The names the statements "name = formula;" of a converted insert
// expression read, each formula's in turn (those NonArithmeticFxlccdItem let by).
void StatementNames(const CString& statements, const CString& name, CStringArray& names)
{
    names.RemoveAll();
    CStringArray parts, read;
    qvcommon::Split(statements, L";", parts);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        CString part = parts[i];
        const int eq = part.Find(L'=');
        if (eq >= 0 && CString(part.Left(eq)).Trim() == name) part = part.Mid(eq + 1);
        if (qvcommon::IsArithmeticFormula(part, read, true)) names.Append(read);
    }
}

} // namespace

CString CBizContext_PF_ZHU::EvalFxlccd(int row, const CParms& values)
{
    CParms* p = GetParms(&row);
    CParm* fx = p ? p->GetParm(L"fxlccd") : nullptr;
    if (!fx) return CString();
    // Refused unrun, and counted as a failed run of the component.
    const CString bad = NonArithmeticFxlccdItem(*fx);
    if (!bad.IsEmpty()) {
        const CString caption = fx->GetCaption().IsEmpty() ? CString(L"非抗震纵筋下部非连接区长度") : fx->GetCaption();
        CCalcReport::Instance()->AddFailedRun(
            L"setting fxlccd (" + caption + L") is no arithmetic formula: " + bad, CString());
        CCalcReport::Instance()->MarkRefused();
        return CString();
    }
    // What runs: the statements of an insert expression; else the formula
    // alone, or the one of the list that the floor's lap form picks.
    const bool statements = !fx->GetInsertExpress().IsEmpty();
    const CString& value = fx->GetParmValue();
    CString formula;
    CStringArray names;
    if (statements) {
        formula = fx->GetExpression();
        StatementNames(ConvertFormula(formula), fx->GetParmName(), names);
    } else {
        if (blanks::IsBlankText(value.GetString())) return CString();
        if (value.Find(L'$') == -1) {
            formula = value;
        } else {
            formula = GetFxlccdFormula(row);
            if (formula.IsEmpty()) {
                const bool first = p->ValueOf(L"DJXS") == L"1";
                ReportMissingEntry(L"fxlccd", value, first ? 0 : 1,
                                   first ? L"lap form DJXS 1 reads" : L"a lap form DJXS other than 1 reads");
                CCalcReport::Instance()->MarkRefused();
                return CString();
            }
        }
        qvcommon::IsArithmeticFormula(ConvertFormula(formula), names, true);
    }
    const CString script = ConvertFormula(statements ? L"var fxlccd\r\n" + formula
                                                     : L"var fxlccd\r\nfxlccd = " + formula + L";");
    // The formula reads the values the bar group is handed (the floor's clear
    // height Hn, the anchorage MGZ for LaE and La...): each one it names.
    CParms in;
    std::wstring key = script.str();
    const CString named = (statements ? L"its statements \"" : L"its formula \"") + formula + L"\"";
    CString problem;
    for (INT_PTR i = 0; i < names.GetSize() && problem.IsEmpty(); ++i) {
        const CString& name = names[i];
        if (in.GetParm(name)) continue;
        const CParm* given = values.GetParm(name);
        if (!given) {
            problem = named + L" reads " + name + (formula.Find(name) == -1 ? L" (so the conversion writes it)" : L"") +
                      L", which the column does not give";
            break;
        }
        in.Add(name, given->GetParmValue(), CString(), given->GetType());
        key += L'\x1f';
        key += name.str();
        key += L'\x1e';
        key += given->GetParmValue().str();
    }
    if (problem.IsEmpty()) {
        // A column's bar groups hand the same values floor by floor: each
        // text is worked out once.
        auto known = m_fxlccdMemo.find(key);
        if (known == m_fxlccdMemo.end()) {
            Evaluated e;
            CParms out;
            out.Add(*fx);
            double length = 0;
            if (CMacroImpManager::Instance()->ExecuteAside(script, in, out, 0) != 1)
                e.problem = named + (statements ? L" do not work out" : L" does not work out");
            else if (!numbertext::ReadWhole(out.GetValue(L"fxlccd"), length) || !std::isfinite(length))
                e.problem = named + (statements ? L" give" : L" gives") + L" no number (" + out.GetValue(L"fxlccd") + L")";
            else
                e.length = IntToCString(CheckedInt(length));
            known = m_fxlccdMemo.emplace(std::move(key), std::move(e)).first;
        }
        if (known->second.problem.IsEmpty()) return known->second.length;
        problem = known->second.problem;
    }
    // Never handed on as written, nor as 0: every bar it measures would be
    // wrong, so the column stops with no rows.
    CFieldCheck::Report(CFieldCheck::kParameter, 0, L"fxlccd", value, problem);
    CCalcReport::Instance()->MarkRefused();
    return CString();
}

// ---- script run --------------------------------------------------------------

int CBizContext_PF_ZHU::GetGroupFloorId(CParms& p, bool graphic)
{
    int k = numbertext::Integer(p.GetValue(L"RowNum"), L"RowNum");
    if (p.GetValue(DizParam::ZhuParam::IsLSQSCJ) == L"1") ++k;
    const int rows = GetRowCount();
    if (graphic) return rows < k + 1 ? GetFloorIdOfNumber(IntToCString(k)) : GetRowFloorId(k);
    if (rows < k + 1 || k < 0) return GetFloorIdOfNumber(CString());
    const CString number = GetValue(k, L"xh");
    if (FloorNumberMap.GetParm(number)) return GetFloorIdOfNumber(number);
    // A storey the project's floor table does not know: the row's own floor id
    // keeps the bars on a real floor, and the user learns about the number once.
    if (m_reportedNumbers.insert(number.GetString()).second)
        AppendErrorLog(L"层号" + number + L"不在工程的楼层表中，钢筋计入该行的楼层");
    return GetRowFloorId(k);
}

int CBizContext_PF_ZHU::IsRowOfCurrentFloor(CParms& p)
{
    if (CalMode() != 2) return 1;
    const int floorId = GetGroupFloorId(p, true);
    const double height =
        numbertext::Number(p.GetValue(L"dbg"), L"dbg") - numbertext::Number(p.GetValue(L"dibg"), L"dibg");
    return (floorId == CLogFileContent::Instance()->GetFloorID() && std::fabs(height) > 10) ? 1 : 0;
}

void CBizContext_PF_ZHU::JudgeZoneFormulas(const CParms& in, const CString& script)
{
    // A text standing for scripts the project lacks runs nothing, its inputs
    // included: the first run that is made judges them.
    CString missing;
    if (m_zonesJudged || tavrin::FindMissingScript(script, missing) != 0) return;
    m_zonesJudged = true;
    // A constructional column hands its runs the lower length alone, and
    // works out the non-seismic one itself (EvalFxlccd).
    const int type = GetComType();
    const bool lowerOnly = type >= 221 && type <= 223;
    CParms formulas;
    std::vector<int> rowOf;
    auto add = [&](int row, const wchar_t* name, const CString& formula) {
        formulas.Add(name, formula, CString(), CParm::NUMBER);
        rowOf.push_back(row);
    };
    for (int row = 0, rows = GetRowCount(); row < rows; ++row) {
        add(row, L"xlccd", GetZoneFormula(row, L"xlccd", true));
        if (lowerOnly) continue;
        add(row, L"slccd", GetZoneFormula(row, L"slccd", false));
        add(row, L"xlxcd", GetZoneFormula(row, L"xlxcd", false));
        add(row, L"fxlccd", GetLapFormPart(row, L"fxlccd"));
        add(row, L"fslccd", GetLapFormPart(row, L"fslccd"));
    }
    const CParm* named = CMacroImpManager::Instance()->FormulaNamed(formulas, in, script);
    const std::vector<CParm*>& list = formulas.GetParmsArray();
    for (size_t i = 0; named && i < list.size(); ++i) {
        if (list[i] != named) continue;
        // Named as the storey's list: the check's reading of the project's text.
        const CParms* own = GetParms(&rowOf[i]);
        const CString& name = named->GetParmName();
        numbertext::Note((own ? own->ValueOf(name) : named->GetParmValue()).GetString(), name.GetString());
    }
}

int CBizContext_PF_ZHU::ImpMacro(const CString& s, CParms& p)
{
    // Nothing to run: no clock, no log, no row.
    if (s.IsEmpty()) return 0;
    QVCommon::BeginClock(12, CString());
    struct ClockEnd { ~ClockEnd() { QVCommon::EndClock(12); } } clockEnd;

    if (!IsRowOfCurrentFloor(p)) return 0;

    CFieldCheck::AddUnitWeight(m_pDataAccess, p);
    if (CParm* dj = p.GetParm(L"DJ")) dj->SetParmValue(CGetTZSheet::GetDJZ(p));
    if (p.GetParm(L"jbjl")) p.MoveParmToLast(L"jbjl");

    CParm* gjgs = p.GetParm(L"gjgs");
    if (gjgs && p.GetValue(L"GJLB").Find(L"箍筋") != -1) {
        CString spacing = p.GetValue(L"jbjl");
        if (p.GetParm(L"jmjj")) qvcommon::ReplaceWholeName(spacing, L"jj", L"jmjj");
        CString f = gjgs->GetParmValue();
        qvcommon::ReplaceWholeName(f, L"jbjl", spacing);
        const CString rule = p.GetValue(L"GJ_rule");
        const wchar_t* wrap = rule == L"1" ? L"Math.ceil(" : rule == L"2" ? L"Math.floor(" : L"Math.round(";
        gjgs->SetParmValue(CString(wrap) + f + L")");
        p.MoveParmToLast(L"gjgs");
        p.Add(L"juli", spacing, CString(), 2);
    }
    if (p.GetParm(L"qgjgs")) p.MoveParmToLast(L"qgjgs");
    if (p.GetParm(L"gjgs")) p.MoveParmToLast(L"gjgs");

    const CString jtParms = p.GetValue(L"JTParms");
    p.Remove(L"JTParms");

    const bool graphic = CalMode() == 2;
    CString text = LoadMacroScripts(s, graphic ? L"平法宏" : L"构件法\\平法宏");
    const CString key = L"平法宏\\" + s;
    SubstituteParmExpressions(text, p);

    JudgeZoneFormulas(p, text);
    const int floorId = GetGroupFloorId(p, graphic);
    return RunScriptAndWriteRow(text, key, p, floorId, 1, 0, jtParms, p.GetValue(L"JTFormula"));
}
