#include "platform/base/CQvWhat.h"

CString CQvWhat::operator[](int i) const
{
    if (i < 0 || i >= size())
        return CString();
    return m_groups[static_cast<size_t>(i)];
}

int CQvWhat::matched(int i) const
{
    if (i < 0 || i >= size())
        return 0;
    return m_matched[static_cast<size_t>(i)] ? 1 : 0;
}

int CQvWhat::capturesSize(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_captures.size()))
        return 0;
    return static_cast<int>(m_captures[static_cast<size_t>(i)].size());
}

CString CQvWhat::captures(int i, int j) const
{
    if (j < 0 || j >= capturesSize(i))
        return CString();
    return m_captures[static_cast<size_t>(i)][static_cast<size_t>(j)];
}

void CQvWhat::clear()
{
    m_groups.clear();
    m_matched.clear();
    m_captures.clear();
}
