#pragma once
// The table the whole system passes around: NDataModelBaseDataSet (fields, rows,
// typed reads and writes; see its header for numbering, case and conversions)
// plus filters, sorting, binary search, row copies, cloning and XML.
//
// Buffers: a set has one row buffer, the primary buffer (0): its visible rows.
// Operations that take a buffer argument fail (0 or -1) for any other value.
//
// XML form of a data set (one format for saving, loading, fixtures, the steel
// service and texts the host hands in):
//
//   <DataSet>
//     <Field name="parmName" type="15" width="200"/>
//     <Field name="ParmValue" type="15" width="200"/>
//     <Field name="DataType" type="3"/>
//     <Row>
//       <Col name="parmName">L</Col>
//       <Col name="ParmValue">弯折长度</Col>
//       <Col name="DataType">2</Col>
//     </Row>
//     <Row/>
//   </DataSet>
//
//   - Root element DataSet; then Field elements (the layout, in order), then Row
//     elements (the rows, in order). Order of Field and Row elements among each
//     other does not matter to the loader.
//   - Field: name (required), type (field type code, default 15 = text), width
//     (default 0).
//   - Row: one Col per non-empty cell, name = the field's name (matched without
//     regard to ASCII case), text = the value as GetAsString gives it (integers
//     "%d", reals in the canonical real text). A missing Col is an empty cell.
//   - Text is UTF-8 when the XML is bytes; inside a CString it is simply wide
//     text (an encoding named in an XML declaration is ignored). Chinese text and
//     line breaks ("\r\n" included) round-trip exactly: the loader keeps values as
//     written, spaces included, and does not fold line ends.
//   - Saving writes no declaration and no indentation (the text is often
//     embedded in a parameter), only the visible rows, and omits empty cells.
//
// Not thread-safe: one set belongs to one calculation at a time.
#include <vector>
#include "platform/table/NDataModelBaseDataSet.h"

class TAVRIN_API NDataModelDataSet : public NDataModelBaseDataSet
{
public:
    NDataModelDataSet();
    NDataModelDataSet(const NDataModelDataSet& other);
    NDataModelDataSet& operator=(const NDataModelDataSet& other);
    NDataModelDataSet(NDataModelDataSet&& other) noexcept;
    NDataModelDataSet& operator=(NDataModelDataSet&& other) noexcept;
    ~NDataModelDataSet() override;

    // A new set, owned by the caller, with the same fields, every row (hidden
    // ones too), the same filter and the same sort keys.
    virtual NDataModelDataSet* Clone() const;

    // Copies visible rows firstRow..lastRow (inclusive, from 1) of this set into
    // target, placing them after target row targetPos (0 = before its first row,
    // target->GetRowCount() = at its end), in their order. Values go by field
    // name: target fields the source lacks stay empty, source fields the target
    // lacks are skipped, and values are converted to the target field's type.
    // target may be this set. An empty range (lastRow < firstRow) copies nothing
    // and succeeds. 1 on success; 0 (nothing copied) for a null target, a buffer
    // other than 0, firstRow < 1, lastRow beyond the row count, or targetPos
    // outside 0..target->GetRowCount().
    int RowsCopy(int firstRow, int lastRow, int srcBuffer, NDataModelDataSet* target,
                 int targetPos, int targetBuffer);

    // ---- filter: rows are hidden, never deleted, until ResetFilter ----
    // Drops the conditions and shows every row again. The flag is accepted for
    // the callers' form (they pass 1); every value behaves the same. Returns 1.
    int ResetFilter(int flag = 1);
    // Adds a condition; DoFilter keeps the rows that meet all of them. The only
    // operator is "=". Text fields compare the stored text exactly (case
    // included; "" matches empty cells). Integer and real fields compare by
    // value when the value is a number (blanks around it allowed) and never
    // match an empty cell then; a non-numeric value compares with the cell's
    // text ("" matches empty cells). A missing field or another operator answers
    // 0 and makes the next DoFilter hide every row: a broken filter must not let
    // foreign rows through.
    int SetFilter(const wchar_t* field, const wchar_t* op, const wchar_t* value);
    // Applies the conditions to all stored rows (earlier hidden ones included).
    // Without conditions every row is shown. 1 on success, 0 when a condition
    // was invalid (every row is then hidden).
    int DoFilter();

    // ---- sort ----
    void ResetSortFields();
    // Adds a sort key after the existing ones: ascending for a nonzero flag,
    // descending for 0. 1 when the field exists, else 0 (key not added).
    int AddSortField(const wchar_t* field, int ascending = 1);
    // Stable sort of all stored rows on the keys (empty cells first, numbers by
    // value, texts by code point); a filter in force keeps hiding the same rows.
    // Without keys nothing moves. Returns 1.
    int Sort();
    // Binary search among the visible rows, which must be sorted ascending on the
    // field: the 0-based position of the first row whose value equals value, or
    // -1 (not found, missing field, buffer other than 0). The value is converted
    // to the field's type first, as SetAsInteger/SetAsString would store it.
    int BinarySearch(const wchar_t* field, int value, int buffer = 0) const;
    int BinarySearch(const wchar_t* field, const wchar_t* value, int buffer = 0) const;

    // ---- XML (format above) ----
    // Replaces the rows (and drops the filter) with the rows of the text.
    // flag 0: the rows fill the set's own layout; values of fields the set lacks
    //         are skipped. A set without fields takes the text's layout first.
    // flag 1: fields of the text that the set lacks are added first (with the
    //         text's type and width), so no value of the text is dropped; fields
    //         already present keep their type.
    // flag 2: as 1, and the names of the rows' columns that no field declares
    //         become text fields too (a table stored with its rows alone).
    // Nonzero on success. Empty or malformed text, or a root other than DataSet:
    // 0 and the set is left as it was.
    int LoadDataSetXMLBuf(const wchar_t* xml, int flag = 0);
    // The layout and the visible rows as XML into out. Returns 1.
    int SaveDataSetXMLBuf(CString& out) const;

private:
    struct SortKey {
        CString field;
        bool ascending = true;
    };
    struct FilterCond {
        int col = -1;               // -1: invalid condition
        std::wstring text;          // the value as given
        bool numeric = false;       // value read as a number
        double number = 0.0;
    };

    bool RowMatches(const Row& r) const;
    int SearchProbe(int col, const Cell& probe) const;

    std::vector<SortKey> m_sortKeys;
    std::vector<FilterCond> m_filter;
};
