#include "frame/CBizDataAccess_Graph.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/CTiming.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/steel/CAccessGraphicsResultTable.h"
#include "platform/steel/CComsContainer.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/steel/CManageVectorGraph.h"
#include "platform/steel/DataSetFun.h"
#include "platform/steel/VectorInfo.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/DizParam.h"
#include "tavrin/QVCommon.h"

namespace {
// The readers' own copy of the floor field name of the host's layouts.
const wchar_t* const kFloorId = L"floorId";

// The position fields a result row takes from the host's position rows.
const wchar_t* const kPositions = L"Positions";
const wchar_t* const kAxes[] = {L"TopAxis", L"ButtonAxis", L"LeftAxis", L"RightAxis"};

bool IsHexDigit(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
}

// The component's shape parameters into out: a standard pile cap (538) takes
// its standard parameters, read with readCap (the caller's field names), and
// counts as done without them; any other type its vector parameters, 0 when it
// has none.
int ReadShapeRows(int comType, int comId, CParms& out, int (*readCap)(NDataModelDataSet*, CParms&))
{
    if (comType == 538) {
        if (NDataModelDataSet* cap = CManageVectorGraph::Instance()->GetBzctPamrs(comId)) {
            readCap(cap, out);
            delete cap;
        }
        return 1;
    }
    NDataModelDataSet* vector = CAccessComponentsTable::Instance()->GetVectorParms(comId);
    if (!vector) return 0;
    DataSetFun::GetParmsFromDataset(vector, out);
    return 1;
}

// The same, each number among them typed as one (CFieldCheck::TypeNumbers).
int ReadShapeParms(int comType, int comId, CParms& out, int (*readCap)(NDataModelDataSet*, CParms&))
{
    const int from = out.GetSize();
    const int read = ReadShapeRows(comType, comId, out, readCap);
    CFieldCheck::TypeNumbers(comType, CFieldCheck::kGraphicMethod, out, from);
    return read;
}
} // namespace

CBizDataAccess_Graph::CBizDataAccess_Graph(const CalHeaderInfo_& header, NDataModelDataSet* inputDataSet,
                                           const CParms& parms)
{
    Init(std::vector<CalHeaderInfo_>(1, header), inputDataSet, parms);
}

CBizDataAccess_Graph::CBizDataAccess_Graph(const std::vector<CalHeaderInfo_>& headers,
                                           NDataModelDataSet* inputDataSet, const CParms& parms)
{
    Init(headers, inputDataSet, parms);
}

CBizDataAccess_Graph::CBizDataAccess_Graph(const std::vector<CalHeaderInfo_>& headers,
                                           NDataModelDataSet* inputDataSet, const CParms& parms,
                                           std::vector<numbertext::Fraction> integers)
{
    m_integers = std::move(integers);
    Init(headers, inputDataSet, parms);
}

CBizDataAccess_Graph::~CBizDataAccess_Graph()
{
    delete m_pHostParms;
    for (CComRecord* record : m_Records) {
        delete record->pParms;
        delete record;
    }
    m_Records.clear();
    delete m_pPositionDataSet;
    delete m_pResultDataSet;
    delete m_pInputDataSet;
}

void CBizDataAccess_Graph::Init(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet,
                                const CParms& parms)
{
    CTiming timing(L"CBizDataAccess::Init", true, L"CBizDataAccess", false);
    m_nComType = -1;
    // Taken first: whatever follows, the host's data set is this object's to delete.
    m_pInputDataSet = inputDataSet;
    m_pGivenParms = &parms;
    m_pHostParms = new CParms(parms);
    if (headers.empty()) return;

    m_nComType = CComsContainer::Instance()->Get_GJComType(headers.front().ComID);
    WriteIntegers(*m_pHostParms);
    if (m_pInputDataSet) {
        CFieldCheck::ReadInputNumbers(m_nComType, *m_pInputDataSet);
        WriteIntegers(*m_pInputDataSet);
    }
    BuildRecords(headers);
    PrepareParms();
}

