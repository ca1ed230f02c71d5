// The beam context: span table, working rows, floor; geometry and supports.
#include "beam/CBizContext_PF_LIANG.h"
#include "frame/ContextHelpers.h"

#include <cmath>
#include <cstdlib>

#include "beam/BeamText.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"


namespace {
const double kPi = 3.141592653589793;

// Types whose "BG" is the bottom of the beam.
bool BottomElevationType(int type)
{
    return type == 131 || type == 132 || type == 134 || type == 144;
}

bool ArcType(int type)
{
    return type == 115 || type == 116 || type == 122 || type == 123;
}

const wchar_t* const kWorkFields[] = {L"kh", L"stcj", L"xtcj", L"zzzfj", L"yzzfj", L"kzj", L"xbj", L"jlj",
                                      L"gzj", L"nj",  L"lj",   L"dj",   L"gj",    L"fjgj", L"jyj"};

const wchar_t* const kFlangeInts[] = {L"YBWSCD", L"YBWSCD1", L"YBWSCD2", L"YBWSGD", L"YBWSGD1", L"YBWSGD2"};
} // namespace

CBizContext_PF_LIANG::CBizContext_PF_LIANG() : m_pSpanTable(new NDataModelDataSet) {}

CBizContext_PF_LIANG::~CBizContext_PF_LIANG()
{
    delete m_pSpanTable;
}

void CBizContext_PF_LIANG::Init()
{
    CBizContext::Init();
    BuildSpanTable();
    BuildScriptParms();
    InitRebarKindRows();
    ReadFloorCount();
}

void CBizContext_PF_LIANG::NoteLengthRead(const wchar_t* column, int span, int row)
{
    m_lengthsRead.emplace(column, span, row);
}

bool CBizContext_PF_LIANG::LengthRead(const wchar_t* column, int span, int row) const
{
    return m_lengthsRead.count(std::make_tuple(std::wstring(column), span, row)) > 0;
}

void CBizContext_PF_LIANG::BuildSpanTable()
{
    static const wchar_t* const kTextColumns[] = {L"kh",        L"clk",        L"Bb",         L"Hb",
                                                  L"Hb_XT",     L"Ln",         L"ZJSL_KZJ",   L"ZJSL_ZZZFJ",
                                                  L"ZJSL_YZZFJ", L"ZJSL_XBGJ", L"ZJSL",       L"ZSRCD",
                                                  L"YSRCD",     L"MaxDia"};
    for (const wchar_t* c : kTextColumns) m_pSpanTable->AddField(c, 15, 0);
    for (const wchar_t* c : kFlangeInts) m_pSpanTable->AddField(c, 3, 0);
    m_pSpanTable->AddField(L"HLFJJ", 15, 0);
    m_pSpanTable->AddField(L"HLGZJ", 15, 0);
    m_pSpanTable->Reset();

    NDataModelDataSet* input = GetInputDataSet();
    const int n = input ? input->GetRowCount() : 0;
    for (int i = 0; i < n; ++i) {
        const int row = m_pSpanTable->InsertRow(0);
        m_pSpanTable->SetAsString(L"kh", row, GetValue(i, L"kh"));
        ParseSection(i);
        ParseClk(i);
        CalcLn(i);
    }
}

void CBizContext_PF_LIANG::ParseSection(int span)
{
    CStringArray groups;
    CString bb, hb, xt;
    if (CQvRegex::getValue(L"(\\d+)\\*(\\d+)(?>/(\\d+))?", GetValue(span, L"JM"), groups) && groups.GetSize() >= 3) {
        bb = groups.GetAt(0);
        hb = groups.GetAt(1);
        xt = groups.GetAt(2).IsEmpty() ? CString(L"0") : groups.GetAt(2);
    }
    SetSpanText(L"Bb", span, bb);
    SetSpanText(L"Hb", span, hb);
    SetSpanText(L"Hb_XT", span, xt);
}

