#pragma once
// Results of a pure function of texts, remembered by a text key for the life
// of the process: bar grades, lap forms, figure-parameter texts and pattern
// matches repeat across a building's components. The memo is emptied when it
// grows past its bound, so odd inputs cannot make it grow without end. It is
// not for use from several threads (one per thread where needed). A text
// that make() found to be no number is noted again with every use of its
// value, as it was when the value was made (numbertext::Kept).
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/mfc/NumberText.h"

namespace tavrin {

template <typename Value>
class TextMemo
{
public:
    // The value remembered for key, or make() remembered now.
    template <typename Make>
    Value Get(std::wstring key, Make&& make)
    {
        auto known = m_values.find(key);
        if (known != m_values.end()) {
            if (!m_notes.empty()) {
                auto noted = m_notes.find(key);
                if (noted != m_notes.end()) noted->second.Replay();
            }
            return known->second;
        }
        numbertext::Kept kept;
        Value value;
        {
            numbertext::Keeping keeping(kept);
            value = make();
        }
        if (m_values.size() >= kBound) {
            m_values.clear();
            m_notes.clear();
        }
        if (!kept.Empty()) m_notes.emplace(key, std::move(kept));
        m_values.emplace(std::move(key), value);
        return value;
    }

private:
    static constexpr std::size_t kBound = 4096;
    std::unordered_map<std::wstring, Value> m_values;
    // The notes of the values whose making noted any (few, mostly none).
    std::unordered_map<std::wstring, numbertext::Kept> m_notes;
};

} // namespace tavrin
