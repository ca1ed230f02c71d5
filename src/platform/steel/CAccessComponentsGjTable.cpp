#include "platform/steel/CAccessComponentsGjTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CComParmsSet_ParmName.h"
#include "platform/steel/CComsContainer.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/steel/CTransSLTQD2GJTQD.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/InputLayout.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelResults.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
// An empty set with the input fields a code's layout declares, and what of
// the layout's rows does not read.
struct KeptInputLayout
{
    std::unique_ptr<NDataModelDataSet> set;
    numbertext::Kept unread;
};
} // namespace

struct CAccessComponentsGjTable::Data
{
    // A component's input rows and the cells of them its fields could not hold.
    struct Input
    {
        NDataModelDataSet rows;
        std::vector<CAccessComponentsGjTable::UnreadCell> unread;
    };
    steelcom::RecentById<Input> inputs;
    steelcom::RecentById<CParms> parms;
    steelcom::RecentById<NDataModelDataSet> results;
    // An empty set in the layout of result_row: the table's columns are read
    // once per generation, not for every component's set.
    std::unique_ptr<NDataModelDataSet> resultLayout;
    // Per code, an empty set with the input fields the code's layout declares,
    // and what of the layout's rows does not read (noted for every component
    // of the code, not the first alone).
    std::unordered_map<int, KeptInputLayout> inputLayouts;
};

