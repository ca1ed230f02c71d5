#pragma once
// Calculation context of one plane-notation beam. It turns the beam's input
// rows (one per span, spans counted from 0) into a span table of derived
// geometry, keeps the per-span working counters and the row-name counters,
// builds the parameter template every bar script starts from, knows the floor
// and how many identical floors it stands for, and runs the bar groups' rule
// scripts into result rows.
#include "frame/CBizContext.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CStringArray.h"
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

class NDataModelDataSet;

class CBizContext_PF_LIANG : public CBizContext
{
public:
    CBizContext_PF_LIANG();
    ~CBizContext_PF_LIANG() override;

    // ---- context, span table and working rows ----
    // Base Init, span table, template, working rows, floor.
    void Init() override;
    // Writes into the span table's row span + 1; nothing outside the table.
    void SetSpanText(const CString& column, int span, const CString& value);
    // The text of the span table's row span + 1; "0" outside the table.
    CString GetSpanText(const CString& column, int span);
    // Flange columns and "HLFJJ", "HLGZJ" of every span from its "jmlxnr".
    // Only the analyses of special section shapes call it.
    void LoadSectionParms();
    // The integer in "(n)" of the text; 0 without one.
    int ParseParenNumber(const CString& text);
    // The number's text of a support part (A1 to A4): what stands before a
    // cantilever length in parentheses ("300(1500)" gives "300", "(1500)",
    // a free end, gives nothing).
    static CString SupportPartText(const CString& text);

    void BuildSpanTable();
    void ParseSection(int span);
    void ParseClk(int span);
    void CalcLn(int span);
    void InitRebarKindRows();
    void ReadFloorCount();

    NDataModelDataSet* GetSpanTable() { return m_pSpanTable; }
    // The template the bar parameter builders start from.
    CParms& GetScriptParms() { return m_scriptParms; }
    // The value of one template parameter ("" when missing).
    CString GetScriptParmValue(const CString& name);
    // Sets a parameter of the script parameter template (appended when the
    // template lacks it): every later script run of the beam carries it.
    void SetScriptParm(const CString& name, const CString& value, const CString& caption, int type);
    int GetFloor() const { return m_nFloorId; }
    int GetFloorAmount() const { return m_nFloorAmount; }
    const CStringArray& GetRowNameCounters() const { return m_rowNames; }

    // ---- geometry and supports; spans from 0, 0 outside unless said ----
    int GetBb(int span);
    int GetHb(int span);
    int GetHbXT(int span);
    int GetLn(int span);
    int GetClk(int span);
    int GetBbStep(int span);
    // The span's "ZJSL" clamped into [n, 2n - 1]; -1 outside.
    int GetZJSL(int span, int n);
    CString GetHLFJJ(int span);
    CString GetHLGZJ(int span);
    // The six flange parameters of the span (after LoadSectionParms).
    void AddFlangeParms(int span, CParms& list);
    // A1 and A4 are 0 beside a cantilever length.
    int GetA1(int span);
    int GetA2(int span);
    int GetA3(int span);
    int GetA4(int span);
    int GetLeftWidth(int span);
    int GetKC(int span);
    int GetKCSum(int first, int last);
    int GetYC(int span);
    int GetYG(int span);
    int GetSpanNo(int span);
    // 0 or 1: the number the first span is written with (any other counts 0).
    int GetFirstSpanNo();
    CString GetZdInfo(int span);
    int GetBGmm(int span);
    int GetTopLevel(int span);
    int GetBottomLevel(int span);
    int GetTopStep(int span);
    int GetBottomStep(int span);
    CString GetR();
    int GetBhc();
    int GetBh();
    int GetClearLength(int first, int last);
    // flags bit 0 keeps the first span's A2, bit 1 the last span's A3.
    int GetLengthBetween(int first, int last, int flags, double r1, double r2);
    int GetArcClearSpan(int span);
    int GetArcLength(int span);
    int GetArcLengthOver(int first, int last);
    int GetArcClearLength(int first, int last);
    // 0 none, 1 free left end, 2 free right end, 3 both.
    int GetCantileverCode(int span);

