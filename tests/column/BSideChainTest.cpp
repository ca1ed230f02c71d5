// Script choice of the B-side chains: one table per chain of (column, cell) -> script.
#include <gtest/gtest.h>

#include <sstream>

#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/RecordingColumnContext.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;

// Columns the cases stand on (positions of their rows in brackets).
enum class Shape
{
    F4,   // foundation layer, floors 0..3 [0, 2, 4, 1], one section
    F4T,  // the same with a smaller top section
    F3E,  // foundation layer, floors 0..2, no bars on the last floor [0, 2, 1]
    N3,   // no foundation, floors 1, 1, 2 [5, 3, 1]
    N2E,  // no foundation, two floors, no bars on the last [5, 1]
    N3F,  // no foundation, floors 1..3, no bars on the first [5, 4, 1]
    One,  // one floor [1]
    Two,  // no foundation, two floors [5, 1]
};

struct Setting
{
    int type;
    int method;
    const wchar_t* jtsz;
    const wchar_t* zlx; // position letter (units digit) and class (tens digit)
};

struct Case
{
    Shape shape;
    Setting set;
    int row;
    const char* cell; // marks: c<code> e<mark> mg<group> # core * bjm wall lap2 bend share flag
    const wchar_t* script; // nullptr: no rule applies; L"": a rule applies without a script
};

const Setting k211{211, 1, L"1", L"11"};
const Setting k211J{211, 1, L"2", L"11"};   // jtsz 2: single storey when one or two floors
const Setting k211G{211, 2, L"2", L"11"};   // graphic, jtsz 2
const Setting k211GN{211, 2, L"1", L"11"};  // graphic, jtsz 1
const Setting kEdgeB{211, 1, L"1", L"22"};
const Setting kEdgeBJ{211, 1, L"2", L"22"};
const Setting kEdgeD{211, 1, L"1", L"24"};
const Setting kEdgeA{211, 1, L"1", L"21"};
const Setting kEdgeAJ{211, 1, L"2", L"21"};

class BSideChains : public tavrintest::ColumnFixture
{
protected:
    std::vector<ColumnRow> Rows(Shape shape)
    {
        switch (shape)
        {
        case Shape::F4:
        case Shape::F4T:
        {
            std::vector<ColumnRow> r = {FloorRow(0, L"4B25"), FloorRow(1, L"4B25"), FloorRow(2, L"4B25"),
                                        FloorRow(3, L"4B25", shape == Shape::F4T ? L"500*500" : L"600*600")};
            return r;
        }
        case Shape::F3E: return {FloorRow(0, L"4B25"), FloorRow(1, L"4B25"), FloorRow(2, L"")};
        case Shape::N3: return {FloorRow(1, L"4B25"), FloorRow(1, L"4B25"), FloorRow(2, L"4B25")};
        case Shape::N2E: return {FloorRow(1, L"4B25"), FloorRow(2, L"")};
        case Shape::N3F: return {FloorRow(1, L""), FloorRow(2, L"4B25"), FloorRow(3, L"4B25")};
        case Shape::One: return {FloorRow(1, L"4B25")};
        case Shape::Two: return {FloorRow(1, L"4B25"), FloorRow(2, L"4B25")};
        }
        return {};
    }

    static bool WithFoundation(Shape s) { return s == Shape::F4 || s == Shape::F4T || s == Shape::F3E; }

    static CPF_ZHU_Cell MakeCell(int row, const char* marks)
    {
        CPF_ZHU_Cell c;
        c.SetBarSpec(L"B25");
        c.m_nDiameter = 25;
        c.m_nCount = 4;
        c.m_nRow = row;
        std::istringstream in(marks);
        std::string m;
        while (in >> m)
        {
            if (m == "#") c.m_CB = 1;
            else if (m == "*") c.m_Star = 1;
            else if (m == "core") c.m_nCore = 1;
            else if (m == "bjm") c.m_BJM = L"1";
            else if (m == "wall") c.m_nWallTopDowel = 1;
            else if (m == "lap2") c.m_nSecondLap = 1;
            else if (m == "bend") c.m_nBjmBend = 1;
            else if (m == "share") c.m_nBjmShare = 1;
            else if (m == "flag") c.m_nBjmFlag = 1;
            else if (m.rfind("mg", 0) == 0) c.m_MG = CString(m.substr(2));
            else if (m[0] == 'c') c.m_nDiaChange = std::stoi(m.substr(1));
            else if (m[0] == 'e') c.m_strExtra = CString(m.substr(1));
        }
        return c;
    }