void CBizDataAccess_Graph::BuildRecords(const std::vector<CalHeaderInfo_>& headers)
{
    for (const CalHeaderInfo_& header : headers) {
        CComRecord* record = new CComRecord;
        record->ComID = header.ComID;
        record->FloorID = header.FloorID;
        record->pParms = GetComParms(header.ComID);
        CFieldCheck::TypeNumbers(m_nComType, CFieldCheck::kGraphicMethod, *record->pParms);
        WriteIntegers(*record->pParms);
        record->Handles = header.Handles;
        m_Records.push_back(record);
    }
}

void CBizDataAccess_Graph::PrepareParms()
{
    LoadPositions();
    switch (m_nComType / 100) {
    case 1:
    case 7:
    case 9:
        AppendHostParms();
        break;
    case 2:
        PrepareColumnParms();
        break;
    case 3:
        PrepareWallParms();
        break;
    case 4:
        if (m_nComType == 428 || m_nComType == 429)
            AppendHostParms();
        else
            PrepareSlabParms();
        break;
    case 5:
        PrepareFoundationParms();
        break;
    default:
        // Stairs, openings and unknown families do not use the host's parameters.
        break;
    }
}

void CBizDataAccess_Graph::AppendHostParms()
{
    if (CParms* first = GetParms()) first->Append(*m_pHostParms);
}

void CBizDataAccess_Graph::AddHostParm(const CString& name)
{
    CParms* first = GetParms();
    CParm* parm = m_pHostParms->GetParm(name);
    if (first && parm) first->Add(*parm);
}

void CBizDataAccess_Graph::LoadPositions()
{
    const CString& name = DizParam::GjPosInfoParam::GJPOSINFOPARMS;
    const CString xml = m_pHostParms->GetValue(name);
    if (xml.IsEmpty()) return;
    m_pPositionDataSet = new NDataModelDataSet;
    DizParam::GjPosInfoParam::InitParmsData(m_pPositionDataSet);
    m_pPositionDataSet->LoadDataSetXMLBuf(xml, 0);
    m_pHostParms->Remove(name);
}

void CBizDataAccess_Graph::PrepareWallParms()
{
    if (m_nComType == 313) {
        const CString names[] = {DizParam::QiangParam::BW, L"QMJ", L"C", L"SXJQJ", L"JYZJJ", L"QIANGCD"};
        for (const CString& name : names)
            if (!m_pHostParms->GetValue(name).IsEmpty()) AddHostParm(name);
    } else if (m_nComType == 323) {
        AppendHostParms();
    }
}

void CBizDataAccess_Graph::PrepareSlabParms()
{
    if (m_pHostParms->GetValue(L"CJGFJS").IsEmpty()) return;
    // The host sends these four together; one it left out is simply not added.
    for (const wchar_t* name : {L"CJGFJS", L"CJBC", L"WZCD", L"cjlx"}) AddHostParm(name);
    for (const wchar_t* name : {L"bhc1", L"bhc2"})
        if (m_pHostParms->GetParm(name)) AddHostParm(name);
}

void CBizDataAccess_Graph::PrepareFoundationParms()
{
    CParms* first = GetParms();
    if (m_nComType == 524 && first) {
        const int comId = m_Records.front()->ComID;
        const int from = first->GetSize();
        CString width, length;
        CComsContainer::Instance()->GetComAttribute(comId, VectorInfo::m_strWidth, width);
        first->Add(L"B", width, L"独基宽", 2);
        TakeFromAttribute(L"B", VectorInfo::m_strWidth);
        CComsContainer::Instance()->GetComAttribute(comId, VectorInfo::m_strLength, length);
        first->Add(L"A", length, L"独基长", 2);
        TakeFromAttribute(L"A", VectorInfo::m_strLength);
        // The sizes are numbers, read in their one text ("+2500" as 2500).
        CFieldCheck::TypeNumbers(m_nComType, CFieldCheck::kGraphicMethod, *first, from);
        WriteIntegers(*first, from);
    }
    AppendHostParms();
}

