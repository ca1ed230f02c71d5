#include "graphic/CGraphFsj_Biz.h"

namespace {

struct RadialRow
{
    const wchar_t* mgfs;
    int comType;
    const wchar_t* name;
    const wchar_t* script;
};

const RadialRow kRadialRows[] = {
    {L"1", 428, L"放射筋", L"放射筋\\放射筋3.js"},
    {L"2", 428, L"放射筋", L"放射筋\\放射筋4.js"},
    {L"1", 429, L"筏板放射筋", L"放射筋\\放射筋1.js"},
    {L"2", 429, L"筏板放射筋", L"放射筋\\放射筋2.js"},
};

} // namespace

int CGraphFsj_Biz::CalcByType()
{
    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }
    for (const wchar_t* name : {L"hd", L"bh", L"bhc1", L"bhc2"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(2);
    m_parms.MoveParmToLast(L"fsjwzcd");

    int result = 0;
    const CString mode = GetParmValue(L"mgfs");
    for (const RadialRow& row : kRadialRows) {
        if (row.comType == m_nComType && mode == row.mgfs) {
            result = ImpMacroOfForm(L"GJMS", row.name, row.script, tavrin::ItemForm(1));
            break;
        }
    }
    CalcCountedOtherRebar(other);
    return result;
}