namespace {
CAccessComponentsGjTable* g_instance = nullptr;

// The fields the code's input layout declares, in their order and types.
bool DeclareInputFields(int comType, NDataModelDataSet& ds, numbertext::Kept& unread)
{
    using steelsql::Statement;
    // The standard fields of the code, then the project's layout rows: those of the
    // family digit, then those of the exact code. A row adds a field or changes
    // the type of one already listed, which keeps its place.
    struct Declared {
        CString name;
        CString lower;   // the name lowered once: a field is matched without regard to case
        int type;
    };
    std::vector<Declared> declared;
    auto declare = [&declared](const CString& name, int type) {
        CString lower(name);
        lower.MakeLower();
        for (Declared& d : declared)
            if (d.lower == lower) {
                d.type = type;
                return;
            }
        declared.push_back({name, std::move(lower), type});
    };
    const steellayout::InputLayout standard = steellayout::InputLayoutOf(comType);
    for (int i = 0; i < standard.count; ++i)
        declare(standard.fields[i].name, standard.fields[i].type);
    Statement layout(steelsql::Project(),
                     "SELECT field, field_type, rowid FROM input_layout WHERE com_type = ?1 ORDER BY seq, rowid");
    for (int key : {comType / 100, comType}) {
        layout.Reset();
        layout.Bind(1, key);
        while (layout.Next()) {
            int type = 0;
            layout.KeptWhole(1, L"field_type", L"input_layout row " + layout.Text(2).str(), unread, type);
            declare(layout.Text(0), type);
        }
        if (layout.Failed())
            return false;
    }
    for (const Declared& d : declared)
        ds.AddField(d.name, d.type, 0);
    return true;
}

using InputLayouts = std::unordered_map<int, KeptInputLayout>;

// Whether a number field of the type holds the text as it is: a decimal number
// that is finite, for an integer field a whole one in the int range, in
// whatever form it is written ("1", "+1", "1.0", "1e0").
bool HoldsNumber(int type, const CString& text)
{
    const bool whole = type == NDataModelBaseDataSet::FT_INTEGER;
    double value = 0;
    return qvcommon::ReadDecimal(text, value) && std::isfinite(value) &&
           (!whole || (value == std::floor(value) && value >= INT_MIN && value <= INT_MAX));
}

// A component's input cell as stored.
struct InputCell {
    long long rowid;
    long long row;
    bool wholeRow;   // row_no is an integer
    CString field;
    CString value;
    bool hasValue;
};

// The component's cells in one read, in the order they were stored. The
// read follows the key's index; sorting its few dozen cells by rowid here
// spares the database a temporary sort for every component.
bool ReadCells(int comId, std::vector<InputCell>& cells)
{
    steelsql::Statement read(steelsql::Project(),
                             "SELECT rowid, row_no, typeof(row_no) = 'integer', field, value FROM component_input "
                             "WHERE com_id = ?1");
    read.Bind(1, comId);
    while (read.Next())
        cells.push_back(
            {read.Int64(0), read.Int64(1), read.Int(2) != 0, read.Text(3), read.Text(4), !read.IsNull(4)});
    if (read.Failed())
        return false;
    std::sort(cells.begin(), cells.end(), [](const InputCell& a, const InputCell& b) { return a.rowid < b.rowid; });
    return true;
}

// Rows are filled by position: only rows numbered 1 to n are read (the
// rule of steelcom::CheckInputRows). The distinct row numbers are 1 to n
// exactly when every one is a whole number from 1 to n and n of them are
// seen. false when they are not; rowCount gets n.
bool RowsInOrder(const std::vector<InputCell>& cells, long long& rowCount)
{
    std::vector<char> seen(cells.size() + 1, 0);
    long long distinct = 0;
    rowCount = 0;
    for (const InputCell& c : cells) {
        if (!c.wholeRow || c.row < 1 || c.row > static_cast<long long>(cells.size()))
            return false;
        if (!seen[static_cast<size_t>(c.row)]) {
            seen[static_cast<size_t>(c.row)] = 1;
            ++distinct;
        }
        if (c.row > rowCount)
            rowCount = c.row;
    }
    return rowCount == distinct;
}

// Fields without a layout entry, as text, in order of first use. Names are
// matched without regard to ASCII case, as the table's collation does; a
// field spelt two ways takes the spelling the database picks for its group.
bool AddUnlaidFields(int comId, const std::vector<InputCell>& cells, NDataModelDataSet& ds)
{
    std::vector<const CString*> firstUse;
    NDataModelDataSet used;
    bool spelledTwoWays = false;
    for (const InputCell& c : cells) {
        if (c.field.IsEmpty())
            continue;   // no field can hold it
        const int col = used.GetColNum(c.field);
        if (col < 0) {
            used.AddField(c.field, NDataModelBaseDataSet::FT_WSTRING, 0);
            firstUse.push_back(&c.field);
        } else if (*firstUse[static_cast<size_t>(col)] != c.field) {
            spelledTwoWays = true;
            break;
        }
    }
    if (!spelledTwoWays) {
        for (const CString* name : firstUse)
            if (ds.GetColNum(*name) < 0)
                ds.AddField(*name, NDataModelBaseDataSet::FT_WSTRING, 0);
        return true;
    }
    steelsql::Statement fields(steelsql::Project(), "SELECT field FROM component_input WHERE com_id = ?1 "
                                                    "GROUP BY field ORDER BY min(rowid)");
    fields.Bind(1, comId);
    while (fields.Next()) {
        CString name = fields.Text(0);
        if (ds.GetColNum(name) < 0)
            ds.AddField(name, NDataModelBaseDataSet::FT_WSTRING, 0);
    }
    return !fields.Failed();
}

// The cells into their rows, with those a number field cannot hold listed.
void FillCells(const std::vector<InputCell>& cells, long long rowCount, NDataModelDataSet& ds,
               std::vector<CAccessComponentsGjTable::UnreadCell>& unread)
{
    // Rows that exist only with empty cells still count. A row and field hold
    // one cell at most (the table's key), so the order of filling is free.
    for (long long r = 0; r < rowCount; ++r)
        ds.InsertRow(0);
    unread.clear();
    for (const InputCell& c : cells) {
        if (!c.hasValue)
            continue;
        const int col = ds.GetColNum(c.field);
        ds.SetAsString(col, static_cast<int>(c.row), c.value);
        const int type = ds.GetFieldType(col);
        if ((type == NDataModelBaseDataSet::FT_INTEGER || type == NDataModelBaseDataSet::FT_FLOAT) &&
            !c.value.IsEmpty() && !ds.GetAsString(col, static_cast<int>(c.row)).IsEmpty() &&
            !HoldsNumber(type, c.value))
            unread.push_back({static_cast<int>(c.row), ds.GetFieldName(col), c.value});
    }
    // A number the rows leave out reads 0, as a typed column of the host's would.
    for (int c = 0, n = ds.GetFieldCount(); c < n; ++c) {
        const int type = ds.GetFieldType(c);
        if (type != NDataModelBaseDataSet::FT_INTEGER && type != NDataModelBaseDataSet::FT_FLOAT)
            continue;
        for (int r = 1, rows = ds.GetRowCount(); r <= rows; ++r)
            if (ds.GetAsString(c, r).IsEmpty())
                ds.SetAsInteger(c, r, 0);
    }
}

bool LoadInput(int comId, int comType, NDataModelDataSet& ds, InputLayouts& layouts,
               std::vector<CAccessComponentsGjTable::UnreadCell>& unread)
{
    // The layout changes only with the project's generation, as data does.
    KeptInputLayout& layout = layouts[comType];
    if (!layout.set) {
        auto made = std::make_unique<NDataModelDataSet>();
        if (!DeclareInputFields(comType, *made, layout.unread))
            return false;
        layout.set = std::move(made);
    }
    layout.unread.Replay();
    ds = *layout.set;

    std::vector<InputCell> cells;
    long long rowCount = 0;
    if (!ReadCells(comId, cells) || !RowsInOrder(cells, rowCount) || !AddUnlaidFields(comId, cells, ds))
        return false;
    FillCells(cells, rowCount, ds, unread);
    return true;
}

bool LoadParms(int comId, CParms& parms)
{
    std::vector<steelcom::AttrRow> rows;
    if (!steelcom::EffectiveRows(comId, false, rows))
        return false;
    CComsContainer* container = CComsContainer::Instance();
    for (const steelcom::AttrRow& r : rows) {
        CString value = r.value;
        if (r.parmType == CComParmsSet_ParmName::SL_ParmType || r.parmType == CComParmsSet_ParmName::GJ_ParmType) {
            value = container->TransParmValue(comId, value);
            if (r.name == CComParmsSet_ParmName::TQD)
                value = CTransSLTQD2GJTQD::TransSLTQD2GJTQD(comId, value);
        }
        CParm* p = parms.Add(r.name, value, r.caption, steelsql::ParmTypeOf(r.dataType));
        p->SetInsertExpress(r.exp);
        p->SetInsertValue(r.value);
        p->SetInvalidMsg(r.invalidMsg);
    }
    return true;
}
} // namespace

