#include "graphic/CGraphJsj_Biz.h"

#include <cmath>
#include <utility>

#include "graphic/GraphicNodeParms.h"
#include "graphic/GraphItemTable.h"
#include "platform/base/qvcommon.h"
#include "platform/table/NDataModelDataSet.h"
#include "platform/mfc/NumberText.h"

namespace {

const int kNodeOne = 51101;

struct PitKind
{
    int gjlb;
    const wchar_t* parm;
    const wchar_t* name;
};

const PitKind kKinds[] = {
    {1, L"kdhxj", L"坑底横向筋"},   {2, L"kdzxj", L"坑底纵向筋"},       {3, L"jbspj", L"井壁水平筋"},
    {4, L"dbhj", L"实体集水井x向钢筋"}, {5, L"dbzj", L"实体集水井y向钢筋"}, {6, L"xxgj", L"斜向钢筋"},
};

const PitKind* FindKind(int gjlb)
{
    for (const PitKind& k : kKinds)
        if (k.gjlb == gjlb) return &k;
    return nullptr;
}

// Row parameters in the order they join the list; kind 6 (slope bars) names
// the heights and the first width after its own figure.
struct RowParm
{
    const wchar_t* parm;
    const wchar_t* slopeParm;
    const wchar_t* field;
    const wchar_t* caption;
    const wchar_t* slopeCaption;
};

const RowParm kRowParms[] = {
    {L"gjxx", L"gjxx", L"gjxx", L"钢筋信息", L"钢筋信息"},
    {L"Ln", L"Ln", L"Ln", L"净长", L"净长"},
    {L"gjgs", L"gjgs", L"gs", L"钢筋数量", L"钢筋数量"},
    {L"h1", L"Ln1", L"h1", L"左端高度", L"左端高度"},
    {L"h2", L"Ln2", L"h2", L"左端高度", L"左端高度"},
    {L"pd1", L"pd1", L"pd1", L"左坡度", L"左坡度"},
    {L"pd2", L"pd2", L"pd2", L"右坡度", L"右坡度"},
    {L"hd", L"hd", L"hd", L"井坑底板厚", L"井坑底板厚"},
    {L"jpk1", L"H", L"jpk1", L"右井坡宽", L"左井坡宽"},
    {L"jpk2", L"jpk2", L"jpk2", L"右井坡宽", L"右井坡宽"},
};

// Scripts by side shapes and node; the pit-bottom and slope bars share the
// paths below their own folders.
struct ShapeScripts
{
    bool leftVertical;
    bool rightVertical;
    const wchar_t* nodeOne;
    const wchar_t* nodeTwo;
};

const ShapeScripts kShapeScripts[] = {
    {true, true, L"两端垂直.js", L"两端垂直.js"},
    {true, false, L"左垂直右斜坡\\节点一.js", L"左垂直右斜坡\\节点二.js"},
    {false, true, L"左斜坡右垂直\\节点一.js", L"左斜坡右垂直\\节点二.js"},
    {false, false, L"两端斜坡\\节点一.js", L"两端斜坡\\节点二.js"},
};

// The solid pit's scripts also follow where the pit is shallow (gjdd 0 deep,
// 1 shallow on the right, 2 on the left); "other" serves any further value,
// null where there is no script.
struct SolidScripts
{
    bool leftVertical;
    bool rightVertical;
    bool nodeOne;
    const wchar_t* byPosition[3];
    const wchar_t* other;
};

const SolidScripts kSolidScripts[] = {
    {true, true, true, {L"两端垂直.js", L"两端垂直.js", L"两端垂直.js"}, L"两端垂直.js"},
    {true, true, false, {L"两端垂直.js", L"两端垂直.js", L"两端垂直.js"}, L"两端垂直.js"},
    {true, false, true,
     {L"左垂直右斜坡\\节点一.js", L"左垂直右斜坡\\节点一.js", L"左垂直右斜坡\\节点一.js"}, L"左垂直右斜坡\\节点一.js"},
    {true, false, false,
     {L"左垂直右斜坡\\节点二坑深.js", L"左垂直右斜坡\\节点二坑浅.js", L"左垂直右斜坡\\节点二坑浅.js"},
     L"左垂直右斜坡\\节点二坑浅.js"},
    {false, true, true,
     {L"左斜坡右垂直\\节点一.js", L"左斜坡右垂直\\节点一.js", L"左斜坡右垂直\\节点一.js"}, L"左斜坡右垂直\\节点一.js"},
    {false, true, false,
     {L"左斜坡右垂直\\节点二坑深.js", L"左斜坡右垂直\\节点二坑浅.js", L"左斜坡右垂直\\节点二坑浅.js"},
     L"左斜坡右垂直\\节点二坑浅.js"},
    {false, false, true,
     {L"两端斜坡\\节点一坑深.js", L"两端斜坡\\节点一坑浅在右侧.js", L"两端斜坡\\节点一坑浅在左侧.js"}, nullptr},
    {false, false, false,
     {L"两端斜坡\\节点二坑深.js", L"两端斜坡\\节点二坑浅在右侧.js", L"两端斜坡\\节点二坑浅在左侧.js"}, nullptr},
};

using tavrin::graph::RowText;
using tavrin::graph::RowInteger;

// A side given in radians is vertical within 0.0001 degrees of 90; anything
// else, an empty angle (0) included, is a slope.
bool IsVertical(const CString& radians, const wchar_t* field)
{
    const double degrees = numbertext::Number(radians, field) * 180 / 3.141592653589793;
    return std::fabs(degrees - 90) < 0.0001;
}

const ShapeScripts& ShapeOf(NDataModelDataSet* rows, int row)
{
    const bool left = IsVertical(RowText(rows, L"pd1", row), L"pd1");
    const bool right = IsVertical(RowText(rows, L"pd2", row), L"pd2");
    for (const ShapeScripts& s : kShapeScripts)
        if (s.leftVertical == left && s.rightVertical == right) return s;
    return kShapeScripts[0]; // not reached: the table holds all four shapes
}

void PickShapeScript(NDataModelDataSet* rows, CString* script, int row, int node, const wchar_t* folder)
{
    const ShapeScripts& s = ShapeOf(rows, row);
    *script = CString(folder) + (node == kNodeOne ? s.nodeOne : s.nodeTwo);
}

CString Rewritten(CString text, bool withLaE)
{
    qvcommon::ReplaceWholeName(text, L"Ll", L"eval(get_dj())");
    if (withLaE) qvcommon::ReplaceWholeName(text, L"LaE", L"MGZ");
    qvcommon::ReplaceWholeName(text, L"La", L"MGZ");
    if (!withLaE) qvcommon::ReplaceWholeName(text, L"JH", L"KS");
    return text;
}

} // namespace

