#include <gtest/gtest.h>

#include "macro/CScriptHost.h"
#include "platform/script/CScriptControl.h"

namespace {

TEST(ScriptHost, ErrorTextIsReadOnce)
{
    CScriptHost host;
    EXPECT_STREQ(L"", host.GetErrorText());
    host.Reset();
    EXPECT_FALSE(host.ExecuteStatement(L"var a = 1;\r\nvar b = ;"));
    CString text = host.GetErrorText();
    EXPECT_EQ(0, text.Find(L"Error: ")) << text.ToUtf8();
    EXPECT_NE(-1, text.Find(L", var b = ;; in line 2")) << text.ToUtf8();
    // Reading clears the control's error.
    EXPECT_STREQ(L"", host.GetErrorText());
}

TEST(ScriptHost, ResetSeparatesRunsAndEvalNeverRaises)
{
    CScriptHost host;
    host.Reset();
    EXPECT_TRUE(host.ExecuteStatement(L"var kept = 'x';"));
    EXPECT_EQ(CString(L"x"), host.Eval(L"kept").ToText());
    host.Reset();
    EXPECT_TRUE(host.Eval(L"kept").IsEmpty());
    EXPECT_TRUE(host.Eval(L"(").IsEmpty());
    EXPECT_TRUE(host.Eval(L"undefined").IsEmpty());
}

TEST(ScriptHost, AddCodeRefreshesTheProcedureNames)
{
    CScriptHost host;
    host.Reset();
    EXPECT_TRUE(host.AddCode(L"function a() {}\r\nfunction b(x) { return x; }"));
    ASSERT_EQ(2, host.GetProcNames().GetSize());
    EXPECT_EQ(CString(L"a"), host.GetProcNames().GetAt(0));
    EXPECT_EQ(CString(L"b"), host.GetProcNames().GetAt(1));
    EXPECT_FALSE(host.AddCode(L"function c( {"));
    host.Reset();
    EXPECT_EQ(0, host.GetProcNames().GetSize());
}

TEST(ScriptHost, OnlyJScriptCanBeSet)
{
    CScriptHost host;
    host.SetLanguage(L"JScript");
    try {
        host.SetLanguage(L"VBScript");
        FAIL() << "no error raised";
    } catch (const CComError& e) {
        EXPECT_EQ(CO_E_CLASSSTRING, e.Error());
        EXPECT_NE(-1, e.ErrorMessage().Find(L"0x800401F3"));
    }
}

} // namespace
