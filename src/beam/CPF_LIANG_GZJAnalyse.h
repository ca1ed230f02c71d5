#pragma once
// Side structural bars of a plane-notation beam: the "G" items of each span's
// "CMYJ" text, and the waist and flange bars a special section shape carries.
// An item may cover a range of spans and equal runs of neighbouring spans are
// joined, so one cell can be a run over several spans.
#include <utility>
#include <vector>

#include "beam/CPF_LIANG_AuxBarAnalyse.h"

class CPF_LIANG_GZJRegularExp;

class CPF_LIANG_GZJAnalyse : public CPF_LIANG_AuxBarAnalyse
{
public:
    class CLIANG_GZJMatrixCell : public CAuxCell
    {
    public:
        enum Type { SideBar = 0, WaistBar = 1, FlangeBar = 2 };

        CLIANG_GZJMatrixCell();

        // The base fields only: a clone is a side structural bar.
        CLIANG_MatrixCell* Clone() override;
        CLIANG_GZJMatrixCell* CopyFrom(const CLIANG_GZJMatrixCell& other);

        // The frame's head, "Lnz", the anchorage and both break angles.
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        // Counted on "gzj" for side bars; waist and flange rows are number 1.
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms);

        int m_nType = SideBar;

    private:
        void SyncKind() { m_kind = m_nType == WaistBar ? WaistBars : m_nType == FlangeBar ? FlangeBars : SideBars; }
    };

    class CLIANG_GZJMatrix : public CAuxMatrix
    {
    public:
        explicit CLIANG_GZJMatrix(CBizContext_PF_LIANG* context) : CAuxMatrix(context) {}

        // 1 when the component parameter "yjpjxz" is absent, empty or "1".
        int JoinsAcrossSpans();
        // The cell of one item "G4C12[1-3]", appended; null for an item that
        // does not match or holds no bar.
        CLIANG_GZJMatrixCell* AddCell(int row, int span, const CString& item);
        CLIANG_GZJMatrixCell* Cell(int i) { return static_cast<CLIANG_GZJMatrixCell*>(m_Cells[i]); }
    };

    // End types GetEndTypes reports, by flag.
    enum EndFlag { FreeEnds = 1, ConvexBreaks = 2, ConcaveBreaks = 4 };

    CPF_LIANG_GZJAnalyse() = default;
    ~CPF_LIANG_GZJAnalyse() override = default;

    // A new CLIANG_GZJMatrix with one cell per side-bar item of every span;
    // null when the check fails. The caller owns it.
    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
    // "第%d跨，构造筋格式不正确" for the first bad span.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    int RunCell(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell);
    int RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell);
    // left and right: 2 convex break, 4 concave break, 1 free end, 0 none, each
    // only when flags holds it.
    static void GetEndTypes(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int flags, int& left,
                            int& right);
    // "ztype" and "ytype" a break-point rule gave its run. The template may hold
    // those of another run (the top bars add theirs to it), and appending it
    // replaces same names: they are set again once the list is built.
    struct EndValues
    {
        const wchar_t* left = nullptr;
        const wchar_t* right = nullptr;
        void Restore(CParms& parms) const
        {
            if (left) parms.SetValue(L"ztype", left);
            if (right) parms.SetValue(L"ytype", right);
        }
    };
    // The script of a side-bar run; "ztype" and "ytype" for the break-point rule.
    static CString ChooseScript(CBizContext_PF_LIANG* context, CLIANG_GZJMatrixCell* cell, CParms& parms,
                                EndValues& ends);

    // 1 when the component parameter "yjpjxz" is absent, empty or "1".
    static int JoinsAcrossSpansOf(CBizContext_PF_LIANG* context);
    // Joins neighbouring equal runs (or splits every run per span, by
    // "yjpjxz"), sets the cantilever codes and, with breaks, splits the runs of
    // bent beams (121, 112) at their break points. The torsion bars share it.
    static void PrepareRuns(CBizContext_PF_LIANG* context, CAuxMatrix& matrix, bool breaks);

    // ---- shared with the torsion bars ----
    typedef std::vector<std::pair<int, CString>> SpanItems;
    // The parser's items of every span's "CMYJ" text (section: of every span's
    // section-shape text the parser accepts, after reloading the section
    // values), with the span each was read in.
    static void CollectItems(CBizContext_PF_LIANG* context, CPF_LIANG_GZJRegularExp& parser, bool section,
                             SpanItems& items);
    // Groups 1 count, 2 bar, 3 and 4 a written span range of one item; 0 when
    // the item does not match or a number does not fit an int.
    static int ReadRangedItem(const CString& pattern, const CString& item, CStringArray& groups);
    // A cell of row, read in span, from those groups: the range's written
    // numbers become span indexes.
    static void FillRangedCell(CBizContext_PF_LIANG* context, const CStringArray& groups, int row, int span,
                               CLIANG_MatrixCell& cell);
    // After the frame's head: "Lnz", the anchorage and both break angles.
    static void AddRunParms(CBizContext_PF_LIANG* context, CLIANG_MatrixCell& cell, CParms& parms);
    // "JMLX" "矩形": no special-section bars.
    static int IsRectangular(CBizContext_PF_LIANG* context);
    // Adds a cell for every item of the parser's kind in the spans' section-shape texts.
    template <class Matrix>
    static void AddSectionCells(CBizContext_PF_LIANG* context, CPF_LIANG_GZJRegularExp& parser, Matrix& matrix);

    // Takes the matrix over; the one held before is deleted.
    void StoreMatrix(CLIANG_Matrix* matrix);
    CLIANG_GZJMatrix* GetMatrix() { return static_cast<CLIANG_GZJMatrix*>(m_pMatrix); }
};

template <class Matrix>
void CPF_LIANG_GZJAnalyse::AddSectionCells(CBizContext_PF_LIANG* context, CPF_LIANG_GZJRegularExp& parser,
                                           Matrix& matrix)
{
    SpanItems items;
    CollectItems(context, parser, true, items);
    // Every item of a "+" text is a bar group of its own.
    for (const auto& item : items) matrix.AddCell(0, item.first, item.second);
}
