#pragma once
// The folded beam's multi-row bars as cells, one per bar item of a row: left
// and right support bars less the through bars, and waist bars in layers of
// two; each cell runs the folded-beam scripts of its row as rebar items of the
// owner.
#include "frame/CAnalyse.h"
#include "platform/mfc/CArray.h"
#include "wizard/CXDF_AnalyseOwner.h"

class CXDF_CellAnalyse : public CAnalyse
{
public:
    // One bar item of one row. Plain record, never derived from.
    class CXDF_Cell final
    {
    public:
        virtual CXDF_Cell* Clone();
        virtual int GetGroup();
        // Sets the group and both marks.
        virtual void SetGroup(int group);
        virtual int GetRow();
        virtual void SetRow(int row);
        virtual double GetDiameter();
        virtual void SetDiameter(double d);
        virtual CString GetBarText();
        virtual void SetBarText(const CString& text);
        virtual int GetCount();
        virtual void SetCount(int count);
        virtual int GetMark1();
        virtual void SetMark1(int mark);
        virtual int GetMark2();
        virtual void SetMark2(int mark);

        // The count and the bar text ("2B25"), the bar text alone for a count of 0.
        CString GetText();
        int GetTorsionFlag();
        void SetTorsionFlag(int flag);
        // The diameter read from the bar text, 0 when it has none.
        void ParseDiameter();
        // The grade letter of the bar text, "" when it has none.
        CString GetGrade();

    private:
        int m_row = 0;
        int m_group = 0;
        int m_count = 0;
        CString m_barText;
        double m_diameter = 0;
        int m_mark1 = 0;
        int m_mark2 = 0;
        int m_torsion = 0;
    };
    typedef CArray<CXDF_Cell*, CXDF_Cell*> CellArray;

    CXDF_CellAnalyse() = default;
    explicit CXDF_CellAnalyse(CXDF_AnalyseOwner* owner) : m_owner(owner) {}
    ~CXDF_CellAnalyse() override;
    CXDF_CellAnalyse(const CXDF_CellAnalyse&) = delete;
    CXDF_CellAnalyse& operator=(const CXDF_CellAnalyse&) = delete;

    void SetOwner(CXDF_AnalyseOwner* owner) { m_owner = owner; }
    CXDF_AnalyseOwner* GetOwner() const { return m_owner; }
    const CellArray& GetCells() const { return m_cells; }

    // The entries; each starts from no cells and returns 1.
    int AnalyseLeftSupportBars();
    int AnalyseRightSupportBars();
    int AnalyseWaistBars();

    // Inner steps.
    // The text's cells; with the parameter code it came from, a text of neither
    // multi-row form (no cell at all) is reported.
    void ParseCells(CellArray& cells, const CString& text, const wchar_t* code = nullptr);
    void ParseItem(CellArray& cells, int row, int group, const CString& item);
    void SubtractThroughBars(CellArray& through);
    void SplitWaistLayers();
    void RunLeftSupportCell(CXDF_Cell* cell);
    void RunRightSupportCell(CXDF_Cell* cell);
    void RunWaistBarCell(CXDF_Cell* cell);
    void DeleteCells(CellArray& cells);
    void RemoveEmptyCells();
    void Clear();

private:
    int AnalyseSupportBars(const wchar_t* code, void (CXDF_CellAnalyse::*run)(CXDF_Cell*));
    void RunSupportCell(CXDF_Cell* cell, int side);

    CellArray m_cells;
    CXDF_AnalyseOwner* m_owner = nullptr;
};
