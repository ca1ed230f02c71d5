#include "platform/steel/CAccessJiangSuTable.h"

#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessJiangSuTable* g_instance = nullptr;
}

CAccessJiangSuTable* CAccessJiangSuTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessJiangSuTable();
    return g_instance;
}

void CAccessJiangSuTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

NDataModelDataSet* CAccessJiangSuTable::GetEmptyDataSet()
{
    auto* ds = new NDataModelDataSet();
    steelsql::AddFields(*ds, {L"dzfl", L"fzbc", L"zxfzbc", L"A", L"A1", L"A2", L"B", L"C",
                              L"C1", L"C2", L"H", L"H1", L"H2", L"gj1", L"gj2", L"gj3"});
    return ds;
}
