#include "graphic/CGraphQTJJBiz.h"

#include "graphic/GraphItemTable.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

namespace {

// 2# bar script numbers by left end type (rows) and right end type (columns).
const int kTwoBarScript[4][4] = {
    {1, 8, 4, 4},
    {9, 2, 7, 7},
    {5, 6, 3, 3},
    {5, 6, 3, 10},
};

// The end type "0" to "3" as 0 to 3; -1 for any other text.
int EndType(const CString& text)
{
    if (text.GetLength() != 1 || text[0] < L'0' || text[0] > L'3') return -1;
    return text[0] - L'0';
}

CString TwoBarScript(const CString& leftEnd, const CString& rightEnd)
{
    const int l = EndType(leftEnd);
    const int r = EndType(rightEnd);
    if (l < 0 || r < 0) return CString();
    CString script;
    script.Format(L"砌体加筋\\2#钢筋%d.js", kTwoBarScript[l][r]);
    return script;
}

// A leg may not run past the wall it enters: a leg formula reaching the wall
// length stops 50 short of the wall's end. An empty formula or wall leaves the
// formula as it is, so no leg is ever made of an empty wall. The wall goes in
// as one term; a leg that works out to no length is named as written (name:
// its parameter) and stops the component.
CString LimitLeg(const CString& formula, const CString& wall, const wchar_t* wallName, const wchar_t* name,
                 const CParms& runValues)
{
    if (formula.IsEmpty() || wall.IsEmpty()) return formula;
    CString leg = formula;
    QVCommon::PutFigureValue(leg, L"Ln", wall);
    if (QVCommon::WorkedOutLength(leg, name, formula, false, &runValues) < numbertext::Number(wall, wallName)) return leg;
    CString limited = L"Ln-50";
    QVCommon::PutFigureValue(limited, L"Ln", wall);
    return limited;
}

} // namespace

int CGraphQTJJBiz::CalcByType()
{
    for (const wchar_t* name : {L"S_Ljd", L"S_Tjd", L"S_Sjd", L"S_Yjd1", L"S_Yjd2"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(CParm::TEXT);

    const CString kind = GetParmValue(L"QTJJType");
    if (m_parms.GetParm(L"GJSL") && m_parms.GetParm(L"gjgs")) m_parms.SetValue(L"GJSL", GetParmValue(L"gjgs"));

    const CString left = GetParmValue(L"wallLn_Left");
    const bool leftEndWall = GetParmValue(L"zdtype") == L"3";
    const bool rightEndWall = GetParmValue(L"ydtype") == L"3";
    if (kind == L"1") {
        for (const wchar_t* name : {L"S_qsrcd", L"S_gsrcd"}) {
            CParm* p = m_parms.GetParm(name);
            if (!p) continue;
            // A wall at either end takes the whole left wall as both legs.
            m_parms.SetValue(name, leftEndWall || rightEndWall ? left
                                                                : LimitLeg(p->GetParmValue(), left, L"wallLn_Left", name, m_parms));
        }
        ImpMacroOfForm(L"JJ1", L"1#钢筋", L"砌体加筋\\1#钢筋.js", tavrin::ItemForm(2)); // "" and "0": no bar, no row
    } else if (kind == L"2") {
        if (CParm* p = m_parms.GetParm(L"S_qsrcd")) p->SetType(CParm::TEXT);
        const CString leg = GetParmValue(L"S_qsrcd");
        const CString right = GetParmValue(L"wallLn_Right");
        SetOrAddParm(L"S_qsrcd1", leftEndWall ? left : LimitLeg(leg, left, L"wallLn_Left", L"S_qsrcd", m_parms),
                     L"左边墙长", CParm::NUMBER);
        SetOrAddParm(L"S_qsrcd2", rightEndWall ? right : LimitLeg(leg, right, L"wallLn_Right", L"S_qsrcd", m_parms),
                     L"右边墙长", CParm::NUMBER);
        ImpMacroOfForm(L"JJ2", L"2#钢筋", TwoBarScript(GetParmValue(L"zdtype"), GetParmValue(L"ydtype")), tavrin::ItemForm(2));
    }
    return 1;
}
