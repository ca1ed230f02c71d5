#include <gtest/gtest.h>

#include <random>
#include <string>

#include "RecordingOwner.h"
#include "wizard/CXDF_CellAnalyse.h"
#include "wizard/CXDF_GJAnalyse.h"

namespace {

using tavrin_test::RecordingOwner;

// Texts made of the notation's own characters in any order: whatever they
// hold, the stirrup and cell analyses end with a clear outcome under the sanitizers.
TEST(NotationRobustness, ArbitraryTextsOfNotationCharacters)
{
    const std::wstring alphabet = L"0123456789ABCGNa@-/+(). %";
    std::mt19937 rng(17);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 1500; ++i)
    {
        std::wstring text;
        for (int n = length(rng); n > 0; --n)
            text += alphabet[pick(rng)];
        RecordingOwner owner;
        owner.record = false;
        for (const wchar_t* name : {L"gj", L"kj", L"KJ", L"yspj", L"zspj", L"stcj", L"yj", L"cldjsl", L"fjkj", L"alkj", L"gj4"})
            owner.parms.Add(name, text.c_str());
        owner.parms.Add(L"CTLX", L"53602");
        owner.parms.Add(L"PJLX", L"53102");
        owner.parms.Add(L"PMLX", L"32201");
        owner.parms.Add(L"Ln", L"3000");

        CXDF_GJAnalyse gj(&owner);
        CStringArray names;
        names.Add(L"yspj");
        gj.Analyse();
        gj.AnalyseTieBeam(names);
        CString count;
        gj.AnalysePileCapBeam(names, count);
        gj.AnalyseStdPileCapBar4(names);
        gj.AnalyseFoldedBeam();
        gj.AnalyseSecondaryBeamStirrups();
        gj.AnalyseCornerBracketStirrups();
        gj.AnalysePileCap();
        gj.AnalyseCouplingBeam();
        gj.AnalyseWallConcealedBeam(names);

        CXDF_CellAnalyse cells(&owner);
        cells.AnalyseLeftSupportBars();
        cells.AnalyseRightSupportBars();
        cells.AnalyseWaistBars();
        for (CXDF_CellAnalyse::CXDF_Cell* c : cells.GetCells())
            EXPECT_GE(c->GetRow(), 1);
    }
}

} // namespace
