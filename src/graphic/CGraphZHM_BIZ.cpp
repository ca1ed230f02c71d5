#include "graphic/CGraphZHM_BIZ.h"

#include <algorithm>

#include "common/BarTextParts.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "graphic/GraphicComId.h"
#include "graphic/TextReplacements.h"
#include "platform/mfc/CStringArray.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

// One step of a shape's item list.
struct CGraphZHM_BIZ::ShapeStep
{
    enum Kind { SetB, SetH, IfSet, Stirrups } kind;
    const wchar_t* code;    // the parameter b or h takes, or the bar code
    const wchar_t* name;
    const wchar_t* script;
};

namespace {

using tavrin::Replacement;
using tavrin::ReplaceAll;

// The bar rows' formulas in script form: anchorage names to MGZ, the maths
// functions of the script engine, π to three places.
const Replacement kLengthNames[] = {
    {L"LA", L"La"},          {L"LaE", L"MGZ"},        {L"La", L"MGZ"},   {L"sin", L"Math.sin"},
    {L"cos", L"Math.cos"},   {L"PI", L"3.142"},       {L"BHC", L"bhc"},  {L"SQRT", L"sqrt"},
    {L"sqrt", L"Math.sqrt"}, {L"mgz", L"MGZ"},
};
const Replacement kCountNames[] = {
    {L"LA", L"La"}, {L"sin", L"Math.sin"}, {L"cos", L"Math.cos"}, {L"pi", L"3.142"},
    {L"PI", L"3.142"}, {L"BHC", L"bhc"}, {L"S", L"jj"},
};

// The length formula as a script expression that evaluates to the formula
// with the figures in place: operators, parentheses and function names become
// quoted pieces between the parameter names.
const Replacement kEvaluable[] = {
    {L"max(", L"max"},
    {L"min(", L"min"},
    {L"Math.sin(", L"Math.sin"},
    {L"Math.cos(", L"Math.cos"},
    {L"*(", L"乘"},
    {L"/(", L"除"},
    {L"+", L"+\"+\"+"},
    {L"-", L"+\"-\"+"},
    {L"*", L"+\"*\"+"},
    {L"/", L"+\"/\"+"},
    {L")", L"+\")\""},
    {L"(", L"\"(\"+"},
    {L"max", L"\"max(\"+"},
    {L"min", L"\"min(\"+"},
    {L"Math.sin", L"\"Math.sin(\"+"},
    {L"Math.cos", L"\"Math.cos(\"+"},
    {L"Math.sqrt", L"Math.sqrt+"},
    {L"乘", L"+\"*(\"+"},
    {L"除", L"+\"/(\"+"},
};
const Replacement kEvaluableNames[] = {
    {L"Math.sin", L"sin"}, {L"Math.cos", L"cos"}, {L"Math.sqrt", L"sqrt"},
};

// The length formula in words; longer names go before their prefixes. The
// stray ")" of two of them is what the rows have always shown.
const Replacement kInWords[] = {
    {L"LaE", L"MGZ"},
    {L"La", L"MGZ"},
    {L"LlE", L"DJZ"},
    {L"Ll", L"DJZ"},
    {L"PBH", L"柱帽平板厚)"},
    {L"H1", L"柱帽内柱头纵向的长度"},
    {L"H", L"柱帽H边长"},
    {L"bhc", L"保护层"},
    {L"S", L"间距)"},
    {L"B1", L"柱帽内柱头横向的长度"},
    {L"B", L"柱帽B边长"},
    {L"ZTD", L"柱头直径"},
    {L"T1", L"柱帽斜段厚度"},
    {L"T", L"柱帽厚"},
    {L"WG180", L"180度弯钩长度"},
    {L"Math.sin", L"sin"},
    {L"Math.cos", L"cos"},
    {L"Math.sqrt", L"sqrt"},
    {L"d", L"直径"},
    {L"DJZ", L"搭接长度"},
    {L"MGZ", L"锚固长度"},
    {L"ZXD", L"柱帽斜径"},
    {L"ZMD", L"柱帽直径"},
};

const Replacement kRebarNames[] = {
    {L"kxfbj", L"U形宽方向分布筋"},
    {L"cxfbj", L"U形长方向分布筋"},
    {L"spg", L"矩形水平箍"},
    {L"kxwqj", L"方柱头顺宽方向抗冲切弯起筋"},
    {L"cxwqj", L"方柱头顺长方向抗冲切弯起筋"},
    {L"kxgj", L"方柱头顺宽方向抗冲切箍筋（N）"},
    {L"cxgj", L"方柱头顺长方向抗冲切箍筋（N）"},
    {L"mdjqj", L"帽顶加强筋（梁式）"},
    {L"kxltfbj", L"宽方向棱台分布筋"},
    {L"cxltfbj", L"长方向棱台分布筋"},
    {L"ltkxgzj", L"棱台内宽方向构造筋"},
    {L"ltcxgzj", L"棱台内长方向构造筋"},
    {L"fbj", L"分布筋"},
    {L"yspg", L"圆形水平箍"},
    {L"yxtgzj", L"圆形斜台内构造筋"},
    {L"yxtgzg", L"圆形斜台内构造筋"},
    {L"ytgj", L"圆柱头抗冲切箍筋（2）"},
    {L"ytwqj", L"圆柱头抗冲切弯起筋"},
    {L"sxfbj", L"变倾角上斜台分布筋"},
    {L"xxfbj", L"变倾角下斜台分布筋"},
    {L"sdkxgj", L"上方底圆宽方向钢筋"},
    {L"sdcxgj", L"上方底圆长方向钢筋"},
};

using Step = CGraphZHM_BIZ::ShapeStep;

// 20507; 20508 runs the same from the punching-shear stirrups on.
const Step kRectCap[] = {
    {Step::SetB, L"B", nullptr, nullptr},
    {Step::SetH, L"H", nullptr, nullptr},
    {Step::IfSet, L"spg", L"矩形水平箍", L"柱帽\\矩形\\矩形水平箍.js"},
    {Step::SetB, L"B1", nullptr, nullptr},
    {Step::SetH, L"T", nullptr, nullptr},
    {Step::Stirrups, L"kxgj", L"方柱头顺宽方向抗冲切箍筋（N）", L"柱帽\\矩形\\顺宽方向抗冲切箍筋.js"},
    {Step::SetB, L"H1", nullptr, nullptr},
    {Step::Stirrups, L"cxgj", L"方柱头顺长方向抗冲切箍筋（N）", L"柱帽\\矩形\\顺长方向抗冲切箍筋.js"},
};
const size_t kRectCapStirrupsFrom = 3;
const Step kRoundFrustumCap[] = {
    {Step::IfSet, L"yspg", L"圆形水平箍", L"柱帽\\圆台形\\圆形水平箍.js"},
    {Step::IfSet, L"yxtgzj", L"圆形斜台内构造筋", L"柱帽\\圆台形\\圆形斜台内构造箍.js"},
    {Step::SetB, L"ZTD", nullptr, nullptr},
    {Step::SetH, L"T", nullptr, nullptr},
    {Step::Stirrups, L"ytgj", L"圆柱头抗冲切箍筋（2）", L"柱帽\\圆台形\\圆柱头抗冲切箍筋.js"},
    {Step::IfSet, L"ltkxgzj", L"棱台内宽方向构造筋", L""},
};
const Step kSquareTopRoundBottomCap[] = {
    {Step::IfSet, L"spg", L"矩形水平箍", L"柱帽\\上方底圆形\\矩形水平箍.js"},
    {Step::SetB, L"ZTD", nullptr, nullptr},
    {Step::SetH, L"T", nullptr, nullptr},
    {Step::Stirrups, L"ytgj", L"圆柱头抗冲切箍筋（N）", L"柱帽\\上方底圆形\\圆柱头抗冲切箍筋.js"},
    {Step::IfSet, L"yxtgzg", L"圆形斜台内构造筋", L"柱帽\\上方底圆形\\圆形斜台内构造箍.js"},
    {Step::IfSet, L"cxwqj", L"方柱头顺长方向抗冲切弯起筋", L""},
};
const Step kVariableAngleCap[] = {
    {Step::SetB, L"ZTD", nullptr, nullptr},
    {Step::SetH, L"T", nullptr, nullptr},
    {Step::Stirrups, L"ytgj", L"圆柱头抗冲切箍筋（2）", L"柱帽\\变倾角\\圆柱头抗冲切箍筋.js"},
};
const Step kAngledPlateCap[] = {
    {Step::IfSet, L"spg", L"矩形水平箍", L"柱帽\\倾角联托板\\矩形水平箍.js"},
    {Step::SetB, L"ZTD", nullptr, nullptr},
    {Step::SetH, L"T", nullptr, nullptr},
    {Step::Stirrups, L"ytgj", L"圆柱头抗冲切箍筋（2）", L"柱帽\\倾角联托板\\圆柱头抗冲切箍筋.js"},
};

const wchar_t* const kCapScript = L"柱帽\\柱帽.js";

} // namespace