void CBizContext_PF_LIANG::ParseClk(int span)
{
    int n = ParseParenNumber(GetValue(span, L"A1"));
    if (n == 0) n = ParseParenNumber(GetValue(span, L"A4"));
    SetSpanText(L"clk", span, IntToCString(n));
}

void CBizContext_PF_LIANG::CalcLn(int span)
{
    const int ln = ArcType(m_nComType) ? GetArcClearSpan(span)
                                       : beam::CheckedInt(static_cast<long long>(InputInt(span, L"KC")) -
                                                          SupportInt(span, L"A2") - SupportInt(span, L"A3"));
    SetSpanText(L"Ln", span, IntToCString(ln));
}

int CBizContext_PF_LIANG::ParseParenNumber(const CString& text)
{
    CStringArray groups;
    if (!CQvRegex::getValue(L"\\((\\d+)\\)", text, groups) || groups.GetSize() < 1) return 0;
    return numbertext::Integer(groups.GetAt(0));
}

void CBizContext_PF_LIANG::InitRebarKindRows()
{
    NDataModelDataSet* work = GetWorkDataSet();
    for (const wchar_t* f : kWorkFields) work->AddField(f, 3, 32);
    for (int i = 0, n = GetRowCount(); i < n; ++i) {
        const int row = work->InsertRow(0);
        for (size_t f = 1; f < sizeof(kWorkFields) / sizeof(kWorkFields[0]); ++f)
            work->SetAsInteger(kWorkFields[f], row, 1);
        work->SetAsInteger(L"kh", row, InputInt(i, L"kh"));
    }
}

void CBizContext_PF_LIANG::ReadFloorCount()
{
    tavrin::ReadFloorCount(m_pDataAccess, m_nFloorId, m_nFloorAmount);
}

void CBizContext_PF_LIANG::SetSpanText(const CString& column, int span, const CString& value)
{
    if (span < 0 || span >= m_pSpanTable->GetRowCount()) return;
    m_pSpanTable->SetAsString(column, span + 1, value);
}

CString CBizContext_PF_LIANG::GetSpanText(const CString& column, int span)
{
    if (span < 0 || span >= m_pSpanTable->GetRowCount()) return L"0";
    return m_pSpanTable->GetAsString(column, span + 1);
}

const std::vector<CBizContext_PF_LIANG::SectionParm>& CBizContext_PF_LIANG::ParseSectionText(const CString& content)
{
    // Every stirrup cell of a flanged beam reloads the sections of all spans,
    // and spans mostly share one text: each text is parsed once.
    auto found = m_sectionTexts.find(content.str());
    if (found != m_sectionTexts.end()) return found->second;
    std::vector<SectionParm>& parsed = m_sectionTexts[content.str()];
    const int bar = content.Find(L'|');
    NDataModelDataSet shape;
    shape.AddField(L"VectorID", 3, 0);
    shape.AddField(L"DataType", 3, 0);
    shape.AddField(L"parmName", 15, 0);
    shape.AddField(L"ParmValue", 15, 0);
    // Text that does not load as a data set adds nothing.
    if (!shape.LoadDataSetXMLBuf(content.Mid(bar + 1), 0)) return parsed;
    for (int r = 1, rows = shape.GetRowCount(); r <= rows; ++r) {
        SectionParm parm;
        parm.name = shape.GetAsString(L"parmname", r);
        parm.value = shape.GetAsString(L"parmvalue", r);
        parm.flange = -1;
        for (size_t f = 0; f < sizeof(kFlangeInts) / sizeof(kFlangeInts[0]); ++f) {
            if (parm.name == kFlangeInts[f]) {
                parm.flange = static_cast<int>(f);
                break;
            }
        }
        if (parm.flange >= 0 || parm.name == L"HLFJJ" || parm.name == L"HLGZJ") parsed.push_back(parm);
    }
    return parsed;
}

