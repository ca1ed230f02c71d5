#pragma once
// A component's calculation data: input rows, parameters, result rows, floor.
//
// Data sets and lists handed out belong to the service, one per component. Each
// call reads the database again into the same object, so a caller always gets
// the stored state (never what an earlier, unsaved calculation left in it). A
// pointer stays valid until the project changes generation (CProjectDatabase),
// Release, or the same kind of set has been asked for eight other components
// since: only the components asked for last are kept, so that calculating a
// whole building does not hold every component in memory.
#include <vector>
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;
class CParms;

class TAVRIN_API CAccessComponentsGjTable
{
public:
    static CAccessComponentsGjTable* Instance();
    static void Release();

    // The component's input rows (span, floor or bar rows), rows from 1. Fields:
    // the standard layout of the family (InputLayout.h) with the project's
    // input_layout rows of the family digit and then of the exact code laid over
    // it (a row adds a field or changes a type), then the other fields the rows
    // use, as text, in order of first use. A cell the rows leave out is empty,
    // or 0 in a number field. Null for an unknown component, and for one whose
    // rows are not numbered 1 to n (CheckInput).
    NDataModelDataSet* GetInputDataSet(int comId);
    // A cell of the input rows whose text its number field cannot hold: no
    // number, not a finite one, or a fraction in a whole-number field (the
    // field reads 0, or the number's whole part, in its place). Row from 1.
    struct UnreadCell
    {
        int row;
        CString field;
        CString text;
    };
    // Those cells of the component's rows as GetInputDataSet read them last;
    // none before it has.
    const std::vector<UnreadCell>& GetUnreadInputCells(int comId);
    // 1 when the component's stored input can be calculated as it is: its input
    // rows are numbered 1 to n without gaps (or it has none), and no text of it
    // that the calculation reads holds a NUL character (steelcom::FindNulText);
    // else 0 and the problem ("input row 1000000 of 2: row numbers must run from
    // 1 without gaps", "the value of component_parm.parmvalue (parameter szj)
    // holds a NUL character"), and the rows of result type "2" it keeps as
    // stored hold in each number column a number the column holds as stored,
    // and one in each figure the bill needs (CProjectReport::ListBadKeptRows),
    // in the bill's words ("result row 5: TH = '12abc' is not a number"): read
    // into a number column, a text would be taken by its leading digits and
    // saved as a number.
    // projectWide, when given, says whether the problem is of a project-wide
    // input (a rebar setting), not of the component's own.
    int CheckInput(int comId, CString& problem, bool* projectWide = nullptr);
    // 1 when the component's parameter of that name is a project-wide value it
    // reads as it is (a rebar setting none of its own parameters overlays),
    // place then naming the row it is kept in ("rebar_setting row 19"); else 0.
    int IsProjectSetting(int comId, const CString& name, CString& place);
    // The component's parameters: the rebar settings of its family and of every
    // family, overlaid by its own parameters (same rule as
    // CComsContainer::GetComponentFullGJSX, hidden sub-component rows left out),
    // with attribute references resolved and the concrete grade translated.
    // Settings are stored in the form the rules read ("xtl" 1 to 5, "zdjqj"
    // messages with the figure codes 20001 to 20004), which the graphic
    // method's remapping leaves as it is, so both methods read the same values.
    // Null for an unknown component.
    CParms* GetComponentParms(int comId);
    // The component's stored result rows (all result types, in their order), in
    // the layout of the table result_row. Null for an unknown component. With
    // misfits, a stored value its number field cannot hold as stored (a text, a
    // fraction in a whole-number field...) leaves its cell empty and is listed
    // there as stored, never read by its leading digits.
    NDataModelDataSet* GetCalResultDataSet(int comId, std::vector<UnreadCell>* misfits = nullptr);
    // An empty data set with the result_row layout, new, the caller deletes it.
    static NDataModelDataSet* NewResultDataSet();
    // The same layout, kept by the service for the project open now (null
    // without one): what the columns of a result row hold.
    const NDataModelDataSet* GetResultLayout();
    // The component's floor id; 0 for an unknown component.
    int GetFloorID(int comId);

private:
    CAccessComponentsGjTable() = default;
    ~CAccessComponentsGjTable();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
