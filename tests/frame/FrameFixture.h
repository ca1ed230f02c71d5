#pragma once
// The frame's tests run the real steel service on an in-memory project loaded
// from tests/fixtures/frame/project, the real macro engine, and a recording
// host UI. A small business class (CTestBiz) runs the rule scripts of a plan
// through a context of its own, so the entry can be driven end to end before
// any family's calculation exists.
#include <gtest/gtest.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "frame/CBizBuilder.h"
#include "frame/CBizCommon.h"
#include "frame/CBizContext.h"
#include "frame/CBizDataAccess.h"
#include "frame/CBuilderMaker.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/base/CSeException.h"
#include "platform/os/CRecordingHostUi.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "support/ProjectFixture.h"
#include "tavrin/CLogFileContent.h"

namespace frametest {

// What CTestBiz does: one rule-script run per step, then its result.
struct Step
{
    int span;            // 0-based input row
    CString script;      // "|" list below 构件法\平法宏
    CString name;        // the input "GJLB"
    int floorId;         // INT_MIN: the data access's floor
};

struct Plan
{
    std::vector<Step> steps;
    int throwAt = -1;    // a CSeException instead of step throwAt
    int result = 1;
    bool breakSave = false; // a result field the project's table lacks
};

inline Plan& plan()
{
    static Plan p;
    return p;
}

class CTestContext : public CBizContext
{
public:
    int ImpMacro(const CString& script, CParms& in) override
    {
        CString text = LoadMacroScripts(script, L"构件法\\平法宏");
        SubstituteParmExpressions(text, in);
        return RunScriptAndWriteRow(text, L"平法宏\\" + script, in, m_floorId, m_floorAmount);
    }

    int m_floorId = 0;
    int m_floorAmount = 1;
};

class CTestBiz : public CBizCommon
{
public:
    ~CTestBiz() override { delete m_pContext; }
    CBizContext* CreateContext() override { return new CTestContext; }

    int ExeCalculate() override
    {
        m_pContext = static_cast<CTestContext*>(CreateContext());
        CTestContext& ctx = *m_pContext;
        ctx.Attach(m_pDataAccess);
        ctx.Init();
        NDataModelDataSet* work = ctx.GetWorkDataSet();
        work->AddField(L"gj", 3, 32);
        for (int r = 0, n = std::max(ctx.GetRowCount(), 1); r < n; ++r) work->SetAsInteger(L"gj", work->InsertRow(0), 1);

        const Plan& p = plan();
        for (size_t i = 0; i < p.steps.size(); ++i) {
            if (static_cast<int>(i) == p.throwAt) throw CSeException(L"钢筋计算中断");
            const Step& step = p.steps[i];
            CParms in(*ctx.GetParms());
            in.Add(L"kc", ctx.GetValue(step.span, L"kc"), L"跨长", 2);
            in.Add(L"GJLB", step.name, L"钢筋名称", 1);
            const int sequence = ctx.GetWorkInt(step.span, L"gj");
            ctx.SetWorkInt(step.span, L"gj", sequence + 1);
            ctx.BuildIndexParms(step.span, 7, sequence, in);
            ctx.m_floorId = step.floorId == INT_MIN ? m_pDataAccess->GetFloorId() : step.floorId;
            ctx.ImpMacro(step.script, in);
        }
        if (p.breakSave) ctx.GetResultDataSet()->AddField(L"no_such_column", 15, 0);
        return p.result;
    }

    CTestContext* m_pContext = nullptr;
};

class CTestBuilder : public CBizBuilder
{
public:
    CBizCommon* CreateBiz() override { return new CTestBiz; }
};

// Makes a builder of kind Builder for every type code while it lives.
template <class Builder>
class UseBuilder : public CBuilderMaker
{
public:
    UseBuilder() : m_before(Install(this)) {}
    ~UseBuilder() override { Install(m_before); }
    UseBuilder(const UseBuilder&) = delete;
    UseBuilder& operator=(const UseBuilder&) = delete;
    CBizBuilder* Make(int, int) override { return new Builder; }

private:
    CBuilderMaker* m_before;
};

// Lets a test reach the entry's protected operations.
class CEntry : public CComponentExcute
{
public:
    using CComponentExcute::ExeCalculate;
    using CComponentExcute::GetBuilder;
};

// A host data set that tells when the engine deleted it.
class CWatchedDataSet : public NDataModelDataSet
{
public:
    explicit CWatchedDataSet(bool* deleted) : m_deleted(deleted) { *m_deleted = false; }
    ~CWatchedDataSet() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

class FrameTest : public tavrintest::ProjectFixture
{
protected:
    FrameTest() : ProjectFixture("frame/project", "tavrin-frame") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        plan() = Plan();
    }

    void UseTestBiz() { m_testBiz = std::make_unique<UseBuilder<CTestBuilder>>(); }

    std::unique_ptr<UseBuilder<CTestBuilder>> m_testBiz;
};

inline int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

} // namespace frametest
