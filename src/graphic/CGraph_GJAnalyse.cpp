#include "graphic/CGraph_GJAnalyse.h"

#include "frame/CBizDataAccess.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_GJRegularExp.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

struct CountScript
{
    int comType;
    const wchar_t* script;
};

// Count scripts by owner type; other owners use the one they set.
const CountScript kCountScripts[] = {
    {142, L"梁\\过梁\\箍筋根数.js"},
    {147, L"梁\\连梁\\箍筋根数.js"},
    {148, L"梁\\暗梁\\箍筋根数.js"},
    {513, L"条形基础\\箍筋\\箍筋.js"},
    {720, L"后浇带\\后浇带.js"},
};

// Leg shapes: each runs, joined to the count script, when its legs z and
// arrangement T call for it, in this order.
struct Shape
{
    const wchar_t* script;
    bool (*runs)(int z, int t);
};

const Shape kShapes[] = {
    {L"|梁\\箍筋\\外侧钢筋1#.js", [](int z, int t) { return z >= 2 && z <= 10 && !(z == 4 && t == 2); }},
    {L"|梁\\箍筋\\单肢箍3#.js", [](int z, int) { return z % 2 != 0; }},
    {L"|梁\\箍筋\\内侧钢筋2#.js", [](int z, int t) { return z >= 4 && t <= 10; }},
    {L"|梁\\箍筋\\内侧钢筋4#.js", [](int z, int t) { return z == 6 && t == 3; }},
};

// Stirrup rows are of rebar category 5.
const int kStirrupKind = 5;

// Forgets the cell's list on every way out of a cell run, so GetMGZ never
// reads a list that is gone.
class ForgetOnExit
{
public:
    explicit ForgetOnExit(CParms*& slot) : m_slot(slot) {}
    ~ForgetOnExit() { m_slot = nullptr; }
    ForgetOnExit(const ForgetOnExit&) = delete;
    ForgetOnExit& operator=(const ForgetOnExit&) = delete;

private:
    CParms*& m_slot;
};

} // namespace

CGraph_GJAnalyse::CGraph_GJAnalyse(CXDF_Biz* owner) : CXDF_GJAnalyse(owner), m_biz(owner) {}

CGraph_GJAnalyse::~CGraph_GJAnalyse() = default;

const wchar_t* CGraph_GJAnalyse::CountScriptOf(int comType)
{
    for (const CountScript& row : kCountScripts)
        if (row.comType == comType) return row.script;
    return nullptr;
}

int CGraph_GJAnalyse::Analyse()
{
    const CString kj = m_biz->GetParmValue(L"kj");
    // A list left from an earlier parse is freed, not leaked.
    ClearCells();
    ParseNotation(kj);
    SetCellSpacingTypes();
    NoteUnreadParts(kj, CutNotation, false);
    const int comType = m_biz->GetComType();
    if (const wchar_t* script = CountScriptOf(comType)) m_script = script;
    for (CXDF_GJCell* cell : m_cells) {
        if (comType == 720)
            RunPostCastCell(cell, m_name, m_script);
        else
            RunCell(cell, m_name, m_script);
    }
    return 1;
}

int CGraph_GJAnalyse::AnalyseSplit()
{
    const CParm* kj = m_biz->GetWorkParms().GetParm(L"kj");
    if (!kj) return 0;
    // The strip footing cuts its stirrups by zone, the others split them
    // into specs; either way only the first cell runs, and what the cut
    // drops or the later cells hold is named.
    const Cut cut = m_biz->GetComType() == 513 ? Cut(CutEachZone) : Cut(CutEachSpec);
    cut(*this, kj->GetParmValue());
    NoteUnreadParts(kj->GetParmValue(), cut, true);
    RunCells();
    return 1;
}

int CGraph_GJAnalyse::FillFirstCellCountParms(const CString& text, CParms& parms)
{
    if (text.IsEmpty()) return 0;
    CXDF_GJRegularExp re;
    CStringArray specs;
    re.SplitSpecs(ReadAs(text), specs);
    for (INT_PTR i = 0; i < specs.GetSize(); ++i) ParseNotation(specs[i]);
    if (!m_cells.IsEmpty()) m_cells[0]->AddCountParms(m_biz, parms);
    return 1;
}

void CGraph_GJAnalyse::RunCells()
{
    const int comType = m_biz->GetComType();
    const wchar_t* script = CountScriptOf(comType);
    if (!script) return;
    m_script = script;
    // The post-cast strip runs its cells through Analyse only.
    if (comType == 720 || m_cells.IsEmpty()) return;
    RunCell(m_cells[0], L"箍筋", m_script);
}

void CGraph_GJAnalyse::RunCell(CXDF_GJCell* cell, const CString& name, const CString& script)
{
    RunShapes(cell, name, script, false);
}

void CGraph_GJAnalyse::RunPostCastCell(CXDF_GJCell* cell, const CString& name, const CString& script)
{
    RunShapes(cell, name, script, true);
}

void CGraph_GJAnalyse::RunShapes(CXDF_GJCell* cell, const CString& name, const CString& script, bool postCast)
{
    if (cell->CountsNothing()) return;
    const int z = cell->GetLegCount();
    const int t = cell->GetArrangement(m_biz);
    CParms parms(m_biz->GetWorkParms());
    ForgetOnExit forget(m_pCellParms);
    // The post-cast strip keeps the anchorage its owner set.
    if (!postCast && parms.GetParm(L"MGZ")) {
        m_pCellParms = &parms;
        parms.SetValue(L"MGZ", CalcCellMGZ(parms.GetValue(L"kj")));
    }
    cell->AddCountParms(m_biz, parms);
    parms.Add(L"S", parms.GetValue(L"jj"), L"间距", 2);
    if (parms.GetParm(L"GJLB")) parms.SetValue(L"GJLB", name);
    // One list serves every shape of the cell: a run sees the index
    // parameters of the runs before it as well.
    for (const Shape& shape : kShapes) {
        if (!shape.runs(z, t)) continue;
        const int seq = m_biz->TakeStirrupSequence(postCast);
        BuildIndexParms(parms, kStirrupKind, seq);
        m_biz->ImpMacro(parms, script + shape.script, name);
    }
}

CString CGraph_GJAnalyse::CalcCellMGZ(const CString& stirrupText)
{
    CParms parsed;
    if (!CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(4), stirrupText, &parsed)) return L"0";
    return GetMGZ(static_cast<float>(numbertext::Number(parsed.GetValue(L"d").GetString(), L"d")), parsed.GetValue(L"JB"));
}

CString CGraph_GJAnalyse::GetMGZ(float d, const CString& grade)
{
    return CXDF_Biz::GetMGZOf(m_pCellParms, d, grade);
}

void CGraph_GJAnalyse::BuildIndexParms(CParms& parms, int kind, int seq)
{
    CBizDataAccess* access = m_biz->GetDataAccess();
    CXDF_Biz::AddIndexParms(parms, access ? access->GetFloorId() : 0, kind, seq);
}
