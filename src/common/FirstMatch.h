#pragma once
// Rule chains are static tables of rows; the first row that applies wins.
// One walker serves every chain: give it the rows and a test of one row.
#include <cstddef>
#include <iterator>

namespace tavrin {

// The first element of [first, last) for which applies(row) holds, or nullptr.
template <typename It, typename Pred>
auto FirstMatch(It first, It last, Pred&& applies) -> decltype(&*first)
{
    for (; first != last; ++first)
        if (applies(*first)) return &*first;
    return nullptr;
}

// The same over a whole table (a static array or any container).
template <typename Rows, typename Pred>
auto FirstMatch(const Rows& rows, Pred&& applies) -> decltype(&*std::begin(rows))
{
    return FirstMatch(std::begin(rows), std::end(rows), applies);
}

} // namespace tavrin
