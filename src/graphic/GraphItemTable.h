#pragma once
// Rebar-item tables of the graphic classes: each row names its bar, its test,
// the figures worked out before it and the operation that runs it, so classes
// whose lists differ only in their rows share one walk.
#include <cstddef>

#include "common/BarTextParts.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"

class CXDF_Biz;
class NDataModelDataSet;

namespace tavrin::graph {

// How a row reaches the calculation.
enum class Op
{
    Item,       // one rebar item
    Plus,       // one item per "+" part
    Rows,       // one item per bar item of every "/" row
    Stirrups,   // the graphic stirrup analysis on kj
    InputOther, // the other bars of the input rows
};

// When a row runs: its bar parameter holds text, always, or a test of its own.
enum class When
{
    Filled,
    Always,
    RingStirrup, // kj filled and a drawing whose ring beam has stirrups
};

// Torsion bars are marked by an "N": the row then takes its torsion name (and
// script, when it has one of its own).
enum class Torsion
{
    None,
    FirstN,
    AnyN,
};

// A value worked out for a row: the side-bar figures before its test, for
// the later rows too, whether the row runs or not; the net length only when
// the row runs.
enum class Prep
{
    None,
    SideBarRows,   // ps, the rows of the side bars cmyj ("0" without)
    SideBarCount,  // gjsl_cmgzj, the count of the side bars cmyj
    RingNetLength, // Ln less the column bars and their spacing
};

struct GraphItem
{
    Op op;
    When when;
    Prep prep;
    int index; // rebar category set just before the row; 0: left as it is
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* script;
    tavrin::ItemForm form;
    Torsion torsion = Torsion::None;
    const wchar_t* torsionName = nullptr;
    const wchar_t* torsionScript = nullptr; // null: the row's script
};

// Walks the rows in order: each row's figures, its test, its index, the operation.
void RunRows(CXDF_Biz& biz, const GraphItem* rows, std::size_t count);
template <std::size_t N>
void RunTable(CXDF_Biz& biz, const GraphItem (&rows)[N])
{
    RunRows(biz, rows, N);
}

// Ln, zzk, yzk and the two end types of a concealed-beam input row r (1-based),
// and cd_KJLn when asked; a field the row lacks gives the empty text.
void AddConcealedRowParms(CXDF_Biz& biz, NDataModelDataSet& rows, int r, bool withStirrupLength);

// D, the larger diameter of the top and bottom through bars, for stirrups.
void AddLargerDiameterD(CXDF_Biz& biz);

// The component's vector parameters join the working parameters, then the
// corner bar G_ZJJ runs.
void RunCornerBars(CXDF_Biz& biz);

// An integer text held in an int: beyond its range the value saturates.
CString IntText(double value);
// The text of field in input row r (1-based); empty when the rows or the field are missing.
CString RowText(NDataModelDataSet* rows, const wchar_t* field, int r);
// Its integer, told as read from that row of the component's input rows
// (rows: those rows, filtered or not), so that a fraction it drops is that
// row's alone (numbertext::IntegerAt).
int RowInteger(NDataModelDataSet* rows, const wchar_t* field, int r);

} // namespace tavrin::graph
