#pragma once
// The result parameters a bar cell hands its rule script before the run: the
// sixteen outputs reset to their starting values, the grade, diameter and count
// taken from the cell. One table for every cell-based context (walls and
// irregular slabs alike).
#include "platform/base/CParms.h"

namespace tavrin {

struct ResultParmRow
{
    enum Source { Fixed, Grade, Diameter, Count };
    const wchar_t* name;
    const wchar_t* value; // for Fixed rows
    const wchar_t* caption;
    int type;             // 1 text, 2 number
    Source source;
};

inline const ResultParmRow (&ResultParmRows())[16]
{
    static const ResultParmRow kRows[16] = {
        {L"GJLB", L"钢筋", L"钢筋类别", 1, ResultParmRow::Fixed},
        {L"JB", L"", L"钢筋级别", 1, ResultParmRow::Grade},
        {L"d", L"", L"钢筋直径", 2, ResultParmRow::Diameter},
        {L"GJSL", L"", L"钢筋根数", 2, ResultParmRow::Count},
        {L"GJJT", L"", L"简图", 2, ResultParmRow::Fixed},
        {L"expression", L"", L"计算公式", 1, ResultParmRow::Fixed},
        {L"jtgs", L"0", L"接头个数", 2, ResultParmRow::Fixed},
        {L"DJ", L"0", L"搭接", 1, ResultParmRow::Fixed},
        {L"cd", L"", L"长度", 2, ResultParmRow::Fixed},
        {L"GJ_weight", L"", L"总重量", 2, ResultParmRow::Fixed},
        {L"CDEXPRESSION", L"", L"长度公式描述", 1, ResultParmRow::Fixed},
        {L"gjth", L"", L"图号", 2, ResultParmRow::Fixed},
        {L"GJ_LENGTH", L"", L"总长度", 2, ResultParmRow::Fixed},
        {L"countExpression", L"", L"根数公式", 1, ResultParmRow::Fixed},
        {L"g_DWeight", L"", L"单重", 2, ResultParmRow::Fixed},
        {L"wg", L"0", L"弯勾", 1, ResultParmRow::Fixed},
    };
    return kRows;
}

// Sets the sixteen parameters of the list in table order (a missing one is
// added): grade, diameter ("%.1f") and count come from the cell.
inline void SetResultParms(CParms& parms, const CString& grade, double diameter, int count)
{
    CString d, n;
    d.Format(L"%.1f", diameter);
    n.Format(L"%d", count);
    for (const ResultParmRow& r : ResultParmRows()) {
        const CString& value = r.source == ResultParmRow::Grade      ? grade
                               : r.source == ResultParmRow::Diameter ? d
                               : r.source == ResultParmRow::Count    ? n
                                                                     : CString(r.value);
        if (CParm* p = parms.GetParm(r.name))
            p->SetParm(r.name, value, r.caption, r.type);
        else
            parms.Add(r.name, value, r.caption, r.type);
    }
}

} // namespace tavrin
