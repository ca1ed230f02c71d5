#include "graphic/CGraphDJ_Biz.h"

#include "common/CheckedInt.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/GraphicComId.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CComsContainer.h"
#include "platform/mfc/CStringArray.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

// One bar direction of the footing: its bar text, side, row names and scripts.
struct CGraphDJ_Biz::Direction
{
    const wchar_t* code;
    const wchar_t* side;              // "A" or "B"
    const wchar_t* names[4];
    const wchar_t* scriptF;           // the shortened bars
    const wchar_t* scriptS[3];        // full length, then the two stepped variants
    const wchar_t* scriptS3;          // one item for the whole direction
};

namespace {

using Direction = CGraphDJ_Biz::Direction;

const CGraphDJ_Biz::Direction kTransverse = {
    L"jchj",
    L"A",
    {L"横向受力筋", L"横向受力筋1", L"横向受力筋2", L"横向受力筋3"},
    L"独基\\横向钢筋.js",
    {L"独基\\阶梯独基横向钢筋.js", L"独基\\阶梯独基横向钢筋1.js", L"独基\\阶梯独基横向钢筋2.js"},
    L"独基\\阶梯独基横向钢筋3.js",
};

const CGraphDJ_Biz::Direction kLongitudinal = {
    L"jczj",
    L"B",
    {L"纵向受力筋", L"纵向受力筋1", L"纵向受力筋2", L"纵向受力筋3"},
    L"独基\\纵向钢筋.js",
    {L"独基\\阶梯独基纵向钢筋.js", L"独基\\阶梯独基纵向钢筋1.js", L"独基\\阶梯独基纵向钢筋2.js"},
    L"独基\\阶梯独基纵向钢筋3.js",
};

// A sum of sizes, in 64 bits: beyond the int range it refuses the component.
int SizeSum(long long a, long long b, long long c)
{
    return tavrin::CheckedInt(a + b + c);
}

// One-piece stepped bars: how many of the two distances reach the range and
// whether the side reaches the shortening range decide the items, each a name
// of the direction (0 to 3) and its script (S, S1, S2 or F).
const int kF = 3;
struct SteppedItem
{
    int name;   // -1 ends the row
    int script;
};
struct SteppedRow
{
    int far;
    bool reachesRange;
    SteppedItem items[3];
};
const SteppedRow kSteppedRows[] = {
    {0, false, {{0, 0}, {-1, 0}, {-1, 0}}},
    {0, true, {{0, 0}, {-1, 0}, {-1, 0}}},
    {1, false, {{0, 0}, {-1, 0}, {-1, 0}}},
    {1, true, {{1, kF}, {2, 1}, {3, 2}}},
    {2, false, {{0, 0}, {-1, 0}, {-1, 0}}},
    {2, true, {{1, kF}, {2, 0}, {-1, 0}}},
};

// The footing's meshes lie at a spacing: a count alone gives them no bars.
constexpr tavrin::ItemForm kMesh = CXDF_RegularExp::kSpacedForm;

} // namespace

int CGraphDJ_Biz::IntParm(const wchar_t* name) const
{
    return numbertext::Integer(GetParmValue(name), name);
}

void CGraphDJ_Biz::RetypeToText(const wchar_t* name)
{
    if (CParm* parm = m_parms.GetParm(name)) parm->SetType(CParm::TEXT);
}

int CGraphDJ_Biz::SideOf(const Direction& dir) const
{
    return dir.side[0] == L'A' ? m_nSideA : m_nSideB;
}

void CGraphDJ_Biz::RebuildFormula(const Direction& dir, bool emptyExpressionCaption)
{
    CParm* formula = m_parms.GetParm(L"dsljcdsz");
    if (formula && !m_parms.GetParm(L"dsljcdsz1")) {
        // The formula once more, without its end blanks: the side and the cover are put into it.
        CString written = formula->GetParmValue();
        m_parms.Add(L"dsljcdsz1", written.Trim(), CString(), CParm::TEXT);
    }
    if (formula) {
        // What its run finds wrong with it is the formula's as written.
        if (m_pDataAccess) m_pDataAccess->DeriveFromParameter(L"dsljcdsz", L"dsljcdsz");
        CString text = GetParmValue(L"dsljcdsz1");
        qvcommon::ReplaceWholeName(text, L"Ln", GetParmValue(dir.side));
        qvcommon::ReplaceWholeName(text, L"bhc", GetParmValue(L"bhc"));
        formula->SetParmValue(text);
        // With the side and the cover put in, it is the length the scripts
        // compute with: a number, whatever type the project stored it with.
        if (!CString(text).Trim().IsEmpty() && CFieldCheck::ReadsAsNumbers(text)) formula->SetType(CParm::NUMBER);
    }
    // The rows show the formula as the user wrote it (the display attribute)
    // and as it was evaluated.
    CParms shown;
    CComsContainer::Instance()->GetGJDisAllAttParm(tavrin::GraphicComId(m_pDataAccess), shown);
    CFieldCheck::ReadAttributes(m_nComType, CFieldCheck::kGraphicMethod, shown);
    CString words = shown.GetValue(L"dsljcdsz");
    m_parms.Add(L"gsms", words.Trim(), L"dsljcdsz", CParm::TEXT);
    m_parms.Add(L"expression", GetParmValue(L"dsljcdsz"), emptyExpressionCaption ? CString() : CString(L"dsljcdsz"),
                CParm::TEXT);
}

