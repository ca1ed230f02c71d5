#pragma once
// The beam context's tests run the real steel service on the in-memory project
// of tests/fixtures/beam, the real macro engine and the component method's
// data access.
#include <memory>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CBizDataAccess_Com.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"

namespace beamtest {

// Texts compared as UTF-8, so a failure prints them.
inline std::string U(const CString& s) { return s.ToUtf8(); }

// Components of the fixture project.
enum Com
{
    KL1 = 1,       // 111, four spans, floor "3"
    ARC = 2,       // 116, R 10000
    JZL = 3,       // 131, two spans
    KL_RANGE = 4,  // floor "2~5"
    KL_ONE = 5,    // floor "2~2"
    KL_NOFLOOR = 6,
    KL_NONAME = 7, // floor with an empty name
    KL113 = 8,
    L121 = 9,
    L125 = 10,
    JCL132 = 11,
    JLL144 = 12,
    KL_EMPTY = 13, // no input rows
    KL_SINGLE = 14,
};

// The same component in the graphic method, as far as the folder choice goes.
class CGraphModeAccess : public CBizDataAccess_Com
{
public:
    using CBizDataAccess_Com::CBizDataAccess_Com;
    int GetCalMode() override { return 2; }
};

class BeamTest : public tavrintest::ProjectFixture
{
protected:
    BeamTest() : ProjectFixture("beam", "tavrin-beam") {}

    void TearDown() override
    {
        m_contexts.clear();
        m_access.clear();
        ProjectFixture::TearDown();
    }

    // An initialised context of the component; it lives until the test ends.
    CBizContext_PF_LIANG& Context(int comId, int comType, bool graphic = false)
    {
        m_access.push_back(graphic ? std::make_unique<CGraphModeAccess>(comId, comType)
                                   : std::make_unique<CBizDataAccess_Com>(comId, comType));
        m_contexts.push_back(std::make_unique<CBizContext_PF_LIANG>());
        CBizContext_PF_LIANG& ctx = *m_contexts.back();
        ctx.Attach(m_access.back().get());
        ctx.Init();
        return ctx;
    }

    static CString Text(const char* utf8) { return CString(utf8); }

private:
    std::vector<std::unique_ptr<CBizDataAccess_Com>> m_access;
    std::vector<std::unique_ptr<CBizContext_PF_LIANG>> m_contexts;
};

} // namespace beamtest
