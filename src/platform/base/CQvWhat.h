#pragma once
// The groups of one regular-expression match, kept as texts so that callers
// never see the engine. Group 0 is the whole match. With the match_extra flag
// every capture of a repeated group is kept too, in text order.
#include <vector>
#include "platform/mfc/CString.h"

class TAVRIN_API CQvWhat
{
public:
    // Number of groups including the whole match; 0 when nothing matched.
    int size() const { return static_cast<int>(m_groups.size()); }
    // Text of group i; "" for a group that took no part or is out of range.
    CString operator[](int i) const;
    // 1 when group i took part in the match.
    int matched(int i) const;
    // Number of captures of group i: every repetition with match_extra,
    // 0 without it (and 0 for a group that never matched).
    int capturesSize(int i) const;
    // Capture j (from 0) of group i; "" out of range.
    CString captures(int i, int j) const;
    void clear();

private:
    friend class CQvRegex;
    std::vector<CString> m_groups;
    std::vector<char> m_matched;
    std::vector<std::vector<CString>> m_captures;
};
