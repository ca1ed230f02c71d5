#pragma once
// Column tests on an in-memory column: a data access that holds the input
// rows and parameters itself (the project tables still come from a fixture
// project), and a column context whose script run records script and list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "column/CBizContext_PF_ZHU.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"

namespace tavrintest {

// One input row: field -> text.
using ColumnRow = std::map<std::wstring, std::wstring>;

class ColumnTestAccess : public CBizDataAccess
{
public:
    ColumnTestAccess(int comType, int calMode, const std::vector<ColumnRow>& rows) : m_type(comType), m_mode(calMode)
    {
        static const wchar_t* const kFields[] = {L"xh", L"cc", L"cg", L"dbg", L"dibg", L"jdg", L"jmcc", L"tqd",
                                                 L"bhc", L"bbzbj", L"hbzbj", L"jj", L"qbzj", L"KJ", L"jdygj",
                                                 L"bjmcz", L"TQD"};
        for (const wchar_t* f : kFields) m_input.AddField(f, 15);
        m_input.Reset();
        for (const ColumnRow& row : rows)
        {
            const int r = m_input.InsertRow(0);
            for (const auto& kv : row) m_input.SetAsString(kv.first.c_str(), r, kv.second.c_str());
        }
    }

    int GetCalMode() override { return m_mode; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"test column"; }
    NDataModelDataSet* GetInputDataSet() override { return &m_input; }
    NDataModelDataSet* GetResultDataSet() override { return &m_result; }
    // Every floor answers with the component's list unless a test gives it its own.
    CParms* GetParmsOf(int key) override
    {
        auto it = m_floorParms.find(key);
        return it == m_floorParms.end() ? &m_parms : &it->second;
    }
    CParms* GetParms() override { return &m_parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 5; }
    int GetFloorId() override { return 5; }
    int GetVectorParms(CParms&, int) override { return 0; }

    CParms m_parms;
    std::map<int, CParms> m_floorParms; // by floor id ("cc")
    NDataModelDataSet m_input;
    NDataModelDataSet m_result;

private:
    int m_type;
    int m_mode;
};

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

// A column of the given type and rows on the fixture project's tables.
class ColumnFixture : public ProjectFixture
{
protected:
    ColumnFixture() : ProjectFixture("frame/project", "tavrin-column") {}

    // Builds the access; parameters may be set on access() before Start.
    ColumnTestAccess& Column(int comType, int calMode, const std::vector<ColumnRow>& rows)
    {
        m_context.reset();
        m_access = std::make_unique<ColumnTestAccess>(comType, calMode, rows);
        m_access->m_parms.Add(L"TQD", L"C30", L"", 1);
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
    ColumnTestAccess& access() { return *m_access; }
    RecordingColumnContext& context() { return *m_context; }

    void TearDown() override
    {
        m_context.reset();
        m_access.reset();
        ProjectFixture::TearDown();
    }

    std::unique_ptr<ColumnTestAccess> m_access;
    std::unique_ptr<RecordingColumnContext> m_context;
};

// A frame-column row: floor number, height and section, B-side text.
inline ColumnRow FloorRow(int xh, const wchar_t* bbzbj, const wchar_t* jmcc = L"600*600", const wchar_t* cg = L"3000")
{
    return ColumnRow{{L"xh", std::to_wstring(xh)}, {L"cc", L"5"}, {L"cg", cg}, {L"jdg", L"500"},
                     {L"jmcc", jmcc}, {L"bbzbj", bbzbj}, {L"hbzbj", L""}, {L"jj", L""}, {L"qbzj", L""},
                     {L"dbg", std::to_wstring(3 * xh)}, {L"dibg", std::to_wstring(3 * xh - 3)}};
}

} // namespace tavrintest