int CGraphDJ_Biz::CalcByType()
{
    const CString section = GetParmValue(L"VectorID_Gj");
    if (m_parms.GetParm(L"bhc")) m_parms.MoveParmToBegin(L"bhc", CString());
    if (CParm* lap = m_parms.GetParm(L"sljqpcd")) {
        // "s" is the spacing where it stands whole, never a letter of another name.
        CString text = lap->GetParmValue();
        text.Replace(L"min", L"Math.min");
        qvcommon::ReplaceWholeName(text, L"s", L"jj");
        lap->SetParmValue(text);
    }
    if (CParm* grade = m_parms.GetParm(L"JCTQD")) {
        grade->SetType(CParm::TEXT);
        if (!m_parms.GetParm(L"TQD")) m_parms.Add(L"TQD", grade->GetParmValue(), L"铜墙度", CParm::TEXT);
    }
    RetypeToText(L"DCTQD");

    const CString oneItem = GetParmValue(L"fdsljcdsz");
    m_nSideA = IntParm(L"A");
    m_nRange = IntParm(L"dsljfwsz");
    m_nSideB = IntParm(L"B");

    const Direction* const both[] = {&kTransverse, &kLongitudinal};
    if (m_nSideA < m_nRange && m_nSideB < m_nRange) {
        // Small footing: full-length bars only.
        RetypeToText(L"dsljcdsz");
        for (const Direction* dir : both)
            if (HasRebar(dir->code)) ImpMacroByPlusSlash(dir->code, dir->names[0], dir->scriptS[0], kMesh);
        return 1;
    }
    if (section != L"50305" && section != L"50306") {
        for (const Direction* dir : both) {
            if (!HasRebar(dir->code)) continue;
            RebuildFormula(*dir, dir == &kTransverse);
            ImpMacroByPlusSlash(dir->code, dir->names[0], dir->scriptS[0], kMesh);
            if (SideOf(*dir) >= m_nRange) ImpMacroByPlusSlash(dir->code, dir->names[1], dir->scriptF, kMesh);
        }
        return 1;
    }
    if (oneItem == L"2") {
        RetypeToText(L"dsljcdsz");
        for (const Direction* dir : both)
            if (HasRebar(dir->code)) ImpMacroByPlusSlash(dir->code, dir->names[0], dir->scriptS3, kMesh);
        return 1;
    }

    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
    // Distances from the column axis to the two edges of each direction: the
    // outer steps plus half the middle width.
    const bool ownStep = GetParmValue(L"jdszk") == L"2";
    int t1, t2, l1, l2;
    if (section == L"50305") {
        const int t = ownStep ? IntParm(L"B2") : IntParm(L"Heigjt");
        const int tl = ownStep ? IntParm(L"A2") : IntParm(L"Width");
        t1 = SizeSum(IntParm(L"B1"), 0, t / 2);
        t2 = SizeSum(IntParm(L"B3"), 0, t / 2);
        l1 = SizeSum(IntParm(L"A1"), 0, tl / 2);
        l2 = SizeSum(IntParm(L"A3"), 0, tl / 2);
    } else {
        const int t = ownStep ? IntParm(L"B3") : IntParm(L"Heigjt");
        const int tl = ownStep ? IntParm(L"A3") : IntParm(L"Width");
        t1 = SizeSum(IntParm(L"B1"), IntParm(L"B2"), t / 2);
        t2 = SizeSum(IntParm(L"B4"), IntParm(L"B5"), t / 2);
        l1 = SizeSum(IntParm(L"A1"), IntParm(L"A2"), tl / 2);
        l2 = SizeSum(IntParm(L"A4"), IntParm(L"A5"), tl / 2);
    }
    const int range = IntParm(L"fdsljfwsz");
    if (HasRebar(kTransverse.code)) CalcSteppedTransverseBars(t1, t2, range);
    if (HasRebar(kLongitudinal.code)) CalcSteppedLongitudinalBars(l1, l2, range);
    return 1;
}

void CGraphDJ_Biz::CalcSteppedTransverseBars(int distance1, int distance2, int range)
{
    CalcSteppedBars(kTransverse, distance1, distance2, range);
}

void CGraphDJ_Biz::CalcSteppedLongitudinalBars(int distance1, int distance2, int range)
{
    CalcSteppedBars(kLongitudinal, distance1, distance2, range);
}

void CGraphDJ_Biz::CalcSteppedBars(const Direction& dir, int distance1, int distance2, int range)
{
    RebuildFormula(dir, false);
    const CString text = GetParmValue(dir.code);
    if (text.IsEmpty()) return;
    CStringArray pieces;
    QVCommon::Split(CXDF_RegularExp::WithoutLooseBlanks(text), L"+", pieces);
    const bool reachesRange = SideOf(dir) >= m_nRange;
    if (pieces.GetSize() >= 2) {
        ImpMacroByPlusSlash(dir.code, dir.names[0], dir.scriptS[0], kMesh);
        if (reachesRange) ImpMacroByPlusSlash(dir.code, dir.names[1], dir.scriptF, kMesh);
        return;
    }
    const int far = (distance1 >= range ? 1 : 0) + (distance2 >= range ? 1 : 0);
    for (const SteppedRow& row : kSteppedRows) {
        if (row.far != far || row.reachesRange != reachesRange) continue;
        for (const SteppedItem& item : row.items) {
            if (item.name < 0) break;
            ImpMacroByPlusSlash(dir.code, dir.names[item.name], item.script == kF ? dir.scriptF : dir.scriptS[item.script],
                                kMesh);
        }
        return;
    }
}
