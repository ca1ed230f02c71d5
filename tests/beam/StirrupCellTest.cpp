// Stirrup cells on a beam: the flags the rule chains read, legs, copies, the
// script parameters and row names of a cell, the notation check, the span
// spacing the ties read, and the tie beam's copies of the longitudinal runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/CPF_LIANG_GJAnalyse.h"
#include "RecordingBeamContext.h"

using namespace beamtest;

namespace {

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell Cell;
typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrix Matrix;

std::string U(const CString& s) { return s.ToUtf8(); }

SpanRow Span(const wchar_t* kj, const wchar_t* a1 = L"300", const wchar_t* a2 = L"300", const wchar_t* a3 = L"300",
             const wchar_t* a4 = L"300", const wchar_t* jm = L"300*600")
{
    return SpanRow{{L"KJ", kj}, {L"A1", a1}, {L"A2", a2}, {L"A3", a3}, {L"A4", a4}, {L"JM", jm}, {L"KC", L"6000"}};
}

class StirrupCell : public RecordingBeamFixture
{
protected:
    // The cells of every span's "KJ" text, flags set as the passes set them.
    Matrix& Cells(RecordingBeamContext& ctx)
    {
        m_matrix = std::make_unique<Matrix>(&ctx, 0);
        for (int span = 0; span < ctx.GetRowCount(); ++span) m_matrix->AddItem(0, span, ctx.GetValue(span, L"KJ"));
        m_matrix->SetCantileverFlags();
        m_matrix->SetVariableHeightFlags();
        m_matrix->SetSpacingTypes();
        return *m_matrix;
    }

