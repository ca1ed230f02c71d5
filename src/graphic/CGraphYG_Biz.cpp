#include "graphic/CGraphYG_Biz.h"

#include <string>

#include "graphic/GraphicSectionStart.h"
#include "wizard/CXDF_RegularExp.h"

namespace {

struct EavesItem
{
    int section;
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* script;
    bool plus; // one item per "+" part
};

// Sections 80510 and 80511 to 80515 in their step order, then 80503.
const EavesItem kEavesItems[] = {
    {80510, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐1\\悬挑受力筋.js", false},
    {80510, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐1\\悬挑底板分布筋.js", false},
    {80510, L"ybj", L"檐边筋", L"挑檐\\挑檐1\\檐边筋.js", false},
    {80510, L"xbj", L"下部筋", L"挑檐\\挑檐1\\下部筋.js", false},
    {80510, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐1\\悬挑折板分布筋.js", true},
    {80510, L"fLtytgzjcgj", L"反L挑檐天沟转角处钢筋", L"挑檐\\挑檐1\\反L挑檐天沟转角处钢筋.js", false},
    {80510, L"zdybdfbj", L"自定义板底分布筋", L"挑檐\\挑檐1\\自定义板底分布筋.js", false},
    {80510, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80511, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐3\\悬挑受力筋.js", false},
    {80511, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐3\\悬挑底板分布筋.js", false},
    {80511, L"ybj", L"檐边筋", L"挑檐\\挑檐3\\檐边筋.js", true},
    {80511, L"xbj", L"下部筋受力筋", L"挑檐\\挑檐3\\挑檐下部受力筋.js", false},
    {80511, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐3\\悬挑折板分布筋.js", true},
    {80511, L"fLtytgzjcgj", L"反L挑檐天沟转角处钢筋", L"挑檐\\挑檐1\\反L挑檐天沟转角处钢筋.js", false},
    {80511, L"zdybdfbj", L"下部分布筋", L"挑檐\\挑檐3\\下部筋.js", false},
    {80511, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80512, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐4\\悬挑受力筋.js", false},
    {80512, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐3\\悬挑底板分布筋.js", false},
    {80512, L"ybj", L"檐边筋", L"挑檐\\挑檐4\\檐边筋.js", true},
    {80512, L"xbj", L"下部筋", L"挑檐\\挑檐4\\下部筋.js", false},
    {80512, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐4\\悬挑折板分布筋.js", true},
    {80512, L"fLtytgzjcgj", L"反L挑檐天沟转角处钢筋", L"挑檐\\挑檐1\\反L挑檐天沟转角处钢筋.js", false},
    {80512, L"zdybdfbj", L"自定义板底分布筋", L"挑檐\\挑檐4\\自定义板底分布筋.js", false},
    {80512, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80513, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐5\\悬挑受力筋.js", false},
    {80513, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐5\\悬挑底板分布筋.js", false},
    {80513, L"ybj", L"檐边筋", L"挑檐\\挑檐4\\檐边筋.js", true},
    {80513, L"xbj", L"下部筋", L"挑檐\\挑檐5\\下部筋.js", false},
    {80513, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐5\\悬挑折板分布筋.js", true},
    {80513, L"rzjtytgzjcgj", L"锐折角挑檐天沟转角处钢筋", L"挑檐\\挑檐1\\反L挑檐天沟转角处钢筋.js", false},
    {80513, L"zdybdfbj", L"自定义板底分布筋", L"挑檐\\挑檐5\\自定义板底分布筋.js", false},
    {80513, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80514, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐6\\悬挑受力筋.js", false},
    {80514, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐3\\悬挑底板分布筋.js", false},
    {80514, L"ybj", L"檐边筋", L"挑檐\\挑檐4\\檐边筋.js", true},
    {80514, L"xbj", L"下部筋", L"挑檐\\挑檐6\\下部筋.js", false},
    {80514, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐6\\悬挑折板分布筋.js", true},
    {80514, L"rzjtytgzjcgj", L"锐折角挑檐天沟转角处钢筋", L"挑檐\\挑檐6\\锐折角挑檐天沟转角处钢筋.js", false},
    {80514, L"zdybdfbj", L"自定义板底分布筋", L"挑檐\\挑檐6\\自定义板底分布筋.js", false},
    {80514, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80515, L"xtslj", L"悬挑受力筋", L"挑檐\\挑檐7\\悬挑受力筋.js", false},
    {80515, L"xtdbfbj", L"悬挑底板分布筋", L"挑檐\\挑檐7\\悬挑底板分布筋.js", false},
    {80515, L"ybj", L"檐边筋", L"挑檐\\挑檐4\\檐边筋.js", true},
    {80515, L"xbj", L"下部筋", L"挑檐\\挑檐7\\下部筋.js", false},
    {80515, L"xtzbfbj", L"悬挑折板分布筋", L"挑檐\\挑檐7\\悬挑折板分布筋.js", true},
    {80515, L"fLtytgzjcgj", L"反L挑檐天沟转角处钢筋", L"挑檐\\挑檐6\\锐折角挑檐天沟转角处钢筋.js", false},
    {80515, L"zdybdfbj", L"自定义板底分布筋", L"挑檐\\挑檐5\\自定义板底分布筋.js", false},
    {80515, L"qtslj", L"其它受力筋", L"挑檐\\挑檐1\\其他受力筋.js", false},

    {80503, L"qbzj", L"全部纵筋", L"挑檐\\挑檐2\\全部纵筋.js", true},
};

} // namespace

int CGraphYG_Biz::CalcByType()
{
    const tavrin::SectionStart start = tavrin::StartSectionMember(*this, {L"mgcd", L"zjmgcd"});
    m_parms.Add(L"ZYL", GetParmValue(L"ZYC"), L"折檐长", 2);
    m_parms.Add(L"PS", L"0", L"排数", 2);

    int result = 0;
    for (const EavesItem& item : kEavesItems) {
        if (item.section != start.section || !m_parms.GetParm(item.code)) continue;
        // The folded slab's bars lie at a spacing, in the rows its count gives
        // ("2C10@200": two rows), all of the count's digits.
        const bool folded = CString(item.code) == L"xtzbfbj";
        if (folded) {
            const std::wstring text = GetParmValue(item.code).str();
            const size_t digits = text.find_first_not_of(L"0123456789");
            const CString rows(text.substr(0, digits == std::wstring::npos ? text.size() : digits));
            if (!rows.IsEmpty()) m_parms.Add(L"PS", rows, L"排数", 2);
        }
        const tavrin::ItemForm form = folded ? CXDF_RegularExp::kSpacedForm : tavrin::ItemForm(1);
        result = item.plus ? ImpMacroByPlus(item.code, item.name, item.script, form)
                           : ImpMacroOfForm(item.code, item.name, item.script, form);
    }
    CalcCountedOtherRebar(start.otherBars);
    return result;
}
