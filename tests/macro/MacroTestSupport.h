#pragma once
// Shared by the macro tests: an in-memory project whose rule-script store holds
// the fixture scripts (tests/fixtures/scripts, keys as folder\name), the input
// list of a typical bar and the result list of a calculation context.
#include <string>
#include <vector>

#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"

namespace macrotest {

// The fixture folder.
std::string ScriptsDir();
// The text of a fixture file, "" when missing.
CString ReadFixture(const std::string& relative);
// The rule-script file names under rules/, sorted.
std::vector<std::string> RuleFixtures();

// 25 inputs of a through bar of a 6 m span.
CParms BarInputs();
// The 21 result parameters with their initial values, in the result order.
CParms ResultOutputs();
// name=value lines of a list, for comparisons.
std::string Dump(const CParms& parms);

// The folder of the test's system data (CalScript.log is written there).
std::string SysDataDir();

struct ModeGuard
{
    explicit ModeGuard(CScriptControl::RunMode mode) : m_old(CScriptControl::GetRunMode()) { CScriptControl::SetRunMode(mode); }
    ~ModeGuard() { CScriptControl::SetRunMode(m_old); }
    CScriptControl::RunMode m_old;
};

// A short limit for one test; the settings file's limit again afterwards.
struct TimeLimitGuard
{
    explicit TimeLimitGuard(double seconds) { CScriptControl::SetTimeLimit(seconds); }
    ~TimeLimitGuard() { CScriptControl::SetTimeLimit(-1); }
};

} // namespace macrotest
