// Runs of two matrices of one beam: pairing, subtracting and joining.
#include "beam/RunFixture.h"

using namespace beamtest;

namespace {

class Reconcile : public BeamFixture
{
protected:
    void SetUp() override
    {
        BeamFixture::SetUp();
        m_ctx = Open(kRunsBeam, 111);
    }
    CBizContext_PF_LIANG* m_ctx = nullptr;
};

BarRun* InSpan(TestMatrix& m, int span, int count, const wchar_t* text = L"C25")
{
    return m.Add(MakeRun(span, span, count, text));
}

} // namespace

TEST_F(Reconcile, SupportBarsPairAcrossOneSupport)
{
    TestMatrix left(m_ctx), right(m_ctx);
    InSpan(right, 0, 4);
    InSpan(left, 1, 6);
    CPF_LIANG_Analyse::PairSupportRuns(&left, &right);
    ASSERT_EQ(1, right.Size());
    EXPECT_EQ(4, right.At(0)->GetCount());
    EXPECT_EQ(L"1", right.At(0)->m_strRightEndFlag);
    ASSERT_EQ(2, left.Size());
    EXPECT_EQ(4, left.At(0)->GetCount());
    EXPECT_EQ(L"1", left.At(0)->m_strLeftEndFlag);
    EXPECT_EQ(2, left.At(1)->GetCount());
    EXPECT_EQ(L"2", left.At(1)->m_strLeftEndFlag);

    // More bars on the right-support side: the surplus stops at the support.
    TestMatrix l2(m_ctx), r2(m_ctx);
    InSpan(r2, 0, 5);
    InSpan(l2, 1, 3);
    CPF_LIANG_Analyse::PairSupportRuns(&l2, &r2);
    ASSERT_EQ(2, r2.Size());
    EXPECT_EQ(3, r2.At(0)->GetCount());
    EXPECT_EQ(2, r2.At(1)->GetCount());
    EXPECT_EQ(L"2", r2.At(1)->m_strRightEndFlag);
    ASSERT_EQ(1, l2.Size());
}

TEST_F(Reconcile, LettersOrOtherBarsKeepSupportItemsApart)
{
    struct Case { const wchar_t* rightLetter; const wchar_t* leftLetter; const wchar_t* leftText; int leftSpan; };
    const Case cases[] = {
        {L"A", L"Z", L"C25", 1}, {L"Z", L"G", L"C25", 1}, {L"Z", L"Z", L"C22", 1}, {L"Z", L"Z", L"C25", 2},
    };
    for (const Case& c : cases) {
        TestMatrix left(m_ctx), right(m_ctx);
        InSpan(right, 0, 4)->m_strHeightLetter = c.rightLetter;
        InSpan(left, c.leftSpan, 6, c.leftText)->m_strHeightLetter = c.leftLetter;
        CPF_LIANG_Analyse::PairSupportRuns(&left, &right);
        ASSERT_EQ(1, right.Size());
        ASSERT_EQ(1, left.Size());
        EXPECT_EQ(L"2", right.At(0)->m_strRightEndFlag);
        EXPECT_EQ(6, left.At(0)->GetCount());
    }
}

TEST_F(Reconcile, SubtractCountsOfAnotherKind)
{
    struct Case { int own; int other; int left; };
    const Case cases[] = {{4, 6, 0}, {6, 4, 2}, {4, 4, 0}};
    for (const Case& c : cases) {
        TestMatrix mine(m_ctx), other(m_ctx);
        InSpan(mine, 1, c.own);
        InSpan(mine, 2, 3); // no copy in its span
        other.Add(MakeRun(1, 1, c.other));
        mine.SubtractCountsOf(&other);
        ASSERT_EQ(c.left > 0 ? 2 : 1, mine.Size());
        EXPECT_EQ(c.left > 0 ? c.left : 3, mine.At(0)->GetCount());
        EXPECT_EQ(c.other, other.At(0)->GetCount()); // the other matrix is only read
    }
}

