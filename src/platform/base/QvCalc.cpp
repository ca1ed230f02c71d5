// The expression evaluator behind qvcommon::Calc, over muParser. muParser's headers
// define _T for narrow texts, so they come before ours and their _T is dropped.
#include <muParser.h>
#undef _T
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"

namespace {

// Copies an arithmetic expression into narrow text for the parser; false when it holds
// anything but numbers, + - * / ( ), blanks and calls of max( and min( (the
// non-connection formulas of columns use them). Other names are kept out before the
// parser sees them: its functions, constants and variables are no part of the syntax,
// and a comma is only accepted between the arguments of such a call.
bool ToArithmetic(const wchar_t* e, std::string& out)
{
    out.clear();
    bool anyDigit = false;
    // One entry per open parenthesis: true when it opened a max( or min( call.
    std::string calls;
    for (; *e; ++e) {
        const wchar_t c = *e;
        if (c >= L'0' && c <= L'9') {
            anyDigit = true;
            out += static_cast<char>(c);
        } else if (c == L'm' && ((e[1] == L'a' && e[2] == L'x') || (e[1] == L'i' && e[2] == L'n')) && e[3] == L'(') {
            out += static_cast<char>(c);
            out += static_cast<char>(e[1]);
            out += static_cast<char>(e[2]);
            out += '(';
            calls += '1';
            e += 3;
        } else if (c == L'(') {
            out += '(';
            calls += '0';
        } else if (c == L')') {
            if (calls.empty()) return false;
            calls.pop_back();
            out += ')';
        } else if (c == L',') {
            if (calls.empty() || calls.back() != '1') return false;
            out += ',';
        } else if (c == L'.' || c == L'+' || c == L'-' || c == L'*' || c == L'/' || c == L'e' || c == L'E') {
            out += static_cast<char>(c);
        } else if (blanks::IsBlank(c)) {
            out += ' ';
        } else {
            return false;
        }
    }
    return anyDigit;
}

// The parser takes one sign before an operand but refuses two ("- -3", "2*-+3").
// Arithmetic reads a run of signs where an operand is due as one sign, minus when
// the run has an odd number of minuses, so the run is written that way.
void CollapseSignRuns(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    char last = 0;   // the last character that is not a blank; 0 at the start
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const bool operandDue = last == 0 || last == '(' || last == ',' || last == '+' || last == '-' || last == '*' || last == '/';
        if ((c == '+' || c == '-') && operandDue) {
            int minuses = 0;
            for (; i < text.size() && (text[i] == '+' || text[i] == '-' || text[i] == ' '); ++i)
                if (text[i] == '-') ++minuses;
            if (minuses % 2) {
                out += '-';
                last = '-';
            }
            continue;
        }
        out += c;
        if (c != ' ') last = c;
        ++i;
    }
    text.swap(out);
}

// Reads an unsigned decimal number for the parser. Its own reader goes through a
// string stream per number, which costs more than the rest of the parse together.
int ReadNumber(const char* s, int* pos, double* value)
{
    if (!((*s >= '0' && *s <= '9') || *s == '.')) return 0;
    const std::from_chars_result r = std::from_chars(s, s + std::strlen(s), *value);
    if (r.ec != std::errc()) return 0;
    *pos += static_cast<int>(r.ptr - s);
    return 1;
}

// max and min of the arguments. One of no finite value makes the call of
// none, as it makes the value of the formula that holds it: the parser's own
// would pass over a NaN ("max(Ln/3,0/0)" would be Ln/3), where the rule
// scripts' give NaN.
mu::value_type Extreme(const mu::value_type* values, int count, bool larger)
{
    mu::value_type out = values[0];
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) return std::nan("");
        if (larger ? values[i] > out : values[i] < out) out = values[i];
    }
    return out;
}
mu::value_type Max(const mu::value_type* values, int count) { return Extreme(values, count, true); }
mu::value_type Min(const mu::value_type* values, int count) { return Extreme(values, count, false); }

// One parser for the thread, reused for every call. An expression of constants always
// has the same value, and the same formulas come back for bar after bar, so values are
// remembered by text (a bounded table, emptied when full); an expression that works out
// to no finite number is remembered as infinity, a malformed one as NaN.
struct Evaluator
{
    static constexpr size_t kMaxRemembered = 8192;
    mu::Parser parser;
    std::string text;
    std::unordered_map<std::string, double> remembered;

    Evaluator()
    {
        parser.AddValIdent(&ReadNumber);
        parser.DefineFun("max", &Max);
        parser.DefineFun("min", &Min);
    }

    // NaN for an expression that is malformed, infinity for one that works out
    // to no finite number.
    double Eval(const wchar_t* expression)
    {
        const double none = std::nan("");
        if (!expression || !ToArithmetic(expression, text)) return none;
        // The copy differs from the expression in its blanks alone, so it
        // keys what the one formula reader says of the expression too.
        auto it = remembered.find(text);
        if (it != remembered.end()) return it->second;
        double v = none;
        // What the one reader refuses ("2--3", a decrement to the script
        // engine) is no formula here either.
        if (qvcommon::IsArithmeticFormula(CString(expression))) {
            std::string collapsed = text;
            CollapseSignRuns(collapsed);
            try {
                parser.SetExpr(collapsed);
                v = parser.Eval();
                if (!std::isfinite(v)) v = HUGE_VAL;
            } catch (const mu::Parser::exception_type&) {
                v = none;
            } catch (const std::exception&) {
                v = none;
            }
        }
        if (remembered.size() >= kMaxRemembered) remembered.clear();
        remembered.emplace(text, v);
        return v;
    }
};

double Evaluated(const wchar_t* expression)
{
    thread_local Evaluator evaluator;
    return evaluator.Eval(expression);
}

} // namespace

double qvcommon::Calc(const wchar_t* expression)
{
    const double v = Evaluated(expression);
    return std::isfinite(v) ? v : 0.0;
}

bool qvcommon::Evaluate(const wchar_t* expression, double& value)
{
    const double v = Evaluated(expression);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

qvcommon::Evaluation qvcommon::EvaluateTold(const wchar_t* expression, double& value)
{
    const double v = Evaluated(expression);
    if (std::isnan(v)) return Evaluation::Malformed;
    if (std::isinf(v)) return Evaluation::NotFinite;
    value = v;
    return Evaluation::Value;
}

double qvcommon::CalcString(const CString& expression)
{
    return Calc(expression.GetString());
}