void CBizDataAccess_Graph::PrepareColumnParms()
{
    if (m_nComType == 242) {
        AppendHostParms();
        return;
    }
    CParms* first = GetParms();
    if (!first) return;

    const CString& isExistJc = DizParam::ZhuParam::IsExistJc_G;
    if (m_pHostParms->GetParm(isExistJc)) AddHostParm(isExistJc);
    if (m_pHostParms->GetParm(L"ISDC")) AddHostParm(L"ISDC");

    if (m_pHostParms->GetParm(DizParam::ZhuParam::ZHUTYPE_G)) {
        const int v = numbertext::Integer(m_pHostParms->GetValue(DizParam::ZhuParam::ZHUTYPE_G),
                                          DizParam::ZhuParam::ZHUTYPE_G);
        // The column kind the host drew sets the kind named by the parameter.
        auto setKind = [&](const wchar_t* name) {
            if (CParm* kind = first->GetParm(name))
                kind->SetParmValue(v);
            else
                first->Add(name, v, CString(), 2);
        };
        switch (m_nComType) {
        case 211:
            if (v == 3) m_nComType = 212;
            else if (v == 2) m_nComType = 213;
            break;
        case 215:
            setKind(L"XZLX");
            break;
        case 221: {
            if (v == 3) m_nComType = 223;
            else if (v == 2) m_nComType = 222;
            const CParm jclx(DizParam::ZhuParam::JCLX, m_pHostParms->GetValue(DizParam::ZhuParam::JCLX), CString(), 2);
            if (m_pHostParms->GetValue(isExistJc) == L"1" && m_Records.size() >= 2) m_Records[1]->pParms->Add(jclx);
            first->Add(jclx);
            break;
        }
        case 231:
            setKind(L"ANZLX");
            break;
        default:
            break;
        }
    }

    if (m_pHostParms->GetParm(DizParam::ZhuParam::STRJCHEIGHT)) AddHostParm(DizParam::ZhuParam::STRJCHEIGHT);

    const CString kinds = m_pHostParms->GetValue(DizParam::ZhuParam::ZHUESPPARMS);
    if (m_pHostParms->GetParm(DizParam::ZhuParam::ZHUESPPARMS)) {
        NDataModelDataSet floors;
        DizParam::ZhuParam::InitParmsData(&floors);
        floors.LoadDataSetXMLBuf(kinds, 0);
        for (int r = 1, n = floors.GetRowCount(); r <= n; ++r) {
            const int floorId = floors.GetAsInteger(kFloorId, r);
            const int kind = floors.GetAsInteger(DizParam::ZhuParam::ZHULX, r);
            CParms* list = GetParmsOf(floorId);
            if (!list) continue;
            int code = 11;
            if (kind == 1)
                code = GetZhuPosCode(list->GetValue(L"s_dcbzjd"), L"s_dcbzjd") + 20;
            else if (kind != 0)
                code = GetZhuPosCode(list->GetValue(L"s_dcjzjd"), L"s_dcjzjd") + 30;
            list->Add(DizParam::ZhuParam::ZHULX, code, L"图形法参数柱类型", 2);
        }
    }

    if (!m_pInputDataSet) return;
    for (int r = 1, n = m_pInputDataSet->GetRowCount(); r <= n; ++r) {
        CParms* list = GetParmsOf(m_pInputDataSet->GetAsInteger(L"cc", r));
        if (!list) continue;
        list->Remove(L"qtgj");
        if (CParm* tqd = list->GetParm(L"TQD")) m_pInputDataSet->SetAsString(L"TQD", r, tqd->GetParmValue());
        if (CParm* bhc = list->GetParm(L"bhc")) m_pInputDataSet->SetAsString(L"bhc", r, bhc->GetParmValue());
    }
}

int CBizDataAccess_Graph::GetZhuPosCode(const CString& text, const wchar_t* what)
{
    switch (numbertext::Integer(text, what)) {
    case 20112:
    case 20115:
        return 2;
    case 20113:
    case 20116:
        return 3;
    default:
        return 1;
    }
}

int CBizDataAccess_Graph::GetCalMode()
{
    return 2;
}

int CBizDataAccess_Graph::GetComType()
{
    return m_nComType;
}