    std::unique_ptr<Matrix> m_matrix;
};

TEST_F(StirrupCell, CantileverFlagsFollowTheFreeEnds)
{
    struct Case
    {
        std::vector<SpanRow> spans;
        int span;
        int code;
        const char* flag;
        int both;
    };
    const Case cases[] = {
        {{Span(L"C8@100(2)"), Span(L"C8@100(2)")}, 1, 0, "0", 0},
        {{Span(L"C8@100(2)", L"0", L"0"), Span(L"C8@100(2)")}, 0, 1, "1", 0},
        {{Span(L"C8@100(2)"), Span(L"C8@100(2)", L"300", L"300", L"0", L"0")}, 1, 2, "1", 0},
        {{Span(L"C8@100(2)", L"0", L"0", L"0", L"0")}, 0, 3, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingBeamContext& ctx = MakeBeam(111, c.spans);
        ASSERT_EQ(c.code, ctx.GetCantileverCode(c.span));
        Matrix& m = Cells(ctx);
        Cell* cell = m.Cell(c.span);
        EXPECT_EQ(c.flag, U(cell->m_strCantilever));
        EXPECT_EQ(c.both, cell->m_nBothEndsCantilever);
    }
}

TEST_F(StirrupCell, VariableHeightAndSpacingTypes)
{
    RecordingBeamContext& ctx =
        MakeBeam(111, {Span(L"C8@100/200(2)", L"300", L"300", L"300", L"300", L"300*600/400"), Span(L"C8@150(2)"),
                       Span(L"C10@100(4)+C10@200(2)"), Span(L"20C10"), Span(L"13C10@100/8C10@150/C10@200(4)")});
    ctx.SetSpanText(L"Hb_XT", 1, L"-1");
    Matrix& m = Cells(ctx);
    ASSERT_EQ(6, m.GetSize());
    const char* const height[] = {"1", "0", "0", "0", "0", "0"};
    const char* const spacing[] = {"2", "0", "0", "1", "2", "2"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(height[i], U(m.Cell(i)->m_strVariableHeight));
        EXPECT_EQ(spacing[i], U(m.Cell(i)->m_strSpacingType));
    }
}

TEST_F(StirrupCell, LegsTypeFallsBackToTheCombinedType)
{
    // The fixture's rebar setup composes 4 legs as type 3 and 6 legs as type 2.
    struct Case
    {
        const wchar_t* text;
        int legs, legsType, lx;
    };
    const Case cases[] = {
        {L"C10@100(4-2)/200", 4, 2, 2},
        {L"C10@100(4-3)/200", 4, 0, 3},
        {L"C10@100(6-3)/200", 6, 3, 3},
        {L"C10@100(6-4)/200", 6, 0, 2},
        {L"C10@100(2-1)/200", 2, 0, 1}, // no composition for 2 legs
        {L"C10@100(5-2)/200", 5, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.text));
        RecordingBeamContext& ctx = MakeBeam(111, {Span(c.text)});
        Cell* cell = Cells(ctx).Cell(0);
        EXPECT_EQ(c.legs, cell->GetLegs());
        EXPECT_EQ(c.legsType, cell->GetLegsType());
        CParms parms;
        cell->BuildParms(&ctx, parms);
        EXPECT_EQ(std::to_string(c.lx), U(parms.GetValue(L"lx")));
    }
}

TEST_F(StirrupCell, CloneCopiesAllButTheAdditionalFlagAndValidatesTheLegsType)
{
    Cell cell;
    cell.SetText(L"C12");
    cell.SetSpan(3);
    cell.SetCount(7);
    cell.m_nKnownDenseCount = 1;
    cell.m_nKnownDenseCount2 = 2;
    cell.m_nDenseSpacing = 100;
    cell.m_nDenseSpacing2 = 150;
    cell.m_nDenseLegs = 4;
    cell.m_nSpacing = 200;
    cell.m_nLegs2 = 6;
    cell.m_nLegsType = 3; // does not fit 4 legs
    cell.m_nAdditional = 1;
    cell.m_strCantilever = L"1";
    cell.m_strVariableHeight = L"1";
    cell.m_strPlus = L"1";
    cell.m_strSpacingType = L"0";
    cell.m_nBothEndsCantilever = 1;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_MatrixCell> made(cell.Clone());
    Cell* copy = dynamic_cast<Cell*>(made.get());
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(nullptr, dynamic_cast<CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell*>(made.get()));
    EXPECT_EQ("C12", U(copy->GetText()));
    EXPECT_EQ(3, copy->GetLastSpan());
    EXPECT_EQ(7, copy->GetCount());
    EXPECT_EQ(1, copy->m_nKnownDenseCount);
    EXPECT_EQ(2, copy->m_nKnownDenseCount2);
    EXPECT_EQ(100, copy->m_nDenseSpacing);
    EXPECT_EQ(150, copy->m_nDenseSpacing2);
    EXPECT_EQ(4, copy->m_nDenseLegs);
    EXPECT_EQ(200, copy->m_nSpacing);
    EXPECT_EQ(6, copy->m_nLegs2);
    EXPECT_EQ(0, copy->m_nLegsType);
    EXPECT_EQ(0, copy->m_nAdditional);
    EXPECT_EQ("1", U(copy->m_strCantilever));
    EXPECT_EQ("1", U(copy->m_strVariableHeight));
    EXPECT_EQ("1", U(copy->m_strPlus));
    EXPECT_EQ("0", U(copy->m_strSpacingType));
    EXPECT_EQ(1, copy->m_nBothEndsCantilever);

    CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell other;
    other.m_nLegsType = 2;
    other.m_nDenseLegs = 4;
    other.m_strFigureParmsText = L"<rows/>";
    other.m_FigureParms.Add(L"L1", L"300", L"", CParm::NUMBER);
    other.m_strFormula = L"L1*2";
    other.m_nFigureNumber = 12;
    other.m_nCountCoefficient = 3;
    other.m_nSequence = 5;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_MatrixCell> made2(other.Clone());
    auto* copy2 = dynamic_cast<CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell*>(made2.get());
    ASSERT_NE(nullptr, copy2);
    EXPECT_EQ(2, copy2->m_nLegsType);
    EXPECT_EQ("<rows/>", U(copy2->m_strFigureParmsText));
    EXPECT_EQ("300", U(copy2->m_FigureParms.GetValue(L"L1")));
    EXPECT_EQ("L1*2", U(copy2->m_strFormula));
    EXPECT_EQ(12, copy2->m_nFigureNumber);
    EXPECT_EQ(3, copy2->m_nCountCoefficient);
    EXPECT_EQ(0, copy2->m_nSequence);

    Matrix others(nullptr, 1);
    others.AddItem(0, 0, L"C8@100(2)");
    ASSERT_EQ(1, others.GetSize());
    EXPECT_NE(nullptr, dynamic_cast<CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell*>(others.Cell(0)));
}

TEST_F(StirrupCell, ScriptParameters)
{
    SpanRow second = Span(L"10C10@100/200(4)", L"250", L"300", L"200", L"350", L"300*600/400");
    second[L"KC"] = L"4500";
    second[L"YC"] = L"500";
    second[L"YG"] = L"150";
    second[L"zzzType"] = L"4";
    second[L"yzzType"] = L"2";
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"C8@150(2)"), second}, {{L"ctjj", L"-1"}});
    ctx.SetSpanText(L"MaxDia", 1, L"25.0");
    Matrix& m = Cells(ctx);
    CParms parms;
    m.Cell(1)->BuildParms(&ctx, parms);

    struct Row
    {
        const wchar_t* name;
        std::string value;
        const wchar_t* caption;
    };
    const Row rows[] = {
        {L"MGZ", std::to_string(ctx.GetMGZ(10, L"C")), L"锚固值"},
        {L"jmgs", "10", L"加密根数"},
        {L"jmgs1", "10", L"加密根数1"},
        {L"jmgs2", "0", L"加密根数2"},
        {L"jj", "100", L"间距"},
        {L"jmjj", "100", L"加密间距"},
        {L"jmjj1", "100", L"加密间距1"},
        {L"jmjj2", "0", L"加密间距2"},
        {L"fjmjj", "200", L"非加密间距"},
        {L"zs", "4", L"箍筋肢数"},
        {L"Nz", "4", L"纵筋数量"},
        {L"lx", "3", L"箍筋类型"},
        {L"ztype", "4", L"左支座类型"},
        {L"ytype", "2", L"左支座类型"},
        {L"Hbw", "600", L"悬挑端尾部梁高"},
        {L"Hbd", "400", L"悬挑端端部梁高"},
        {L"C1", "500", L"腋长"},
        {L"C2", "150", L"腋高"},
        {L"Lz", "4500", L"跨长"},
        {L"zzk1", "550", L"左支座框"},
        {L"zzk2", "550", L"右支座框"},
        {L"D", "25.0", L"上下部钢筋直径最大值"},
        // "ctjj" -1 of the component asks for the non-dense spacing.
        {L"ctjj", "200", L"承台内的箍筋间距"},
        {L"GJLB", "2.箍筋 1", L"钢筋类别"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(U(r.name));
        const CParm* p = parms.GetParm(r.name);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(r.value, U(p->GetParmValue()));
        EXPECT_EQ(U(r.caption), U(p->GetCaption()));
        EXPECT_EQ(r.name == CString(L"GJLB") ? 1 : 2, p->GetType());
    }
    // The template's own entries stay in the list; lookups and scripts see the later ones.
    EXPECT_EQ("10.0", U(parms.GetValue(L"d")));
    EXPECT_EQ("C", U(parms.GetValue(L"JB")));

    // Without a non-dense spacing the pile-cap spacing is the dense one.
    CParms first;
    m.Cell(0)->BuildParms(&ctx, first);
    EXPECT_EQ("150", U(first.GetValue(L"ctjj")));
}

