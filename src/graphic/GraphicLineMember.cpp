#include "graphic/GraphicLineMember.h"

#include "tavrin/QVCommon.h"
#include "wizard/CXDF_Biz.h"

namespace {

// The bend length of one end: the piece after "$"; false without one.
bool BendLength(const CString& part, CString& length)
{
    CStringArray pieces;
    QVCommon::Split(part, L"$", pieces);
    if (pieces.GetSize() < 2) return false;
    length = pieces.GetAt(1);
    length.Trim();
    return true;
}

} // namespace

int tavrin::CalcLineMember(CXDF_Biz& biz, const wchar_t* script)
{
    CParms& parms = biz.GetWorkParms();
    CString other;
    if (const CParm* p = parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        parms.Remove(L"qtgj");
    }
    if (const CParm* p = parms.GetParm(L"X_wzcd")) {
        CStringArray ends;
        QVCommon::Split(p->GetParmValue(), L";", ends);
        CString length;
        if (ends.GetSize() >= 2) {
            if (BendLength(ends.GetAt(0), length)) parms.Add(L"X_wzcd1", length, L"左边弯折", 2);
            if (BendLength(ends.GetAt(1), length)) parms.Add(L"X_wzcd2", length, L"右边弯折", 2);
        }
    }
    const int result = biz.ImpMacroByPlus(L"qbzj", L"纵筋", script);
    biz.CalcCountedOtherRebar(other);
    return result;
}
