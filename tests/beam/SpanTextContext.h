#pragma once
// A context that answers span texts and component parameters from memory, for
// the notation parsers, which read nothing else.
#include <map>
#include <vector>

#include "frame/CBizContext.h"
#include "platform/base/CParms.h"

namespace beamtest {

class SpanTextContext : public CBizContext
{
public:
    explicit SpanTextContext(int spans, int type = 111) : m_rows(spans) { m_nComType = type; }

    // Sets a column of one span; the other spans keep an empty text there.
    SpanTextContext& Set(int span, const wchar_t* column, const wchar_t* text)
    {
        for (auto& row : m_rows) row.emplace(column, L"");
        m_rows.at(span)[column] = text;
        return *this;
    }
    SpanTextContext& Parm(const wchar_t* name, const wchar_t* value)
    {
        m_parms.Add(name, value);
        return *this;
    }

    int GetRowCount() override { return static_cast<int>(m_rows.size()); }
    CString GetValue(int row, const CString& field) override
    {
        if (row < 0 || row >= GetRowCount()) return L"0";
        auto it = m_rows[row].find(field);
        return it == m_rows[row].end() ? CString(L"0") : it->second;
    }
    CParms* GetParms(const int*) override { return &m_parms; }
    int ImpMacro(const CString&, CParms&) override { return 0; }

private:
    std::vector<std::map<CString, CString>> m_rows;
    CParms m_parms;
};

} // namespace beamtest
