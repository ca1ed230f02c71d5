#pragma once
// Column tests whose column is built row by row in the test: the fixture
// project's tables, the shared test access, and a column context whose script
// run records the script and its parameter list instead of running it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "column/CBizContext_PF_ZHU.h"
#include "column/ColumnFixture.h"
#include "platform/base/CParms.h"

namespace tavrintest {

// One input row: field -> text.
using ColumnRow = std::map<std::wstring, std::wstring>;

// The column context with its script run recorded instead of executed.
class RecordingColumnContext : public CBizContext_PF_ZHU
{
public:
    struct Run
    {
        CString script;
        CParms parms;
    };

    int ImpMacro(const CString& script, CParms& parms) override
    {
        runs.push_back(Run{script, parms});
        return 1;
    }

    std::vector<Run> runs;
};

class ColumnFixture : public columntest::ColumnTest
{
protected:
    // A new column; its parameters may be set on access() before Start.
    columntest::ColumnAccess& Column(int comType, int calMode, const std::vector<ColumnRow>& rows)
    {
        m_context.reset();
        m_access = std::make_unique<columntest::ColumnAccess>(comType, calMode);
        NDataModelDataSet& input = m_access->input;
        for (const ColumnRow& row : rows)
        {
            const int r = input.InsertRow(0);
            for (const auto& kv : row)
            {
                if (input.GetColNum(kv.first.c_str()) == -1) input.AddField(kv.first.c_str(), 15, 0);
                input.SetAsString(kv.first.c_str(), r, kv.second.c_str());
            }
        }
        m_access->parms.Add(L"TQD", L"C30", L"", 1);
        return *m_access;
    }
    // Attaches and initialises the recording context.
    RecordingColumnContext& Start()
    {
        m_context = std::make_unique<RecordingColumnContext>();
        m_context->Attach(m_access.get());
        m_context->Init();
        return *m_context;
    }
    columntest::ColumnAccess& access() { return *m_access; }
    // The rebar setup of the started context composes legs as type.
    void SetCombinedType(int legs, int type)
    {
        NDataModelDataSet* setup = m_context->GetSetupDataSet();
        ASSERT_NE(nullptr, setup);
        const std::wstring key = std::to_wstring(legs);
        for (int r = 1; r <= setup->GetRowCount(); ++r)
            if (setup->GetAsString(L"combinedzs", r) == key.c_str()) {
                setup->SetAsString(L"combinedType", r, std::to_wstring(type).c_str());
                return;
            }
        const int r = setup->InsertRow(0);
        setup->SetAsString(L"combinedzs", r, key.c_str());
        setup->SetAsString(L"combinedType", r, std::to_wstring(type).c_str());
    }
    RecordingColumnContext& context() { return *m_context; }

    void TearDown() override
    {
        m_context.reset();
        m_access.reset();
        ColumnTest::TearDown();
    }

    std::unique_ptr<columntest::ColumnAccess> m_access;
    std::unique_ptr<RecordingColumnContext> m_context;
};

// A frame-column row: floor number, B-side text, section and height.
inline ColumnRow FloorRow(int xh, const wchar_t* bbzbj, const wchar_t* jmcc = L"600*600", const wchar_t* cg = L"3000")
{
    return ColumnRow{{L"xh", std::to_wstring(xh)}, {L"cc", L"5"}, {L"cg", cg}, {L"jdg", L"500"},
                     {L"jmcc", jmcc}, {L"bbzbj", bbzbj}, {L"hbzbj", L""}, {L"jj", L""}, {L"qbzj", L""},
                     {L"dbg", std::to_wstring(3 * xh)}, {L"dibg", std::to_wstring(3 * xh - 3)}};
}

} // namespace tavrintest
