// The beam driver: its analysis orders, the end-span rewrite, the seismic
// grade of types 121 to 125, the foundation main beam's report and the builder.
#include <map>
#include <string>

#include "beam/CPF_LIANGBiz.h"
#include "beam/CPF_LIANGBuilder.h"
#include "beam/RunFixture.h"
#include "frame/CBizBuilder.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CalHeaderInfo_.h"

using namespace beamtest;

namespace {

// The component method's data access as the graphic method would answer the mode.
class GraphicModeAccess : public CBizDataAccess_Com
{
public:
    using CBizDataAccess_Com::CBizDataAccess_Com;
    int GetCalMode() override { return 2; }
};

// "DJ::Calculate" for "CPF_LIANG_DJAnalyse::Calculate", "JCZ_XBPJ::..." for the foundation beams.
std::string Shorten(const CString& step)
{
    CString s = step;
    s.Replace(L"CPF_LIANG_", L"");
    s.Replace(L"CPF_JCZLIANG_", L"JCZ_");
    s.Replace(L"Analyse", L"");
    return s.ToUtf8();
}

std::string Record(const CPF_LIANGBiz& biz)
{
    std::string out;
    for (const CString& step : biz.GetCallRecord()) out += (out.empty() ? "" : " ") + Shorten(step);
    return out;
}

class Driver : public BeamFixture
{
protected:
    // Runs the driver on a fixture beam read as the given type code.
    int Run(CBizDataAccess* access, CPF_LIANGBiz& biz)
    {
        biz.SetDataAccess(access);
        return biz.ExeCalculate();
    }
};

const char* const kFrameSteps =
    "DJ::Calculate GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate NJ::Calculate "
    "NJ::CalculateSpecialSection JYJ::Calculate SBPJ::Calculate JLJ::Calculate GJ::Calculate "
    "GJ::CalculateSpecialSection GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic";

} // namespace

