#pragma once
// The one road by which a calculation reaches its data: one object per request
// (component method or graphic method), plus the static lookups into the
// project's shared tables.
#include <memory>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CComponentCalcState.h"

class CParm;
class CParms;
class NDataModelDataSet;

class CBizDataAccess
{
public:
    CBizDataAccess() = default;
    virtual ~CBizDataAccess() = default;

    // 1 component method, 2 graphic method.
    virtual int GetCalMode() = 0;
    virtual int GetComType() = 0;
    // One line naming the request, for the logs.
    virtual CString Describe() = 0;
    // The component's input rows (from row 1), owned by the data access; may be null.
    virtual NDataModelDataSet* GetInputDataSet() = 0;
    // Where result rows are written.
    virtual NDataModelDataSet* GetResultDataSet() = 0;
    // The parameter list of the component the key selects (a floor id in the
    // graphic method; ignored in the component method).
    virtual CParms* GetParmsOf(int key) = 0;
    // The component's parameter list, owned by the data access.
    virtual CParms* GetParms() = 0;
    // Saves the result rows with the calculation's verdict.
    virtual int SaveResult(const CComponentCalcState::Verdict& verdict) = 0;
    // The prints of the request's components, taken before anything of them
    // was read: what the save records they were calculated from.
    void KeepTaken(CInputFingerprint::Taken taken) { m_taken = std::move(taken); }
    const CInputFingerprint::Taken& GetTaken() const { return m_taken; }
    // A parameter the calculation takes from one of the component's
    // attributes (an isolated footing's A is its length): a fault found in
    // it is the attribute's, as the user wrote it there. AttributeBehind is
    // empty for a parameter of its own.
    void TakeFromAttribute(const CString& parameter, const CString& attribute)
    {
        m_fromAttributes.emplace_back(parameter, attribute);
    }
    CString AttributeBehind(const CString& parameter) const { return Behind(m_fromAttributes, parameter); }
    // A parameter the calculation makes of another's formula (a beam's
    // formula for each end, with the end's sizes put in): a formula no run
    // reads in it is its source's, named as the user wrote it there.
    // ParameterBehind is empty for any other name.
    void DeriveFromParameter(const CString& derived, const CString& source);
    CString ParameterBehind(const CString& derived) const { return Behind(m_fromParameters, derived); }
    // A run's input the calculation makes of a length or count formula kept
    // in a table of the component (a post-cast strip crossing's LenValue and
    // SLValue, an other-bar row's JTFormula with its figure put in), handed to
    // the run as handed: it holds a length formula (HoldsLengthFormula), not
    // below 0, and what its run finds wrong with it is the table's, named at
    // its place (field: the way down, tavrin::NestedField; row: its input row,
    // 0 for a parameter's table) with the text written there. Registered for
    // each run: the last of a name stands. A formula kept in a piece of a
    // text (a column cap's bar row keeps "length|count" in the message column
    // of its shape row) is named with the text whole, the piece after the
    // problem, as a piece a reader held is; shape: the table is a shape row's.
    void DeriveFromTable(const CString& derived, const CString& handed, int row, const CString& field,
                         const CString& written, bool shape = false, const CString& piece = CString());
    // A run's input the calculation makes of such a table's formula to show
    // it (a post-cast strip's expression_HJD, the formula as a text to print):
    // what its run finds wrong with it is the table's (from: the input made
    // of the table's formula, as registered last), and it holds no length.
    void ShowsTable(const CString& derived, const CString& handed, const CString& from);
    // Names the input of a run that the component being calculated made of a
    // table's formula at its place, with what its run found wrong with it,
    // and stops the component whole; false for any other input.
    static bool NameTableValue(const CParm& input, const CString& problem);
    // Whether the input of a run is one the component being calculated made
    // of a table's formula (DeriveFromTable).
    static bool MadeOfTable(const CParm& input);
    // A run's input the calculation takes from a drawn shape's parameter of
    // another name (a pile cap's CTH is its shape's H): a fault found in it
    // is the shape parameter's, named as the shape's. ShapeBehind is empty
    // for any other name.
    void TakeFromShape(const CString& parameter, const CString& shapeParameter)
    {
        if (Behind(m_fromShape, parameter) != shapeParameter) m_fromShape.emplace_back(parameter, shapeParameter);
    }
    CString ShapeBehind(const CString& parameter) const { return Behind(m_fromShape, parameter); }
    // Whether a run's input, by its name, holds a length formula: a field
    // held as a formula (fieldrules::IsLengthFormula), or one the component
    // being calculated (CFieldCheck::Calculating) made of such a field's formula.
    static bool HoldsLengthFormula(size_t nameHash, const CString& name);
    // The parameter of the name of the component being calculated, as the
    // project holds it; null when it has none or none is being calculated.
    static const CParm* CalculatingParameter(const CString& name);
    // A parameter the check reads as a bounded number (CFieldCheck::kSize,
    // kNotNegative) whose value is a formula of other names: no check can
    // work it out, so its bound is judged where a run does
    // (CMacroImpManager::LengthNamed).
    void BoundFormula(const CString& parameter, int kind);
    // The bound (a CFieldCheck::Kind) of such a parameter of the component
    // being calculated, by its name; -1 for any other name.
    static int CalculatingBound(const CString& name);
    // Where the engine read a value of the component as the integer of its
    // number, the component is calculated as if the value were written so:
    // a new data access of the same request (null where none can be made),
    // which hands out each value read so (Fraction::readAsInteger) as that
    // integer, besides those this one wrote so already. The base makes none.
    virtual std::unique_ptr<CBizDataAccess> Again(const std::vector<numbertext::Fraction>& read);
    // Before a calculation that may have to be made again (a value of the
    // component has a fraction): keeps what Again takes that the calculation
    // may change. The base keeps nothing: what it hands out is read anew.
    virtual void KeepForAgain() {}
    // The text the calculation read a value as (its number's one text), where
    // this access hands it out as the integer it wrote in its place (row: its
    // input row, 0 for a parameter or shape parameter; read: the value handed
    // out): a line on it quotes the text the project holds for that reading.
    // Null for any other value.
    const std::wstring* ReadAsFraction(int row, const CString& field, const CString& read) const;

