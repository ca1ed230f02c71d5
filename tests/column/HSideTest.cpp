// H-side middle bars of frame and constructional columns: the script chosen
// per cell, the arrangement and parameters of the rows, the count pass.
#include <gtest/gtest.h>

#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CellDescription.h"
#include "column/ChainColumn.h"
#include "platform/base/CParms.h"

namespace {

using tavrintest::Answer;
using tavrintest::Describe;
using HCell = CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell;
using Chain = int (CPF_KJZHU_HZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
using Lines = std::vector<std::string>;

class HSide : public tavrintest::ChainColumn
{
protected:
    std::string Pick(Chain chain, const std::wstring& column, const wchar_t* item, const std::wstring& marks)
    {
        Shape(column);
        CPF_KJZHU_HZJAnalyse a(&context());
        if (!a.ParseItem(new HCell(), 0, item)) return "no cell";
        CPF_ZHU_Cell* cell = a.Cells().back();
        Mark(*cell, marks);
        CString script;
        const int applied = (a.*chain)(&context(), cell, script);
        return Answer(applied, script);
    }
};

TEST_F(HSide, ChainsPickOneScriptPerCell)
{
    const Chain frame = &CPF_KJZHU_HZJAnalyse::CalcCell;
    const Chain wall = &CPF_KJZHU_HZJAnalyse::CalcCellOnWall;
    const Chain beam = &CPF_KJZHU_HZJAnalyse::CalcCellOnBeam;
    const Chain kzz = &CPF_KJZHU_HZJAnalyse::CalcCellFrameSupporting;
    const Chain gz = &CPF_KJZHU_HZJAnalyse::CalcCellConstructional;
    const Chain gzBeam = &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnBeam;
    const Chain gzWall = &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnWall;
    const struct
    {
        Chain chain;
        const wchar_t* column;
        const wchar_t* item;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        // foundation layer, floor next to it, bottom row, storeys by code
        {frame, L"F", L"4B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {frame, L"F G", L"4B25", L"r0", "柱\\框架柱\\图形法基础层插筋.js"},
        {frame, L"F j2", L"4B25", L"r0", "-"},
        {frame, L"F", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"F", L"4B25", L"r1 c4", "柱\\框架柱\\层间直径变化\\与基础相邻层.js"},
        {frame, L"F", L"4B25", L"r1 c5", "柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {frame, L"F G j2", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"", L"4B25", L"r0", "柱\\框架柱\\底层柱.js"},
        {frame, L"x-1", L"4B25", L"r2 c3", "柱\\框架柱\\层间直径变化\\中间层中.js"},
        {frame, L"x-1", L"4B25", L"r2 c9", ""},
        {frame, L"", L"4B25", L"r1", "柱\\框架柱\\中间层.js"},
        {frame, L"", L"4B25", L"r1 c2", "柱\\框架柱\\层间直径变化\\中间层大.js"},
        // data changes: "*" bars, section-change dowels, extra bars either way
        {frame, L"", L"*2B22", L"r2", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"s", L"*2B22", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {frame, L"", L"4B25", L"r2 b", "柱\\数据变化\\截面变化上层插筋.js"},
        {frame, L"", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {frame, L"E", L"4B25", L"r2 x1", "柱\\框架柱\\中间层.js"},
        {frame, L"n2 E", L"4B25", L"r0 x1", "柱\\框架柱\\底层柱.js"},
        {frame, L"n3 F E", L"4B25", L"r1 x1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"n3 F G j2 E", L"4B25", L"r1 x1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"e", L"4B25", L"r1 x2", ""},
        {frame, L"", L"4B25", L"r2 x2", "柱\\数据变化\\上层钢筋多出.js"},
        // top floor: middle, edge 1 and edge 2 ("2H") families, core bars
        {frame, L"", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"", L"4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"n2 F j2", L"4B25", L"", "柱\\框架柱\\单层\\单层中柱.js"},
        {frame, L"z22", L"#4B25", L"", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z23", L"#4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层柱1.js"},
        {frame, L"z22 n1", L"#4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"z22", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"z25", L"#4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z21", L"#4B25", L"g11", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z21", L"#4B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2H.js"},
        {frame, L"z21", L"#4B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2H.js"},
        {frame, L"z21 n2 F j2", L"#4B25", L"g12", "柱\\框架柱\\单层\\单层柱2H.js"},
        {frame, L"z21", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"(4B25)", L"", "柱\\芯柱\\顶层.js"},
        {frame, L"z24 n2 F j2", L"(4B25)", L"", "柱\\芯柱\\单层芯柱.js"},
        // on a wall: the H-side wall-top dowel and single storeys
        {wall, L"t213", L"4B25", L"r0 w", "柱\\墙上柱\\H边一侧基础层插筋.js"},
        {wall, L"t213 F", L"4B25", L"r0 c4", "柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {wall, L"t213", L"4B25", L"r0", "柱\\框架柱\\中间层.js"},
        {wall, L"t213 n2 F j2", L"4B25", L"", "柱\\墙上柱\\单层\\单层中柱H边.js"},
        {wall, L"t213 n2 F j2 z22", L"#4B25", L"", "柱\\墙上柱\\单层\\单层柱1H边.js"},
        {wall, L"t213 n2 F j2 z21", L"#4B25", L"g12", "柱\\墙上柱\\单层\\单层柱2H.js"},
        // on a beam
        {beam, L"t212 F", L"4B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {beam, L"t212 n2 F j2", L"4B25", L"", "柱\\梁上柱\\单层\\单层中柱.js"},
        {beam, L"t212 n2 F j2 z21", L"#4B25", L"g11", "柱\\梁上柱\\单层\\单层柱1.js"},
        // frame-supporting: a "*" cell on the top floor takes the starred rule first
        {kzz, L"t214", L"*2B22", L"", "柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {kzz, L"t214", L"*2B22", L"r2", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"4B25", L"", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"4B25", L"c2", "柱\\框支柱\\层间直径变化\\顶层.js"},
        {kzz, L"t214 n2 F j2", L"4B25", L"", "柱\\框支柱\\单层.js"},
        {kzz, L"t214 z21", L"#4B25", L"g11", "-"},
        // constructional columns
        {gz, L"t221", L"4B25", L"r1 l", "柱\\构造柱\\二次搭接插筋.js"},
        {gz, L"t221", L"4B25", L"l", "柱\\构造柱\\二次搭接插筋顶层.js"},
        {gz, L"t221 F", L"4B25", L"r0", "柱\\构造柱\\基础层插筋.js"},
        {gz, L"t221", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gz, L"t221 F", L"4B25", L"r1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221", L"4B25", L"r0", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 x-1", L"4B25", L"r2", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"4B25", L"r1", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"4B25", L"", "柱\\构造柱\\顶层.js"},
        {gz, L"t221 n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {gz, L"t221 n1 G F2", L"*2B22", L"", "柱\\构造柱\\单层柱(无基础).js"},
        {gz, L"t221 n2 G F2", L"*2B22", L"r0", "柱\\构造柱\\单层(小于).js"},
        {gz, L"t221", L"*2B22", L"r2", "柱\\构造柱\\顶层.js"},
        {gz, L"t221 s", L"*2B22", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋(构造柱).js"},
        {gz, L"t221 n2 E", L"4B25", L"r0 x1", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 n3 F E", L"4B25", L"r1 x1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {gz, L"t221 e", L"4B25", L"r1 x2", ""},
        {gz, L"t221", L"4B25", L"r1 x2", "柱\\数据变化\\上层钢筋多出.js"},
        {gzBeam, L"t223 F", L"4B25", L"r0", "柱\\梁上构造柱\\基础层插筋.js"},
        {gzBeam, L"t223 n2 F j2", L"4B25", L"", "柱\\梁上构造柱\\单层.js"},
        {gzBeam, L"t223 n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {gzWall, L"t222", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gzWall, L"t222 n2 F j2", L"4B25", L"", "柱\\墙上构造柱\\单层.js"},
        {gzWall, L"t222", L"4B25", L"", "柱\\构造柱\\顶层.js"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.script, Pick(c.chain, c.column, c.item, c.marks))
            << CString(c.column).ToUtf8() << " | " << CString(c.item).ToUtf8() << " " << CString(c.marks).ToUtf8();
}

} // namespace
