#include "graphic/CGraphBuilder.h"

#include <new>

#include "wizard/CXDF_JCBiz.h"

namespace {

template <class T>
CBizCommon* Make()
{
    return new (std::nothrow) T;
}

// The graphic method picks its class by the exact type code. A row whose
// class is not built yet is off: the builder answers null for it, so the host
// counts the component as skipped rather than calculated with no rows.
struct GraphRow
{
    int code;
    CBizCommon* (*make)();
    bool on;
};

const GraphRow kGraphRows[] = {
    {538, Make<CXDF_JCBiz>, true},
};

} // namespace

CBizCommon* CGraphBuilder::CreateBiz()
{
    for (const GraphRow& row : kGraphRows) {
        if (row.code == m_nComType) return row.on ? row.make() : nullptr;
    }
    return nullptr;
}
