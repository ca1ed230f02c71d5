#pragma once
// Builds a long text from many pieces without re-copying it at every step.
#include <string>
#include "platform/mfc/CString.h"

class TAVRIN_API CStringBuilder
{
public:
    CStringBuilder() = default;
    explicit CStringBuilder(size_t capacity) { m_s.reserve(capacity); }

    CStringBuilder& Append(const wchar_t* text) { if (text) m_s += text; return *this; }
    CStringBuilder& Append(const CString& text) { m_s += text.str(); return *this; }
    CStringBuilder& Append(const wchar_t* text, int length)
    {
        if (text && length > 0) m_s.append(text, static_cast<size_t>(length));
        return *this;
    }
    CStringBuilder& Append(wchar_t ch) { m_s += ch; return *this; }
    // Appends printf-style, with CString::Format's conventions (%s takes a wide text).
    CStringBuilder& AppendFormat(const wchar_t* format, ...);

    CStringBuilder& operator+=(const CString& text) { return Append(text); }
    CStringBuilder& operator+=(const wchar_t* text) { return Append(text); }
    CStringBuilder& operator+=(wchar_t ch) { return Append(ch); }

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    void Reserve(size_t capacity) { m_s.reserve(capacity); }
    CString ToString() const { return CString(m_s); }
    const wchar_t* GetString() const { return m_s.c_str(); }

private:
    std::wstring m_s;
};
