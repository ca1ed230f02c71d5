#pragma once
// The table library's data model: named, typed fields and rows numbered from 1.
//
// Class family:
//   NDataModelBaseDataSet   fields, rows, typed reads and writes, the visible-row
//                           view that a filter narrows (this header)
//   └ NDataModelDataSet     filters, sort, binary search, RowsCopy, Clone, XML
//     └ NDbDataSet          the in-memory set the system creates for its own rows
// Every operation lives in the first two; NDbDataSet only exists so that callers
// can say which kind they create. All three are handed to the host.
//
// Fields
//   - Field indices count from 0 (GetColNum answers -1 for a missing name).
//   - Names are matched without regard to ASCII case ("INDEX0" finds "Index0");
//     other characters must match exactly. A name lookup never allocates.
//   - Field types: 3 integer (FT_INTEGER), 6 real (FT_FLOAT), 1 and 15 text
//     (FT_STRING, FT_WSTRING). Any other type code is kept as given and stores
//     text, so a layout read from elsewhere loses nothing.
//   - The width is kept with the field (and written to XML) but never cuts a
//     value: a silently shortened text would be lost data.
//
// Rows
//   - Rows count from 1. While a filter is applied (NDataModelDataSet::DoFilter)
//     GetRowCount and every row number refer to the visible rows only, in their
//     order; reads and writes through those numbers reach the right stored row.
//   - A cell may be empty. Empty cells read as "" (text) and 0 (numbers).
//   - Reads of a missing field or of a row outside 1..GetRowCount answer "" or 0;
//     writes there change nothing and answer 0. Nothing here throws.
//
// Conversions between the field's type and the one asked for
//   - Numbers are read from a text by the one number reader, whole
//     (numbertext::Number): "20.5" is 20.5, "16abc", "2 .98" and "C30" are no
//     number. A number field given such a text keeps it as written (GetAsString
//     answers it, a save writes it back), and a number read from it reads 0
//     and is noted with the field's name, so that the calculation reading it
//     is refused: no prefix of a stored text is ever taken for its number.
//   - text field:    GetAsInteger = the whole part of the text's number ("20.5"
//                    → 20), GetAsFloat = its number.
//   - integer field: GetAsString = "%d"; SetAsString takes the text's number
//                    when it is a whole one ("20.5" is kept as written, as any
//                    other text that is no whole number; an empty or blank text
//                    empties the cell); SetAsFloat cuts toward zero (clamped to
//                    the int range; NaN gives 0).
//   - real field:    GetAsString = the canonical text below; GetAsInteger cuts
//                    toward zero, the same as the integer of that text;
//                    SetAsString takes the text's number (empty text empties).
//   - Canonical text of a real (FormatReal): the shortest fixed-notation digits
//     that read back to exactly the same double — 3600 → "3600", 0.1 → "0.1",
//     3523.5 → "3523.5", 1e20 → "100000000000000000000" (never an exponent);
//     -0 is written "0". The text is deterministic, so callers may compare reals
//     as their stored text.
//
// Not thread-safe: one set belongs to one calculation at a time.
#include <cstdint>
#include <string>
#include <vector>
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API NDataModelBaseDataSet
{
public:
    enum FieldType {
        FT_STRING = 1,
        FT_INTEGER = 3,
        FT_FLOAT = 6,
        FT_WSTRING = 15,
    };

    NDataModelBaseDataSet();
    NDataModelBaseDataSet(const NDataModelBaseDataSet& other);
    NDataModelBaseDataSet& operator=(const NDataModelBaseDataSet& other);
    NDataModelBaseDataSet(NDataModelBaseDataSet&& other) noexcept;
    NDataModelBaseDataSet& operator=(NDataModelBaseDataSet&& other) noexcept;
    virtual ~NDataModelBaseDataSet();

    // ---- fields ----
    // Appends a field; existing rows get an empty cell. 1 on success; 0 for an
    // empty name or one already present (in any case), which is left as it is.
    int AddField(const wchar_t* name, int type, int width = 0);
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    // "" / 0 for an index outside 0..GetFieldCount()-1.
    CString GetFieldName(int col) const;
    int GetFieldType(int col) const;
    int GetFieldWidth(int col) const;
    // 0-based index of the field, -1 when the set has no such field.
    int GetColNum(const wchar_t* name) const;
    // New whenever a field is added; a copy takes its source's. Two sets of one
    // stamp have the same fields in the same order, so column numbers found
    // once serve as long as the stamp stays.
    uint64_t GetFieldsStamp() const { return m_fieldsStamp; }

    // ---- rows ----
    int GetRowCount() const;
    // Whether a filter hides rows now (every stored row is visible otherwise).
    bool IsFiltered() const { return m_filtered; }
    // The stored row (from 1) behind a visible row number, however a filter
    // numbers the rows; 0 for a row out of range.
    int StoredRowOf(int row) const
    {
        return row >= 1 && row <= GetRowCount() ? static_cast<int>(StoredIndex(row)) + 1 : 0;
    }
    // 0 appends a row. n in 1..GetRowCount() inserts the new row before row n
    // (so it becomes row n). Any other n appends as 0 does. The new row is empty
    // and visible even under a filter; the answer is its row number.
    int InsertRow(int before = 0);
    // 1 when the row existed and was removed, else 0.
    int DeleteRow(int row);
    // Removes every row r (from 1) whose drop[r - 1] is set, in one pass
    // however many go (entries past the rows count for none). Returns how
    // many were removed.
    int DeleteRows(const std::vector<char>& drop);
    // Removes every row, hidden ones included, and drops the filter; fields stay.
    void Reset();

    // ---- reads (field by name or by 0-based index; rows from 1) ----
    CString GetAsString(const wchar_t* field, int row) const;
    CString GetAsString(int col, int row) const;
    int GetAsInteger(const wchar_t* field, int row) const;
    int GetAsInteger(int col, int row) const;
    double GetAsFloat(const wchar_t* field, int row) const;
    double GetAsFloat(int col, int row) const;

    // ---- writes: 1 on success, 0 for a missing field or row; an empty text
    //      empties the cell ----
    int SetAsString(const wchar_t* field, int row, const wchar_t* value);
    int SetAsString(int col, int row, const wchar_t* value);
    // A CString is stored whole, a NUL in it included (a text of the project
    // may hold one; a pointer to it would end there).
    int SetAsString(const wchar_t* field, int row, const CString& value);
    int SetAsString(int col, int row, const CString& value);
    int SetAsInteger(const wchar_t* field, int row, int value);
    int SetAsInteger(int col, int row, int value);
    int SetAsFloat(const wchar_t* field, int row, double value);
    int SetAsFloat(int col, int row, double value);

    // The canonical text of a real (see above).
    static CString FormatReal(double value);

protected:
    enum Storage : unsigned char { ST_TEXT, ST_INTEGER, ST_REAL };

    struct Field {
        CString name;
        int type = FT_WSTRING;
        int width = 0;
        Storage storage = ST_TEXT;
        uint32_t hash = 0;      // of the ASCII-folded name
    };

    struct Cell {
        std::wstring text;      // text storage; of a number field, a text that is no number
        double real = 0.0;      // real storage
        int integer = 0;        // integer storage
        bool set = false;
        bool unread = false;    // a number field holding text that is no number
    };

    struct Row {
        std::vector<Cell> cells;
        bool hidden = false;    // filtered out
    };

    static Storage StorageOf(int type);
    static uint32_t HashFolded(const wchar_t* name);
    static bool EqualFolded(const std::wstring& a, const wchar_t* b);

    // Stored row behind a visible row number; null when out of range.
    Row* RowAt(int row);
    const Row* RowAt(int row) const;
    // Position in m_rows of a visible row number (row must be valid).
    size_t StoredIndex(int row) const { return m_filtered ? m_view[row - 1] : static_cast<size_t>(row - 1); }
    // Recomputes the visible view from the rows' hidden flags.
    void RebuildView();
    // Drops the filter: every row visible again.
    void ShowAllRows();

    // Cell conversions, shared by the accessors, copies, sorting and XML.
    static CString CellText(const Field& f, const Cell& c);
    // row: the input row the cell is told as read from (numbertext::IntegerAt), 0 for none.
    static int CellInteger(const Field& f, const Cell& c, int row = 0);
    static double CellReal(const Field& f, const Cell& c);
    static void StoreText(const Field& f, Cell& c, const wchar_t* value);
    static void StoreText(const Field& f, Cell& c, const wchar_t* value, size_t length);
    static void StoreInteger(const Field& f, Cell& c, int value);
    static void StoreReal(const Field& f, Cell& c, double value);
    // Copies a value between fields of possibly different types.
    static void StoreCell(const Field& to, Cell& dst, const Field& from, const Cell& src);
    // Ordering used by Sort and the binary search: empty first, then numbers by
    // value, texts by code point.
    static int CompareCells(const Field& f, const Cell& a, const Cell& b);

    void RebuildIndex();

    std::vector<Field> m_fields;
    std::vector<int32_t> m_slots;   // open-addressing index of m_fields by folded name
    uint64_t m_fieldsStamp = 0;     // 0: no field yet
    std::vector<Row> m_rows;        // every stored row, hidden ones included
    std::vector<size_t> m_view;     // positions in m_rows of the visible rows, while filtered
    bool m_filtered = false;
};