int CGraphJsj_Biz::PickPitBottomBarScript(NDataModelDataSet* rows, CString* script, int row, int node)
{
    PickShapeScript(rows, script, row, node, L"集水井\\坑底横向筋\\");
    return 1;
}

int CGraphJsj_Biz::PickSlopeBarScript(NDataModelDataSet* rows, CString* script, int row, int node)
{
    PickShapeScript(rows, script, row, node, L"集水井\\斜向钢筋\\");
    return 1;
}

int CGraphJsj_Biz::PickSolidBottomBarScript(NDataModelDataSet* rows, CString* script, int row, int node)
{
    const bool left = IsVertical(RowText(rows, L"pd1", row), L"pd1");
    const bool right = IsVertical(RowText(rows, L"pd2", row), L"pd2");
    const int position = RowInteger(rows, L"gjdd", row); // 1.7 reads 1
    for (const SolidScripts& s : kSolidScripts) {
        if (s.leftVertical != left || s.rightVertical != right || s.nodeOne != (node == kNodeOne)) continue;
        const wchar_t* path = position >= 0 && position <= 2 ? s.byPosition[position] : s.other;
        if (path) *script = CString(L"集水井\\底部横向筋\\") + path;
        break;
    }
    return 1;
}

void CGraphJsj_Biz::AddRowParms(NDataModelDataSet* rows, CParms& parms, int row, int kind)
{
    if (const PitKind* k = FindKind(kind)) parms.Add(k->parm, k->name, L"钢筋类别", 1);
    const bool slope = kind == 6;
    for (const RowParm& p : kRowParms)
        parms.Add(slope ? p.slopeParm : p.parm, RowText(rows, p.field, row), slope ? p.slopeCaption : p.caption, 2);
}

void CGraphJsj_Biz::RewriteLength(const wchar_t* name)
{
    const CParm* p = m_parms.GetParm(name);
    if (!p) return;
    m_parms.Add(name, Rewritten(p->GetParmValue(), false), L"", 2);
    m_parms.MoveParmToLast(name);
}

int CGraphJsj_Biz::CalcByType()
{
    // The anchorage lookup reads the concrete grade as TQD among the component's parameters.
    if (m_pComParms) m_pComParms->Add(L"TQD", GetParmValue(L"JCTQD"), L"铜墙度", 1);
    for (const wchar_t* name : {L"JCTQD", L"DCTQD", L"fsljcd", L"sljqpcd", L"fbjqpcd"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(1);

    int node = -1;
    if (const CParm* p = m_parms.GetParm(L"diggz")) node = numbertext::Integer(p->GetParmValue(), L"diggz");
    if (const CParm* p = m_parms.GetParm(L"diggz"))
        tavrin::AddNodeParms(m_parms, *p, [](CString v) { return Rewritten(std::move(v), true); });
    RewriteLength(L"mgcd");
    RewriteLength(L"wzcd");

    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }

    int result = 0;
    const int count = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= count; ++r) {
        CString script;
        const int kind = RowInteger(m_pInputDataSet, L"gjlb", r);
        AddRowParms(m_pInputDataSet, m_parms, r, kind);
        if (kind == 1 || kind == 2) PickPitBottomBarScript(m_pInputDataSet, &script, r, node);
        else if (kind == 4 || kind == 5) PickSolidBottomBarScript(m_pInputDataSet, &script, r, node);
        else if (kind == 6) PickSlopeBarScript(m_pInputDataSet, &script, r, node);
        else if (kind == 3) script = L"集水井\\井壁水平筋.js";
        if (const PitKind* k = FindKind(kind)) result = ImpMacroFromCell(r, L"gjxx", L"gjxx", k->name, script, tavrin::ItemForm(1));
    }
    CalcCountedOtherRebar(other);
    return result;
}
