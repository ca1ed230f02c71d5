#pragma once
// One named parameter of a rule-script run: name, value text, caption, type,
// the insert expression with its insert value, the invalid-message text (which
// several components use to carry "code|XML" or an XML data set) and a sort index.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"

namespace scriptscan {
struct LiteralDecl;
}

class TAVRIN_API CParm
{
public:
    // How the value is declared to a script (see GetScriptValue):
    // TEXT as a quoted string; NUMBER, TYPE3 and FORMULA as the expression the
    // value holds (0 when empty; a quoted string when it is no safe expression).
    // Any other number is treated as TEXT.
    enum ParmType
    {
        TEXT = 1,
        NUMBER = 2,
        TYPE3 = 3,
        FORMULA = 4
    };

    CParm();
    CParm(const CString& name, const CString& value, const CString& caption = CString(), int type = TEXT);
    CParm(const CString& name, int value, const CString& caption = CString(), int type = NUMBER);
    // The same, taking the texts over (lists build their parameters from
    // texts made for them).
    CParm(CString&& name, CString&& value, CString&& caption, int type);
    // Copies every attribute. A copy shares the texts of its source until
    // either of them changes (a list copied from a template of a hundred and
    // more parameters changes a few dozen of them).
    CParm(const CParm&) = default;
    // Kept in a pool of blocks of their size (lists make and drop them by the hundred).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    CParm& operator=(const CParm& other);

    // Name, value, caption and type at once; the other attributes stay.
    void SetParm(const CString& name, const CString& value, const CString& caption, int type);
    void SetParm(const CString& name, int value, const CString& caption, int type);

    void SetParmValue(const CString& value);
    void SetParmValue(const wchar_t* value);
    void SetParmValue(int value);
    // Shortest text that reads back as the same double, as a script would print it
    // for ordinary magnitudes ("0.5", "1200", "-3.25").
    void SetParmValue(double value);
    const CString& GetParmValue() const { return m_d->value; }
    // The empty text an attribute nobody set, or the value of a parameter a
    // list lacks, reads as: one instance, so a reference to it stays valid.
    static const CString& NoText();

    const CString& GetParmName() const { return m_d->name; }
    void SetParmName(const CString& name);
    // A hash of the name (see HashName): lists compare it before the name.
    size_t GetNameHash() const { return m_nameHash; }
    // FNV-1a over the characters: names are short, and a list compares the
    // hash of each of its parameters before comparing names. Inline, as every
    // lookup by name starts with it.
    static size_t HashName(const wchar_t* name, size_t length)
    {
        size_t h = kNameHashStart;
        for (size_t i = 0; i < length; ++i) h = NameHashStep(h, name[i]);
        return h;
    }
    // The same for a name ending at its NUL, measured on the way.
    static size_t HashName(const wchar_t* name, size_t* length)
    {
        size_t h = kNameHashStart;
        size_t i = 0;
        for (; name[i] != L'\0'; ++i) h = NameHashStep(h, name[i]);
        *length = i;
        return h;
    }
    // Counts the renames of parameters anywhere: lists keep their names'
    // hashes side by side and refresh them when this count moved.
    static unsigned long RenameCount();

    const CString& GetCaption() const { return m_d->caption; }
    void SetCaption(const CString& caption)
    {
        if (m_d->caption.str() != caption.str()) Own().caption = caption;
    }
    const CString& GetDescription() const { return m_d->caption; }
    void SetDescription(const CString& caption) { Own().caption = caption; }

    int GetType() const { return m_d->type; }
    void SetType(int type)
    {
        if (m_d->type != type) Own().SetType(type);
    }

    const CString& GetInvalidMsg() const { return m_d->rare ? m_d->rare->invalidMsg : NoText(); }
    void SetInvalidMsg(const CString& text) { Own().Rare().invalidMsg = text; }

    const CString& GetInsertExpress() const { return m_d->rare ? m_d->rare->insertExpress : NoText(); }
    void SetInsertExpress(const CString& text) { Own().Rare().insertExpress = text; }
    const CString& GetInsertValue() const { return m_d->rare ? m_d->rare->insertValue : NoText(); }
    void SetInsertValue(const CString& text) { Own().Rare().insertValue = text; }

    // -1 until someone sets it; the list keeps its own order regardless.
    int GetSortIndex() const { return m_d->sortIndex; }
    void SetSortIndex(int index)
    {
        if (m_d->sortIndex != index) Own().sortIndex = index;
    }