    // Run on every new result row; the base does nothing.
    virtual int OnResultRow(int row, int key);
    // Floor id of the component the key selects (a component id in the graphic
    // method; ignored in the component method).
    virtual int GetFloorIdOf(int key) = 0;
    virtual int GetFloorId() = 0;
    // Adds the drawn-shape parameters of the component the key selects; the base adds nothing.
    virtual int GetGraphParms(CParms& out, int key, int unused);
    // Adds the component's shape ("vector") parameters; 0 when there are none.
    virtual int GetVectorParms(CParms& out, int unused) = 0;

    // Project lookups. Returned data sets belong to the steel-data service
    // unless said otherwise.
    static NDataModelDataSet* GetFloorDataSet();
    static CString GetFormula_Steeldiagram(int diagramId);
    static NDataModelDataSet* GetGJSetupDataSet();
    static NDataModelDataSet* GetWPDataSet();
    // An empty data set in the layout of the result rows, the service's (null
    // without a project): the type of each column a row's value goes into.
    static const NDataModelDataSet* GetResultLayout();
    // The diagram's parameter names joined by "|".
    static CString GetSteeldiagramParmsDataSet(int diagramId);
    // New empty data sets of the regional standard pile-cap tables; the caller deletes them.
    static NDataModelDataSet* GetEmptyDataSet_BZCT_JZ();
    static NDataModelDataSet* GetEmptyDataSet_BZCT_JS();
    // Theoretical weight per metre of a bar: grade letter first, then diameter.
    static CString GetSpecificGravity(const CString& grade, const CString& diameter);
    // Non-zero when the rule script exists; content receives its text.
    static int GetMacroContent(const CString& path, CString& content);
    // A rule script the project holds that a run reads as one it lacks: listed
    // with the keys it lacks (CAccessMacrosTable::NoteLacking).
    static void NoteScriptLacking(const CString& path);
    // Changes whenever an answer of GetMacroContent may (CAccessMacrosTable::GetStamp).
    static unsigned long long GetMacroStamp();
    // Lap-form settings of a floor and type, as data-set XML ("ZJFW", "Value").
    static CString GetDJXSValue(int floorId, int comType);
    // The component's parameter list built from its attribute rows; a new list
    // owned by the caller (empty for a component the project does not know).
    static CParms* GetComParms(int comId);

    // Attribute data type to parameter type: 2 and 5 give 2, 3 gives 3, else 1.
    static int ToParmType(int dataType);
    // Beam setting code to the value the rules expect.
    static int RemapStrxtl(int code);
    // Column message "code|text" with the code remapped; other texts unchanged.
    static CString RemapZdjqjMsg(const CString& message);

protected:
    // The values written as their integers (Again), into a list of
    // parameters from its entry from on, or into the input rows.
    void WriteIntegers(CParms& parms, int from = 0) const;
    void WriteIntegers(NDataModelDataSet& input) const;
    // The values read as integers so far, and those read now, for Again.
    std::vector<numbertext::Fraction> ReadAsIntegers(const std::vector<numbertext::Fraction>& read) const;
    std::vector<numbertext::Fraction> m_integers;

private:
    CInputFingerprint::Taken m_taken;
    static CString Behind(const std::vector<std::pair<CString, CString>>& taken, const CString& name)
    {
        for (const auto& t : taken)
            if (t.first == name) return t.second;
        return CString();
    }
    std::vector<std::pair<CString, CString>> m_fromAttributes; // parameter, attribute
    std::vector<std::pair<CString, CString>> m_fromParameters; // derived parameter, its source
    std::vector<std::pair<CString, CString>> m_fromShape;      // run's input, shape parameter
    // Those of them whose source holds a length formula, and those made of a
    // table's length formula, with their names' hashes.
    std::vector<std::pair<size_t, CString>> m_derivedLengths;
    std::vector<std::pair<CString, int>> m_boundFormulas; // parameter, its kind
    void DerivesLength(const CString& derived);
    struct TableLength
    {
        CString derived, handed;
        int row;
        CString field, written;
        bool shape;
        CString piece;
    };
    std::vector<TableLength> m_tableLengths;
};