CString CBizDataAccess_Graph::Describe()
{
    CString text;
    const CComRecord* first = m_Records.empty() ? nullptr : m_Records.front();
    text.Format(L"ComID : %d,ComType :%d, Handle = %s", first ? first->ComID : 0, m_nComType,
                first ? first->Handles : L"");
    return text;
}

NDataModelDataSet* CBizDataAccess_Graph::GetInputDataSet()
{
    return m_pInputDataSet;
}

NDataModelDataSet* CBizDataAccess_Graph::GetResultDataSet()
{
    if (!m_pResultDataSet) m_pResultDataSet = CAccessGraphicsResultTable::Instance()->GetEmptyDataSet();
    return m_pResultDataSet;
}

CBizDataAccess_Graph::CComRecord* CBizDataAccess_Graph::RecordOfFloor(int floorId)
{
    for (CComRecord* record : m_Records)
        if (record->FloorID == floorId) return record;
    return m_Records.empty() ? nullptr : m_Records.front();
}

CParms* CBizDataAccess_Graph::GetParmsOf(int floorId)
{
    for (CComRecord* record : m_Records)
        if (record->FloorID == floorId) return record->pParms;
    return GetParms();
}

CParms* CBizDataAccess_Graph::GetParms()
{
    if (!m_pParms && !m_Records.empty()) m_pParms = m_Records.front()->pParms;
    return m_pParms;
}

int CBizDataAccess_Graph::SaveResult(const CComponentCalcState::Verdict& verdict)
{
    // The request's components lose what they had even when the calculation
    // made no rows, or no set at all (which still answers 0).
    std::vector<int> comIds;
    for (const CComRecord* record : m_Records) comIds.push_back(record->ComID);
    const bool made = m_pResultDataSet != nullptr;
    const int saved = CAccessGraphicsResultTable::Instance()->InsertResult(GetResultDataSet(), comIds, verdict);
    return made ? saved : 0;
}

void CBizDataAccess_Graph::SplitHandles(const CString& text, CStringArray& handles, CString* notHex)
{
    CStringArray pieces;
    QVCommon::Split(text, L";", pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        CString handle = pieces[i];
        if (handle.Trim().IsEmpty()) continue;
        if (notHex && notHex->IsEmpty() && FirstNotHex(handle)) *notHex = pieces[i];
        handles.Add(handle);
    }
}

wchar_t CBizDataAccess_Graph::FirstNotHex(const CString& handle)
{
    CString digits(handle);
    for (wchar_t c : digits.Trim().str())
        if (!IsHexDigit(c)) return c;
    return 0;
}

CString CBizDataAccess_Graph::HandleKey(const CString& handle)
{
    CString key = handle;
    key.Trim();
    std::wstring& s = key.str();
    size_t zeros = 0;
    while (zeros + 1 < s.size() && s[zeros] == L'0') ++zeros;
    s.erase(0, zeros);
    for (wchar_t& c : s)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return key;
}

int CBizDataAccess_Graph::OnResultRow(int row, int floorId)
{
    CComRecord* record = RecordOfFloor(floorId);
    NDataModelDataSet* result = GetResultDataSet();
    if (!record || !result) return 1;
    result->SetAsInteger(CGraphicsResult::floorid, row, record->FloorID);
    result->SetAsInteger(CGraphicsResult::comid, row, record->ComID);

    CStringArray handles;
    SplitHandles(record->Handles, handles);
    if (handles.GetSize() == 0) return 1;
    result->SetAsString(CGraphicsResult::cadhandle, row, handles[0]);
    CopyPositions(handles[0], row);

    // One identical row per further entity, differing only in handle and position.
    for (INT_PTR i = 1; i < handles.GetSize(); ++i) {
        const int copy = result->InsertRow(0);
        for (int c = 0, n = result->GetFieldCount(); c < n; ++c) result->SetAsString(c, copy, result->GetAsString(c, row));
        result->SetAsString(CGraphicsResult::cadhandle, copy, handles[i]);
        // The first entity's position is not this one's.
        result->SetAsString(kPositions, copy, L"");
        for (const wchar_t* axis : kAxes) result->SetAsString(axis, copy, L"");
        CopyPositions(handles[i], copy);
    }
    return 1;
}