void CBizContext_PF_LIANG::LoadSectionParms()
{
    for (int i = 0, n = GetRowCount(); i < n; ++i) {
        CString content = GetValue(i, L"jmlxnr");
        if (content.IsEmpty()) content = L"001|";
        // A section code without "|" carries no shape parameters.
        if (content.Find(L'|') < 0) continue;
        for (const SectionParm& parm : ParseSectionText(content)) {
            if (parm.flange >= 0)
                m_pSpanTable->SetAsInteger(kFlangeInts[parm.flange], i + 1, numbertext::Integer(parm.value, parm.name));
            else
                m_pSpanTable->SetAsString(parm.name, i + 1, parm.value);
        }
    }
}

CString CBizContext_PF_LIANG::GetScriptParmValue(const CString& name)
{
    return m_scriptParms.GetValue(name);
}

void CBizContext_PF_LIANG::SetScriptParm(const CString& name, const CString& value, const CString& caption, int type)
{
    // In place, so that a beam of many other-stirrup rows keeps one entry a name.
    if (CParm* parm = m_scriptParms.GetParm(name)) {
        parm->SetParmValue(value);
        parm->SetType(type);
        return;
    }
    m_scriptParms.Add(name, value, caption, type);
}

// ---- geometry and supports ----

int CBizContext_PF_LIANG::InputInt(int span, const wchar_t* field)
{
    return GetInteger(span, field);
}

CString CBizContext_PF_LIANG::SupportPartText(const CString& text)
{
    return text.SpanExcluding(L"(");
}

int CBizContext_PF_LIANG::SupportInt(int span, const wchar_t* field)
{
    return numbertext::IntegerAt(SupportPartText(GetValue(span, field)), field, span + 1);
}

int CBizContext_PF_LIANG::TableInt(int span, const wchar_t* field)
{
    if (span < 0 || span >= GetRowCount() || span >= m_pSpanTable->GetRowCount()) return 0;
    return numbertext::Integer(m_pSpanTable->GetAsString(field, span + 1), field);
}

int CBizContext_PF_LIANG::GetBb(int span) { return TableInt(span, L"Bb"); }
int CBizContext_PF_LIANG::GetHb(int span) { return TableInt(span, L"Hb"); }
int CBizContext_PF_LIANG::GetHbXT(int span) { return TableInt(span, L"Hb_XT"); }
int CBizContext_PF_LIANG::GetLn(int span) { return TableInt(span, L"Ln"); }

int CBizContext_PF_LIANG::GetClk(int span)
{
    if (span < 0 || span >= m_pSpanTable->GetRowCount()) return 0;
    return numbertext::Integer(m_pSpanTable->GetAsString(L"clk", span + 1), L"clk");
}

int CBizContext_PF_LIANG::GetBbStep(int span)
{
    if (span - 1 < 0 || span >= GetRowCount()) return 0;
    return std::abs(GetBb(span) - GetBb(span - 1));
}

int CBizContext_PF_LIANG::GetZJSL(int span, int n)
{
    if (span < 0 || span >= GetRowCount() || span >= m_pSpanTable->GetRowCount()) return -1;
    const int z = TableInt(span, L"ZJSL");
    if (z < n) return n;
    if (z > 2 * n - 1) return 2 * n - 1;
    return z;
}

CString CBizContext_PF_LIANG::GetHLFJJ(int span)
{
    if (span < 0 || span >= GetRowCount() || span >= m_pSpanTable->GetRowCount()) return CString();
    return m_pSpanTable->GetAsString(L"HLFJJ", span + 1);
}

CString CBizContext_PF_LIANG::GetHLGZJ(int span)
{
    if (span < 0 || span >= GetRowCount() || span >= m_pSpanTable->GetRowCount()) return CString();
    return m_pSpanTable->GetAsString(L"HLGZJ", span + 1);
}

void CBizContext_PF_LIANG::AddFlangeParms(int span, CParms& list)
{
    static const wchar_t* const kCaptions[] = {L"翼部外伸长度", L"翼部外伸长度1", L"翼部外伸长度2",
                                               L"翼部外伸高度", L"翼部外伸高度1", L"翼部外伸高度2"};
    for (int i = 0; i < 6; ++i)
        list.Add(kFlangeInts[i], m_pSpanTable->GetAsInteger(kFlangeInts[i], span + 1), kCaptions[i], 2);
}

