// Column stirrups on a context whose script run only counts: both passes of a
// 30-storey frame column (C10@100/200 of 4*4 legs and a joint-core notation on
// every storey: 90 + 90 rule hits), one parameter list of a middle row, a drawn
// compound section and the hanger bars of every floor.
#include <benchmark/benchmark.h>

#include "ColumnBenchProject.h"
#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/CPF_ANZHU_LJAnalyse.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/CPF_KJZHU_JQDJAnalyse.h"
#include "column/CPF_KJZHU_QTGJAnalyse.h"
#include "platform/base/CParm.h"

namespace {

using namespace columnbench;

class CountingContext : public CBizContext_PF_ZHU
{
public:
    int ImpMacro(const CString&, CParms&) override
    {
        ++runs;
        return 1;
    }
    long long runs = 0;
};

// Storeys 1 to 30 with their stirrups; the foundation layer has none.
void AddStirrupTexts(BenchAccess& access)
{
    access.input.AddField(L"kj", 15, 0);
    access.input.AddField(L"kjzh", 15, 0);
    for (int r = 2; r <= access.input.GetRowCount(); ++r) {
        access.input.SetAsString(L"kj", r, L"C10@100/200");
        access.input.SetAsString(L"kjzh", r, L"4*4");
        access.input.SetAsString(L"jdygj", r, L"C10@100");
    }
}

void BM_FrameColumnStirrups(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    AddStirrupTexts(access);
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_KJZHU_GJAnalyse stirrups(&ctx);
        stirrups.Analyse(&ctx);
        stirrups.AnalyseJointCoreStirrups(&ctx);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_FrameColumnStirrups)->Unit(benchmark::kMillisecond);

void BM_BuildStirrupParms(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    AddStirrupTexts(access);
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell cell;
    cell.m_nRow = 15;
    cell.m_strGrade = L"C";
    cell.m_fDiameter = 10;
    cell.m_nJj = 100;
    cell.m_nFjmjj = 200;
    cell.m_nLegs = 4;
    CParms row;
    ctx.AddRowParms(15, row);
    for (auto _ : state) {
        state.PauseTiming();
        CParms parms(row);
        state.ResumeTiming();
        cell.BuildStirrupParms(&ctx, parms);
        benchmark::DoNotOptimize(parms.GetCount());
    }
}
BENCHMARK(BM_BuildStirrupParms)->Unit(benchmark::kMicrosecond);

// A drawn 20119 section: two 4-leg sub-stirrups, three ties, three
// strengthening ties, on a graphic row.
class DrawnAccess : public BenchAccess
{
public:
    DrawnAccess()
    {
        input.AddField(L"bFillGjxx", 15, 0);
        for (int r = 1; r <= input.GetRowCount(); ++r) input.SetAsString(L"bFillGjxx", r, L"1");
        const wchar_t* drawn[][2] = {{L"kj4", L"C10@100/200(4)"}, {L"kj5", L"C10@100/200(4)"}, {L"lj1", L"A6@200"},
                                     {L"lj2", L"A6@200"}, {L"lj3", L"A6@200"}, {L"Hlj", L"A8@200"},
                                     {L"Blj", L"A8@200"}, {L"Llj", L"A8@200"}, {L"B", L"300"}, {L"B1", L"200"},
                                     {L"B2", L"200"}, {L"H1", L"300"}, {L"H2", L"300"}};
        for (auto& d : drawn) pieces.Add(d[0], d[1], L"", 1);
    }
    int GetCalMode() override { return 2; }
    int GetGraphParms(CParms& out, int, int) override
    {
        for (CParm* p : pieces) out.Add(*p);
        return 1;
    }
    CParms pieces;
};

void BM_CompoundSection20119(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    DrawnAccess access;
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_KJZHU_GJAnalyse stirrups(&ctx);
        stirrups.BuildCompoundStirrups(&ctx, 20119, 15);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_CompoundSection20119)->Unit(benchmark::kMillisecond);

// Hanger figure 20001 with both items on every floor: 62 runs.
void BM_HangerBars(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    CParm* choice = access.parms.Add(L"zdjqj", L"1", L"", 2);
    choice->SetInvalidMsg(
        L"20001|<DataSet><Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>"
        L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">hxjqj</Col><Col name=\"ParmValue\">2C18</Col></Row>"
        L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">zxjqj</Col><Col name=\"ParmValue\">2C18</Col></Row>"
        L"</DataSet>");
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_KJZHU_JQDJAnalyse hangers(&ctx);
        hangers.Analyse(&ctx);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_HangerBars)->Unit(benchmark::kMillisecond);

// A two-item other-stirrup row on every storey, one of them a ring item: 60
// records, 90 runs.
void BM_OtherStirrups(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    BenchAccess access;
    access.input.AddField(L"qtgj", 15, 0);
    const wchar_t* table =
        L"<DataSet><Field name=\"th\" type=\"3\"/><Field name=\"gj\"/><Field name=\"JTParms\"/>"
        L"<Field name=\"JTFormula\"/><Field name=\"xl\" type=\"3\"/><Row><Col name=\"th\">195</Col>"
        L"<Col name=\"gj\">2C12+LA8@100</Col><Col name=\"JTParms\">&lt;DataSet&gt;&lt;Field name=\"parmName\"/&gt;"
        L"&lt;Field name=\"ParmValue\"/&gt;&lt;Row&gt;&lt;Col name=\"parmName\"&gt;B&lt;/Col&gt;&lt;Col name=\"ParmValue\"&gt;"
        L"560&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col><Col name=\"JTFormula\">2*(B+H)+2*LW</Col>"
        L"<Col name=\"xl\">1</Col></Row></DataSet>";
    for (int r = 2; r <= access.input.GetRowCount(); ++r) access.input.SetAsString(L"qtgj", r, table);
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_KJZHU_QTGJAnalyse other(&ctx);
        other.Analyse(&ctx);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_OtherStirrups)->Unit(benchmark::kMillisecond);

// A 30-storey concealed column of section 23105: two 4-leg pieces, three
// ties and three strengthening ties in every floor's "VectorParms".
class ConcealedAccess : public BenchAccess
{
public:
    ConcealedAccess()
    {
        input.AddField(L"JMLX", 15, 0);
        input.AddField(L"VectorParms", 15, 0);
        std::wstring xml = L"<DataSet><Field name=\"ParmID\" type=\"3\"/><Field name=\"VectorID\" type=\"3\"/>"
                           L"<Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
        const wchar_t* parms[][2] = {{L"b1", L"200"}, {L"b2", L"200"}, {L"b3", L"200"}, {L"h1", L"200"},
                                     {L"h2", L"200"}, {L"kj4", L"C8@100(4)"}, {L"kj5", L"C8@100(4)"},
                                     {L"lj1", L"A6@200"}, {L"lj2", L"A6@200"}, {L"lj3", L"A6@200"},
                                     {L"Hlj", L"A6@200"}, {L"Blj", L"A6@200"}, {L"Llj", L"A6@200"}};
        for (auto& p : parms)
            xml += std::wstring(L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">") + p[0] +
                   L"</Col><Col name=\"ParmValue\">" + p[1] + L"</Col></Row>";
        xml += L"</DataSet>";
        for (int r = 1; r <= input.GetRowCount(); ++r) {
            input.SetAsString(L"JMLX", r, L"23105");
            input.SetAsString(L"VectorParms", r, xml.c_str());
        }
    }
    int GetComType() override { return 231; }
};

void BM_ConcealedColumn23105(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    ConcealedAccess access;
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    long long runs = 0;
    for (auto _ : state) {
        const long long before = ctx.runs;
        CPF_ANZHU_GJAnalyse stirrups(&ctx);
        stirrups.Analyse(&ctx);
        CPF_ANZHU_LJAnalyse ties(&ctx);
        ties.Analyse(&ctx);
        runs = ctx.runs - before;
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_ConcealedColumn23105)->Unit(benchmark::kMillisecond);

// The two "VectorParms" imports of one floor (the stirrup and the tie analysis each read it).
void BM_VectorParmsImport(benchmark::State& state)
{
    if (!OpenProject()) return state.SkipWithError("no project");
    ConcealedAccess access;
    CountingContext ctx;
    ctx.Attach(&access);
    ctx.Init();
    CParms parms;
    for (auto _ : state) {
        CBizContext_PF_ZHU::ImportVectorXml(ctx.GetValue(5, L"VectorParms"), parms);
        CBizContext_PF_ZHU::ImportVectorXml(ctx.GetValue(5, L"VectorParms"), parms);
        benchmark::DoNotOptimize(parms.GetCount());
    }
}
BENCHMARK(BM_VectorParmsImport)->Unit(benchmark::kMicrosecond);

} // namespace