TEST_F(StirrupCell, ResultRowsCountPerSpanAndKind)
{
    std::vector<SpanRow> spans = {Span(L"C8@100/200(2)"), Span(L"C8@100/200(2)")};
    spans[0][L"kh"] = L"0";
    spans[1][L"kh"] = L"1";
    RecordingBeamContext& ctx = MakeBeam(111, spans);
    Matrix& m = Cells(ctx);
    Cell* cell = m.Cell(0);
    struct Want
    {
        int additional;
        const char* name;
        int category;
        int index0;
    };
    const Want wants[] = {
        {0, "0.箍筋 1", 14, 10000 + 1400 + 1},
        {0, "0.箍筋 2", 14, 10000 + 1400 + 2},
        {1, "0.附加箍筋 1", 15, 10000 + 1500 + 1},
        {0, "0.箍筋 3", 14, 10000 + 1400 + 3}, // the flag holds for one row only
    };
    for (const Want& w : wants) {
        SCOPED_TRACE(w.name);
        cell->m_nAdditional = w.additional;
        CParms parms;
        ctx.BuildResultParms(parms);
        cell->SetResultRow(&ctx, parms);
        EXPECT_EQ(w.name, U(parms.GetValue(L"GJLB")));
        EXPECT_EQ(std::to_string(w.category), U(parms.GetValue(L"INDEX1")));
        EXPECT_EQ("1", U(parms.GetValue(L"INDEX2")));
        EXPECT_EQ(std::to_string(w.index0), U(parms.GetValue(L"INDEX0")));
        EXPECT_EQ(0, cell->m_nAdditional);
    }
    CParms parms;
    ctx.BuildResultParms(parms);
    m.Cell(1)->SetResultRow(&ctx, parms);
    EXPECT_EQ("1.箍筋 1", U(parms.GetValue(L"GJLB")));
    EXPECT_EQ(std::to_string(20000 + 1400 + 1), U(parms.GetValue(L"INDEX0")));
}

