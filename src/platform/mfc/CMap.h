#pragma once
// MFC's hash map with its POSITION walk. Kept ordered by key so walks are repeatable.
#include <map>
#include "platform/mfc/MfcTypes.h"

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap
{
public:
    explicit CMap(INT_PTR blockSize = 10) {}
    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_map.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_map.empty(); }
    void InitHashTable(UINT, BOOL = TRUE) {}

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_map.find(key);
        if (it == m_map.end()) return FALSE;
        value = it->second;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) { return m_map[key]; }
    void SetAt(ARG_KEY key, ARG_VALUE value) { m_map[key] = value; }
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(key) ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    POSITION GetStartPosition() const
    {
        return m_map.empty() ? nullptr : ToPos(m_map.begin());
    }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        auto* node = reinterpret_cast<const typename Map::value_type*>(pos);
        key = node->first;
        value = node->second;
        auto next = m_map.upper_bound(node->first);
        pos = next == m_map.end() ? nullptr : ToPos(next);
    }

private:
    typedef std::map<KEY, VALUE> Map;
    static POSITION ToPos(typename Map::const_iterator it)
    {
        return reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*it));
    }
    Map m_map;
};
