#include "graphic/GraphItemTable.h"

#include "common/CheckedInt.h"
#include "frame/CBizDataAccess.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/ItemTable.h"
#include "platform/mfc/NumberText.h"

namespace tavrin::graph {

namespace {

bool IsTorsion(Torsion rule, const CString& text)
{
    switch (rule) {
    case Torsion::FirstN: return !text.IsEmpty() && text[0] == L'N';
    case Torsion::AnyN: return text.Find(L'N') >= 0;
    case Torsion::None: break;
    }
    return false;
}

} // namespace

// An integer text of a value cut toward zero: beyond the int range it refuses
// the component.
CString IntText(double value)
{
    return IntToCString(tavrin::CheckedInt(value));
}

CString RowText(NDataModelDataSet* rows, const wchar_t* field, int r)
{
    return rows && rows->GetColNum(field) >= 0 ? rows->GetAsString(field, r) : CString();
}

int RowInteger(NDataModelDataSet* rows, const wchar_t* field, int r)
{
    return numbertext::IntegerAt(RowText(rows, field, r), field, rows ? rows->StoredRowOf(r) : 0);
}

namespace {

void PrepareRow(CXDF_Biz& biz, Prep prep)
{
    CParms& parms = biz.GetWorkParms();
    switch (prep) {
    case Prep::SideBarRows: {
        const CString rows = biz.GetRebarSpecValue(L"cmyj", L"GJSL");
        parms.Add(L"ps", rows.IsEmpty() ? CString(L"0") : rows, L"排数", 2);
        break;
    }
    case Prep::RingNetLength:
        if (parms.GetParm(L"Ln")) {
            const double net = numbertext::Number(biz.GetParmValue(L"Ln"), L"Ln") -
                               (numbertext::Number(biz.GetParmValue(L"zzcd"), L"zzcd") +
                                numbertext::Integer(biz.GetParmValue(L"pqgs"), L"pqgs") *
                                    numbertext::Number(biz.GetParmValue(L"kjjzzjl"), L"kjjzzjl"));
            parms.SetValue(L"Ln", IntText(net));
        }
        break;
    case Prep::SideBarCount:
        parms.Add(L"gjsl_cmgzj", biz.GetRebarSpecValue(L"cmyj", L"GJSL"), L"侧面构造筋根数", 2);
        break;
    case Prep::None: break;
    }
}

// Walks a table in order: the row's figures, its test, its index, the operation.
} // namespace

void RunRows(CXDF_Biz& biz, const GraphItem* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const GraphItem& row = rows[i];
        const bool onlyWhenRuns = row.prep == Prep::RingNetLength;
        if (!onlyWhenRuns) PrepareRow(biz, row.prep);
        const CString value = row.code ? biz.GetParmValue(row.code) : CString();
        bool runs = row.when == When::Always || !value.IsEmpty();
        if (row.when == When::RingStirrup) {
            const CString drawing = biz.GetParmValue(L"VectorID_Gj");
            runs = runs && (drawing == L"10501" || drawing == L"10511");
        }
        if (!runs) continue;
        if (row.index) biz.BuildIndexParms(row.index, 1);
        if (onlyWhenRuns) PrepareRow(biz, row.prep);
        const bool torsion = IsTorsion(row.torsion, value);
        const wchar_t* name = torsion ? row.torsionName : row.name;
        const wchar_t* script = torsion && row.torsionScript ? row.torsionScript : row.script;
        switch (row.op) {
        case Op::Item:
            tavrin::RunItem(biz, {row.code, name, script, row.form});
            break;
        case Op::Plus:
            tavrin::RunItem(biz, {row.code, name, script, row.form, tavrin::RunForm::PerPlusPart});
            break;
        case Op::Rows:
            tavrin::RunItem(biz, {row.code, name, script, row.form, tavrin::RunForm::PerRow});
            break;
        case Op::Stirrups: {
            CGraph_GJAnalyse stirrups(&biz);
            stirrups.AnalyseSplit();
            stirrups.ReportReading(row.code);
            break;
        }
        case Op::InputOther:
            biz.CalcInputOtherRebar(script, name);
            break;
        }
    }
}


// The concealed beam's input rows, as the host lays them out: parameter,
// field, caption.
struct RowField
{
    const wchar_t* parm;
    const wchar_t* field;
    const wchar_t* caption;
};
const RowField kConcealedRowFields[] = {
    {L"Ln", L"Ln", L"净长"},
    {L"zzk", L"zzk", L"左支座宽"},
    {L"yzk", L"yzk", L"右支座宽"},
    // The captions of the two end types are crossed, as the host has them.
    {L"zdType", L"zdType", L"右端类型"},
    {L"ydType", L"ydType", L"左端类型"},
    {L"cd_KJLn", L"KJLn", L"箍筋用净长"},
};

void AddConcealedRowParms(CXDF_Biz& biz, NDataModelDataSet& rows, int r, bool withStirrupLength)
{
    for (const RowField& f : kConcealedRowFields) {
        if (!withStirrupLength && CString(f.parm) == L"cd_KJLn") continue;
        const CString value = rows.GetColNum(f.field) >= 0 ? rows.GetAsString(f.field, r) : CString();
        biz.GetWorkParms().Add(f.parm, value, f.caption, 2);
    }
}

void AddLargerDiameterD(CXDF_Biz& biz)
{
    int d = 0;
    const int top = biz.GetRebarDiameter(L"stcj");
    if (top >= 0) d = top;
    const int bottom = biz.GetRebarDiameter(L"xbtcj");
    if (bottom >= d) d = bottom;
    biz.GetWorkParms().Add(L"D", d, L"箍筋计算用大D", 2);
}

void RunCornerBars(CXDF_Biz& biz)
{
    CParms vector;
    if (CBizDataAccess* access = biz.GetDataAccess()) access->GetVectorParms(vector, 0);
    for (CParm* p : vector) biz.GetWorkParms().Add(*p);
    biz.ImpMacroOfForm(L"G_ZJJ", L"转角筋", L"梁\\圈梁\\转角筋.js", tavrin::ItemForm(1));
}

} // namespace tavrin::graph
