#pragma once
// A host UI that records every call in order, for tests. Message boxes answer
// with the configured answer (IDOK unless set).
#include <vector>
#include "platform/os/CHostUi.h"

class TAVRIN_API CRecordingHostUi : public CHostUi
{
public:
    enum Kind { Wait, Arrow, Message };
    struct Call
    {
        Kind kind;
        CString text;
        CString caption;
        UINT type;
    };

    void WaitCursor() override { m_calls.push_back({Wait, CString(), CString(), 0}); }
    void ArrowCursor() override { m_calls.push_back({Arrow, CString(), CString(), 0}); }
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        m_calls.push_back({Message, text, caption, type});
        return m_answer;
    }

    const std::vector<Call>& Calls() const { return m_calls; }
    // The message boxes alone, in order.
    std::vector<Call> Messages() const
    {
        std::vector<Call> out;
        for (const Call& c : m_calls)
            if (c.kind == Message) out.push_back(c);
        return out;
    }
    void Clear() { m_calls.clear(); }
    void SetAnswer(int answer) { m_answer = answer; }

private:
    std::vector<Call> m_calls;
    int m_answer = IDOK;
};

// Installs a recording UI for the life of the scope and restores the one before.
class CRecordingHostUiScope
{
public:
    CRecordingHostUiScope() : m_previous(CHostUi::Install(&m_ui)) {}
    ~CRecordingHostUiScope() { CHostUi::Install(m_previous); }
    CRecordingHostUiScope(const CRecordingHostUiScope&) = delete;
    CRecordingHostUiScope& operator=(const CRecordingHostUiScope&) = delete;
    CRecordingHostUi& ui() { return m_ui; }

private:
    CRecordingHostUi m_ui;
    CHostUi* m_previous;
};