int CBizContext_PF_LIANG::GetA1(int span)
{
    if (GetClk(span) != 0) return 0;
    return SupportInt(span, L"A1");
}

int CBizContext_PF_LIANG::GetA2(int span) { return SupportInt(span, L"A2"); }
int CBizContext_PF_LIANG::GetA3(int span) { return SupportInt(span, L"A3"); }

int CBizContext_PF_LIANG::GetA4(int span)
{
    if (GetClk(span) != 0) return 0;
    return SupportInt(span, L"A4");
}

int CBizContext_PF_LIANG::GetLeftWidth(int span) { return InputInt(span, L"leftwidth"); }
int CBizContext_PF_LIANG::GetKC(int span) { return InputInt(span, L"KC"); }

int CBizContext_PF_LIANG::GetKCSum(int first, int last)
{
    long long sum = 0;
    for (int i = first, n = GetRowCount(); i <= last && i < n; ++i) sum += GetKC(i);
    return beam::CheckedInt(sum);
}

int CBizContext_PF_LIANG::GetYC(int span) { return InputInt(span, L"YC"); }
int CBizContext_PF_LIANG::GetYG(int span) { return InputInt(span, L"YG"); }
int CBizContext_PF_LIANG::GetSpanNo(int span) { return InputInt(span, L"kh"); }

int CBizContext_PF_LIANG::GetFirstSpanNo()
{
    if (GetRowCount() == 0) return 0;
    const int first = GetSpanNo(0);
    return first == 0 || first == 1 ? first : 0;
}

CString CBizContext_PF_LIANG::GetZdInfo(int span)
{
    if (span < 0 || span >= GetRowCount()) return CString();
    NDataModelDataSet* input = GetInputDataSet();
    if (input->GetColNum(CPfLiang::zdInfo) == -1) return CString();
    return input->GetAsString(CPfLiang::zdInfo, span + 1);
}

int CBizContext_PF_LIANG::GetBGmm(int span)
{
    if (span < 0 || span >= GetRowCount()) return 0;
    // Single precision, as the elevations were always measured: 3.6 m is 3600.
    const float metres = static_cast<float>(numbertext::Number(GetValue(span, L"BG"), L"BG"));
    return beam::CheckedInt(std::nearbyint(metres * 1000.0));
}

int CBizContext_PF_LIANG::GetTopLevel(int span)
{
    const long long bg = GetBGmm(span);
    return beam::CheckedInt(BottomElevationType(m_nComType) ? bg + GetHb(span) : bg);
}

int CBizContext_PF_LIANG::GetBottomLevel(int span)
{
    const long long bg = GetBGmm(span);
    return beam::CheckedInt(BottomElevationType(m_nComType) ? bg : bg - GetHb(span));
}

int CBizContext_PF_LIANG::GetTopStep(int span)
{
    if (span - 1 < 0 || span >= GetRowCount()) return 0;
    return beam::CheckedInt(std::llabs(static_cast<long long>(GetTopLevel(span)) - GetTopLevel(span - 1)));
}

int CBizContext_PF_LIANG::GetBottomStep(int span)
{
    if (span - 1 < 0 || span >= GetRowCount()) return 0;
    return beam::CheckedInt(std::llabs(static_cast<long long>(GetBottomLevel(span)) - GetBottomLevel(span - 1)));
}

CString CBizContext_PF_LIANG::GetR()
{
    CParms* parms = GetParms();
    return parms ? parms->GetValue(L"R") : CString();
}

int CBizContext_PF_LIANG::GetBhc()
{
    CParms* parms = GetParms();
    return parms ? numbertext::Integer(parms->GetValue(L"bhc"), L"bhc") : 0;
}

int CBizContext_PF_LIANG::GetBh()
{
    CParms* parms = GetParms();
    return parms ? numbertext::Integer(parms->GetValue(L"bh"), L"bh") : 0;
}

