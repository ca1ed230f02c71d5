#include "column/CPF_ANZHU_GJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_GJRegularExp.h"
#include "column/PendingAnalysis.h"
#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParm.h"

namespace {

// Count scripts of a concealed column's pieces: first line that applies.
struct ConcealedFacts
{
    int position, row;
    CString kind;
    int twoSpacings;
};
struct ConcealedScriptRow
{
    bool (*applies)(const ConcealedFacts&);
    const wchar_t* stirrup;
    const wchar_t* tie;
};
const ConcealedScriptRow kConcealedScripts[] = {
    {[](const ConcealedFacts& f) { return f.position == 0; }, L"柱\\箍筋\\根数\\框架柱\\基础层根数.js",
     L"柱\\暗柱\\基础层根数.js"},
    {[](const ConcealedFacts& f) { return f.row == 0 && f.kind == L"3"; }, L"柱\\箍筋\\根数\\梁上柱\\根数.js",
     L"柱\\箍筋\\根数\\梁上柱\\根数.js"},
    {[](const ConcealedFacts& f) { return f.row == 0 && f.kind == L"2"; }, L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js",
     L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
    {[](const ConcealedFacts& f) { return f.twoSpacings != 0; }, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js",
     L"柱\\暗柱\\两个间距根数.js"},
    {[](const ConcealedFacts&) { return true; }, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js", L"柱\\暗柱\\单个间距根数.js"},
};

} // namespace

CPF_ANZHU_GJAnalyse::CPF_ANZHU_GJAnalyse(CBizContext_PF_ZHU* context)
    : CPF_KJZHU_GJAnalyse(context), m_pAnzhuContext(context)
{
}

CPF_ANZHU_GJAnalyse::~CPF_ANZHU_GJAnalyse() = default;

int CPF_ANZHU_GJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    if (!context) return 0;
    CBizDataAccess* access = context->GetDataAccess();
    if (access && access->GetCalMode() == 2) AnalyseGraphic(context);
    else AnalyseComponent(context);
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseComponent(CBizContext_PF_ZHU* context)
{
    // The section-shape pieces ("JMLX" 23101 to 23112) are not built yet.
    return tavrin::LogNotCalculatedYet(context, L"CPF_ANZHU_GJAnalyse::AnalyseComponent");
}

void CPF_ANZHU_GJAnalyse::LoadVectorParms(int row, CBizContext_PF_ZHU* context)
{
    CBizContext_PF_ZHU::ImportVectorXml(context->GetValue(row, L"VectorParms"), m_VectorParms);
}

void CPF_ANZHU_GJAnalyse::RunDrawnSection(int row, int code, CBizContext_PF_ZHU* context)
{
    SetDefaultLengthScripts();
    m_VectorParms.RemoveAll();
    if (CBizDataAccess* access = context->GetDataAccess())
        access->GetGraphParms(m_VectorParms, CStringToInt(context->GetValue(row, L"cc")), 0);
    switch (code) {
    case 20308:
        // The 23109 shape of the component method is not built yet.
        tavrin::LogNotCalculatedYet(context, L"CPF_ANZHU_GJAnalyse::CalcSection23109");
        break;
    case 20309: CalcSection20114(row, context); break;
    case 20310: CalcSection20115(row, context); break;
    case 20311: CalcSection20116(row, context); break;
    case 20312: CalcSection20119(row, context); break;
    case 20313: CalcSection20117(row, context); break;
    case 20314: CalcSection20118(row, context); break;
    default: break;
    }
}

void CPF_ANZHU_GJAnalyse::RunDrawnRow(int row, CBizContext_PF_ZHU* context)
{
    CParms list;
    context->AddRowParms(row, list);
    const int code = CStringToInt(list.GetValue(L"VectorID_Gj"));
    // A free notation: the row's "KJ", or in the joint-core pass its "jdygj".
    if (code == 20315) {
        CPF_ZHU_GJRegularExp parser(context);
        CStringArray items;
        if (m_bJointCore) parser.SplitJdygj(row, items);
        else parser.SplitKJ(row, items);
        for (int k = 0; k < items.GetSize(); ++k) {
            if (m_bJointCore) ParseJointCoreCells(0, row, items[k]);
            else ParseKJCells(0, row, items[k]);
        }
    }
    RunDrawnSection(row, code, context);
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphic(CBizContext_PF_ZHU* context)
{
    for (int i = 0; i < context->GetRowCount(); ++i) {
        if (context->GetValue(i, L"bFillGjxx") != L"1") continue;
        RunDrawnRow(i, context);
    }
    for (CPF_ZHU_GJCell* cell : m_GjCells) {
        CParms row;
        context->AddRowParms(cell->m_nRow, row);
        const CString kind = row.GetValue(L"ANZLX");
        // The type stays changed for the analyses that follow on this column.
        if (kind == L"2") {
            context->SetComType(213);
            DriveOnWallStirrup(context, cell);
        } else {
            if (kind == L"3") context->SetComType(212);
            DriveFrameStirrup(context, cell);
        }
    }
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCore(CBizContext_PF_ZHU* context)
{
    if (!context) return 0;
    CBizDataAccess* access = context->GetDataAccess();
    if (!access || access->GetCalMode() != 2) return 1;
    m_bJointCore = 1;
    AnalyseGraphicJointCorePass(context);
    m_bJointCore = 0;
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCorePass(CBizContext_PF_ZHU* context)
{
    for (int i = 0; i < context->GetRowCount(); ++i) {
        if (context->GetValue(i, L"bFillGjxx") != L"1" || context->GetFloorPosition(i) == 0) continue;
        ClearCells();
        RunDrawnRow(i, context);
        for (CPF_ZHU_GJCell* cell : m_GjCells) DriveFrameStirrup(context, cell);
    }
    return 1;
}

CString CPF_ANZHU_GJAnalyse::ChooseConcealedScript(const CString& name, int row, CBizContext_PF_ZHU* context, bool tie)
{
    const CParm* piece = m_VectorParms.GetParm(name);
    if (!piece || !context) return CString();
    CParms list;
    context->AddRowParms(row, list);
    const ConcealedFacts facts{context->GetFloorPosition(row), row, list.GetValue(L"ANZLX"),
                               HasSecondSpacing(piece->GetParmValue())};
    const ConcealedScriptRow* hit = tavrin::FirstMatch(kConcealedScripts, [&facts](const ConcealedScriptRow& r) {
        return r.applies(facts);
    });
    return tie ? hit->tie : hit->stirrup;
}

CString CPF_ANZHU_GJAnalyse::GetCountScript(const CString& name, int row, CBizContext_PF_ZHU* context)
{
    return ChooseConcealedScript(name, row, context, false);
}

CString CPF_ANZHU_GJAnalyse::GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context)
{
    const CString count = ChooseConcealedScript(name, row, context, true);
    return count.IsEmpty() ? count : count + L"|柱\\暗柱\\拉筋.js";
}