TEST_F(StirrupCell, NotationCheckAndSpanSpacing)
{
    struct Case
    {
        std::vector<const wchar_t*> texts;
        const char* message; // "" when the beam passes
        std::vector<int> spacing; // GetSpanSpacing of span -1, 0, 1, ...
    };
    const Case cases[] = {
        {{L"C8@100/200(2)", L"C8@150(2)", L""}, "", {0, 200, 150, 0, 0}},
        {{L"C10@100(4)+C10@200(2)", L"13C10@100/8C10@150/C10@200(4)", L"20C10"}, "", {0, 200, 200, 0, 0}},
        {{L"H10@100/200(2)", L"C8@100/200(2)"}, "第1跨，箍筋格式不正确", {0, 0, 0, 0}},
        {{L"C8@100/200(2)", L"C10@0/200(2)"}, "第2跨，箍筋格式不正确", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<SpanRow> spans;
        for (const wchar_t* t : c.texts) spans.push_back(Span(t));
        RecordingBeamContext& ctx = MakeBeam(111, spans, {{L"JMLX", L"T形"}});
        CPF_LIANG_GJAnalyse analysis;
        const bool good = *c.message == 0;
        EXPECT_EQ(good ? 1 : 0, analysis.CheckNotation(&ctx));
        EXPECT_EQ(c.message, U(analysis.m_strErrorInfo));
        for (size_t i = 0; i < c.spacing.size(); ++i)
            EXPECT_EQ(c.spacing[i], analysis.GetSpanSpacing(&ctx, static_cast<int>(i) - 1)) << "span " << i - 1;
        // Every pass stops at a bad text.
        EXPECT_EQ(good ? 1 : 0, analysis.Calculate(&ctx));
        EXPECT_EQ(good ? 1 : 0, analysis.Calculate121(&ctx));
        EXPECT_EQ(good ? 1 : 0, analysis.Calculate113(&ctx));
        EXPECT_EQ(good ? 1 : 0, analysis.Calculate144(&ctx));
        EXPECT_EQ(good ? 1 : 0, analysis.CalculateSpecialSection(&ctx));
        EXPECT_EQ(good ? 1 : 0, analysis.CalculateSpecialSection132(&ctx));
        if (!good) {
            EXPECT_TRUE(ctx.calls.empty());
        }
    }
}

TEST_F(StirrupCell, RectangularBeamHasNoSpecialSectionPass)
{
    RecordingBeamContext& ctx = MakeBeam(111, {Span(L"")}, {{L"JMLX", L"矩形"}});
    CPF_LIANG_GJAnalyse analysis;
    EXPECT_EQ(1, analysis.Calculate(&ctx));
    EXPECT_EQ(0, analysis.CalculateSpecialSection(&ctx));
    EXPECT_EQ(0, analysis.CalculateSpecialSection113(&ctx));
    EXPECT_EQ(1, analysis.CalculateOtherStirrups(&ctx));
    EXPECT_EQ("", U(analysis.m_strErrorInfo));
}

TEST_F(StirrupCell, TieBeamAnalysisCopiesTheLongitudinalRuns)
{
    RecordingBeamContext& ctx = MakeBeam(144, {Span(L""), Span(L"")});
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix top(&ctx);
    CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix left(&ctx);
    CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix right(&ctx);
    CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix bottom(&ctx);
    auto fill = [](CPF_LIANG_Analyse::CLIANG_MatrixCell* run, int span, int count, const wchar_t* text) {
        run->SetSpan(span);
        run->SetCount(count);
        run->SetText(text);
        run->ParseDiameter();
        return run;
    };
    auto* t = new CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell;
    t->m_nShapeNumber = 1;
    t->m_nLeftExtension = 450;
    top.m_Cells.Add(fill(t, 0, 2, L"C25"));
    top.m_Cells.Add(fill(new CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell, 1, 3, L"C22"));
    auto* l = new CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell;
    l->Extension = 1200;
    left.m_Cells.Add(fill(l, 1, 2, L"C20"));
    auto* r = new CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell;
    r->NextExtension = 900;
    right.m_Cells.Add(fill(r, 0, 4, L"C18"));
    auto* b = new CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell;
    b->NotAnchoredCount = 2;
    bottom.m_Cells.Add(fill(b, 0, 4, L"C28"));

    {
        CPF_LIANG_GJAnalyse analysis(top, left, right, bottom);
        const struct
        {
            CPF_LIANG_Analyse::CLIANG_Matrix* copy;
            CPF_LIANG_Analyse::CLIANG_Matrix* source;
        } pairs[] = {{&analysis.m_KZJMatrix, &top},
                     {&analysis.m_ZZZFJMatrix, &left},
                     {&analysis.m_YZZFJMatrix, &right},
                     {&analysis.m_XBGJMatrix, &bottom}};
        for (const auto& p : pairs) {
            EXPECT_EQ(&ctx, p.copy->GetContext());
            ASSERT_EQ(p.source->GetCells()->GetSize(), p.copy->GetCells()->GetSize());
            for (int i = 0; i < p.copy->GetCells()->GetSize(); ++i) {
                CPF_LIANG_Analyse::CLIANG_MatrixCell* c = p.copy->GetCells()->GetAt(i);
                CPF_LIANG_Analyse::CLIANG_MatrixCell* s = p.source->GetCells()->GetAt(i);
                EXPECT_NE(s, c);
                EXPECT_EQ(typeid(*s), typeid(*c));
                EXPECT_EQ(s->GetCount(), c->GetCount());
                EXPECT_EQ(U(s->GetText()), U(c->GetText()));
                EXPECT_EQ(s->GetFirstSpan(), c->GetFirstSpan());
                EXPECT_FLOAT_EQ(s->GetDiameter(), c->GetDiameter());
            }
        }
        auto* tc = static_cast<CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell*>(analysis.m_KZJMatrix.m_Cells[0]);
        EXPECT_EQ(1, tc->m_nShapeNumber);
        EXPECT_EQ(450, tc->m_nLeftExtension);
        EXPECT_EQ(1200, static_cast<CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrixCell*>(analysis.m_ZZZFJMatrix.m_Cells[0])
                            ->Extension);
        EXPECT_EQ(900, static_cast<CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrixCell*>(analysis.m_YZZFJMatrix.m_Cells[0])
                           ->NextExtension);
        EXPECT_EQ(2, static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell*>(analysis.m_XBGJMatrix.m_Cells[0])
                         ->NotAnchoredCount);
        // A copy changed leaves its source alone.
        analysis.m_KZJMatrix.m_Cells[0]->SetCount(9);
    }
    EXPECT_EQ(2, top.m_Cells[0]->GetCount());
    EXPECT_EQ(2, top.m_Cells.GetSize());
    EXPECT_EQ(1, bottom.m_Cells.GetSize());

    CPF_LIANG_GJAnalyse plain;
    EXPECT_EQ(0, plain.m_KZJMatrix.GetCells()->GetSize());
    EXPECT_EQ(0, plain.m_XBGJMatrix.GetCells()->GetSize());
}

} // namespace
