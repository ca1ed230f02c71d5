// What the field check takes from a column's floor rows: each field where the
// column reads it, in the method it reads it.
#include <string>

#include "ColumnFixture.h"
#include "frame/CFieldCheck.h"
#include "tavrin/CCalcReport.h"

using namespace columntest;

namespace {

std::string Told()
{
    std::string text;
    for (const CString& t : CCalcReport::Instance()->GetInputErrorTexts()) text += t.ToUtf8() + "\n";
    return text;
}

TEST_F(ColumnTest, ConcealedSectionIsReadByItsCodeInTheComponentMethodAndByItsSizesInTheGraphicOne)
{
    struct Case {
        int mode;
        const wchar_t* jmcc;
        const wchar_t* jmlx;
        const char* told;
    };
    const Case cases[] = {
        {1, L"", L"23101", ""},
        {1, L"NaN", L"23101", ""},
        {1, L"600*600", L"99999", "input row 1, JMLX = \"99999\": not a code the rules know\n"},
        {1, L"600*600", L"", "input row 1, JMLX = \"\": empty, and nothing stands in for it\n"},
        {2, L"600*600", L"", ""},
        {2, L"600*600", L"99999", ""},
        {2, L"", L"23101", "input row 1, jmcc = \"\": empty, and nothing stands in for it\n"},
    };
    const wchar_t kSizes[] = L"<DataSet><Field name=\"parmName\"/><Field name=\"ParmValue\"/><Row><Col "
                             L"name=\"parmName\">b2</Col><Col name=\"ParmValue\">300</Col></Row></DataSet>";
    for (const Case& c : cases) {
        ColumnAccess a(231, c.mode);
        a.AddRow({{L"xh", L"1"}, {L"cc", L"11"}, {L"cg", L"3600"}, {L"jmcc", c.jmcc}, {L"JMLX", c.jmlx},
                  {L"VectorParms", c.mode == 1 ? kSizes : L""}});
        CCalcReport::Instance()->Reset();
        CFieldCheck::CheckComponent(&a);
        EXPECT_EQ(c.told, Told()) << c.mode << " " << Utf8(c.jmcc) << " " << Utf8(c.jmlx);
    }
}

} // namespace
