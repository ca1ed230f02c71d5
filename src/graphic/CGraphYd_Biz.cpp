#include "graphic/CGraphYd_Biz.h"

#include "graphic/GraphicSectionStart.h"
#include "graphic/GraphItemTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrin::ItemForm;

// An item of a section; byEnd: the script follows the end type (0; 1 or 2; 3),
// otherwise scripts[0] serves every end type. The distribution bars lie at a
// spacing (form 9), the others are read by form 1.
struct CopingItem
{
    int section;
    const wchar_t* code;
    const wchar_t* name;
    bool byEnd;
    const wchar_t* scripts[3];
    tavrin::ItemForm form;
};

constexpr tavrin::ItemForm kSpaced = CXDF_RegularExp::kSpacedForm;

#define RECT1 L"压顶\\矩形截面配筋类型1\\"
#define RECT2 L"压顶\\矩形截面配筋类型2\\"
#define LSEC L"压顶\\L形截面配筋类型1\\"

const CopingItem kCopingItems[] = {
    {81305, L"zj", L"主筋", false, {RECT1 L"主筋.js"}, ItemForm(1)},
    {81305, L"fbj", L"分布筋", true, {RECT1 L"分布筋1.js", RECT1 L"分布筋2.js", RECT1 L"分布筋3.js"}, kSpaced},
    {81306, L"ydgj", L"箍筋", false, {RECT2 L"箍筋根数.js|" RECT2 L"外侧钢筋1#.js"}, ItemForm(1)},
    {81306, L"ydsbj", L"上部筋", true, {RECT1 L"分布筋1.js", RECT1 L"分布筋2.js", RECT1 L"分布筋3.js"}, ItemForm(1)},
    {81306, L"ydxbj", L"下部筋", true, {RECT1 L"分布筋1.js", RECT1 L"分布筋2.js", RECT1 L"分布筋3.js"}, ItemForm(1)},
    {81307, L"zj", L"主筋", false, {LSEC L"主筋.js"}, ItemForm(1)},
    {81307, L"fbj", L"分布筋", true, {LSEC L"分布筋1.js", LSEC L"分布筋2.js", LSEC L"分布筋3.js"}, kSpaced},
};

// Whole bars, of every section type.
const wchar_t* const kWholeBarScripts[3] = {
    L"压顶\\T形、倒锥形\\全部纵筋1.js", L"压顶\\T形、倒锥形\\全部纵筋2.js", L"压顶\\T形、倒锥形\\全部纵筋3.js"};

#undef RECT1
#undef RECT2
#undef LSEC

// The column of an end type: 0; 1 or 2; 3. -1 for any other (no item).
int EndColumn(int endType)
{
    if (endType == 0) return 0;
    if (endType == 1 || endType == 2) return 1;
    return endType == 3 ? 2 : -1;
}

using tavrin::graph::RowText;
using tavrin::graph::RowInteger;

} // namespace

int CGraphYd_Biz::CalcByType()
{
    const tavrin::SectionStart start = tavrin::StartSectionMember(*this, {L"YD_mgcd"});
    const CString whole = GetParmValue(L"qbzj");
    const bool hasWhole = m_parms.GetParm(L"qbzj") && !whole.IsEmpty();

    int result = 0;
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        m_parms.Add(L"Ln", RowText(m_pInputDataSet, L"Ln", r), L"压顶长", 2);
        const int column = EndColumn(RowInteger(m_pInputDataSet, L"zzlx", r));
        CStringArray parts;
        if (hasWhole && !SplitPlus(whole, parts)) ReportUnreadBarText(L"qbzj", whole, ItemForm(1));
        for (int i = 0; i < parts.GetSize(); ++i) {
            SetOrAddParm(L"qbzj", parts.GetAt(i), L"", 1);
            if (column >= 0) result = ImpMacroOfForm(L"qbzj", L"全部纵筋", kWholeBarScripts[column], ItemForm(1));
        }
        SetOrAddParm(L"qbzj", whole, L"", 1);
        for (const CopingItem& item : kCopingItems) {
            if (item.section != start.section || !m_parms.GetParm(item.code)) continue;
            const int at = item.byEnd ? column : 0;
            if (at >= 0) result = ImpMacroOfForm(item.code, item.name, item.scripts[at], item.form);
        }
    }
    // The other bars belong to the whole coping, not to each of its segments.
    CalcCountedOtherRebar(start.otherBars);
    return result;
}
