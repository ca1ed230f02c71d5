#include "column/CPF_ANZHU_LJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParm.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

using Tie = CPF_ANZHU_LJAnalyse::SectionTie;

namespace {

// What a tie of the row's vector list reads: a spacing, and a second one.
const wchar_t* const kTiePattern = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(?>/(\\d+))?";

const Tie k23101[] = {{L"lj1", L"b2", nullptr}, {L"lj2", L"h2", nullptr}};
const Tie k23102[] = {{L"lj1", L"b2", nullptr}, {L"lj2", L"h2", nullptr},
                      {L"Hlj", L"b2", L"%d.H边加强拉筋"}, {L"Blj", L"h2", L"%d.B边加强拉筋"}};
const Tie k23103[] = {{L"lj1", L"k2", nullptr}, {L"lj2", L"k1", nullptr}};
const Tie k23104[] = {{L"lj1", L"b2", nullptr}, {L"lj2", L"h2", nullptr}, {L"lj3", L"h2", nullptr}};
const Tie k23105[] = {{L"lj1", L"b2", nullptr},           {L"lj2", L"h2", nullptr},
                      {L"lj3", L"h2", nullptr},           {L"Hlj", L"b2", L"%d.H边加强拉筋"},
                      {L"Blj", L"h2", L"%d.B边加强拉筋"}, {L"Llj", L"h2", L"%d.L边加强拉筋"}};
const Tie k23107[] = {{L"lj1", L"gd", nullptr}};
const Tie k23108[] = {{L"lj1", L"gd", nullptr}, {L"Blj", L"gd", L"%d.B边加强拉筋"}};
const Tie k23109[] = {{L"lj1", L"b2", nullptr}, {L"lj2", L"h2", nullptr}, {L"lj3", L"h4", nullptr}};
const Tie k23110[] = {{L"lj1", L"h3", nullptr}, {L"lj2", L"b2", nullptr}, {L"lj3", L"h2", nullptr}};
const Tie k23112[] = {{L"lj1", L"b2", nullptr}, {L"lj2", L"h2", nullptr}, {L"lj3", L"h3", nullptr},
                      {L"lj4", L"b5", nullptr}};

template <size_t N>
constexpr int Count(const Tie (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

CPF_ANZHU_LJAnalyse::CPF_ANZHU_LJAnalyse(CBizContext_PF_ZHU* context)
    : CPF_KJZHU_Analyse(context), m_pContext(context)
{
}

CPF_ANZHU_LJAnalyse::~CPF_ANZHU_LJAnalyse()
{
    for (CPF_ZHU_LJCell* cell : m_LjCells) delete cell;
    m_LjCells.clear();
}

void CPF_ANZHU_LJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    if (!context) return;
    CBizDataAccess* access = context->GetDataAccess();
    if (access && access->GetCalMode() == 2) AnalyseGraphic(context);
    else AnalyseComponent(context);
}

void CPF_ANZHU_LJAnalyse::AnalyseGraphic(CBizContext_PF_ZHU* /*context*/) {}

void CPF_ANZHU_LJAnalyse::AnalyseComponent(CBizContext_PF_ZHU* context)
{
    for (int i = 0; i < context->GetRowCount(); ++i) {
        const int code = context->GetInteger(i, L"JMLX");
        LoadVectorParms(i, context);
        CParms row;
        context->AddRowParms(i, row);
        // An outer-hoop-only floor ("gjfg" 2) has no ties on the foundation layer.
        if (row.GetValue(L"gjfg") == L"2" && context->GetFloorPosition(i) == 0) continue;
        switch (code) {
        case 23101: CalcSection23101(i, context); break;
        case 23102: CalcSection23102(i, context); break;
        case 23103: CalcSection23103(i, context); break;
        case 23104: CalcSection23104(i, context); break;
        case 23105: CalcSection23105(i, context); break;
        case 23106: CalcSection23106(i, context); break;
        case 23107: CalcSection23107(i, context); break;
        case 23108: CalcSection23108(i, context); break;
        case 23109: CalcSection23109(i, context); break;
        case 23110: CalcSection23110(i, context); break;
        case 23111: CalcSection23111(i, context); break;
        case 23112: CalcSection23112(i, context); break;
        default: break;
        }
    }
}

void CPF_ANZHU_LJAnalyse::LoadVectorParms(int row, CBizContext_PF_ZHU* context)
{
    CBizContext_PF_ZHU::ImportVectorXml(context->GetValue(row, L"VectorParms"), m_VectorParms);
}

void CPF_ANZHU_LJAnalyse::CalcSection23101(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23101, Count(k23101)); }
void CPF_ANZHU_LJAnalyse::CalcSection23102(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23102, Count(k23102)); }
void CPF_ANZHU_LJAnalyse::CalcSection23103(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23103, Count(k23103)); }
void CPF_ANZHU_LJAnalyse::CalcSection23104(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23104, Count(k23104)); }
void CPF_ANZHU_LJAnalyse::CalcSection23105(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23105, Count(k23105)); }
void CPF_ANZHU_LJAnalyse::CalcSection23106(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23104, Count(k23104)); }
void CPF_ANZHU_LJAnalyse::CalcSection23107(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23107, Count(k23107)); }
void CPF_ANZHU_LJAnalyse::CalcSection23108(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23108, Count(k23108)); }
void CPF_ANZHU_LJAnalyse::CalcSection23109(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23109, Count(k23109)); }
void CPF_ANZHU_LJAnalyse::CalcSection23110(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23110, Count(k23110)); }
void CPF_ANZHU_LJAnalyse::CalcSection23111(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23101, Count(k23101)); }
void CPF_ANZHU_LJAnalyse::CalcSection23112(int r, CBizContext_PF_ZHU* c) { CalcSection(r, c, k23112, Count(k23112)); }