    // The parameter's expression, a script fragment:
    // - with an insert expression: that text with every "$parm" replaced by the
    //   name and every "$value" by the value as GetScriptValue writes it
    //   ("$parm=$value;" on ctpzgj with value "2" gives "ctpzgj=2;");
    // - without one: the value text as it stands (the formula of the parameter).
    // It always follows the current name and value. combine builds it, keeps it
    // and returns it; GetExpression builds it afresh, so it never goes stale.
    CString combine();
    CString GetExpression() const;

    // The value as a script expression. Texts (and unknown types): a quoted,
    // escaped string literal. NUMBER, TYPE3 and FORMULA:
    // - empty or blank: 0 (a number nobody filled in; 0 == "" still holds);
    // - an expression of this grammar: the expression, rebuilt from its tokens
    //   without blanks or leading zeros ("010" gives 10, " 35 * d " 35*d):
    //     operands  decimal numbers (.5, 2., 1e-3) that read as finite
    //               numbers (not 1e400, not 1e99999999), names (d_length, or a name
    //               whose value is another parameter's name, as BD = "B"),
    //               true, false, texts in quotes without escapes or control
    //               characters ("+" pieces of formula printers), ( ... );
    //     operators unary + - !, * / %, + -, < > <= >=, == != === !==,
    //               && ||, ?: ;
    //     calls     name(args) and Math.name(args) (Math is the only object a
    //               member may be read from), texts never among the arguments;
    //               eval only as eval(DJ) and eval(get_dj()), the lap-formula
    //               forms (a list that uses them declares nothing unless its
    //               DJ is itself a formula, see CParms::GetParmMacro);
    //   names that lead to code or the host (Function, constructor, prototype,
    //   __proto__, arguments, require, GetObject, ActiveXObject, reserved words)
    //   are refused, and so is everything else: "=", "++", ";", ",", comments,
    //   "[", "{", escapes, full-width digits or operators;
    // - anything else ("4C25", "根据计算设置", "max(a,b)*5%", "1;x()"): the quoted
    //   string literal of the text, so no value can run as more than an
    //   expression. Blanks are the one set every reader uses (Blanks.h).
    // A name the script does not know makes the declaration fail at run time,
    // as a formula of such a name must ("C30" typed 2 fails; it is not guessed
    // to be a text).
    CString GetScriptValue() const;
    // The same, appended to out (the declarations of a whole list are built
    // this way without a temporary per parameter).
    void AppendScriptValue(std::wstring& out) const;
    // The same; callsEval tells whether the expression written calls eval.
    void AppendScriptValue(std::wstring& out, bool& callsEval) const;
    // The length of what AppendScriptValue writes, and the same written at out,
    // returning its end: a run's declarations are measured, then written in place.
    size_t ScriptValueLength() const
    {
        const Data& d = *m_d;
        switch (d.form)
        {
        case Written::Zero: return 1;
        case Written::Plain: return d.value.str().size();
        case Written::Quoted: return d.value.str().size() + 2;
        case Written::Expression:
        case Written::Escaped: break;
        }
        return d.written.size();
    }
    wchar_t* WriteScriptValue(wchar_t* out, bool& callsEval) const;
    // True when what AppendScriptValue writes is a blank number's 0, a plain
    // number or a quoted text, with literal set to what the run text scanner
    // reads of it (the other forms are left to the scanner).
    bool ScriptLiteral(scriptscan::LiteralDecl& literal) const;
    // True when the value may be what eval(DJ) evaluates: blank, or an
    // expression of the grammar above without eval.
    static bool IsLapFormula(const CString& value);
    // What evaluating an expression of the grammar above touches: reads gets
    // the names it reads, calls the functions it calls ("xs3", "Math.max",
    // "eval" for the lap-formula forms), in writing order; a member of Math
    // that is not called reads the name "Math". False, both left empty, when
    // text is no such expression.
    static bool ExpressionNames(const CString& text, std::vector<std::wstring>& reads,
                                std::vector<std::wstring>& calls);
    // The same for the expression this parameter is declared as; false for a
    // literal (a number, a text, a blank number's 0), whose declaration
    // touches nothing.
    bool ScriptExpressionNames(std::vector<std::wstring>& reads, std::vector<std::wstring>& calls) const;
    // Whether this parameter is declared as such an expression: asked of every
    // parameter of a run, so answered without looking at its names.
    bool IsScriptExpression() const { return m_d->form == Written::Expression; }
    // Whether it is declared as such an expression that reads a name (one
    // ScriptExpressionNames gives among the reads), answered the same way.
    bool ReadsNames() const { return m_d->readsNames; }
    // The number the parameter is declared as, where it is declared as one
    // (a blank number's "0", a plain number as written); null otherwise.
    const wchar_t* DeclaredNumber() const
    {
        return m_d->form == Written::Zero ? L"0" : m_d->form == Written::Plain ? m_d->value.GetString() : nullptr;
    }
    // Whether it is of a number's type (NUMBER, TYPE3, FORMULA) but declared
    // as a text: its value is no number nor expression the engine reads.
    bool IsNumberDeclaredAsText() const
    {
        return m_d->type != TEXT && (m_d->form == Written::Quoted || m_d->form == Written::Escaped);
    }
    // Whether it is declared as a plain number below 0 ("-300", not "-0").
    // Decided with the form: every run asks it of every input, and the value's
    // text need not be read for it.
    bool IsPlainBelowZero() const { return m_d->plainBelowZero; }