CString CGraphZHM_BIZ::GetRebarName(const CString& code)
{
    for (const Replacement& r : kRebarNames)
        if (code == r.from) return r.to;
    return CString();
}

void CGraphZHM_BIZ::AddFormulaParms()
{
    m_parms.Add(L"MGZ", L"", L"锚固值", CParm::NUMBER);
    m_parms.Add(L"S", L"", CString(), CParm::NUMBER);
    m_parms.Add(L"d", L"", CString(), CParm::NUMBER);
    m_parms.Add(L"WG180", L"eval(get_L())", CString(), CParm::NUMBER);
    m_parms.Add(L"sqrt", L"sqrt", CString(), CParm::TEXT);
}

int CGraphZHM_BIZ::CalcByType()
{
    if (m_pComParms) m_pComParms->Add(L"TQD", GetParmValue(L"JCTQD"), L"铜墙度", CParm::TEXT);
    for (const wchar_t* name : {L"JCTQD", L"DCTQD", L"fsljcd", L"sljqpcd", L"fbjqpcd"})
        if (CParm* parm = m_parms.GetParm(name)) parm->SetType(CParm::TEXT);
    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
    const CString otherBars = GetParmValue(L"qtgj");
    m_parms.Remove(L"qtgj");
    AddFormulaParms();

    m_pVectorDataSet = CAccessComponentsTable::Instance()->GetVectorParms(tavrin::GraphicComId(m_pDataAccess));
    CalcCapRebar();
    m_pVectorDataSet = nullptr;

    CalcCountedOtherRebar(otherBars);
    return 0;
}

