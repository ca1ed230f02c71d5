#pragma once
// MFC's growable array. Out-of-range access raises CInvalidArgException, as MFC does.
#include <vector>
#include <utility>
#include "platform/mfc/MfcExceptions.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray
{
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_v.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_v.empty(); }
    void SetSize(INT_PTR n) { m_v.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

    const TYPE& GetAt(INT_PTR i) const { Check(i); return m_v[static_cast<size_t>(i)]; }
    TYPE& GetAt(INT_PTR i) { Check(i); return m_v[static_cast<size_t>(i)]; }
    TYPE& ElementAt(INT_PTR i) { return GetAt(i); }
    void SetAt(INT_PTR i, ARG_TYPE v) { Check(i); m_v[static_cast<size_t>(i)] = v; }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return GetAt(i); }
    const TYPE* GetData() const { return m_v.data(); }
    TYPE* GetData() { return m_v.data(); }

    INT_PTR Add(ARG_TYPE v) { m_v.push_back(v); return GetSize() - 1; }
    INT_PTR Append(const CArray& other) { INT_PTR at = GetSize(); m_v.insert(m_v.end(), other.m_v.begin(), other.m_v.end()); return at; }
    void Copy(const CArray& other) { if (this != &other) m_v = other.m_v; }
    void SetAtGrow(INT_PTR i, ARG_TYPE v)
    {
        if (i < 0) throw CInvalidArgException();
        if (i >= GetSize()) m_v.resize(static_cast<size_t>(i) + 1);
        m_v[static_cast<size_t>(i)] = v;
    }
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1)
    {
        if (i < 0 || count < 0) throw CInvalidArgException();
        if (i > GetSize()) m_v.resize(static_cast<size_t>(i));
        m_v.insert(m_v.begin() + i, static_cast<size_t>(count), v);
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        if (i < 0 || count < 0 || i + count > GetSize()) throw CInvalidArgException();
        m_v.erase(m_v.begin() + i, m_v.begin() + i + count);
    }
    void RemoveAll() { m_v.clear(); }

    typename std::vector<TYPE>::iterator begin() { return m_v.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_v.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_v.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_v.end(); }

private:
    void Check(INT_PTR i) const
    {
        if (i < 0 || i >= GetSize()) throw CInvalidArgException();
    }
    std::vector<TYPE> m_v;
};
