#include "platform/steel/CAccessZheJiangTable.h"

#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessZheJiangTable* g_instance = nullptr;
}

CAccessZheJiangTable* CAccessZheJiangTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessZheJiangTable();
    return g_instance;
}

void CAccessZheJiangTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

// The layout is the callers' contract (the row XML they load names these
// fields), so it does not depend on an open project.
NDataModelDataSet* CAccessZheJiangTable::GetEmptyDataSet()
{
    auto* ds = new NDataModelDataSet();
    steelsql::AddFields(*ds, {L"ctbh", L"zdbbc", L"zjj", L"bp", L"l1", L"l2", L"h1", L"h2",
                              L"gj1", L"gj2", L"gj3", L"gj4"});
    return ds;
}