int CGraphZHM_BIZ::CalcCapRebar()
{
    if (!m_pVectorDataSet) return 0;
    const int rows = m_pVectorDataSet->GetRowCount();
    // Each number as the data access reads it (its one text, a whole number
    // where the calculation takes one).
    CParms read;
    if (m_pDataAccess) m_pDataAccess->GetVectorParms(read, 0);
    for (int r = 1; r <= rows; ++r)
        if (m_pVectorDataSet->GetAsString(L"datatype", r) == L"2") {
            const CString name = m_pVectorDataSet->GetAsString(L"parmname", r);
            const CParm* given = read.GetParm(name);
            m_parms.Add(name, given ? given->GetParmValue() : m_pVectorDataSet->GetAsString(L"parmvalue", r), CString(),
                        CParm::NUMBER);
        }
    for (int r = 1; r <= rows; ++r)
        if (m_pVectorDataSet->GetAsString(L"datatype", r) == L"1") RunBarRow(r);

    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
    const int shape = numbertext::Integer(GetParmValue(L"VectorID_Gj"), L"VectorID_Gj");
    // The bar rows' own formulas, the count included, must not reach the shape items.
    for (const wchar_t* name : {L"expression_ZM", L"gsms_ZM", L"Length", L"gjgs"}) m_parms.Remove(name);
    switch (shape) {
    case 20507: CalcRectCapItems(); break;
    case 20508: CalcRectCapStirrups(); break;
    case 20509: CalcRoundFrustumCapItems(); break;
    case 20510: CalcSquareTopRoundBottomCapItems(); break;
    case 20511: CalcVariableAngleCapItems(); break;
    case 20512: CalcAngledPlateCapItems(); break;
    default: break;
    }
    return 1;
}

void CGraphZHM_BIZ::RunBarRow(int row)
{
    const CString code = m_pVectorDataSet->GetAsString(L"parmname", row);
    const CString name = GetRebarName(code);
    m_parms.Add(code, m_pVectorDataSet->GetAsString(L"parmvalue", row), CString(), CParm::TEXT);
    CStringArray parts;
    const CString formulas = m_pVectorDataSet->GetAsString(L"msginfo", row);
    QVCommon::Split(formulas, L"|", parts);
    if (parts.GetSize() < 2) return;
    CString length = parts[0];
    CString count = parts[1];
    m_parms.Remove(L"Length");
    m_parms.Remove(L"gjgs");
    ReplaceAll(length, kLengthNames);
    ReplaceAll(count, kCountNames);
    m_parms.Add(L"Length", length, L"长度", CParm::NUMBER);
    m_parms.Add(L"gjgs", count, L"钢筋数量", CParm::NUMBER);
    // The row's length and count formulas are worked out by its run: one
    // below 0 is named in the row's message column, where it is written.
    if (m_pDataAccess) {
        m_pDataAccess->DeriveFromTable(L"Length", length, 0, code + L" msginfo", formulas, IsShapeRow(code), parts[0]);
        m_pDataAccess->DeriveFromTable(L"gjgs", count, 0, code + L" msginfo", formulas, IsShapeRow(code), parts[1]);
    }
    BuildFormulaText(length);
    m_barItemCodes.push_back(code);
    // The row's formulas count the bars; its text's count and spacing reach
    // them too, and a formula that names the spacing needs one.
    const CString text = GetParmValue(code);
    if (tavrin::EmptyBarOfRow(text, length, count)) {
        CFieldCheck::Report(BarSource(code), 0, code, text, tavrin::kEmptyBarOfRow);
        return;
    }
    ImpMacroOfForm(code, name, kCapScript, FormulaRowForm(length, count));
}