    // ---- anchorage, lap and per-run parameters ----
    // Anchorage length of the diameter and grade; -1 without component parameters.
    int GetMGZ(float d, const CString& grade);
    int EvalParmFormula(const CString& name, int ln1, int ln2, int mgz, int hb, int hc);
    // "DJXS" of the diameter from the lap-form table; "1" when no range holds it.
    CString LookupLapForm(const CString& diameter);
    void SetSpanParms(int first, int last, CParms& list);
    void SetSpanParmsFrame(int first, int last, CParms& list);
    void SetSpanParms121(int first, int last, CParms& list);
    void SetSpanParms131(int first, int last, CParms& list);
    void SetSpanParms132(int first, int last, CParms& list);
    void SetSpanParms144(int first, int last, CParms& list);
    // A1 ... A4 of the list from the raw support texts.
    void SetSupportParms(CParms& list, int first, int last);

    // ---- rule-script runs ----
    // Runs the script ("|" list) with the group's list; 1 when a row was written.
    int ImpMacro(const CString& script, CParms& in) override;
    // The same for the bottom bars and foundation main beams' top bars: always
    // the graphic folder, a negative "Lnz" skips the group, rows without a
    // positive count or length stay marked as errors.
    virtual int ImpMacroLnz(const CString& script, CParms& in);
    // Unit weight, lap form and lap length of the group's bar, as every run
    // (and the bottom bars' measuring pass) needs them; returns the lap form.
    CString AddRunParms(CParms& in);
    // Enters result row row under name; the first row of a repeated name gets
    // the suffix "1".
    void MakeRowName(const CString& name, int row);

    // ---- script-parameter template ----
    void BuildScriptParms();
    void AddScriptParmsFrame(CParms& list);
    void AddScriptParms121(CParms& list);
    void AddScriptParms131(CParms& list);
    void AddScriptParms132(CParms& list);
    void AddScriptParms144(CParms& list);
    void AddRuleParmNames(CParms& list);
    void AddEndVariantParms(const CString& name, CParms& list, int typed);
    void ExpandXtlParm(CParms& list, const CString& name);

    // ---- explicit lengths of support-bar texts ----
    // A length a support-bar text writes for a row ("2C22+2C20/2C18 -2500/2000")
    // is read when a bar takes it: a run of its own support bars, or the runs
    // and joins that look at the neighbouring support. Kept by the text's
    // column, span and row, so that one no bar took is named.
    void NoteLengthRead(const wchar_t* column, int span, int row);
    bool LengthRead(const wchar_t* column, int span, int row) const;
    // While one lives, a length found is a support item's own extension, which
    // the item reads when it runs (or not, when it runs nothing).
    class LengthPeek
    {
    public:
        explicit LengthPeek(CBizContext_PF_LIANG* context) : m_context(context) { if (m_context) ++m_context->m_lengthPeeks; }
        ~LengthPeek() { if (m_context) --m_context->m_lengthPeeks; }
        LengthPeek(const LengthPeek&) = delete;
        LengthPeek& operator=(const LengthPeek&) = delete;

    private:
        CBizContext_PF_LIANG* m_context;
    };
    bool PeekingLengths() const { return m_lengthPeeks > 0; }

private:
    int RunScript(const CString& script, CParms& in, bool lnz);
    void AddScriptHead(CParms& list, bool withLo);
    void SetSpanParmsCommon(int first, int last, CParms& list);
    void AddFoundationEndVariants(CParms& list, bool main);
    int InputInt(int span, const wchar_t* field);
    // A support part's integer (SupportPartText), read whole.
    int SupportInt(int span, const wchar_t* field);
    int TableInt(int span, const wchar_t* field);

    CParms m_scriptParms;
    NDataModelDataSet* m_pSpanTable = nullptr; // owned
    int m_nFloorId = 0;
    // Identical floors the beam's floor stands for; 1 unless its name is a range.
    int m_nFloorAmount = 1;
    tavrin::RowNameCounters m_rowNames; // "name|count|row"

    // The lap-form table as parsed items, kept while its text stays the same.
    tavrin::LapFormCache m_lapForms;

    // The shape parameters a section text sets, parsed once per text.
    struct SectionParm
    {
        CString name;
        CString value;
        int flange; // position among the flange columns, -1 for "HLFJJ" and "HLGZJ"
    };
    const std::vector<SectionParm>& ParseSectionText(const CString& content);
    std::unordered_map<std::wstring, std::vector<SectionParm>> m_sectionTexts;

    int m_lengthPeeks = 0;
    std::set<std::tuple<std::wstring, int, int>> m_lengthsRead;
};
