#include "frame/CAnalyse.h"

#include "frame/CFieldCheck.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/CCalcReport.h"

CAnalyse::CAnalyse() {}

CAnalyse::~CAnalyse() {}

void CAnalyse::SetErrorInfo(const CString& message)
{
    SetErrorInfo(message, CRegularExp::Checked(), 0);
}

void CAnalyse::SetErrorInfo(const CString& message, const CRegularExp::Checked& where, int row,
                            const CString& logHead)
{
    m_strErrorInfo = logHead.IsEmpty() ? message : logHead + L":" + message;
    // The notation-error log stays on whatever the calculation-log switch says:
    // it is how a user finds the bar text to correct. No folder: the current one.
    qvcommon::AppendFileContent(L"error_analyse.log", L"\r\n" + m_strErrorInfo);
    // Every family's notation checks end here: the host learns of each fault once.
    if (where.field.IsEmpty())
        CCalcReport::Instance()->AddInputError(message);
    else
        CFieldCheck::AddFault(where.parameter ? CFieldCheck::kParameter : CFieldCheck::kInput, row + 1, where.field,
                              where.text, message);
}

void CAnalyse::ParseFlagValues(const CString& text, int masks[2], double names[8], double values[8])
{
    CStringArray entries;
    qvcommon::Split(text, L"|", entries);
    masks[0] = 0;
    masks[1] = 0;
    // The arrays hold 8 entries: more are not read. The caller presets the
    // arrays, so what the text does not give (missing entries, an entry
    // without a value) keeps the caller's default; only the masks are ours.
    const int count = entries.GetSize() < 8 ? static_cast<int>(entries.GetSize()) : 8;
    int bit = 1;
    CStringArray parts;
    for (int i = 0; i < count; ++i) {
        const CString& entry = entries[i];
        parts.RemoveAll();
        qvcommon::Split(entry, L";", parts);
        if (parts.GetSize() > 1)
            values[i] = numbertext::Number(parts[1], L"bjmcz");
        if (i != 0)
            bit <<= 1;
        if (i == 4)
            bit = 1;
        // An entry's name is its first part, which also flags it.
        const double flag = parts.GetSize() > 0 ? numbertext::Number(parts[0], L"bjmcz") : 0.0;
        if (flag != 0.0)
            masks[i < 4 ? 0 : 1] |= bit;
        names[i] = qvcommon::GetNear(flag, 3);
    }
}