TEST_F(Reconcile, SupportItemsLoseTheTopRunsInTwoPasses)
{
    // First pass: as many copies as the item needs (6 - 2 - 3 = 1).
    {
        TestMatrix items(m_ctx), top(m_ctx);
        InSpan(items, 1, 6);
        InSpan(top, 1, 2);
        InSpan(top, 1, 3);
        Runs a;
        items.SubtractRunsFromSupportItems(&top, &a, nullptr);
        ASSERT_EQ(1, items.Size());
        EXPECT_EQ(1, items.At(0)->GetCount());
        ASSERT_EQ(2, a.GetSize());
        EXPECT_EQ(0, a[0]->GetCount() + a[1]->GetCount());
        for (BarRun* copy : a) delete copy;
    }
    // Second pass: copies of runs marked "1" on the left move to b; only the
    // last matching one is used.
    {
        TestMatrix items(m_ctx), top(m_ctx);
        InSpan(items, 1, 6);
        InSpan(top, 1, 2)->SetLeftMark(L"1");
        InSpan(top, 1, 3)->SetLeftMark(L"1");
        Runs a, b;
        items.SubtractRunsFromSupportItems(&top, &a, &b);
        EXPECT_EQ(0, a.GetSize());
        ASSERT_EQ(2, b.GetSize());
        ASSERT_EQ(1, items.Size());
        EXPECT_EQ(3, items.At(0)->GetCount());
        EXPECT_EQ(2, b[0]->GetCount());
        EXPECT_EQ(0, b[1]->GetCount());
        for (BarRun* copy : b) delete copy;
    }
    // An item fully covered is removed.
    {
        TestMatrix items(m_ctx), top(m_ctx);
        InSpan(items, 1, 2);
        InSpan(top, 1, 4);
        Runs a;
        items.SubtractRunsFromSupportItems(&top, &a, nullptr);
        EXPECT_EQ(0, items.Size());
        EXPECT_EQ(2, a[0]->GetCount());
        for (BarRun* copy : a) delete copy;
    }
}

TEST_F(Reconcile, CopiesPerSpanTakeTheSpanRead)
{
    TestMatrix source(m_ctx);
    BarRun* run = source.Add(MakeRun(1, 3, 4, L"C22", 2));
    run->SetRightMark(L"1");
    run->m_strHeightLetter = L"G";
    Runs copies;
    CPF_LIANG_Analyse::CLIANG_Matrix::CopyCellsPerSpan(copies, &source);
    ASSERT_EQ(1, copies.GetSize());
    EXPECT_EQ(1, copies[0]->GetFirstSpan());
    EXPECT_EQ(1, copies[0]->GetLastSpan());
    EXPECT_EQ(2, copies[0]->GetRow());
    EXPECT_EQ(22.0f, copies[0]->GetDiameter());
    EXPECT_EQ(L"1", copies[0]->GetRightMark());
    EXPECT_EQ(L"Z", copies[0]->m_strHeightLetter);
    delete copies[0];
}

TEST_F(Reconcile, JoinRunsAtSharedEndsOnce)
{
    CPF_LIANG_Analyse analysis;
    TestMatrix m(m_ctx), o(m_ctx);
    m.Add(MakeRun(0, 1, 4));
    o.Add(MakeRun(0, 2, 2));
    analysis.JoinRunsAcross(&m, &o, 1);
    // The first ends meet at span 0: both ends count as joined; r keeps the
    // partner's 2 bars and a copy of it takes the other 2, still unjoined.
    ASSERT_EQ(2, m.Size());
    EXPECT_EQ(1u, m.At(0)->m_uEndMask);
    EXPECT_EQ(2, m.At(0)->GetCount());
    EXPECT_EQ(0u, m.At(1)->m_uEndMask);
    EXPECT_EQ(2, m.At(1)->GetCount());
    EXPECT_EQ(1u, o.At(0)->m_uEndMask);

    // A run of o already joined at that end is not joined to r again.
    BarRun* third = o.Add(MakeRun(0, 1, 2));
    third->m_uEndMask = 1;
    analysis.JoinRunsAcross(&m, &o, 1);
    EXPECT_EQ(1u, m.At(0)->m_uEndMask);
    EXPECT_EQ(1u, third->m_uEndMask);
    EXPECT_EQ(2, third->GetCount());
}

TEST_F(Reconcile, EndRelationsAndRestrictions)
{
    CPF_LIANG_Analyse analysis;
    struct Case { int rf, rl, bf, bl, restriction; unsigned int rMask, bMask; int rel; unsigned int out, dst; };
    const Case cases[] = {
        {0, 1, 0, 1, 0, 0, 0, 3, 3, 3}, {0, 1, 0, 1, 1, 0, 0, 1, 1, 1}, {0, 1, 0, 1, 2, 0, 0, 2, 2, 2},
        {0, 1, 0, 2, 2, 0, 0, 0, 0, 0}, {0, 3, 1, 3, 0, 2, 0, 2, 2, 0}, {0, 3, 0, 3, 0, 1, 2, 3, 1, 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BarRun> r(MakeRun(c.rf, c.rl, 2)), b(MakeRun(c.bf, c.bl, 2));
        r->m_uEndMask = c.rMask;
        b->m_uEndMask = c.bMask;
        unsigned int out = 9, dst = 9;
        EXPECT_EQ(c.rel, analysis.GetEndRelation(r.get(), b.get(), c.restriction, out, dst));
        EXPECT_EQ(c.out, out);
        EXPECT_EQ(c.dst, dst);
    }
    EXPECT_EQ(4u, CPF_LIANG_Analyse::ClearMaskBits(7, 3));
    EXPECT_EQ(3u, CPF_LIANG_Analyse::SetMaskBits(1, 2));
}
