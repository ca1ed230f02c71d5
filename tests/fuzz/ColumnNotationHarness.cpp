#include "fuzz/ColumnNotationHarness.h"

#include <string>
#include <vector>

#include "column/CPF_ZHUBiz.h"
#include "fuzz/FuzzSupport.h"
#include "support/ColumnAccess.h"

namespace fuzz {
namespace {

const int kTypes[] = {211, 212, 213, 214, 215, 221, 222, 223, 231};
const wchar_t* const kFloorFields[] = {L"KJ", L"jdygj", L"bbzbj", L"hbzbj", L"jj", L"qbzj", L"kjzh"};
const size_t kFieldCount = sizeof(kFloorFields) / sizeof(kFloorFields[0]);
// The notation texts are short; longer lines add nothing but time.
const size_t kMaxLine = 96;

} // namespace

int ColumnNotationOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const int floors = 1 + data[0] % 4;
    const int type = kTypes[data[1] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    const int method = 1 + (data[2] & 1);
    const std::vector<std::wstring> lines = Lines(data, size, 3, kMaxLine);

    columntest::ColumnAccess access(type, method);
    access.parms.Add(L"TQD", L"C30", L"", 1);
    for (int f = 0; f < floors; ++f) {
        const std::wstring xh = std::to_wstring(f + 1), cc = std::to_wstring(11 + f);
        const std::wstring dbg = std::to_wstring(3 * (f + 1)), dibg = std::to_wstring(3 * f);
        access.AddRow({{L"xh", xh.c_str()}, {L"cc", cc.c_str()}, {L"cg", L"3000"}, {L"dbg", dbg.c_str()},
                       {L"dibg", dibg.c_str()}, {L"jdg", L"500"}, {L"jmcc", L"600*600"}});
        const int row = access.input.GetRowCount();
        for (size_t k = 0; k < kFieldCount; ++k) {
            const size_t at = f * kFieldCount + k;
            if (access.input.GetColNum(kFloorFields[k]) == -1) access.input.AddField(kFloorFields[k], 15, 0);
            access.input.SetAsString(kFloorFields[k], row, at < lines.size() ? lines[at].c_str() : L"");
        }
    }
    CPF_ZHUBiz biz;
    biz.SetDataAccess(&access);
    biz.ExeCalculate();
    TrimNotationLog();
    return 0;
}

} // namespace fuzz
