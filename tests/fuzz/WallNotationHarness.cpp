#include "fuzz/WallNotationHarness.h"

#include <string>
#include <vector>

#include "support/MemoryBeamAccess.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQAnalyse.h"
#include "wall/CJLQ_CRegularExp.h"

namespace fuzz {

int WallNotationOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::wstring> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
            continue;
        }
        lines.back() += static_cast<wchar_t>(data[i]);
    }
    std::vector<beamtest::SpanRow> spans;
    for (size_t i = 0; i + 1 < lines.size() && spans.size() < 8; i += 2)
        spans.push_back({{L"GJLB", lines[i]}, {L"GJXX", lines[i + 1]}});
    beamtest::MemoryBeamAccess access(313, spans);
    CBizContext_JLQ context;
    context.Attach(&access);
    CJLQ_CRegularExp parser(&context);
    CJLQAnalyse::CJLQ_Matrix matrix;
    for (int span = 0; span < context.GetRowCount(); ++span) {
        parser.Check(span);
        CStringArray items;
        parser.Split(span, 0, items);
        for (int i = 0; i < items.GetSize(); ++i) matrix.AddItem(0, span, items.GetAt(i), &context);
        // Any text under any category, whether the check admits it or not.
        matrix.AddItem(0, span, parser.GetText(span), &context);
    }
    return 0;
}

} // namespace fuzz