int CBizContext_PF_LIANG::GetClearLength(int first, int last)
{
    long long sum = 0;
    for (int i = first, n = GetRowCount(); i <= last && i < n; ++i)
        sum += static_cast<long long>(GetLn(i)) + GetA2(i) + GetA3(i);
    return beam::CheckedInt(sum - GetA2(first) - GetA3(last));
}

int CBizContext_PF_LIANG::GetLengthBetween(int first, int last, int flags, double r1, double r2)
{
    const double base = first == last ? GetKC(first) * (r2 - r1) : GetKC(last) * r2 + (1 - r1) * GetKC(first);
    long long result = beam::CheckedInt(base);
    for (int i = first + 1, n = GetRowCount(); i < last && i < n; ++i)
        result += static_cast<long long>(GetLn(i)) + GetA2(i) + GetA3(i);
    if (!(flags & 1)) result -= GetA2(first);
    if (!(flags & 2)) result -= GetA3(last);
    return beam::CheckedInt(result);
}

int CBizContext_PF_LIANG::GetArcClearSpan(int span)
{
    const float r = static_cast<float>(numbertext::Number(GetR(), L"R"));
    const float a = static_cast<float>(numbertext::Number(GetValue(span, L"jd"), L"jd"));
    return beam::CheckedInt(std::trunc(2 * r * kPi * a / 360) - GetA2(span) - GetA3(span));
}

int CBizContext_PF_LIANG::GetArcLength(int span)
{
    float r = static_cast<float>(numbertext::Number(GetR(), L"R"));
    // These two types measure the arc at the beam's inner face.
    if (m_nComType == 116 || m_nComType == 123) r = r - GetHb(span);
    const float a = static_cast<float>(numbertext::Number(GetValue(span, L"jd"), L"jd"));
    return beam::CheckedInt(2 * r * kPi * a / 360);
}

int CBizContext_PF_LIANG::GetArcLengthOver(int first, int last)
{
    long long sum = 0;
    for (int i = first, n = GetRowCount(); i <= last && i < n; ++i) sum += GetArcLength(i);
    return beam::CheckedInt(sum - GetA2(first) - GetA3(last));
}

int CBizContext_PF_LIANG::GetArcClearLength(int first, int last)
{
    long long sum = 0;
    for (int i = first, n = GetRowCount(); i <= last && i < n; ++i)
        sum += static_cast<long long>(GetArcClearSpan(i)) + GetA2(i) + GetA3(i);
    return beam::CheckedInt(sum - GetA2(first) - GetA3(last));
}

int CBizContext_PF_LIANG::GetCantileverCode(int span)
{
    const int n = GetRowCount();
    if (span < 0 || span >= n) return 0;
    if (span > 0 && span < n - 1) return 0;

    CString a[4] = {GetValue(span, L"A1"), GetValue(span, L"A2"), GetValue(span, L"A3"), GetValue(span, L"A4")};
    bool zero[4], paren[4];
    for (int i = 0; i < 4; ++i) {
        if (a[i].IsEmpty()) a[i] = L"0";
        // Only the exact text "0" is a zero support: "00" and "0.0" are not.
        zero[i] = a[i] == L"0";
        paren[i] = a[i].GetAt(0) == L'(';
    }
    const bool leftFree = (zero[0] && zero[1]) || paren[0] || paren[1];
    const bool rightFree = (zero[2] && zero[3]) || paren[2] || paren[3];
    if (n >= 2) {
        if (span == 0) return leftFree ? 1 : 0;
        return rightFree ? 2 : 0;
    }
    // A single span: a zero end counts before a parenthesised one.
    if (zero[0] && zero[1] && zero[2] && zero[3]) return 3;
    if (zero[0] && zero[1]) return 1;
    if (zero[2] && zero[3]) return 2;
    if ((paren[0] || paren[1]) && (paren[2] || paren[3])) return 3;
    if (paren[0] || paren[1]) return 1;
    if (paren[2] || paren[3]) return 2;
    return 0;
}