void CBizDataAccess_Graph::CopyPositions(const CString& handle, int row)
{
    CString positions;
    int top = 0, button = 0, left = 0, right = 0;
    if (!GetPositionInfo(handle, positions, top, button, left, right)) return;
    NDataModelDataSet* result = GetResultDataSet();
    result->SetAsString(kPositions, row, positions);
    result->SetAsInteger(L"TopAxis", row, top);
    result->SetAsInteger(L"ButtonAxis", row, button);
    result->SetAsInteger(L"LeftAxis", row, left);
    result->SetAsInteger(L"RightAxis", row, right);
}

int CBizDataAccess_Graph::GetPositionInfo(const CString& handle, CString& positions, int& topAxis, int& buttonAxis,
                                          int& leftAxis, int& rightAxis)
{
    if (!m_pPositionDataSet) return 0;
    for (int r = 1, n = m_pPositionDataSet->GetRowCount(); r <= n; ++r) {
        if (HandleKey(m_pPositionDataSet->GetAsString(DizParam::GjPosInfoParam::Handle, r)) != HandleKey(handle)) continue;
        positions = m_pPositionDataSet->GetAsString(DizParam::GjPosInfoParam::Positions, r);
        topAxis = m_pPositionDataSet->GetAsInteger(DizParam::GjPosInfoParam::TopAxis, r);
        buttonAxis = m_pPositionDataSet->GetAsInteger(DizParam::GjPosInfoParam::ButtonAxis, r);
        leftAxis = m_pPositionDataSet->GetAsInteger(DizParam::GjPosInfoParam::LeftAxis, r);
        rightAxis = m_pPositionDataSet->GetAsInteger(DizParam::GjPosInfoParam::RightAxis, r);
        return 1;
    }
    return 0;
}

int CBizDataAccess_Graph::GetFloorIdOf(int comId)
{
    for (CComRecord* record : m_Records)
        if (record->ComID == comId) return record->FloorID;
    return -1000;
}

int CBizDataAccess_Graph::GetFloorId()
{
    return m_Records.empty() ? -1000 : m_Records.front()->FloorID;
}

int CBizDataAccess_Graph::GetComId()
{
    return m_Records.empty() ? 0 : m_Records.front()->ComID;
}

int CBizDataAccess_Graph::GetVectorParms(CParms& out, int /*unused*/)
{
    const int from = out.GetSize();
    const int read = ReadShapeParms(m_nComType, GetComId(), out, DataSetFun::GetParmsFromDataset);
    WriteIntegers(out, from);
    return read;
}

int CBizDataAccess_Graph::GetGraphParms(CParms& out, int floorId, int /*unused*/)
{
    CComRecord* record = RecordOfFloor(floorId);
    const int from = out.GetSize();
    const int read = ReadShapeParms(m_nComType, record ? record->ComID : 0, out, DataSetFun::GetGrighParmsFromDataset);
    WriteIntegers(out, from);
    return read;
}

void CBizDataAccess_Graph::KeepForAgain()
{
    if (m_kept) return;
    m_kept = true;
    // Read again by Init, its numbers come out as they did.
    if (m_pInputDataSet) m_pKeptInput.reset(m_pInputDataSet->Clone());
}

std::unique_ptr<CBizDataAccess> CBizDataAccess_Graph::Again(const std::vector<numbertext::Fraction>& read)
{
    if (!m_kept || !m_pGivenParms || m_Records.empty()) return nullptr;
    std::vector<CalHeaderInfo_> headers;
    for (const CComRecord* record : m_Records) {
        CalHeaderInfo_ header;
        header.ComID = record->ComID;
        header.FloorID = record->FloorID;
        header.Handles = record->Handles;
        headers.push_back(header);
    }
    m_kept = false;
    return std::unique_ptr<CBizDataAccess>(
        new CBizDataAccess_Graph(headers, m_pKeptInput.release(), *m_pGivenParms, ReadAsIntegers(read)));
}
