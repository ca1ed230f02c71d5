#include "platform/steel/CTransSLTQD2GJTQD.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

namespace {
CTransSLTQD2GJTQD* g_instance = nullptr;
}

CTransSLTQD2GJTQD* CTransSLTQD2GJTQD::Instance()
{
    if (!g_instance)
        g_instance = new CTransSLTQD2GJTQD();
    return g_instance;
}

void CTransSLTQD2GJTQD::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CString CTransSLTQD2GJTQD::TransSLTQD2GJTQD(int comId, const CString& value)
{
    if (value.IsEmpty() || !steelsql::Db())
        return value;
    steelsql::Statement s(steelsql::Project(), "SELECT gj_grade FROM concrete_grade_map WHERE sl_grade = ?1");
    s.Bind(1, value);
    return s.Next() ? s.Text(0) : value;
}
