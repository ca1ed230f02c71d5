#include "frame/CBizDataAccess.h"

#include <cmath>

#include "platform/mfc/NumberText.h"
#include "frame/CFieldCheck.h"
#include "frame/FieldRules.h"
#include "platform/base/CParm.h"
#include "platform/base/CParms.h"
#include "platform/base/CTiming.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/CStringArray.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/steel/CAccessFloorTable.h"
#include "platform/steel/CAccessGJSetupTable.h"
#include "platform/steel/CAccessJiangSuTable.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CAccessSpecificGravityTable.h"
#include "platform/steel/CAccessSteeldiagramParmsTable.h"
#include "platform/steel/CAccessSteeldiagramTable.h"
#include "platform/steel/CAccessWpTable.h"
#include "platform/steel/CAccessZheJiangTable.h"
#include "platform/steel/CComParmsSet.h"
#include "platform/steel/CComParmsSet_ParmName.h"
#include "platform/steel/CComsContainer.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/steel/CTransSLTQD2GJTQD.h"
#include "platform/steel/GjParam.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/QVCommon.h"

namespace {

// An integer as a value writes it.
CString IntegerText(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

} // namespace

void CBizDataAccess::DeriveFromParameter(const CString& derived, const CString& source)
{
    // Each row of a beam derives its ends again: one entry is enough.
    if (Behind(m_fromParameters, derived) == source) return;
    m_fromParameters.emplace_back(derived, source);
    size_t length = 0;
    if (fieldrules::IsLengthFormula(CParm::HashName(source.GetString(), &length), source)) DerivesLength(derived);
}

void CBizDataAccess::DerivesLength(const CString& derived)
{
    size_t length = 0;
    const size_t hash = CParm::HashName(derived.GetString(), &length);
    for (const auto& d : m_derivedLengths)
        if (d.first == hash && d.second == derived) return;
    m_derivedLengths.emplace_back(hash, derived);
}

void CBizDataAccess::DeriveFromTable(const CString& derived, const CString& handed, int row, const CString& field,
                                     const CString& written, bool shape, const CString& piece)
{
    DerivesLength(derived);
    TableLength made{derived, handed, row, field, written, shape, piece};
    for (TableLength& t : m_tableLengths)
        if (t.derived == derived) {
            t = std::move(made);
            return;
        }
    m_tableLengths.push_back(std::move(made));
}

void CBizDataAccess::ShowsTable(const CString& derived, const CString& handed, const CString& from)
{
    for (const TableLength& t : m_tableLengths)
        if (t.derived == from) {
            TableLength shown = t;
            shown.derived = derived;
            shown.handed = handed;
            for (TableLength& u : m_tableLengths)
                if (u.derived == derived) {
                    u = std::move(shown);
                    return;
                }
            m_tableLengths.push_back(std::move(shown));
            return;
        }
}

namespace {

bool Made(const CString& derived, const CString& handed, const CParm& input)
{
    return derived == input.GetParmName() && handed == input.GetParmValue();
}

} // namespace

bool CBizDataAccess::MadeOfTable(const CParm& input)
{
    if (const CBizDataAccess* calculating = CFieldCheck::CalculatingAccess())
        for (const TableLength& t : calculating->m_tableLengths)
            if (Made(t.derived, t.handed, input)) return true;
    return false;
}

bool CBizDataAccess::NameTableValue(const CParm& input, const CString& problem)
{
    const CBizDataAccess* calculating = CFieldCheck::CalculatingAccess();
    if (!calculating) return false;
    for (const TableLength& t : calculating->m_tableLengths) {
        if (!Made(t.derived, t.handed, input)) continue;
        const CFieldCheck::Source source = t.shape     ? CFieldCheck::kShape
                                           : t.row > 0 ? CFieldCheck::kInput
                                                       : CFieldCheck::kParameter;
        CFieldCheck::Report(source, t.row, t.field, t.written,
                            t.piece.IsEmpty() ? problem : problem + L" (in \"" + t.piece + L"\")");
        // A bar of no length or count, or one below 0, is no bar its
        // component may keep without it: the component stops whole.
        CCalcReport::Instance()->MarkRefused();
        return true;
    }
    return false;
}

bool CBizDataAccess::HoldsLengthFormula(size_t nameHash, const CString& name)
{
    if (fieldrules::IsLengthFormula(nameHash, name)) return true;
    if (const CBizDataAccess* calculating = CFieldCheck::CalculatingAccess())
        for (const auto& d : calculating->m_derivedLengths)
            if (d.first == nameHash && d.second == name) return true;
    return false;
}

void CBizDataAccess::BoundFormula(const CString& parameter, int kind)
{
    // A component checked again (its integers written) finds them again.
    for (const auto& b : m_boundFormulas)
        if (b.first == parameter) return;
    m_boundFormulas.emplace_back(parameter, kind);
}

int CBizDataAccess::CalculatingBound(const CString& name)
{
    if (const CBizDataAccess* calculating = CFieldCheck::CalculatingAccess())
        for (const auto& b : calculating->m_boundFormulas)
            if (b.first == name) return b.second;
    return -1;
}

const CParm* CBizDataAccess::CalculatingParameter(const CString& name)
{
    CBizDataAccess* calculating = CFieldCheck::CalculatingAccess();
    CParms* parms = calculating ? calculating->GetParms() : nullptr;
    return parms ? parms->GetParm(name) : nullptr;
}

void CBizDataAccess::WriteIntegers(CParms& parms, int from) const
{
    for (const numbertext::Fraction& f : m_integers) {
        if (f.row != 0) continue;
        for (int i = from, n = parms.GetSize(); i < n; ++i) {
            CParm* p = parms.GetAt(i);
            if (p->GetParmName().str() == f.field && p->GetParmValue().str() == f.text) p->SetParmValue(IntegerText(f.integer));
        }
    }
}

void CBizDataAccess::WriteIntegers(NDataModelDataSet& input) const
{
    for (const numbertext::Fraction& f : m_integers) {
        if (f.row < 1 || f.row > input.GetRowCount()) continue;
        const CString field(f.field.c_str());
        if (input.GetColNum(field) < 0 || input.GetAsString(field, f.row).str() != f.text) continue;
        input.SetAsString(field, f.row, IntegerText(f.integer));
    }
}

std::vector<numbertext::Fraction> CBizDataAccess::ReadAsIntegers(const std::vector<numbertext::Fraction>& read) const
{
    std::vector<numbertext::Fraction> integers = m_integers;
    for (const numbertext::Fraction& f : read)
        if (f.readAsInteger) integers.push_back(f);
    return integers;
}

const std::wstring* CBizDataAccess::ReadAsFraction(int row, const CString& field, const CString& read) const
{
    for (const numbertext::Fraction& f : m_integers)
        if (f.row == row && f.Names(field.GetString()) && IntegerText(f.integer).str() == read.str()) return &f.text;
    return nullptr;
}

std::unique_ptr<CBizDataAccess> CBizDataAccess::Again(const std::vector<numbertext::Fraction>& /*read*/)
{
    return nullptr;
}

int CBizDataAccess::OnResultRow(int /*row*/, int /*key*/)
{
    return 1;
}

int CBizDataAccess::GetGraphParms(CParms& /*out*/, int /*key*/, int /*unused*/)
{
    return 1;
}

NDataModelDataSet* CBizDataAccess::GetFloorDataSet()
{
    CTiming timing(L"CBizDataAccess::GetFloorDataSet", true, L"GetFloorDataSet", false);
    return CAccessFloorTable::Instance()->GetFloorDataSet();
}

CString CBizDataAccess::GetFormula_Steeldiagram(int diagramId)
{
    CTiming timing(L"CBizDataAccess::GetFormula_Steeldiagram", true, L"GetFormula_Steeldiagram", false);
    return CAccessSteeldiagramTable::Instance()->GetFormula(diagramId);
}

NDataModelDataSet* CBizDataAccess::GetGJSetupDataSet()
{
    CTiming timing(L"CBizDataAccess::GetGJSetupDataSet", true, L"GetGJSetupDataSet", false);
    return CAccessGJSetupTable::Instance()->Get_GJSetup_DataSet();
}

NDataModelDataSet* CBizDataAccess::GetWPDataSet()
{
    CTiming timing(L"CBizDataAccess::GetWPDataSet", true, L"GetWPDataSet", false);
    return CAccessWpTable::Instance()->GetWPDataSet();
}

const NDataModelDataSet* CBizDataAccess::GetResultLayout()
{
    return CAccessComponentsGjTable::Instance()->GetResultLayout();
}

CString CBizDataAccess::GetSteeldiagramParmsDataSet(int diagramId)
{
    CTiming timing(L"CBizDataAccess::GetSteeldiagramParmsDataSet", true, L"GetSteeldiagramParmsDataSet", false);
    return CAccessSteeldiagramParmsTable::Instance()->GetSteeldiagramParms(diagramId);
}

NDataModelDataSet* CBizDataAccess::GetEmptyDataSet_BZCT_JZ()
{
    CTiming timing(L"CBizDataAccess::GetEmptyDataSet_BZCT_JZ", true, L"GetEmptyDataSet_BZCT_JZ", false);
    return CAccessZheJiangTable::Instance()->GetEmptyDataSet();
}

NDataModelDataSet* CBizDataAccess::GetEmptyDataSet_BZCT_JS()
{
    CTiming timing(L"CBizDataAccess::GetEmptyDataSet_BZCT_JS", true, L"GetEmptyDataSet_BZCT_JS", false);
    return CAccessJiangSuTable::Instance()->GetEmptyDataSet();
}

CString CBizDataAccess::GetSpecificGravity(const CString& grade, const CString& diameter)
{
    CTiming timing(L"CBizDataAccess::GetSpecificGravity", true, L"GetSpecificGravity", false);
    return CAccessSpecificGravityTable::Instance()->GetSpecificGravity(grade, diameter);
}

int CBizDataAccess::GetMacroContent(const CString& path, CString& content)
{
    CTiming timing(L"CBizDataAccess::GetMacroContent", true, L"GetMacroContent", false);
    return CAccessMacrosTable::Instance()->GetMacroContent(path, content);
}

void CBizDataAccess::NoteScriptLacking(const CString& path)
{
    CAccessMacrosTable::Instance()->NoteLacking(path);
}

unsigned long long CBizDataAccess::GetMacroStamp()
{
    return CAccessMacrosTable::Instance()->GetStamp();
}

CString CBizDataAccess::GetDJXSValue(int floorId, int comType)
{
    CTiming timing(L"CBizDataAccess::GetDJXSValue", true, L"GetDJXSValue", false);
    return CQvSpecialDataSet::GetDjxs(floorId, comType);
}

namespace {
// A selector code written in any form of the number ("+1", "1.0").
bool IsOne(const CString& value)
{
    std::wstring number;
    return numbertext::Canonical(value.GetString(), number) && number == L"1";
}
} // namespace

CParms* CBizDataAccess::GetComParms(int comId)
{
    CTiming timing(L"CBizDataAccess::GetComParms", true, L"CBizDataAccess", false);
    NDataModelDataSet* rows = CComsContainer::Instance()->GetComponentFullGJSX(comId);
    const int comType = CAccessComponentsTable::Instance()->GetComType(comId);
    CParms* parms = new CParms;
    if (rows) {
        CTiming timingRows(L"CBizDataAccess::GetComParms2", true, L"CBizDataAccess", false);
        const CString xtl = GjParam::LiangParam::strxtl;
        const CString zdjqj = GjParam::ZhuParam::strzdjqj;
        for (int r = 1, n = rows->GetRowCount(); r <= n; ++r) {
            const CString name = rows->GetAsString(CComParmsSet::parmname, r);
            const CString stored = rows->GetAsString(CComParmsSet::parmvalue, r);
            const int parmType = rows->GetAsInteger(CComParmsSet::parmtype, r);
            CString invalidMsg = rows->GetAsString(CComParmsSet::InvalidMsg, r);
            const int hide = rows->GetAsInteger(CComParmsSet::Hide, r);
            const int subType = rows->GetAsInteger(CComParmsSet::SubComType, r);
            if (hide == 1 && subType != 0) continue;

            CString value = stored;
            if (parmType == CComParmsSet_ParmName::SL_ParmType || parmType == CComParmsSet_ParmName::GJ_ParmType) {
                value = CComsContainer::Instance()->TransParmValue(comId, value);
                if (name == CComParmsSet_ParmName::TQD) value = CTransSLTQD2GJTQD::TransSLTQD2GJTQD(comId, value);
            } else if (parmType == CComParmsSet_ParmName::GJ_JSSZ_ParmType) {
                // A code that is no number stays as written, for its readers to name.
                double code = 0;
                if (name == xtl && comType / 100 == 1 &&
                    (blanks::IsBlankText(value.GetString()) || (numbertext::ReadWhole(value, code) && std::isfinite(code))))
                    value.Format(L"%d", RemapStrxtl(numbertext::Integer(value, name)));
                else if (name == zdjqj && comType / 100 == 2 && IsOne(value))
                    invalidMsg = RemapZdjqjMsg(invalidMsg);
            }

            CParm parm(name, value, CString(), ToParmType(rows->GetAsInteger(L"DataType", r)));
            parm.SetInsertExpress(rows->GetAsString(L"exp", r));
            parm.SetInsertValue(stored);
            parm.SetInvalidMsg(invalidMsg);
            parms->Add(parm);
            if (comType == 201 && name == L"bjmwzcd") {
                parm.SetParmName(L"Graphicbjmwzcd");
                parms->Add(parm);
            }
        }
        delete rows;
    }
    parms->Remove(L"material");
    if (comType == 201 && parms->GetParm(L"bjmwzcd")) parms->SetValue(L"bjmwzcd", L"C-bhc+200");
    return parms;
}

int CBizDataAccess::ToParmType(int dataType)
{
    if (dataType == 2 || dataType == 5) return 2;
    if (dataType == 3) return 3;
    return 1;
}

int CBizDataAccess::RemapStrxtl(int code)
{
    struct Row { int codes[3]; int value; };
    static const Row kRows[] = {
        {{10101, 10201, 11301}, 3},
        {{10102, 10202, 11302}, 2},
        {{10103, 10203, 11303}, 1},
        {{10107, 10207, 11304}, 4},
        {{10108, 10208, 11305}, 5},
    };
    for (const Row& row : kRows)
        for (int c : row.codes)
            if (c == code) return row.value;
    return code;
}

CString CBizDataAccess::RemapZdjqjMsg(const CString& message)
{
    // An empty message has no code to map.
    if (message.IsEmpty()) return message;
    CStringArray parts;
    QVCommon::Split(message, L"|", parts);
    if (parts.GetSize() != 2) return message;

    struct Row { int codes[3]; int value; };
    static const Row kRows[] = {
        {{20150, 20250, 20350}, 20001},
        {{20151, 20251, 20351}, 20002},
        {{20152, 20252, 20352}, 20003},
        {{20153, 20253, 20353}, 20004},
    };
    // A code that is no number is left as written: the figure's reader names it.
    double whole = 0;
    if (!numbertext::ReadWhole(parts[0], whole) || !std::isfinite(whole)) return message;
    const int read = numbertext::Integer(parts[0]);
    int code = read;
    for (const Row& row : kRows)
        for (int c : row.codes)
            if (c == read) code = row.value;
    CString result;
    result.Format(L"%d|%s", code, parts[1]);
    return result;
}

