#pragma once
// Results of a pure function of texts, remembered by a text key for the life
// of the process: bar grades, lap forms, figure-parameter texts and pattern
// matches repeat across a building's components. The memo is emptied when it
// grows past its bound, so odd inputs cannot make it grow without end. It is
// not for use from several threads (one per thread where needed).
#include <cstddef>
#include <string>
#include <unordered_map>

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
        if (known != m_values.end()) return known->second;
        Value value = make();
        if (m_values.size() >= kBound) m_values.clear();
        m_values.emplace(std::move(key), value);
        return value;
    }

private:
    static constexpr std::size_t kBound = 4096;
    std::unordered_map<std::wstring, Value> m_values;
};

} // namespace tavrin