TEST_F(Driver, AnalysisOrdersOfTheTypeCodes)
{
    struct Case { int comId; int type; bool graphic; const char* steps; int result; };
    const Case cases[] = {
        {6001, 111, false, kFrameSteps, 1},
        {6001, 115, false, kFrameSteps, 1},
        {6001, 111, true,
         "DJ::Calculate DJ::CalculateGraphic GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate "
         "NJ::Calculate NJ::CalculateSpecialSection JYJ::Calculate SBPJ::Calculate JLJ::Calculate GJ::Calculate "
         "GJ::CalculateSpecialSection GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic", 1},
        {6012, 112, false,
         "DJ::Calculate GZJ::CalculateSpecialSection GZJ::Calculate LJ::Calculate NJ::Calculate "
         "NJ::CalculateSpecialSection JYJ::Calculate SBPJ::Calculate JLJ::Calculate GJ::Calculate112 "
         "GJ::CalculateSpecialSection112 GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic "
         "JTGJ::Calculate", 1},
        {6013, 113, false,
         "DJ::Calculate GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate NJ::Calculate "
         "NJ::CalculateSpecialSection JYJ::Calculate SBPJ::Calculate JLJ::Calculate GJ::Calculate113 "
         "GJ::CalculateSpecialSection113 GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic", 1},
        {6021, 121, false,
         "DJ::Calculate GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate NJ::Calculate "
         "NJ::CalculateSpecialSection JYJ::Calculate SBPJ::Calculate JLJ::Calculate GJ::Calculate121 "
         "GJ::CalculateSpecialSection121 GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic "
         "JTGJ::Calculate", 1},
        {6031, 131, false,
         "DJ::Calculate GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate NJ::Calculate "
         "NJ::CalculateSpecialSection JYJ::Calculate JCZ_XBPJ::Calculate JLJ::Calculate GJ::Calculate131 "
         "GJ::CalculateSpecialSection131 GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic", 1},
        {6032, 132, false,
         "DJ::Calculate GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate NJ::Calculate "
         "NJ::CalculateSpecialSection JYJ::Calculate JCZ_XBPJ::Calculate JLJ::Calculate GJ::Calculate132 "
         "GJ::CalculateSpecialSection132 GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic", 1},
        {6044, 144, true,
         "DJ::Calculate DJ::CalculateGraphic GZJ::Calculate GZJ::CalculateSpecialSection LJ::Calculate "
         "NJ::Calculate NJ::CalculateSpecialSection SBPJ::Calculate JLJ::Calculate GJ::Calculate144 "
         "GJ::CalculateSpecialSection GJ::CalculateOtherStirrups FJGJ::Calculate FJGJ::CalculateGraphic", 1},
        {6033, 133, false, "", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CBizDataAccess_Com> access(c.graphic ? new GraphicModeAccess(c.comId, c.type)
                                                             : new CBizDataAccess_Com(c.comId, c.type));
        CPF_LIANGBiz biz;
        EXPECT_EQ(c.result, Run(access.get(), biz)) << c.type;
        EXPECT_EQ(c.steps, Record(biz)) << c.type;
    }
}

TEST_F(Driver, FreeEndSpansTakeTheSupportBarsForTheRunOnly)
{
    struct Texts { const char* left; const char* mid; const char* right; };
    struct Case { int comId; int type; int row; Texts during; Texts before; };
    const Case cases[] = {
        // First span free through "A1": the right support bars without their length.
        {6001, 111, 1, {"2C20", "4C25", ""}, {"2C20", "", "4C25-2500"}},
        // Last span free ("A3" and "A4" both "0").
        {6002, 111, 2, {"", "3C22", "2C22"}, {"3C22-1800", "", "2C22"}},
        // One span free on the right: step 1 alone, left support untouched.
        {6003, 111, 1, {"5C20", "2C18", ""}, {"5C20", "", "2C18-1000"}},
        // A free span with its own mid-span bars stays as it is.
        {6004, 111, 1, {"", "2C16", "4C25-2500"}, {"", "2C16", "4C25-2500"}},
        // A type code without an order stops early; the texts come back all the same.
        {6001, 133, 1, {"2C20", "4C25", ""}, {"2C20", "", "4C25-2500"}},
    };
    for (const Case& c : cases) {
        CBizDataAccess_Com access(c.comId, c.type);
        NDataModelDataSet* rows = access.GetInputDataSet();
        auto texts = [&]() {
            return std::string(rows->GetAsString(L"sbzzzgj", c.row).ToUtf8()) + "|" +
                   rows->GetAsString(L"sbkzgj", c.row).ToUtf8() + "|" + rows->GetAsString(L"sbyzzgj", c.row).ToUtf8();
        };
        std::string seen = "not run";
        CPF_LIANGBiz biz;
        biz.m_onStep = [&](const CString&, CBizContext_PF_LIANG*) {
            if (seen == "not run") seen = texts();
        };
        Run(&access, biz);
        const std::string during = std::string(c.during.left) + "|" + c.during.mid + "|" + c.during.right;
        const std::string before = std::string(c.before.left) + "|" + c.before.mid + "|" + c.before.right;
        if (c.type == 133) {
            // No analysis runs, yet the rewrite happened and was undone.
            EXPECT_EQ("not run", seen);
            EXPECT_EQ(1, biz.m_SavedEndTexts.GetSize());
            biz.PrepareCantileverEnds();
            seen = texts();
            biz.RestoreCantileverEnds();
        }
        EXPECT_EQ(during, seen) << c.comId;
        EXPECT_EQ(before, texts()) << c.comId;
    }
}

TEST_F(Driver, FreeEndTest)
{
    struct Case { const wchar_t* outer; const wchar_t* inner; int expected; };
    const Case cases[] = {{L"", L"", 1},        {L"0", L"0", 1},      {L"(1500)", L"300", 1}, {L"300", L"0", 0},
                          {L"0", L"(200)", 0}, {L"300", L"300", 0}, {L"", L"0", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CPF_LIANGBiz::IsFreeEnd(c.outer, c.inner))
            << CString(c.outer).ToUtf8() << "," << CString(c.inner).ToUtf8();
}

TEST_F(Driver, SeismicGradeIsZeroForTheAnalysesOfType121Only)
{
    CBizDataAccess_Com access(6021, 121);
    CPF_LIANGBiz biz;
    std::string during, templateValue;
    biz.m_onStep = [&](const CString&, CBizContext_PF_LIANG* ctx) {
        during = access.GetParms()->GetValue(L"KZDJ").ToUtf8();
        templateValue = ctx->GetScriptParmValue(L"KZDJ").ToUtf8();
    };
    Run(&access, biz);
    EXPECT_EQ("0", during);
    EXPECT_EQ("2", templateValue);

    // Other types keep the grade they have, whether they have one or not.
    CBizDataAccess_Com frame(6013, 113);
    const CString before = frame.GetParms()->GetValue(L"KZDJ");
    const int present = frame.GetParms()->GetParm(L"KZDJ") != nullptr;
    CPF_LIANGBiz other;
    Run(&frame, other);
    EXPECT_EQ(before, frame.GetParms()->GetValue(L"KZDJ"));
    EXPECT_EQ(present, frame.GetParms()->GetParm(L"KZDJ") != nullptr);
}

TEST_F(Driver, FoundationMainBeamReportsABadBottomNotationOnce)
{
    CBizDataAccess_Com access(6031, 131);
    CPF_LIANGBiz biz;
    EXPECT_EQ(1, Run(&access, biz)); // only the additional-stirrup check decides the result
    const auto messages = Messages();
    ASSERT_EQ(1u, messages.size());
    // The box says what failed; the component it is about is its host's to name.
    EXPECT_EQ(L"上部配筋计算错误", messages[0].text);

    // Type 132 runs the same analysis and reports nothing.
    CBizDataAccess_Com secondary(6031, 132);
    CPF_LIANGBiz quiet;
    Run(&secondary, quiet);
    EXPECT_EQ(1u, Messages().size());
}

TEST_F(Driver, BuilderMakesBeamsWhoseAnalysesExist)
{
    struct Case { int type; bool made; };
    const Case cases[] = {{111, true}, {112, true}, {113, true}, {115, true}, {116, true}, {121, true},
                          {122, true}, {123, true}, {125, true}, {134, true}, {131, true}, {132, true},
                          {144, true}};
    for (const Case& c : cases) {
        CPF_LIANGBuilder builder;
        builder.SetComType(c.type);
        std::unique_ptr<CBizCommon> biz(builder.CreateBiz());
        EXPECT_EQ(c.made, biz != nullptr) << c.type;
        if (biz) {
            EXPECT_NE(nullptr, dynamic_cast<CPF_LIANGBiz*>(biz.get()));
        }
    }
}

TEST_F(Driver, EveryTypeCodeRunsThroughTheEntry)
{
    struct Case { int comId; int type; };
    const Case built[] = {{6001, 111}, {6002, 115}, {6003, 116}, {6012, 112}, {6013, 113}, {6021, 121},
                          {6021, 122}, {6021, 123}, {6021, 125}, {6001, 134}};
    for (const Case& c : built) EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.comId, c.type));
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(6032, 132));
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(6031, 131));


    NDataModelDataSet* input = new NDataModelDataSet;
    for (const wchar_t* field : {L"kh", L"KC", L"JM", L"A1", L"A2", L"A3", L"A4", L"BG", L"sbkzgj"})
        input->AddField(field, 15, 0);
    for (int span = 1; span <= 2; ++span) {
        int row = input->InsertRow(0);
        input->SetAsInteger(L"kh", row, span);
        for (const wchar_t* field : {L"KC", L"A1", L"A2", L"A3", L"A4"}) input->SetAsString(field, row, L"300");
        input->SetAsString(L"JM", row, L"300*600");
    }
    CalHeaderInfo_ header;
    header.ComID = 6044;
    header.FloorID = 60;
    header.Handles = L"A1";
    EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(header, input, CParms()));
}

TEST_F(Driver, FoundationSecondaryBeamWritesARowOfEveryKindOnTheRealEngine)
{
    // 6132: two spans, bottom through bars 2C20 ("xbtcj"), span 2's 2C20+2C14, support
    // bars beyond the through bars (2C18 at the ends, 2C16 alike on both sides of the
    // middle support), top bars 2C20 in both spans and C10@200(2) stirrups.
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"ZJ", L"GS"}) rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    ASSERT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(6132, 132));
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    std::string got;
    for (int n = 1; n <= rows.GetRowCount(); ++n)
        got += rows.GetAsString(L"GJLB", n).ToUtf8() + " " + std::to_string(rows.GetAsInteger(L"GS", n)) + "C" +
               std::to_string(rows.GetAsInteger(L"ZJ", n)) + "|";
    EXPECT_EQ("1.下通长筋 1 2C20|2.跨中筋 1 2C14|1.左支座负筋 1 2C18|2.右支座负筋 1 2C18|1.右支座负筋 1 2C16|"
              "1.上通长筋 1 2C20|1.箍筋 1 28C10|2.箍筋 1 28C10|",
              got);
    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(std::string::npos, log.find(":(")) << log;
}