CAccessComponentsGjTable* CAccessComponentsGjTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessComponentsGjTable();
    return g_instance;
}

void CAccessComponentsGjTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessComponentsGjTable::~CAccessComponentsGjTable()
{
    delete m_data;
}

NDataModelDataSet* CAccessComponentsGjTable::GetInputDataSet(int comId)
{
    Data& data = steelsql::CurrentCache(m_data, m_generation);
    int comType = 0;
    if (!steelcom::FindComponent(comId, &comType, nullptr))
        return nullptr;
    NDataModelDataSet fresh;
    std::vector<UnreadCell> unread;
    if (!LoadInput(comId, comType, fresh, data.inputLayouts, unread))
        return nullptr;
    std::unique_ptr<Data::Input>& slot = data.inputs.Slot(comId);
    if (!slot)
        slot.reset(new Data::Input());
    slot->rows = std::move(fresh);
    slot->unread = std::move(unread);
    return &slot->rows;
}

const std::vector<CAccessComponentsGjTable::UnreadCell>& CAccessComponentsGjTable::GetUnreadInputCells(int comId)
{
    static const std::vector<UnreadCell> kNone;
    const Data::Input* read = steelsql::CurrentCache(m_data, m_generation).inputs.Find(comId);
    return read ? read->unread : kNone;
}

int CAccessComponentsGjTable::IsProjectSetting(int comId, const CString& name, CString& place)
{
    place = steelsql::Db() ? steelcom::SettingPlace(comId, name) : CString();
    return place.IsEmpty() ? 0 : 1;
}

int CAccessComponentsGjTable::CheckInput(int comId, CString& problem, bool* projectWide)
{
    if (projectWide)
        *projectWide = false;
    if (!steelsql::Db()) {
        problem = steelsql::Project().GetLastError();
        return 0;
    }
    if (!steelcom::CheckInputRows(steelsql::Project(), comId, problem) ||
        steelcom::FindNulText(steelsql::Project(), comId, problem, projectWide))
        return 0;
    std::vector<CString> bad;
    if (!CProjectReport::ListBadKeptRows(steelsql::Project(), comId, bad)) {
        problem = steelsql::Project().GetLastError();
        return 0;
    }
    if (bad.empty())
        return 1;
    // The host names the component itself.
    const int comma = bad.front().Find(L", ");
    problem = comma >= 0 ? bad.front().Mid(comma + 2) : bad.front();
    return 0;
}

CParms* CAccessComponentsGjTable::GetComponentParms(int comId)
{
    Data& data = steelsql::CurrentCache(m_data, m_generation);
    CParms fresh;
    if (!LoadParms(comId, fresh))
        return nullptr;
    std::unique_ptr<CParms>& slot = data.parms.Slot(comId);
    if (!slot)
        slot.reset(new CParms());
    *slot = std::move(fresh);
    return slot.get();
}

NDataModelDataSet* CAccessComponentsGjTable::NewResultDataSet()
{
    auto* ds = new NDataModelDataSet();
    if (steelsql::Db())
        steelsql::AddTableFields(steelsql::Project(), "result_row", *ds, {"com_id", "row_no", steelres::kComponentFloorColumn,
                                                                   steelres::kFloorNameColumn});
    return ds;
}

const NDataModelDataSet* CAccessComponentsGjTable::GetResultLayout()
{
    if (!steelsql::Db())
        return nullptr;
    Data& data = steelsql::CurrentCache(m_data, m_generation);
    if (!data.resultLayout)
        data.resultLayout.reset(NewResultDataSet());
    return data.resultLayout.get();
}

NDataModelDataSet* CAccessComponentsGjTable::GetCalResultDataSet(int comId, std::vector<UnreadCell>* misfits)
{
    Data& data = steelsql::CurrentCache(m_data, m_generation);
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return nullptr;
    std::unique_ptr<NDataModelDataSet>& slot = data.results.Slot(comId);
    if (!slot) {
        slot.reset(new NDataModelDataSet(*GetResultLayout()));
    } else
        slot->Reset();
    steelsql::Project().WriteSavesOf(comId);
    steelsql::Statement s(steelsql::Project(), "SELECT * FROM result_row WHERE com_id = ?1 ORDER BY row_no");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *slot, misfits))
        return nullptr;
    return slot.get();
}

int CAccessComponentsGjTable::GetFloorID(int comId)
{
    int floorId = 0;
    return steelcom::FindComponent(comId, nullptr, &floorId) ? floorId : 0;
}