CFieldCheck::Source CGraphZHM_BIZ::BarSource(const CString& code) const
{
    return IsShapeRow(code) ? CFieldCheck::kShape : CFieldCheck::kParameter;
}

CString CGraphZHM_BIZ::BuildEvaluableText(const CString& formula)
{
    CString text = formula;
    ReplaceAll(text, kEvaluable);
    ReplaceAll(text, kEvaluableNames);
    return text;
}

void CGraphZHM_BIZ::BuildFormulaText(const CString& formula)
{
    const CString evaluable = BuildEvaluableText(formula);
    CString words = formula;
    words.Replace(L"3.142", L"圆周率");
    m_parms.Remove(L"expression_ZM");
    m_parms.Remove(L"gsms_ZM");
    m_parms.Add(L"expression_ZM", evaluable, CString(), CParm::NUMBER);
    if (m_pDataAccess) m_pDataAccess->ShowsTable(L"expression_ZM", evaluable, L"Length");
    ReplaceAll(words, kInWords);
    m_parms.Add(L"gsms_ZM", words, CString(), CParm::TEXT);
}

int CGraphZHM_BIZ::ImpMacroIfSet(const CString& code, const CString& name, const CString& script)
{
    const CParm* parm = m_parms.GetParm(code);
    if (!parm || parm->GetParmValue().IsEmpty()) return 0;
    return ImpMacroOfForm(code, name, script, tavrin::ItemForm(1));
}

int CGraphZHM_BIZ::RunStirrupItem(const CString& code, const CString& name, const CString& script)
{
    CGraph_GJAnalyse stirrups(this);
    m_parms.Add(L"kj", GetParmValue(code), name, CParm::TEXT);
    stirrups.SetName(name);
    stirrups.SetScript(script);
    m_parms.Add(L"D", GetParmValue(L"d"), CString(), CParm::NUMBER);
    const int result = stirrups.Analyse();
    // The stirrup analysis drops a text it reads no cell from without a word.
    const CString text = GetParmValue(code);
    const bool judged = std::find(m_barItemCodes.begin(), m_barItemCodes.end(), code) != m_barItemCodes.end();
    if (stirrups.CountsNothing() && HoldsBar(text) && !judged)
        CFieldCheck::Report(BarSource(code), 0, code, text, stirrups.UnreadProblem());
    if (!judged) CFieldCheck::NameUnread(BarSource(code), 0, code, text, stirrups.GetUnreadParts());
    return result;
}

bool CGraphZHM_BIZ::IsShapeRow(const CString& code) const
{
    if (!m_pVectorDataSet) return false;
    for (int r = 1, rows = m_pVectorDataSet->GetRowCount(); r <= rows; ++r)
        if (m_pVectorDataSet->GetAsString(L"parmname", r) == code) return true;
    return false;
}

template <size_t N>
int CGraphZHM_BIZ::RunShapeSteps(const ShapeStep (&steps)[N], size_t from)
{
    for (size_t i = from; i < N; ++i) {
        const ShapeStep& s = steps[i];
        switch (s.kind) {
        case ShapeStep::SetB: m_parms.Add(L"b", GetParmValue(s.code), CString(), CParm::NUMBER); break;
        case ShapeStep::SetH: m_parms.Add(L"h", GetParmValue(s.code), CString(), CParm::NUMBER); break;
        case ShapeStep::IfSet: ImpMacroIfSet(s.code, s.name, s.script); break;
        case ShapeStep::Stirrups: RunStirrupItem(s.code, s.name, s.script); break;
        }
    }
    return 1;
}

int CGraphZHM_BIZ::CalcRectCapItems() { return RunShapeSteps(kRectCap); }
int CGraphZHM_BIZ::CalcRectCapStirrups() { return RunShapeSteps(kRectCap, kRectCapStirrupsFrom); }
int CGraphZHM_BIZ::CalcRoundFrustumCapItems() { return RunShapeSteps(kRoundFrustumCap); }
int CGraphZHM_BIZ::CalcSquareTopRoundBottomCapItems() { return RunShapeSteps(kSquareTopRoundBottomCap); }
int CGraphZHM_BIZ::CalcVariableAngleCapItems() { return RunShapeSteps(kVariableAngleCap); }
int CGraphZHM_BIZ::CalcAngledPlateCapItems() { return RunShapeSteps(kAngledPlateCap); }
