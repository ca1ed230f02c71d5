#pragma once
// Twenty stirrup texts of every form, as surveyors write them, and a few that
// match nothing: the stirrup benchmarks' common input.
namespace benchnotations {

inline const wchar_t* const kStirrupNotations[] = {
    L"A8@100/200(2)",        L"A8@100(4)/200(2)",          L"10A8@100/200(4-2)",     L"A8",
    L"A10@100(4)+A8@200(2)", L"10A8@100/8A8@150/A8@200(4)", L"C10-150(4)",            L"A8@150",
    L"12C12@100/200(6-3)",   L"A8-100/200",                 L"C8@100(4-1)+C8@200(4)", L"B12.5@120(4)",
    L"10A8",                 L"C10@100(5)",                 L"a8@100",                L"A8@100(4-12)",
    L"A8@100(",              L"8C10@100/6C10@150/C10@200",  L"C12@100/200(6-2)",      L"A10@100+A8@200",
};

} // namespace benchnotations
