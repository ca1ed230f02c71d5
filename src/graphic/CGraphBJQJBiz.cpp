#include "graphic/CGraphBJQJBiz.h"

#include <memory>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/GraphItemTable.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"


namespace {

void SetOrAdd(CParms& parms, const wchar_t* name, const CString& value, int type)
{
    if (CParm* p = parms.GetParm(name))
        p->SetParmValue(value);
    else
        parms.Add(name, value, CString(), type);
}

CString IntegerText(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

int CGraphBJQJBiz::CalcByType()
{
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    if (rows == 0) return 0;
    m_parms.Remove(L"dkjj");
    m_parms.Remove(L"bdjqj");
    // A field the row lacks reads as the empty text (0 as a number).
    auto field = [this](const wchar_t* name, int r) {
        return m_pInputDataSet->GetColNum(name) >= 0 ? m_pInputDataSet->GetAsString(name, r) : CString();
    };
    const int floor = m_pDataAccess ? m_pDataAccess->GetFloorId() : m_nFloorId;
    const wchar_t* kind = m_nComType == 421 ? L"板洞加强筋" : L"洞口加强筋";
    for (int i = 1; i <= rows; ++i) {
        KeepWorkParmsShort();
        CParms list(m_parms);
        const int th = numbertext::IntegerAt(field(L"th", i), L"th", i);
        m_parms.Add(L"dkjqj", field(L"gj", i), L"洞口加强筋", 1);
        if (!FillRebarParms(list, L"dkjqj", L"洞口加强筋", tavrin::ItemForm(1)) && HoldsBar(field(L"gj", i))) {
            // A row whose bar no form reads whole has no bar to count.
            CFieldCheck::Report(CFieldCheck::kInput, i, L"gj", field(L"gj", i), UnreadBarMessage(tavrin::ItemForm(1), field(L"gj", i)));
            m_parms.Remove(L"dkjqj");
            continue;
        }
        SetOrAdd(list, L"gjth", IntegerText(th), 2);
        SetOrAdd(list, L"gs", IntegerText(numbertext::IntegerAt(field(L"xl", i), L"xl", i)), 2);

        // The joint parameters; XML that does not load gives none.
        auto joints = std::make_unique<CVectorParmsTable>();
        joints->InitFieldStr();
        const bool loaded = joints->LoadDataSetXMLBuf(field(L"JTParms", i), 1) &&
                            joints->GetColNum(L"parmName") >= 0 && joints->GetColNum(L"ParmValue") >= 0;
        const int joinRows = loaded ? joints->GetRowCount() : 0;
        // Each value as the engine reads it: "+2400" is 2400, "070" 70.
        std::vector<CString> values;
        for (int r = 1; r <= joinRows; ++r) {
            CString value = joints->GetAsString(L"ParmValue", r), read;
            if (qvcommon::ReadArithmeticFormula(value, read) && !read.IsEmpty()) value = read;
            values.push_back(value);
            list.Add(joints->GetAsString(L"parmName", r), value, CString(), 2);
        }
        // Names the joint parameters lack stay in the formula as written.
        CString formula = QVCommon::NormalizeFormula(field(L"JTFormula", i));
        for (int r = 1; r <= joinRows; ++r)
            QVCommon::PutFigureValue(formula, joints->GetAsString(L"parmName", r), values[static_cast<size_t>(r - 1)]);
        SetOrAdd(list, L"expression", formula, 1);
        SetOrAdd(list, L"cd", formula, 1);

        CString name;
        name.Format(L"%d.%s", floor, kind);
        if (rows > 1) {
            CString row;
            row.Format(L".%d", i);
            name += row;
        }
        SetOrAdd(list, L"GJLB", name, 1);
        ImpMacro(list, L"洞口加强筋根数.js", L"洞口加强筋");
        m_parms.Remove(L"dkjqj");
    }
    return 1;
}
