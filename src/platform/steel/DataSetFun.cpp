#include "platform/steel/DataSetFun.h"

#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/CStringArray.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

bool OfNumbers(const CString& value)
{
    CStringArray names;
    return !blanks::IsBlankText(value.GetString()) && qvcommon::IsArithmeticFormula(value, names) && names.IsEmpty();
}

int AddRows(NDataModelDataSet* ds, CParms& parms, const wchar_t* nameField, const wchar_t* valueField,
            const wchar_t* typeField, const wchar_t* msgField, bool sizes = false)
{
    if (!ds)
        return 0;
    const int name = ds->GetColNum(nameField);
    const int value = ds->GetColNum(valueField);
    const int type = ds->GetColNum(typeField);
    const int msg = msgField ? ds->GetColNum(msgField) : -1;
    if (name < 0)
        return 1;
    for (int row = 1; row <= ds->GetRowCount(); ++row) {
        CString v = value < 0 ? CString() : ds->GetAsString(value, row);
        // Without a declared type a plain number is a number, so a script
        // computes with it rather than concatenating it.
        const bool typed = type >= 0 && !ds->GetAsString(type, row).IsEmpty();
        int parmType = typed ? steelsql::ParmTypeOf(ds->GetAsInteger(type, row))
                             : (qvcommon::IsNumeric(v) ? CParm::NUMBER : CParm::TEXT);
        // A number, or a formula of numbers alone, is a dimension the scripts
        // compute with whatever type its row declares: as a text, "200"+160
        // would join the digits.
        if (sizes && parmType == CParm::TEXT && OfNumbers(v)) parmType = CParm::NUMBER;
        CParm* p = parms.Add(ds->GetAsString(name, row), v, CString(), parmType);
        if (msg >= 0)
            p->SetInvalidMsg(ds->GetAsString(msg, row));
    }
    return 1;
}

} // namespace

int DataSetFun::GetParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms)
{
    return AddRows(dataSet, parms, L"parmname", L"parmvalue", L"datatype", L"msginfo");
}

int DataSetFun::GetGrighParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms)
{
    return AddRows(dataSet, parms, L"parmName", L"ParmValue", L"DataType", nullptr);
}

int DataSetFun::GetSectionParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms)
{
    return AddRows(dataSet, parms, L"parmName", L"ParmValue", L"DataType", nullptr, true);
}
