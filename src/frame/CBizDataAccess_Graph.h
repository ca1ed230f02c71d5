#pragma once
// Graphic-method data access: the component as the host drew it. One record
// per header with the project's parameters of that component, merged with what
// the host sent; every result row is stamped with floor, component and CAD
// handle, one row per handle.
#include <vector>
#include "frame/CBizDataAccess.h"
#include "platform/mfc/CStringArray.h"
#include "tavrin/CalHeaderInfo_.h"

class CBizDataAccess_Graph : public CBizDataAccess
{
public:
    // One header per drawn component (in header order).
    struct CComRecord
    {
        int ComID = 0;
        int FloorID = 0;
        CParms* pParms = nullptr; // owned
        CString Handles;
    };

    // The input data set passes to this object and is deleted with it.
    CBizDataAccess_Graph(const CalHeaderInfo_& header, NDataModelDataSet* inputDataSet, const CParms& parms);
    CBizDataAccess_Graph(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet,
                         const CParms& parms);
    ~CBizDataAccess_Graph() override;

    int GetCalMode() override;
    int GetComType() override;
    CString Describe() override;
    NDataModelDataSet* GetInputDataSet() override;
    NDataModelDataSet* GetResultDataSet() override;
    CParms* GetParmsOf(int floorId) override;
    CParms* GetParms() override;
    int SaveResult(const CComponentCalcState::Verdict& verdict) override;
    int OnResultRow(int row, int floorId) override;
    int GetFloorIdOf(int comId) override;
    int GetFloorId() override;
    int GetGraphParms(CParms& out, int floorId, int unused) override;
    int GetVectorParms(CParms& out, int unused) override;
    // The host's data set, as it stands before the calculation, and its
    // parameter list (which must outlive this object's calculation) make the
    // request again.
    std::unique_ptr<CBizDataAccess> Again(const std::vector<numbertext::Fraction>& read) override;
    void KeepForAgain() override;
    virtual int GetComId();

    // The CAD handles of a handle text ("3A0C;3A0D"), each without the blanks
    // at its ends, and without the pieces a stray ";" or blanks leave: such a
    // handle would stamp a copy of the row on no entity at all. A handle is
    // hex digits: notHex, where given, gets the first piece that holds
    // anything else, as written ("2F1A 3A0C", a ";" forgotten, is no handle).
    static void SplitHandles(const CString& text, CStringArray& handles, CString* notHex = nullptr);
    // The first character of a handle, blanks at its ends aside, that is no
    // hex digit; 0 when there is none.
    static wchar_t FirstNotHex(const CString& handle);
    // A handle as handles are compared: by its hex value, so "2f1a", "02F1A"
    // and "2F1A" name one entity.
    static CString HandleKey(const CString& handle);

    // Column position code of an attribute value: 20112, 20115 → 2; 20113, 20116 → 3; else 1.
    static int GetZhuPosCode(const CString& text, const wchar_t* what);

    const std::vector<CComRecord*>& GetRecords() const { return m_Records; }

protected:
    CBizDataAccess_Graph(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet,
                         const CParms& parms, std::vector<numbertext::Fraction> integers);
    void Init(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet, const CParms& parms);
    void BuildRecords(const std::vector<CalHeaderInfo_>& headers);
    void PrepareParms();
    void LoadPositions();
    void PrepareColumnParms();
    void PrepareWallParms();
    void PrepareSlabParms();
    void PrepareFoundationParms();
    void CopyPositions(const CString& handle, int row);
    int GetPositionInfo(const CString& handle, CString& positions, int& topAxis, int& buttonAxis, int& leftAxis,
                        int& rightAxis);
    // The first record on the floor, else the first record; null without records.
    CComRecord* RecordOfFloor(int floorId);
    // Adds the host copy's parameter of that name to the first record's list.
    void AddHostParm(const CString& name);
    void AppendHostParms();

    int m_nComType = -1;
    std::vector<CComRecord*> m_Records;             // owned
    NDataModelDataSet* m_pInputDataSet = nullptr;   // the host's, deleted here
    NDataModelDataSet* m_pResultDataSet = nullptr;  // owned
    CParms* m_pParms = nullptr;                     // the first record's list
    CParms* m_pHostParms = nullptr;                 // owned copy of the host's list
    NDataModelDataSet* m_pPositionDataSet = nullptr; // owned
    const CParms* m_pGivenParms = nullptr;          // the host's list as given
    bool m_kept = false;                            // KeepForAgain was called
    std::unique_ptr<NDataModelDataSet> m_pKeptInput; // the input as KeepForAgain found it
};
