#pragma once
// A column context that answers only row texts, for the notation parsers.
#include <map>
#include <string>
#include <vector>

#include "frame/CBizContext.h"

namespace tavrintest {

class RowTextContext : public CBizContext
{
public:
    // One map of field -> text per row.
    std::vector<std::map<std::wstring, std::wstring>> rows;

    int GetRowCount() override { return static_cast<int>(rows.size()); }
    CString GetValue(int row, const CString& field) override
    {
        if (row < 0 || row >= GetRowCount()) return L"0";
        auto it = rows[row].find(field.GetString());
        return it == rows[row].end() ? CString(L"0") : CString(it->second.c_str());
    }
    int ImpMacro(const CString&, CParms&) override { return 0; }
};

} // namespace tavrintest