void CPF_ANZHU_LJAnalyse::CalcSection(int row, CBizContext_PF_ZHU* context, const SectionTie* ties, int count)
{
    for (int i = 0; i < count; ++i) {
        const SectionTie& tie = ties[i];
        const CParm* p = m_VectorParms.GetParm(tie.name);
        if (!p || !CPF_ANZHU_GJAnalyse::ReadsPiece(*this, context, row, *p, kTiePattern, L"拉筋")) continue;
        const CString script = GetTieScripts(tie.name, row, context);
        CParms list(m_VectorParms);
        CPF_ZHU_LJCell* cell = ParseTieRecord(0, row, p->GetParmValue(), tie.name);
        if (!cell) continue;
        cell->BuildTieParms(context, list);
        // After the section's sizes, so the dimension it names comes first.
        list.Add(L"BD", tie.dimension, CString(), 2);
        if (tie.label) {
            CString name;
            name.Format(tie.label, context->GetRowXh(row));
            list.Add(L"GJLB", name, L"钢筋类别", 1);
        }
        context->ImpMacro(script, list);
    }
}

CString CPF_ANZHU_LJAnalyse::GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context)
{
    const CParm* p = m_VectorParms.GetParm(name);
    if (!p) return CString();
    CString count;
    if (context->GetFloorPosition(row) == 0) count = L"柱\\暗柱\\基础层根数.js";
    else if (HasSecondSpacing(p->GetParmValue())) count = L"柱\\暗柱\\两个间距根数.js";
    else count = L"柱\\暗柱\\单个间距根数.js";
    return count + L"|柱\\暗柱\\拉筋.js";
}

int CPF_ANZHU_LJAnalyse::HasSecondSpacing(const CString& text) { return CPF_KJZHU_GJAnalyse::HasSecondSpacing(text); }

CPF_ANZHU_LJAnalyse::CPF_ZHU_LJCell* CPF_ANZHU_LJAnalyse::ParseTieRecord(int /*index*/, int row, const CString& text,
                                                                       const CString& name)
{
    CStringArray g;
    if (!CQvRegex::getValue(kTiePattern, text, g) || g.GetSize() < 5)
        return nullptr;
    auto* cell = new CPF_ZHU_LJCell;
    cell->m_strName = name;
    cell->m_nRow = row;
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_nCount = g[0].IsEmpty() ? 1 : numbertext::Integer(g[0]);
    if (!g[3].IsEmpty()) cell->m_nJj = numbertext::Integer(g[3]);
    if (!g[4].IsEmpty()) cell->m_nFjmjj = numbertext::Integer(g[4]);
    m_LjCells.push_back(cell);
    return cell;
}

// ---- record ------------------------------------------------------------------

void CPF_ANZHU_LJAnalyse::CPF_ZHU_LJCell::DeclareResultParms(CParms& parms)
{
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell::DeclareTemplate(parms, m_nRow, m_strGrade, m_fDiameter, CString());
}

void CPF_ANZHU_LJAnalyse::CPF_ZHU_LJCell::BuildTieParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int r = m_nRow;
    auto number = [&parms](const wchar_t* name, long long value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, 2);
    };
    context->AddRowParms(r, parms);
    DeclareResultParms(parms);
    const int n = context->GetWorkInt(r, L"lj");
    context->SetWorkInt(r, L"lj", n + 1);
    context->BuildIndexParms(r, 24, n, parms);
    CString name;
    name.Format(L"%d.拉筋 %2d", context->GetRowXh(r), n);
    parms.Add(L"GJLB", name, L"钢筋类别", 1);
    number(L"MGZ", context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r)), L"锚固值");
    number(L"spgs", m_nCount != 0 ? m_nCount : 1, L"水平根数");
    number(L"jj", m_nJj, L"间距");
    number(L"jmjj", m_nJj, L"加密间距");
    number(L"fjmjj", m_nFjmjj, L"非加密间距");
    number(L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    QVCommon::BeginClock(22, CString());
    const int diameter = context->GetQBZJDiameter(r);
    number(L"D", diameter, L"主筋直筋");
    number(L"Dz", diameter, L"主筋直筋");
    QVCommon::EndClock(22);
    // The stirrup record's shared steps: lap form and values, spacing
    // formula, floor position and row.
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell shared;
    shared.m_nRow = r;
    shared.m_fDiameter = m_fDiameter;
    shared.AddLapForm(context, parms);
    shared.AddLapValues(context, parms, false);
    shared.AddSpacingFormula(context, parms);
    shared.AddRowPosition(context, parms);
    context->AddFloorParms(r, parms);
    shared.AddOwnLapForm(context, parms);
}