    // True when name can be declared as a script variable (an identifier of
    // ASCII letters, digits, "_" and "$", or CJK ideographs; not a reserved word).
    static bool IsScriptName(const CString& name);
    // The same for this parameter's name, decided when the name was set
    // (lists declare their parameters at every run).
    bool HasScriptName() const { return m_scriptName; }
    // text as a double-quoted script string literal that reads back as text.
    static CString QuoteScriptString(const CString& text);

private:
    static constexpr size_t kNameHashStart = static_cast<size_t>(1469598103934665603ULL);
    static size_t NameHashStep(size_t h, wchar_t c)
    {
        return (h ^ static_cast<size_t>(static_cast<uint32_t>(c))) * static_cast<size_t>(1099511628211ULL);
    }
    // How the value is written to a script, decided whenever the value or the
    // type changes: a template's parameters are declared at every run of every
    // component, their values are set once.
    enum class Written : unsigned char
    {
        Zero,       // a blank number: 0
        Plain,      // a plain number: the value as it stands
        Quoted,     // a text needing no escape: the value in quotes
        Expression, // the rebuilt expression, kept in written
        Escaped     // the escaped string literal, kept in written
    };
    // The attributes few parameters carry, kept apart so that making, copying
    // and dropping the others' sets skips them.
    struct RareTexts
    {
        CString invalidMsg;
        CString insertExpress;
        CString insertValue;
        CString expression;
    };
    struct Data
    {
        CString name;
        CString value;
        CString caption;
        int type = TEXT;
        std::unique_ptr<RareTexts> rare; // null while all of them are empty
        int sortIndex = -1;
        // The value as a script reads it (see GetScriptValue); an empty TEXT is "".
        Written form = Written::Quoted;
        bool callsEval = false;
        bool plainBelowZero = false; // Plain, and below 0 ("-300", not "-0")
        bool readsNames = false;     // Expression, and it reads a name
        std::wstring written; // Expression and Escaped only
        Data() = default;
        Data(const Data& other)
            : name(other.name), value(other.value), caption(other.caption), type(other.type),
              rare(other.rare ? new RareTexts(*other.rare) : nullptr), sortIndex(other.sortIndex), form(other.form),
              callsEval(other.callsEval), plainBelowZero(other.plainBelowZero), readsNames(other.readsNames),
              written(other.written)
        {
        }
        Data& operator=(const Data&) = delete;
        RareTexts& Rare()
        {
            if (!rare) rare.reset(new RareTexts);
            return *rare;
        }
        // A copy of other holding text as its value: a shared set changed in
        // its value alone copies neither the old value nor its written form.
        template <class Text>
        Data(const Data& other, Text&& text)
            : name(other.name), value(std::forward<Text>(text)), caption(other.caption), type(other.type),
              rare(other.rare ? new RareTexts(*other.rare) : nullptr), sortIndex(other.sortIndex)
        {
            DecideWritten();
        }
        void SetValue(const CString& text)
        {
            value = text;
            DecideWritten();
        }
        void SetValue(CString&& text)
        {
            value = std::move(text);
            DecideWritten();
        }
        void SetType(int t)
        {
            type = t;
            DecideWritten();
        }
        void DecideWritten();
    };
    // The attributes to change: a copy of its own first when they are shared.
    Data& Own();
    // Sets the value, on a copy of its own when the attributes are shared.
    template <class Text>
    void ChangeValue(Text&& text);
    void RehashName()
    {
        m_nameHash = HashName(m_d->name.GetString(), static_cast<size_t>(m_d->name.GetLength()));
        m_scriptName = IsScriptName(m_d->name);
    }
    // After the name may have changed: recounts a real rename.
    void Renamed(size_t oldHash, bool sameName);

    std::shared_ptr<Data> m_d; // never null
    size_t m_nameHash = 0;
    bool m_scriptName = false;
};