    using Chain = int (CPF_KJZHU_BZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);

    void Walk(Chain chain, const std::vector<Case>& cases)
    {
        for (size_t i = 0; i < cases.size(); ++i)
        {
            const Case& c = cases[i];
            Column(c.set.type, c.set.method, Rows(c.shape));
            if (WithFoundation(c.shape)) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
            access().parms.Add(L"jtsz", c.set.jtsz, L"", 2);
            access().parms.Add(L"ZLX", c.set.zlx, L"", 2);
            Start();
            CPF_KJZHU_BZJAnalyse analysis(&context());
            CPF_ZHU_Cell cell = MakeCell(c.row, c.cell);
            CString script = L"unchanged";
            const int applied = (analysis.*chain)(&context(), &cell, script);
            const std::string label = "case " + std::to_string(i) + " row " + std::to_string(c.row) + " [" + c.cell + "]";
            EXPECT_EQ(c.script ? 1 : 0, applied) << label;
            if (c.script)
            {
                EXPECT_EQ(CString(c.script), script) << label;
            }
        }
    }
};

TEST_F(BSideChains, FrameColumn)
{
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCell, {
        {Shape::F4, k211, 2, "bend", L"柱\\柱\\变截面插筋.js"},
        {Shape::F4, k211, 0, "", L"柱\\框架柱\\基础层插筋.js"},
        {Shape::F4, k211GN, 0, "", L"柱\\框架柱\\图形法基础层插筋.js"},
        {Shape::F4, k211J, 0, "", nullptr}, // dowels joined with the floor above: no rule
        {Shape::F4, k211, 1, "c4", L"柱\\框架柱\\层间直径变化\\与基础相邻层.js"},
        {Shape::F4, k211, 1, "c5", L"柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {Shape::F4, k211, 1, "", L"柱\\框架柱\\与基础相邻层.js"},
        {Shape::F4, k211G, 1, "", L"柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {Shape::N3, k211, 0, "", L"柱\\框架柱\\底层柱.js"},
        {Shape::N3, k211, 1, "c0", L"柱\\框架柱\\中间层.js"},
        {Shape::N3, k211, 1, "c1", L"柱\\框架柱\\层间直径变化\\中间层小1.js"},
        {Shape::N3, k211, 1, "c2", L"柱\\框架柱\\层间直径变化\\中间层大.js"},
        {Shape::N3, k211, 1, "c3", L"柱\\框架柱\\层间直径变化\\中间层中.js"},
        {Shape::N3, k211, 1, "c4", L"柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {Shape::N3, k211, 1, "c5", L"柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {Shape::N3, k211, 1, "c7", L""},
        {Shape::F4, k211, 2, "c2", L"柱\\框架柱\\层间直径变化\\中间层大.js"},
        {Shape::F4, k211, 2, "* bjm", L"柱\\框架柱\\顶层中柱.js"},
        {Shape::F4T, k211, 2, "* bjm", L"柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {Shape::F4, k211, 2, "bjm", L"柱\\数据变化\\截面变化上层插筋.js"},
        {Shape::F4, k211, 2, "e1", L"柱\\数据变化\\下层钢筋多出.js"},
        {Shape::F3E, k211, 1, "e1", L"柱\\框架柱\\与基础相邻层.js"},
        {Shape::F3E, k211G, 1, "e1", L"柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {Shape::N2E, k211, 0, "e1", L"柱\\框架柱\\底层柱.js"},
        {Shape::N3, k211, 1, "e1", L"柱\\数据变化\\下层钢筋多出.js"},
        {Shape::F4, k211, 2, "e2", L"柱\\数据变化\\上层钢筋多出.js"},
        {Shape::N3F, k211, 1, "e2", L""},
        // top floor of an interior column
        {Shape::F4, k211, 3, "", L"柱\\框架柱\\顶层中柱.js"},
        {Shape::F4, k211, 3, "c2", L"柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {Shape::One, k211, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::One, k211J, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::Two, k211J, 1, "", L"柱\\框架柱\\单层\\单层中柱.js"},
        // edge and corner columns
        {Shape::F4, kEdgeB, 3, "#", L"柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {Shape::F4, kEdgeB, 3, "# c2", L"柱\\框架柱\\层间直径变化\\顶层柱1.js"},
        {Shape::Two, kEdgeBJ, 1, "#", L"柱\\框架柱\\单层\\单层柱1.js"},
        {Shape::F4, kEdgeB, 3, "", L"柱\\框架柱\\顶层中柱.js"},
        {Shape::F4, kEdgeD, 3, "c2", L"柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {Shape::F4, kEdgeA, 3, "# mg11", L"柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {Shape::F4, kEdgeA, 3, "# mg11 c2", L"柱\\框架柱\\层间直径变化\\顶层柱1.js"},
        {Shape::One, kEdgeA, 0, "# mg11", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::Two, kEdgeAJ, 1, "# mg11", L"柱\\框架柱\\单层\\单层柱1.js"},
        {Shape::F4, kEdgeA, 3, "# mg12", L"柱\\框架柱\\边柱、角柱\\顶层柱2B.js"},
        {Shape::F4, kEdgeA, 3, "# mg12 c2", L"柱\\框架柱\\层间直径变化\\顶层柱2B.js"},
        {Shape::One, kEdgeA, 0, "# mg12", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::Two, kEdgeAJ, 1, "# mg12", L"柱\\框架柱\\单层\\单层柱2B.js"},
        {Shape::One, kEdgeAJ, 0, "# mg12", L"柱\\框架柱\\单层\\单层柱.js"}, // 211 with one row
        {Shape::F4, kEdgeA, 3, "", L"柱\\框架柱\\顶层中柱.js"},
        {Shape::F4, k211, 3, "core", L"柱\\芯柱\\顶层.js"},
        {Shape::F4, k211, 3, "core c2", L"柱\\芯柱\\层间直径变化\\顶层.js"},
        {Shape::Two, k211J, 1, "core", L"柱\\芯柱\\单层芯柱.js"},
        {Shape::One, k211, 0, "core", L"柱\\框架柱\\单层\\单层柱.js"},
    });
}

TEST_F(BSideChains, ColumnsOnWallsAndBeams)
{
    const Setting wall{213, 1, L"1", L"11"}, wallJ{213, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellOnWall, {
        {Shape::F4, wall, 1, "wall", L"柱\\墙上柱\\基础层插筋.js"},
        {Shape::F4, wall, 0, "c1", L"柱\\框架柱\\层间直径变化\\中间层小1.js"},
        {Shape::N3, wall, 0, "c4", L"柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {Shape::N3, wall, 0, "c5", L"柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {Shape::F4, wall, 0, "c3", L"柱\\框架柱\\中间层.js"},
        {Shape::Two, wallJ, 1, "", L"柱\\墙上柱\\单层\\单层中柱B边.js"},
        {Shape::Two, {213, 1, L"2", L"22"}, 1, "#", L"柱\\墙上柱\\单层\\单层柱1B边.js"},
        {Shape::Two, {213, 1, L"2", L"21"}, 1, "# mg12", L"柱\\墙上柱\\单层\\单层柱2B.js"},
    });
    const Setting beam{212, 1, L"1", L"11"}, beamJ{212, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellOnBeam, {
        {Shape::F4, beam, 0, "", L"柱\\梁上柱\\基础层插筋.js"},
        {Shape::N3, beam, 0, "", L"柱\\梁上柱\\基础层插筋.js"},
        {Shape::F4, beam, 2, "", L"柱\\框架柱\\中间层.js"},
        {Shape::Two, beamJ, 1, "", L"柱\\梁上柱\\单层\\单层中柱.js"},
        {Shape::Two, {212, 1, L"2", L"22"}, 1, "#", L"柱\\梁上柱\\单层\\单层柱1.js"},
        {Shape::Two, {212, 1, L"2", L"21"}, 1, "# mg12", L"柱\\梁上柱\\单层\\单层柱2B.js"},
        // a type without single-storey scripts: the rule applies with none
        {Shape::Two, {214, 1, L"2", L"11"}, 1, "", L""},
    });
}

TEST_F(BSideChains, FrameSupportingColumn)
{
    const Setting s{214, 1, L"1", L"11"}, sJ{214, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellFrameSupporting, {
        {Shape::F4, s, 0, "", L"柱\\框架柱\\基础层插筋.js"},
        {Shape::F4, s, 2, "* bjm", L"柱\\框支柱\\顶层.js"},
        {Shape::F4T, s, 2, "* bjm", L"柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {Shape::F4, s, 3, "", L"柱\\框支柱\\顶层.js"},
        {Shape::F4, s, 3, "c2", L"柱\\框支柱\\层间直径变化\\顶层.js"},
        {Shape::Two, sJ, 1, "", L"柱\\框支柱\\单层.js"},
        {Shape::One, s, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::F4, s, 3, "# mg11", nullptr},
    });
}

TEST_F(BSideChains, ConstructionalColumns)
{
    const Setting g{221, 1, L"1", L"11"}, gJ{221, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellConstructional, {
        {Shape::F4, g, 2, "share", L"柱\\柱\\变截面柱2.js"},
        {Shape::F4, g, 3, "lap2", L"柱\\构造柱\\二次搭接插筋顶层.js"},
        {Shape::F4, g, 2, "lap2", L"柱\\构造柱\\二次搭接插筋.js"},
        {Shape::F4, g, 2, "wall", L"柱\\墙上柱\\基础层插筋.js"},
        {Shape::F4, g, 0, "", L"柱\\构造柱\\基础层插筋.js"},
        {Shape::F4, g, 1, "", L"柱\\构造柱\\与基础相邻层.js"},
        {Shape::N3, g, 0, "", L"柱\\构造柱\\底层柱.js"},
        {Shape::N3, g, 1, "", L"柱\\构造柱\\中间层.js"},
        {Shape::F4, g, 2, "", L"柱\\构造柱\\中间层.js"},
        {Shape::F4, g, 3, "", L"柱\\构造柱\\顶层.js"},
        {Shape::One, g, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::One, gJ, 0, "", L"柱\\构造柱\\单层柱(无基础).js"},
        {Shape::Two, gJ, 1, "", L"柱\\构造柱\\单层(小于).js"},
        {Shape::F4, g, 2, "* bjm", L"柱\\构造柱\\顶层.js"},
        {Shape::F4T, g, 2, "* bjm", L"柱\\数据变化\\截面变化不能伸入上层钢筋(构造柱).js"},
        {Shape::F4, g, 2, "bjm", L"柱\\数据变化\\截面变化上层插筋.js"},
        {Shape::F3E, g, 1, "e1", L"柱\\构造柱\\与基础相邻层.js"},
        {Shape::N2E, g, 0, "e1", L"柱\\构造柱\\底层柱.js"},
        {Shape::F4, g, 2, "e1", L"柱\\数据变化\\下层钢筋多出.js"},
        {Shape::F4, g, 2, "e2", L"柱\\数据变化\\上层钢筋多出.js"},
        {Shape::N3F, g, 1, "e2", L""},
        {Shape::F4, g, 3, "mg11", nullptr},
    });
    const Setting b{223, 1, L"1", L"11"}, bJ{223, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnBeam, {
        {Shape::F4, b, 0, "", L"柱\\梁上构造柱\\基础层插筋.js"},
        {Shape::N3, b, 0, "", L"柱\\梁上构造柱\\基础层插筋.js"},
        {Shape::One, bJ, 0, "", L"柱\\梁上构造柱\\单层.js"},
        {Shape::One, b, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::F4, b, 3, "", L"柱\\构造柱\\顶层.js"},
        {Shape::One, bJ, 0, "e1", L"柱\\框架柱\\单层\\单层柱.js"}, // one row, not type 221
    });
    const Setting w{222, 1, L"1", L"11"}, wJ{222, 1, L"2", L"11"};
    Walk(&CPF_KJZHU_BZJAnalyse::CalcCellConstructionalOnWall, {
        {Shape::F4, w, 0, "", L"柱\\构造柱\\基础层插筋.js"},
        {Shape::F4, w, 1, "wall", L"柱\\墙上柱\\基础层插筋.js"},
        {Shape::One, wJ, 0, "", L"柱\\墙上构造柱\\单层.js"},
        {Shape::One, w, 0, "", L"柱\\框架柱\\单层\\单层柱.js"},
        {Shape::F4, w, 3, "", L"柱\\构造柱\\顶层.js"},
        {Shape::N3, w, 0, "", L"柱\\构造柱\\底层柱.js"},
    });
}

} // namespace
