#pragma once
#include <vector>
// Stirrups of a plane-notation beam: the stirrups written in each span's "KJ"
// text, the additional stirrups of a special section ("HLFJJ") and the other
// stirrups listed per span. Each pass parses its texts into stirrup cells of a
// matrix on its own stack and runs the beam type's per-cell step on every cell.
//
// The tie beam's analysis is built from copies of the four longitudinal
// matrices the coordinator kept; only its pile-cap rules read them.
#include "beam/CPF_LIANG_Analyse.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"

class CBizContext_PF_LIANG;
class CPF_LIANG_GJRegularExp;

class CPF_LIANG_GJAnalyse : public CPF_LIANG_Analyse
{
public:
    // One stirrup group of one span.
    class CLIANG_GJMatrixCell : public CLIANG_MatrixCell
    {
    public:
        CLIANG_GJMatrixCell() = default;

        // A new cell of the same class: base fields, the numbers and flags
        // below, the validated legs type; never the additional-stirrup flag.
        CLIANG_MatrixCell* Clone() override;

        // Parameters of one script run of the cell; every run calls it again,
        // so every run gets its own sequence number and row name.
        virtual void BuildParms(CBizContext_PF_LIANG* context, CParms& parms);
        // Counter, index parameters, result parameters and the row name "GJLB".
        virtual void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms);

        // The dense-part legs, or the second-part legs when those are 0.
        int GetLegs() const;
        // The written legs type where it fits the legs (4 or 5 legs: 1-2; 6 legs:
        // 1-3), else 0.
        int GetLegsType() const;
        // GetLegsType, or the combined type the rebar settings give for the legs.
        int GetLegsTypeOrCombined(CBizContext_PF_LIANG* context) const;

        int m_nKnownDenseCount = 0;       // leading count of the (first) dense zone; 0 = not given
        int m_nKnownDenseCount2 = 0;      // count of the second zone of the three-zone form
        int m_nDenseSpacing = 0;
        int m_nDenseSpacing2 = 0;         // spacing of the second zone of the three-zone form
        int m_nDenseLegs = 2;             // legs written with the dense spacing
        int m_nSpacing = 0;               // spacing of the non-dense (middle) zone
        int m_nLegs2 = 2;                 // legs written with the non-dense spacing
        int m_nLegsType = 0;              // k of a legs text (n-k)
        int m_nAdditional = 0;            // the next row is an additional-stirrup row
        CString m_strCantilever = L"0";   // "1" the span has a free end
        CString m_strVariableHeight = L"0"; // "1" the span's section has a second height
        CString m_strPlus = L"0";         // "1" for the two cells of a "+" text
        CString m_strSpacingType = L"2";  // "2" both spacings, "0" dense only, "1" non-dense only
        int m_nBothEndsCantilever = 0;    // free ends on both sides

