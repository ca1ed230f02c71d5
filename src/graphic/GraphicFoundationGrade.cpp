#include "graphic/GraphicFoundationGrade.h"

#include "platform/base/CParms.h"

void tavrin::AddFoundationGrade(CParms* comParms, CParms& work)
{
    if (comParms) comParms->Add(L"TQD", work.GetValue(L"JCTQD"), L"铜墙度", CParm::TEXT);
    for (const wchar_t* name : {L"JCTQD", L"DCTQD", L"fsljcd", L"sljqpcd", L"fbjqpcd"})
        if (CParm* p = work.GetParm(name)) p->SetType(CParm::TEXT);
}
