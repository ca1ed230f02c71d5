#pragma once
// Chain tests of the longitudinal-bar analyses: a column described by a short
// text, a cell described by its item and marks, and the script the chain picks.
//
// Column: "t213 n4 x-2 F j2 z23 G E e h s"
//   t type (211), n rows (4), x floor number of row 0 (1), F foundation setting
//   "1" (F0, F2: that setting), j "jtsz", z "ZLX", G graphic method,
//   E last floor without bar texts, e row 0 without bar texts,
//   h every section 600*500 (Hc < Bc), s the last floor of another section,
//   a the concealed-column kind "ANZLX".
// Answer: the script, "" for a rule without one, "-" for no rule.
// Cell: "#4B25 r2 c2 g12 x1 w l j"
//   the item, then r row (last when not given), c diameter-change code,
//   g top-floor group, x extra-bar mark, w wall-top dowel, l secondary lap, j dowel,
//   b section-change dowel (BJM "1").
#include <sstream>
#include <string>

#include "column/RecordingColumnContext.h"

namespace tavrintest {

class ChainColumn : public ColumnFixture
{
protected:
    RecordingColumnContext& Shape(const std::wstring& barText)
    {
        int type = 211, rows = 4, firstXh = 1, method = 1;
        std::wstring foundation, jtsz, zlx, anzlx, jmcc = L"600*600";
        bool emptyLast = false, emptyFirst = false, otherTop = false;
        std::wistringstream in(barText);
        std::wstring t;
        while (in >> t)
        {
            const std::wstring v = t.substr(1);
            switch (t[0])
            {
            case L't': type = std::stoi(v); break;
            case L'n': rows = std::stoi(v); break;
            case L'x': firstXh = std::stoi(v); break;
            case L'F': foundation = v.empty() ? L"1" : v; break;
            case L'j': jtsz = v; break;
            case L'z': zlx = v; break;
            case L'a': anzlx = v; break;
            case L'G': method = 2; break;
            case L'E': emptyLast = true; break;
            case L'e': emptyFirst = true; break;
            case L'h': jmcc = L"600*500"; break;
            case L's': otherTop = true; break;
            }
        }
        std::vector<ColumnRow> input;
        for (int i = 0; i < rows; ++i)
        {
            const bool empty = (emptyLast && i == rows - 1) || (emptyFirst && i == 0);
            const bool top = otherTop && i == rows - 1;
            input.push_back(FloorRow(firstXh + i, empty ? L"" : L"2B20", top ? L"400*400" : jmcc.c_str()));
        }
        Column(type, method, input);
        if (!foundation.empty()) access().parms.Add(L"IsExistJc_G", foundation.c_str(), L"", 2);
        if (!jtsz.empty()) access().parms.Add(L"jtsz", jtsz.c_str(), L"", 2);
        if (!zlx.empty()) access().parms.Add(L"ZLX", zlx.c_str(), L"", 2);
        if (!anzlx.empty()) access().parms.Add(L"ANZLX", anzlx.c_str(), L"", 2);
        return Start();
    }

    // Marks a cell already filled from its item.
    void Mark(CPF_ZHU_Cell& cell, const std::wstring& marks)
    {
        cell.m_nRow = context().GetRowCount() - 1;
        std::wistringstream in(marks);
        std::wstring t;
        while (in >> t)
        {
            const std::wstring v = t.substr(1);
            switch (t[0])
            {
            case L'r': cell.m_nRow = std::stoi(v); break;
            case L'c': cell.m_nDiaChange = std::stoi(v); break;
            case L'g': cell.m_MG = v.c_str(); break;
            case L'x': cell.m_strExtra = v.c_str(); break;
            case L'w': cell.m_nWallTopDowel = 1; break;
            case L'l': cell.m_nSecondLap = 1; break;
            case L'j': cell.m_CJ = 1; break;
            case L'b': cell.m_BJM = L"1"; break;
            }
        }
    }

    // The script that analysis A's chain picks for a cell of type Cell.
    template <typename A, typename Cell>
    std::string Pick(int (A::*chain)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&), const std::wstring& column,
                     const wchar_t* item, const std::wstring& marks)
    {
        Shape(column);
        A a(&context());
        if (!a.ParseItem(new Cell(), 0, item)) return "no cell";
        CPF_ZHU_Cell* cell = a.Cells().back();
        Mark(*cell, marks);
        CString script;
        const int applied = (a.*chain)(&context(), cell, script);
        return applied ? script.ToUtf8() : "-";
    }
};


} // namespace tavrintest