    protected:
        // The fields above into copy (legs type validated, flag not copied).
        void CopyStirrupFields(CLIANG_GJMatrixCell* copy) const;
    };

    // One item of an other-stirrup row.
    class CLIANG_QTGJMatrixCell : public CLIANG_GJMatrixCell
    {
    public:
        CLIANG_QTGJMatrixCell() = default;

        // Also the figure data; not the sequence number.
        CLIANG_MatrixCell* Clone() override;

        // The stirrup cell's parameters, then the figure parameters, the hook
        // text "wg", the formula ("cd", "expression"), "gjth" and "GJCOEF".
        void BuildParms(CBizContext_PF_LIANG* context, CParms& parms) override;
        // Category 17, the sequence number and "%d.其它钢筋%2d" ("其它箍筋" for a
        // stirrup figure).
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms) override;
        // "0" for a figure without hooks (hundreds digit 0), else "n*<hook>*d"
        // with the hook of the component's "GJWG" list that "KZDJ" and "kwgjd"
        // pick; "0" when they point outside the list.
        CString GetHookText(CBizContext_PF_LIANG* context);

        CString m_strFigureParmsText; // the row's "JTParms"
        CParms m_FigureParms;         // the same parameters, every one a number
        CString m_strFormula;         // the row's "JTFormula"
        int m_nFigureNumber = 0;      // the row's "th"
        int m_nCountCoefficient = 1;  // the row's "xl"
        int m_nSequence = 0;          // among the other-stirrup cells of its span, from 1
    };

    class CLIANG_GJMatrix : public CLIANG_Matrix
    {
    public:
        // otherStirrups 0 makes stirrup cells, 1 other-stirrup cells.
        CLIANG_GJMatrix(CBizContext_PF_LIANG* context, int otherStirrups);
        ~CLIANG_GJMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        CLIANG_GJMatrixCell* Cell(int i) { return static_cast<CLIANG_GJMatrixCell*>(m_Cells[i]); }
        int GetSize() const { return static_cast<int>(m_Cells.GetSize()); }

        // A new cell of the kind the flag selects, owned by the caller.
        CLIANG_GJMatrixCell* NewCell();
        // The cells of one stirrup text.
        void AddItem(int row, int span, const CString& text);
        // The same, the new cells also appended to added in their order.
        void AddCells(int row, int span, const CString& text, CellArray& added);

        void SetCantileverFlags();
        void SetVariableHeightFlags();
        void SetSpacingTypes();
        // The other-stirrup cells' figure parameters (every one a number) and
        // formulas with those parameters put in; each parameter also goes into
        // the beam's script parameter template. A cell whose parameter text does
        // not load is removed and a message naming its span appended to failed.
        void PrepareOtherStirrupFormulas(CStringArray& failed);

        // ---- the forms of a stirrup text (the text matched that form) ----
        // Spacing form: item 1 (dense spacing) and, with a second spacing, item 2.
        static void SplitSpacings(const CString& text, CStringArray& items);
        void AddSpacingCell(int row, int span, const CStringArray& items, CellArray& added);
        // "+" form: the two specifications.
        static void SplitPlus(const CString& text, CStringArray& parts);
        void AddPlusCells(int row, int span, const CStringArray& parts, CellArray& added);
        // Three-zone form: the three zones.
        static void SplitZones(const CString& text, CStringArray& zones);
        void AddThreeZoneCell(int row, int span, const CStringArray& zones, CellArray& added);
        // Count form.
        void AddCountCell(int row, int span, const CString& text, CellArray& added);

        CellArray m_Cells;          // owned, in insertion order
        int m_nOtherStirrups = 0;

    private:
        // A new cell with text, diameter, row and span set, appended to both arrays.
        CLIANG_GJMatrixCell* AppendCell(int row, int span, const CString& grade, const CString& diameter,
                                        CellArray& added);
    };

    CPF_LIANG_GJAnalyse();
    // Copies of the four longitudinal matrices; the sources stay as they are.
    CPF_LIANG_GJAnalyse(const CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix& top,
                        const CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix& left,
                        const CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix& right,
                        const CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix& bottom);
    ~CPF_LIANG_GJAnalyse() override;

    // ---- passes; every one takes the beam context ----
    // Stirrup pass of frame beams (111, 115, 116, 134); 0 when the check fails.
    virtual int Calculate(CBizContext_PF_LIANG* context);
    // Types 121 to 125, 112 and 132 take the frame-beam pass.
    virtual int Calculate121(CBizContext_PF_LIANG* context);
    virtual int Calculate112(CBizContext_PF_LIANG* context);
    virtual int Calculate132(CBizContext_PF_LIANG* context);
    virtual int Calculate113(CBizContext_PF_LIANG* context);
    virtual int Calculate131(CBizContext_PF_LIANG* context);
    virtual int Calculate144(CBizContext_PF_LIANG* context);
    // Special-section pass; 0 when the check fails or the section is rectangular.
    virtual int CalculateSpecialSection(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection121(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection112(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection132(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection113(CBizContext_PF_LIANG* context);
    virtual int CalculateSpecialSection131(CBizContext_PF_LIANG* context);
    // Other-stirrup pass; always 1.
    virtual int CalculateOtherStirrups(CBizContext_PF_LIANG* context);
    // 1 when every span's "KJ" text is acceptable; else 0 with
    // "第%d跨，箍筋格式不正确" for the first bad span (from 0).
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    // The non-dense spacing of the span's stirrups (the dense spacing of a text
    // with a single spacing); 0 outside the beam or when the check fails.
    int GetSpanSpacing(CBizContext_PF_LIANG* context, int span);

    // ---- per-cell steps of the passes ----
    void RunCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunCell131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunCell144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunSpecialSectionCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    void RunSpecialSectionCell131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell);
    // One other-stirrup cell: its count script (or none for a count without
    // spacing) followed by the shared weight script.
    void RunOtherStirrupCell(CBizContext_PF_LIANG* context, CLIANG_QTGJMatrixCell* cell);
    // The "+" parts of an other-stirrup row's bar text when the stirrup
    // notation reads each whole; otherwise the text is reported with its path
    // ("qtgjcontent row 1, gj") and 0 returns. "" and "0" hold no bar: 0,
    // unsaid, but for an empty text where the row gives a figure and a count
    // (figured), whose bars would be lost: it is reported.
    int ReadOtherStirrupText(CBizContext_PF_LIANG* context, const CPF_LIANG_GJRegularExp& parser, int span, int row, const CString& text,
                             bool figured, CStringArray& items);
    // The parts of a stirrup text of a span that its cells hand no script
    // (tavrin::UnreadStirrupParts): named, the text calculates as read.
    // other: the cells are other stirrups.
    static std::vector<CString> UnreadParts(CBizContext_PF_LIANG* context, int span, const CString& text, int other);

    // ---- count scripts of other-stirrup cells: 1 and script set when a rule
    // ---- matches, else 0 and script empty
    // Frame-beam rules; the shared weight script is appended.
    int ChooseOtherStirrupCountScript(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script);
    // Foundation main-beam rules.
    int ChooseOtherStirrupCountScript131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script);
    // Tie-beam rules by the span's pile caps, without pieces.
    int ChooseOtherStirrupCountScript144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script);

    // ---- stirrup pieces of a chosen count script ----
    // The leg pieces with the frame-beam length scripts, or the flanged pieces
    // for "L形1", "T形" and "花篮形4"; 1 when at least one piece ran.
    int CalcStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count);
    int CalcFlangedStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count,
                                 const CString& shape);
    // The additional stirrup of the section shape as one "fjgj" row; 0 for a
    // shape without one.
    int CalcSpecialSectionStirrup(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count);
    // The rows of the "ldgz" table and the anchorages into the pile cap that the
    // copied longitudinal runs over the cell's span give.
    void AddPileCapParms(CLIANG_GJMatrixCell* cell, CBizContext_PF_LIANG* context, CParms& parms);

    typedef void (CPF_LIANG_GJAnalyse::*CellStep)(CBizContext_PF_LIANG*, CLIANG_GJMatrixCell*);

    // The copies; empty unless built from the longitudinal matrices. Declared
    // in this order so that they are destroyed bottom, right, left, top.
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix m_KZJMatrix;
    CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix m_ZZZFJMatrix;
    CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix m_YZZFJMatrix;
    CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix m_XBGJMatrix;

private:
    int StirrupPass(CBizContext_PF_LIANG* context, CellStep step);
    int SpecialSectionPass(CBizContext_PF_LIANG* context, CellStep step);
    // The flag steps, then step on every cell in order.
    void RunCells(CBizContext_PF_LIANG* context, CLIANG_GJMatrix& matrix, CellStep step);
};
