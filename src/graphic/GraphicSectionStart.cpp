#include "graphic/GraphicSectionStart.h"

#include "frame/CBizDataAccess.h"
#include "wizard/CXDF_Biz.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

void tavrin::RewriteScriptExpression(CParms& parms, const wchar_t* name, bool lapToMGZ)
{
    CParm* p = parms.GetParm(name);
    if (!p) return;
    CString value = p->GetParmValue();
    value.Replace(L"max", L"Math.max");
    value.Replace(L"min", L"Math.min");
    if (lapToMGZ) {
        qvcommon::ReplaceWholeName(value, L"LaE", L"MGZ");
        qvcommon::ReplaceWholeName(value, L"La", L"MGZ");
    }
    qvcommon::ReplaceWholeName(value, L"Ll", L"eval(get_dj())");
    p->SetParmValue(value);
    parms.MoveParmToLast(name);
}

tavrin::SectionStart tavrin::StartSectionMember(CXDF_Biz& biz, std::initializer_list<const wchar_t*> expressions)
{
    CParms& parms = biz.GetWorkParms();
    if (CBizDataAccess* access = biz.GetDataAccess()) access->GetVectorParms(parms, 0);
    SectionStart start;
    start.section = numbertext::Integer(parms.GetValue(L"VectorID_Gj"), L"VectorID_Gj");
    for (const wchar_t* name : expressions) RewriteScriptExpression(parms, name);
    if (const CParm* p = parms.GetParm(L"qtgj")) {
        start.otherBars = p->GetParmValue();
        parms.Remove(L"qtgj");
    }
    return start;
}
