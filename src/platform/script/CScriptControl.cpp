#include "platform/script/CScriptControl.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "duktape.h"
#include "platform/base/QvMfcFun.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/CHostUi.h"
#include "platform/os/OsFile.h"
#include "platform/os/SettingsFile.h"
#include "platform/script/ScriptTextScan.h"

// How the fast path stays faithful to a whole-text run:
//  - every Reset gives a fresh global environment: a new global object over
//    built-in objects that no earlier run changed (they are compared with their
//    record after each run, and made anew when they differ), so nothing one run
//    changes (globals, Math.max, prototypes) reaches the next;
//  - the prelude is compiled once, starting at the same line as in the whole text,
//    so line numbers of errors inside its functions are those of the whole text;
//    the rest is compiled behind as many line breaks as the prelude holds;
//  - the rest is compiled before the prelude runs, so a syntax error anywhere
//    stops the run before any code ran, as it does for the whole text;
//  - the split is taken only when it cannot change the meaning: the prelude runs
//    no code of its own (declarations and literal values only), compiles on its
//    own, has no directive prologue and declares no function under a name a fresh
//    global scope already holds; the rest begins with a line break (no token or
//    comment of the prelude runs on into it) and then with a token that cannot
//    continue the prelude's last statement; the rest declares no function under
//    a name the prelude gives a value. Otherwise the whole text is compiled in
//    the fresh environment, which is exactly the whole-text run;
//  - the globals come into being in the order of the whole text, which declares
//    all functions first and then the variables (a for-in over the global object
//    shows that order): a rest that may declare a function the prelude does not
//    runs split only when the prelude declares no variable, and never with its
//    inputs set ahead; nor when such a name is bound in a fresh global scope (a
//    declaration that fails, such as function NaN, fails before anything ran);
//  - the leading literal declarations of the rest (the inputs) are set as a
//    global var declaration would set them, and only when no name is bound yet
//    (built-ins, Object.prototype, the prelude's names) and the remaining text
//    declares no function of such a name (it would be hoisted above them in the
//    whole text); the remaining text starts a statement of its own and is
//    compiled behind as many line breaks as precede it, so its line numbers
//    and its cached bytecode belong to that position;
//  - a closing statement "NAME = a+"}"+"{"+b..." on the text's last line, when
//    the text before it compiles on its own, runs after that text: joined here
//    when every name is an own data property of the global object holding a
//    plain value and the target takes the result as the assignment would (no
//    script code can run, nothing can fail), else as its own bytecode compiled
//    at its line, so that its errors are the whole text's.

// The built-ins shared between runs (DuktapeSharedEnv.inc, in the engine's unit).
extern "C" {
void* tavrin_record_builtins(duk_context* ctx);
int tavrin_builtins_unchanged(void* record);
void tavrin_free_builtins_record(void* record);
void tavrin_push_global_copy(duk_context* ctx, duk_context* base);
void tavrin_bind_program(duk_context* ctx, duk_idx_t idx, duk_context* of);
void* tavrin_record_builtins_with(duk_context* ctx, duk_idx_t part_idx);
void tavrin_push_prelude_part(duk_context* ctx, duk_context* base);
void tavrin_bind_prelude_part(duk_context* ctx, duk_idx_t part_idx, duk_context* of);
void tavrin_add_prelude_part(duk_context* ctx, duk_idx_t part_idx, duk_size_t more);
void tavrin_push_record_objects(duk_context* ctx, void* record);
void tavrin_reserve_globals(duk_context* ctx, duk_size_t n);
int tavrin_push_own_global(duk_context* ctx, void* name, int plain_only);
int tavrin_put_own_global(duk_context* ctx, void* name);
void tavrin_def_prop_we(duk_context* ctx, duk_idx_t obj_idx);
int tavrin_def_global_input(duk_context* ctx, void* name, int kind, double number);
duk_size_t tavrin_global_entries(duk_context* ctx);
}

namespace {

std::atomic<int> g_runMode{CScriptControl::FastPath};
std::atomic<unsigned long> g_sharedRuns{0};
std::atomic<unsigned long> g_preludeRuns{0};
std::atomic<unsigned long> g_literalRuns{0};
std::atomic<unsigned long> g_cachedRests{0};
std::atomic<unsigned long> g_nativeJoins{0};
std::atomic<unsigned long> g_heaps{0};

// Scripts have no business holding this much; past it allocations fail and the
// run ends with a script error instead of exhausting the machine.
const size_t kHeapLimit = 256u * 1024u * 1024u;

const char kErrorUncaught[] = "Exception thrown and not caught";

// When the fast path collects the heap: once it has grown by half of what it
// held after the last collection, and by this much at least. A collection marks
// every live object (the shared built-ins, the kept programs and names), while
// most runs leave nothing for it (their thread and global object are freed as
// the run is dropped); runs that leave cycles get them collected as they add up.
const size_t kCollectionSlack = 64u * 1024u;

// ---- the time limit of a run ------------------------------------------------
// Every call that runs script code (a text, an expression, the listing of the
// functions) gets a deadline on a monotonic clock. The engine's executor asks
// every some hundred thousand instructions (tavrin_script_time_is_up) and, past
// the deadline, keeps throwing until the call has unwound, so a script's
// try/catch cannot swallow the stop. Its native loops (joining a huge array) run
// no instructions but allocate as they go, so the allocator asks too, once per
// few megabytes: past the deadline it refuses one allocation (the engine's
// first attempt and its retries after collecting garbage), the native code
// fails with an error that still gets its line, and the executor stops the rest.

const double kDefaultTimeLimit = 10.0;
const wchar_t kLimitSection[] = L"Script";
const wchar_t kLimitKey[] = L"TimeLimit";
// Seconds (some three years): a larger setting would overflow the deadline's nanoseconds.
const double kLongestLimit = 1e8;

std::atomic<long long> g_timeLimitMs{-1};   // -1 until read from the settings file

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

long long LimitMs(double seconds)
{
    if (!(seconds > 0))
        return 0;
    double ms = seconds * 1000.0;
    return ms > kLongestLimit * 1000.0 ? static_cast<long long>(kLongestLimit * 1000.0) : static_cast<long long>(ms + 0.5);
}

long long CurrentLimitMs()
{
    long long ms = g_timeLimitMs.load(std::memory_order_relaxed);
    if (ms < 0) {
        const CString file = QvMfc::Fun::GetSettingsFile(OsModule::Self());
        ms = LimitMs(CScriptControl::ReadTimeLimit(file));
        g_timeLimitMs.store(ms);
    }
    return ms;
}

// Allocation bytes between two looks at the clock (small blocks count at least 64),
// and after the deadline, while a native loop may still be running.
const long long kAllocBytesPerCheck = 4LL * 1024 * 1024;
const long long kAllocBytesPerCheckLate = 64LL * 1024;
// The engine tries a failed allocation once and then again after each of up to
// ten garbage collections.
const int kAllocAttempts = 11;

// ---- texts between wchar_t (UTF-32) and the engine's CESU-8 -----------------

void AppendCesu8(std::string& out, const wchar_t* s, size_t n)
{
    // Encoded into a buffer on the stack and appended a buffer at a time:
    // most texts are short (names, input values).
    char buf[256];
    size_t b = 0;
    auto put3 = [&buf, &b](uint32_t c) {
        buf[b++] = static_cast<char>(0xE0 | (c >> 12));
        buf[b++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buf[b++] = static_cast<char>(0x80 | (c & 0x3F));
    };
    for (size_t i = 0; i < n; ++i) {
        if (b > sizeof buf - 6) {
            out.append(buf, b);
            b = 0;
        }
        uint32_t c = static_cast<uint32_t>(s[i]);
        if (c < 0x80) {
            buf[b++] = static_cast<char>(c);
        } else if (c < 0x800) {
            buf[b++] = static_cast<char>(0xC0 | (c >> 6));
            buf[b++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put3(c);
        } else if (c <= 0x10FFFF) {
            // A UTF-16 pair, as the script language sees such a character.
            c -= 0x10000;
            put3(0xD800 | (c >> 10));
            put3(0xDC00 | (c & 0x3FF));
        } else {
            put3(0xFFFD);
        }
    }
    out.append(buf, b);
}

std::wstring FromCesu8(const char* s, size_t n)
{
    std::wstring out;
    out.reserve(n);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
    size_t i = 0;
    auto cont = [&](size_t k) { return i + k < n && (p[i + k] & 0xC0) == 0x80; };
    while (i < n) {
        // A run of ASCII (most of what scripts hand back) is widened at once.
        size_t j = i;
        while (j < n && p[j] < 0x80)
            ++j;
        if (j > i) {
            const size_t at = out.size();
            out.resize(at + (j - i));
            for (size_t k = i; k < j; ++k)
                out[at + (k - i)] = static_cast<wchar_t>(p[k]);
            i = j;
            continue;
        }
        uint32_t c = p[i];
        if (c < 0x80) {
            ++i;
        } else if ((c & 0xE0) == 0xC0 && cont(1)) {
            c = ((c & 0x1F) << 6) | (p[i + 1] & 0x3F);
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            c = ((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            i += 3;
        } else if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            c = ((c & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) | ((p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
            i += 4;
        } else {
            c = 0xFFFD;
            ++i;
        }
        if (c >= 0xDC00 && c <= 0xDFFF && !out.empty()) {
            wchar_t hi = out.back();
            if (hi >= 0xD800 && hi <= 0xDBFF) {
                out.back() = static_cast<wchar_t>(0x10000 + ((static_cast<uint32_t>(hi) - 0xD800) << 10) + (c - 0xDC00));
                continue;
            }
        }
        out += static_cast<wchar_t>(c);
    }
    return out;
}

CString StackText(duk_context* ctx, duk_idx_t idx)
{
    duk_size_t len = 0;
    const char* s = duk_get_lstring(ctx, idx, &len);
    return s ? CString(FromCesu8(s, len)) : CString();
}

// [ function ] → [ ]: the compiled function's bytecode, kept to be loaded again.
std::string TakeBytecode(duk_context* ctx)
{
    duk_dump_function(ctx);
    duk_size_t size = 0;
    const char* code = static_cast<const char*>(duk_get_buffer(ctx, -1, &size));
    std::string bytecode(code ? code : "", code ? size : 0);
    duk_pop(ctx);
    return bytecode;
}

bool IsReservedWord(const char* w)
{
    static const char* const words[] = {
        "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete", "do",
        "else", "enum", "export", "extends", "false", "finally", "for", "function", "if", "implements",
        "import", "in", "instanceof", "interface", "let", "new", "null", "package", "private",
        "protected", "public", "return", "static", "super", "switch", "this", "throw", "true", "try",
        "typeof", "var", "void", "while", "with", "yield", "await", "of" };
    // Every expression read back comes here: the words are all lower-case, two
    // to ten letters long, so most names are told apart by their first letter.
    const size_t n = std::strlen(w);
    if (n < 2 || n > 10 || w[0] < 'a' || w[0] > 'z')
        return false;
    for (const char* r : words)
        if (r[0] == w[0] && std::strcmp(w, r) == 0)
            return true;
    return false;
}

// A plain ASCII name that the global scope resolves like a property of the global object.
bool IsPlainName(const std::string& s)
{
    if (s.empty() || s.size() > 200)
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
        if (!letter && !(i > 0 && c >= '0' && c <= '9'))
            return false;
    }
    return !IsReservedWord(s.c_str());
}

// The value of a number literal of decimal digits with at most one point and
// at most 15 significant digits, rounded to the nearest double; false for any
// other form (an exponent, more digits, hexadecimal, a leading zero), which the
// engine reads. No such decimal lies halfway between two doubles, so every
// reading that rounds to the nearest gives the same value; past 15 digits the
// engine breaks ties otherwise (9007199254740993 is 9007199254740994 to it).
bool ReadDecimal(const std::string& text, double& value)
{
    if (text.empty() || (text[0] == '0' && text.size() > 1 && text[1] != '.'))
        return false;
    size_t significant = 0;
    bool point = false;
    double whole = 0;   // exact: at most 15 digits
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (significant > 0 || c != '0')
            ++significant;
        whole = whole * 10 + (c - '0');
    }
    if (significant > 15 || text.size() == (point ? 1u : 0u))
        return false;
    if (!point) {
        value = whole;   // most inputs are whole numbers
        return true;
    }
    auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() && read.ptr == text.data() + text.size() && std::isfinite(value);
}

} // namespace

// ---- what the fast path compiles once --------------------------------------------
// Bytecode does not belong to a heap, so these are kept for the whole process: a
// fresh engine (a trial run of one item) finds the prelude and the rule scripts
// that earlier engines compiled.

struct PreludeInfo
{
    bool usable = false;
    std::string bytecode;
    size_t lines = 0;                                  // line breaks in the prelude
    std::vector<std::wstring> initialized;             // top-level names given a literal value
    std::unordered_set<std::wstring> declared;         // every top-level name it declares
    std::unordered_set<std::wstring> functions;        // the names of its function declarations
    bool hasVars = false;                              // it declares variables too
};

// A text's closing statement "NAME = ID + "}" + ID ..." (the run's outputs joined
// for the host), when it stands alone on the text's last line.
struct ClosingJoin
{
    struct Piece
    {
        bool name;          // a global's name, else a literal text
        std::string text;   // the name, or the literal's characters
    };
    std::string target;
    std::vector<Piece> pieces;
    std::string bytecode;   // the statement alone, at its line: what runs when the join cannot
};

// The part of a text after the prelude's literal declarations.
struct CompiledRest
{
    std::wstring body;         // the text compiled, and
    size_t lineOffset = 0;     // the line it started on: the same text further down has other line numbers
    std::string bytecode;
    bool namesKnown = false;
    std::vector<std::wstring> functionNames;   // names that may be declared as functions
    std::unique_ptr<const ClosingJoin> closing;  // set: bytecode holds the text before its closing statement
};

// Reads the text's last line as a closing statement NAME = P + P ... of plain
// names and double-quoted ASCII texts without escapes, every "+" joining texts
// (a text is among its first two pieces); at receives where that line begins.
// False for anything else: the text then runs as it stands.
bool ReadClosingStatement(const wchar_t* text, size_t length, size_t& at, ClosingJoin& join)
{
    at = length;
    while (at > 0 && !blanks::IsLineEnd(text[at - 1]))
        --at;
    size_t p = at;
    auto skipBlanks = [&]() {
        while (p < length && blanks::IsSpace(text[p]))
            ++p;
    };
    auto readName = [&](std::string& name) {
        name.clear();
        while (p < length && text[p] < 0x80 &&
               ((text[p] >= L'a' && text[p] <= L'z') || (text[p] >= L'A' && text[p] <= L'Z') || text[p] == L'_' ||
                text[p] == L'$' || (!name.empty() && text[p] >= L'0' && text[p] <= L'9')))
            name += static_cast<char>(text[p++]);
        return IsPlainName(name);
    };
    skipBlanks();
    if (!readName(join.target))
        return false;
    skipBlanks();
    if (p >= length || text[p] != L'=')
        return false;
    ++p;
    join.pieces.clear();
    for (;;) {
        skipBlanks();
        ClosingJoin::Piece piece;
        if (p < length && text[p] == L'"') {
            piece.name = false;
            for (++p; p < length && text[p] != L'"'; ++p) {
                if (text[p] < 0x20 || text[p] > 0x7E || text[p] == L'\\')
                    return false;
                piece.text += static_cast<char>(text[p]);
            }
            if (p >= length)
                return false;
            ++p;
        } else {
            piece.name = true;
            if (!readName(piece.text))
                return false;
        }
        join.pieces.push_back(std::move(piece));
        skipBlanks();
        if (p == length)
            break;
        if (text[p] != L'+')
            return false;
        ++p;
    }
    // Two names first would add numbers; from a text on, "+" only joins texts.
    return join.pieces.size() == 1 || !join.pieces[0].name || !join.pieces[1].name;
}

std::mutex g_cacheMutex;
std::unordered_map<std::wstring, std::shared_ptr<const PreludeInfo>> g_preludes;
std::unordered_multimap<size_t, std::shared_ptr<const CompiledRest>> g_rests;   // by scriptscan::SampleHash
// Both stay small: a project has a handful of preludes and some hundred rule scripts.
const size_t kPreludeCacheLimit = 16;
const size_t kRestCacheLimit = 512;
// Programs a heap keeps loaded (the prelude and the rests it ran) at most.
const size_t kKeptLimit = kRestCacheLimit + kPreludeCacheLimit;

// ---- the engine ---------------------------------------------------------------

struct CScriptControl::Impl
{
    // Memory of the heap, counted so that the heap can be seen to stay bounded.
    struct Block { size_t size; size_t pad; };

    // The engine makes and frees a few hundred small blocks per run. Those it
    // frees are kept here for its next runs instead of going back to the C
    // heap: its runs reuse the same warm memory, and they leave the C heap
    // (which the calculation around the runs allocates from) as it was.
    static constexpr size_t kGranule = 16;
    static constexpr size_t kPoolClasses = 256;              // blocks up to 4 KB
    static constexpr size_t kPoolKeep = 16u * 1024u * 1024u; // bytes kept at most
    struct FreeBlock { FreeBlock* next; };
    FreeBlock* pool[kPoolClasses] = {};
    size_t pooled = 0;                                       // bytes kept

    static size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    Block* TakeBlock(size_t size)
    {
        const size_t c = ClassOf(size);
        if (c >= kPoolClasses)
            return static_cast<Block*>(std::malloc(sizeof(Block) + size));
        if (FreeBlock* f = pool[c]) {
            pool[c] = f->next;
            pooled -= (c + 1) * kGranule;
            return reinterpret_cast<Block*>(f);
        }
        return static_cast<Block*>(std::malloc(sizeof(Block) + (c + 1) * kGranule));
    }
    void GiveBlock(Block* b)
    {
        const size_t c = ClassOf(b->size);
        if (c >= kPoolClasses || pooled + (c + 1) * kGranule > kPoolKeep) {
            std::free(b);
            return;
        }
        FreeBlock* f = reinterpret_cast<FreeBlock*>(b);
        f->next = pool[c];
        pool[c] = f;
        pooled += (c + 1) * kGranule;
    }
    void EmptyPool()
    {
        for (FreeBlock*& head : pool)
            while (FreeBlock* f = head) {
                head = f->next;
                std::free(f);
            }
        pooled = 0;
    }

    duk_context* heap = nullptr;     // the heap's own thread
    duk_context* env = nullptr;      // where scripts run: the heap itself, or a fresh-environment thread
    // Fast path: a prepared environment (kept at the bottom of the heap's stack)
    // whose built-ins the runs share, each run on a thread of its own with a
    // new global object; the record of its built-ins, null when it serves one
    // run only (it could not be recorded).
    duk_context* base = nullptr;
    void* builtins = nullptr;
    unsigned long sharedRuns = 0;
    unsigned long heaps = 0;
    size_t collectedBytes = 0;       // the heap's bytes after its last collection, or fewer since
    // The entries the global objects of this control's runs ended with, at
    // most: each run's copy of the prepared global object is made with room
    // for them, instead of growing entry by entry as the run declares.
    size_t globalsWanted = 0;
    static constexpr size_t kGlobalsWantedLimit = 512;
    RunMode mode = FastPath;
    bool heapFresh = false;          // made and not yet used by any script
    size_t bytes = 0;
    long throwLine = 0;              // line of the last throw, for thrown values that are not errors

    std::wstring prelude;
    std::shared_ptr<const PreludeInfo> preludeInfo;   // null until first needed
    std::string padding;             // one line break per line of the prelude
    unsigned long preludeRuns = 0;
    unsigned long literalRuns = 0;
    unsigned long cachedRests = 0;
    unsigned long listedRuns = 0;
    bool lastBodyCached = false;

    long long deadline = 0;          // steady-clock ns by which the current call must end; 0 none
    long long limitMs = 0;           // the limit that deadline came from
    bool timedOut = false;           // the current call passed its deadline
    bool spoiled = false;            // a call was stopped: the next reset starts a new heap
    long long allocCredit = 0;       // allocation bytes until the allocator looks at the clock
    int allocRefusals = 0;           // attempts still to refuse, after the allocator saw the deadline pass

    ~Impl()
    {
        DestroyHeap();
        EmptyPool();
    }

    // Starts the clock of a call that runs script code.
    void StartClock()
    {
        limitMs = CurrentLimitMs();
        timedOut = false;
        allocCredit = kAllocBytesPerCheck;
        allocRefusals = 0;
        deadline = limitMs > 0 ? NowNs() + limitMs * 1000000LL : 0;
    }

    bool TimeIsUp()
    {
        if (!deadline)
            return false;
        if (!timedOut && NowNs() >= deadline) {
            timedOut = true;
            spoiled = true;
        }
        return timedOut;
    }

    // Whether an allocation must fail because the call's time is up.
    bool AllocPastDeadline(size_t size)
    {
        if (allocRefusals > 0) {
            --allocRefusals;
            return true;
        }
        allocCredit -= static_cast<long long>(size < 64 ? 64 : size);
        if (allocCredit > 0)
            return false;
        allocCredit = timedOut ? kAllocBytesPerCheckLate : kAllocBytesPerCheck;
        if (!TimeIsUp())
            return false;
        allocRefusals = kAllocAttempts - 1;
        return true;
    }

    // What the error object says of a call stopped by the limit.
    CString TimeLimitText() const
    {
        CString text;
        text.Format(L"rule script stopped after %g s (time limit)", static_cast<double>(limitMs) / 1000.0);
        return text;
    }

    // Holds the deadline for the life of one call.
    struct Clock
    {
        explicit Clock(Impl& impl) : m_impl(impl) { m_impl.StartClock(); }
        ~Clock() { m_impl.deadline = 0; }
        Impl& m_impl;
    };

    static void* Alloc(void* udata, duk_size_t size)
    {
        Impl* self = static_cast<Impl*>(udata);
        if (size == 0)
            return nullptr;
        if (self->bytes + size > kHeapLimit)
            return nullptr;
        if (self->deadline && self->AllocPastDeadline(size))
            return nullptr;
        Block* b = self->TakeBlock(size);
        if (!b)
            return nullptr;
        b->size = size;
        self->bytes += size;
        return b + 1;
    }
    static void Free(void* udata, void* ptr)
    {
        if (!ptr)
            return;
        Impl* self = static_cast<Impl*>(udata);
        Block* b = static_cast<Block*>(ptr) - 1;
        self->bytes -= b->size;
        self->GiveBlock(b);
    }
    static void* Realloc(void* udata, void* ptr, duk_size_t size)
    {
        Impl* self = static_cast<Impl*>(udata);
        if (!ptr)
            return Alloc(udata, size);
        if (size == 0) {
            Free(udata, ptr);
            return nullptr;
        }
        Block* b = static_cast<Block*>(ptr) - 1;
        size_t old = b->size;
        if (size > old && self->bytes + (size - old) > kHeapLimit)
            return nullptr;
        if (size > old && self->deadline && self->AllocPastDeadline(size - old))
            return nullptr;
        Block* nb;
        if (ClassOf(old) < kPoolClasses || ClassOf(size) < kPoolClasses) {
            // A kept-size block: same class, same block; otherwise moved.
            if (ClassOf(old) == ClassOf(size)) {
                nb = b;
            } else {
                nb = self->TakeBlock(size);
                if (!nb)
                    return nullptr;
                std::memcpy(nb + 1, b + 1, old < size ? old : size);
                self->GiveBlock(b);
            }
        } else {
            nb = static_cast<Block*>(std::realloc(b, sizeof(Block) + size));
            if (!nb)
                return nullptr;
        }
        nb->size = size;
        self->bytes = self->bytes - old + size;
        return nb + 1;
    }
    static void Fatal(void*, const char* msg)
    {
        // Only an engine fault reaches here: every script call is a protected one.
        std::fprintf(stderr, "script engine fatal error: %s\n", msg ? msg : "");
        std::abort();
    }

    void DestroyHeap()
    {
        DropBase();
        if (heap)
            duk_destroy_heap(heap);
        heap = nullptr;
        env = nullptr;
        stashedKept = stashedNames = stashedPart = nullptr;
        kept.clear();
        keptInUse.clear();
        keptNext = 0;
        partFor = nullptr;
        partFailed = false;
        partInUse = false;
        rebase = false;
    }

    // ---- programs kept loaded -------------------------------------------------
    // Loading bytecode makes the program's function with its constants and
    // names anew; the heap keeps each program it loaded (in its stash, under
    // kKeptKey) and binds it to the global scope of the run that calls it. The
    // program function itself is out of the scripts' reach (program code has no
    // reference to the function it runs in): what a run can see it makes anew,
    // as a loaded program would. After the run the programs are bound to the
    // heap's own global scope again, so that none keeps a finished run's
    // globals alive.
    static constexpr const char* kKeptKey = "tavrinKept";
    struct Kept
    {
        std::shared_ptr<const void> owner;   // keeps the bytecode (and so its address) alive
        duk_uarridx_t slot;
    };
    std::unordered_map<const std::string*, Kept> kept;
    std::vector<duk_uarridx_t> keptInUse;   // slots bound to the current run's scope
    duk_uarridx_t keptNext = 0;             // the next free slot

    struct KeptLoad
    {
        const std::string* code;
        duk_uarridx_t slot;
        bool known;
    };

    // What the heap's stash holds under kKeptKey, kNamesKey and kPartKey, once
    // found: every run reaches them several times, and a pointer is pushed for
    // less than a key is looked up. Forgotten whenever the stash's entry is
    // replaced or deleted (and with the heap).
    void* stashedKept = nullptr;
    void* stashedNames = nullptr;
    void* stashedPart = nullptr;

    static Impl* ImplOf(duk_context* ctx)
    {
        duk_memory_functions funcs;
        duk_get_memory_functions(ctx, &funcs);
        return static_cast<Impl*>(funcs.udata);
    }

    void*& Stashed(const char* key)
    {
        return key == kKeptKey ? stashedKept : key == kNamesKey ? stashedNames : stashedPart;
    }

    // [ ] → [ object ]: what the heap's stash holds under key (one of the three
    // above); when there is none, a new array kept there if makeArray, else
    // nothing pushed and false.
    static bool PushStashed(duk_context* ctx, const char* key, bool makeArray)
    {
        void*& cached = ImplOf(ctx)->Stashed(key);
        if (cached) {
            duk_push_heapptr(ctx, cached);   // reachable from the stash
            return true;
        }
        duk_push_heap_stash(ctx);
        if (!duk_get_prop_string(ctx, -1, key)) {
            duk_pop(ctx);
            if (!makeArray) {
                duk_pop(ctx);
                return false;
            }
            duk_push_array(ctx);
            duk_dup_top(ctx);
            duk_put_prop_string(ctx, -3, key);
        }
        duk_remove(ctx, -2);
        cached = duk_get_heapptr(ctx, -1);
        return true;
    }

    // [ ] → [ array ]: the array the heap's stash holds under key, made empty when missing.
    static void PushStashArray(duk_context* ctx, const char* key)
    {
        PushStashed(ctx, key, true);
    }

    // [ ] → [ program ]: the kept program of the slot, or the bytecode loaded
    // and kept there; bound to the global scope of ctx.
    static duk_ret_t PushKept(duk_context* ctx, void* udata)
    {
        const KeptLoad* k = static_cast<const KeptLoad*>(udata);
        PushStashArray(ctx, kKeptKey);
        // [ kept ]
        if (!k->known || !duk_get_prop_index(ctx, -1, k->slot) || !duk_is_ecmascript_function(ctx, -1)) {
            if (k->known)
                duk_pop(ctx);
            duk_push_external_buffer(ctx);
            duk_config_buffer(ctx, -1, const_cast<char*>(k->code->data()), k->code->size());
            duk_load_function(ctx);
            duk_dup_top(ctx);
            duk_put_prop_index(ctx, -3, k->slot);
        }
        tavrin_bind_program(ctx, -1, ctx);
        duk_remove(ctx, -2);
        return 1;
    }

    // Leaves the program of the bytecode (which owner keeps alive) on the
    // stack, bound to the run's scope; false with the error on the stack.
    bool PushProgram(const std::string& code, const std::shared_ptr<const void>& owner)
    {
        KeptLoad load{&code, 0, false};
        auto it = kept.find(&code);
        if (it != kept.end()) {
            load.slot = it->second.slot;
            load.known = true;
        } else {
            if (kept.size() >= kKeptLimit)
                DropKept();
            load.slot = keptNext++;
            kept.emplace(&code, Kept{owner, load.slot});
        }
        keptInUse.push_back(load.slot);
        if (duk_safe_call(env, PushKept, &load, 0, 1) == DUK_EXEC_SUCCESS)
            return true;
        kept.erase(&code);
        return false;
    }

    // [ ] → [ ]: the programs the run used, bound to the heap's own global scope.
    static duk_ret_t UnbindKept(duk_context* ctx, void* udata)
    {
        const std::vector<duk_uarridx_t>* slots = static_cast<const std::vector<duk_uarridx_t>*>(udata);
        if (!PushStashed(ctx, kKeptKey, false))
            return 0;
        for (duk_uarridx_t slot : *slots) {
            if (duk_get_prop_index(ctx, -1, slot) && duk_is_ecmascript_function(ctx, -1))
                tavrin_bind_program(ctx, -1, ctx);
            duk_pop(ctx);
        }
        duk_pop(ctx);
        return 0;
    }

    static duk_ret_t ForgetKept(duk_context* ctx, void*)
    {
        ImplOf(ctx)->stashedKept = nullptr;
        duk_push_heap_stash(ctx);
        duk_del_prop_string(ctx, -1, kKeptKey);
        duk_pop(ctx);
        return 0;
    }

    void ReleaseKept()
    {
        if (heap && !keptInUse.empty() && duk_safe_call(heap, UnbindKept, &keptInUse, 0, 1) != DUK_EXEC_SUCCESS) {
            duk_pop(heap);
            DropKept();
            return;
        }
        if (heap && !keptInUse.empty())
            duk_pop(heap);
        keptInUse.clear();
    }

    void DropKept()
    {
        if (heap) {
            duk_safe_call(heap, ForgetKept, nullptr, 0, 1);
            duk_pop(heap);
        }
        kept.clear();
        keptInUse.clear();
        keptNext = 0;
    }

    // ---- the prelude's part of the global scope, made once --------------------
    // The prelude declares functions and literal values only. What running it
    // adds to a fresh global object is made once per prepared environment (by
    // running it on a scratch copy) and kept in the heap's stash as the
    // "part"; a run then gets those properties copied onto its global object,
    // in the same order and with the same attributes, and the part's functions
    // bound to its global scope, as running the prelude would have left them.
    // The functions (and what they reach: their prototype objects) are shared
    // by the runs like the built-ins: recorded with them and compared after
    // every run, so a run that changed one gets the environment made anew.
    static constexpr const char* kPartKey = "tavrinPrelude";
    static constexpr const char* kPartKeepKey = "tavrinPreludeReach";
    std::shared_ptr<const PreludeInfo> partFor;   // the prelude the part was made of (held, so that
                                                  // no other prelude takes its address); null: none made
    bool partFailed = false;                // the prelude cannot be made a part on this environment
    bool partInUse = false;                 // the part's functions are bound to the current run's scope
    bool rebase = false;                    // a part of another prelude: make the environment anew

    static duk_ret_t LoadCode(duk_context* ctx, void* udata)
    {
        const std::string* code = static_cast<const std::string*>(udata);
        duk_push_external_buffer(ctx);
        duk_config_buffer(ctx, -1, const_cast<char*>(code->data()), code->size());
        duk_load_function(ctx);
        return 1;
    }

    // [ ] → [ part ] on the scratch thread whose global object the prelude ran on;
    // the part is kept in the stash with its functions bound to the heap's scope.
    static duk_ret_t TakePart(duk_context* ctx, void* udata)
    {
        Impl* self = static_cast<Impl*>(udata);
        tavrin_push_prelude_part(ctx, self->base);
        tavrin_bind_prelude_part(ctx, -1, self->heap);
        self->stashedPart = nullptr;
        duk_push_heap_stash(ctx);
        duk_dup(ctx, -2);
        duk_put_prop_string(ctx, -2, kPartKey);
        duk_pop(ctx);
        return 1;
    }

    // [ part ] → [ part ]: the objects of the record kept alive with the part.
    static duk_ret_t KeepRecorded(duk_context* ctx, void* udata)
    {
        duk_push_heap_stash(ctx);
        tavrin_push_record_objects(ctx, udata);
        duk_put_prop_string(ctx, -2, kPartKeepKey);
        duk_pop(ctx);
        return 0;
    }

    // [ ] → [ undefined ]: the part added to ctx's global scope, with room for
    // as many properties more as udata (a size_t) says.
    static duk_ret_t AddPart(duk_context* ctx, void* udata)
    {
        if (!PushStashed(ctx, kPartKey, false))
            return DUK_RET_ERROR;
        tavrin_add_prelude_part(ctx, -1, *static_cast<const size_t*>(udata));
        duk_pop(ctx);
        duk_push_undefined(ctx);
        return 1;
    }

    // [ ] → [ ]: the part's functions bound to ctx's global scope.
    static duk_ret_t UnbindPart(duk_context* ctx, void*)
    {
        if (PushStashed(ctx, kPartKey, false)) {
            tavrin_bind_prelude_part(ctx, -1, ctx);
            duk_pop(ctx);
        }
        return 0;
    }

    static duk_ret_t DeletePart(duk_context* ctx, void*)
    {
        ImplOf(ctx)->stashedPart = nullptr;
        duk_push_heap_stash(ctx);
        duk_del_prop_string(ctx, -1, kPartKey);
        duk_del_prop_string(ctx, -1, kPartKeepKey);
        duk_pop(ctx);
        return 0;
    }

    void ForgetPart()
    {
        if (heap && partFor) {
            duk_safe_call(heap, DeletePart, nullptr, 0, 1);
            duk_pop(heap);
        }
        partFor = nullptr;
        partFailed = false;
        partInUse = false;
    }

    // Whether the current run (a thread on the prepared environment) can take
    // the prelude's part; makes it on first need.
    bool PartReady()
    {
        const std::shared_ptr<const PreludeInfo>& want = preludeInfo;
        if (!base || !builtins || env == base || !want)
            return false;
        if (partFor == want)
            return !partFailed;
        if (partFor) {
            rebase = true;
            return false;
        }
        partFor = want;
        partFailed = true;
        // [ run ] → [ run scratch ] on the prepared environment's stack.
        const duk_idx_t top = duk_get_top(base);
        bool made = false;
        if (duk_safe_call(base, PushRunEnv, nullptr, 0, 1) == DUK_EXEC_SUCCESS && duk_is_thread(base, -1)) {
            duk_context* scratch = duk_get_context(base, -1);
            if (duk_safe_call(scratch, LoadCode, const_cast<std::string*>(&want->bytecode), 0, 1) == DUK_EXEC_SUCCESS &&
                duk_pcall(scratch, 0) == DUK_EXEC_SUCCESS) {
                duk_pop(scratch);
                if (duk_safe_call(scratch, TakePart, this, 0, 1) == DUK_EXEC_SUCCESS) {
                    duk_xmove_top(base, scratch, 1);
                    void* record = tavrin_record_builtins_with(base, -1);
                    if (record && duk_safe_call(base, KeepRecorded, record, 0, 1) == DUK_EXEC_SUCCESS) {
                        tavrin_free_builtins_record(builtins);
                        builtins = record;
                        made = true;
                    } else {
                        tavrin_free_builtins_record(record);
                    }
                }
            }
        }
        duk_set_top(base, top);
        if (!made) {
            duk_safe_call(heap, DeletePart, nullptr, 0, 1);
            duk_pop(heap);
            return false;
        }
        partFailed = false;
        return true;
    }

    void ReleasePart()
    {
        if (heap && partInUse) {
            duk_safe_call(heap, UnbindPart, nullptr, 0, 1);
            duk_pop(heap);
        }
        partInUse = false;
    }

    void DropBase()
    {
        tavrin_free_builtins_record(builtins);
        builtins = nullptr;
        base = nullptr;
        ++unboundGeneration;
    }

    // What the runs found out about the names of their literal declarations,
    // so that one lookup per input answers it all: the name as the engine
    // takes it, whether the prelude declares it (for inputNamesPrelude), the
    // last run that declared it (a repeated name), and whether a fresh global
    // scope on the prepared environment's built-ins was seen not to hold it.
    // Every such scope holds the same (its global object a copy of the
    // prepared one, the built-ins unchanged), so the inputs of the next runs
    // need not be looked up in the engine again until the built-ins are made
    // anew (unboundGeneration).
    struct InputName
    {
        std::string engineName;
        bool preludeDeclares = false;
        unsigned long lastRun = 0;
        unsigned long unboundGeneration = 0;
        // The name as an engine string, kept reachable in the heap's stash
        // (kNamesKey, at keySlot) so that a run pushes it instead of interning
        // it again; valid only while keyGeneration is namesGeneration.
        void* key = nullptr;
        unsigned long keyGeneration = 0;
    };
    std::unordered_map<std::wstring, InputName> inputNames;
    // The entries of the last run's inputs, in its order: runs of one rule
    // script declare the same names in the same order, so a name is compared
    // with the one at its place before it is looked up.
    std::vector<std::pair<const std::wstring, InputName>*> inputsInOrder;
    std::shared_ptr<const PreludeInfo> inputNamesPrelude;
    std::vector<InputName*> inputNameScratch;
    unsigned long inputNamesRun = 0;
    // The kept names' array: a new heap or a cleared table starts it again
    // (its slots overwritten from 0), so no kept name outlives its heap and
    // the array never holds more than one table's names.
    static constexpr const char* kNamesKey = "tavrinNames";
    unsigned long namesGeneration = 1;
    duk_uarridx_t namesNext = 0;
    unsigned long unboundGeneration = 1;
    static constexpr size_t kUnboundNamesLimit = 4096;
    // The declarations the writer of the text being run listed beside it (null: none).
    const scriptscan::DeclarationList* handedInputs = nullptr;
    bool declsListed = false;        // the last text's declarations were the handed ones
    // Names of values left out of the runs that are handed inputs
    // (put_LeftOut), as the engine's texts (CESU-8), and those such a run read.
    std::vector<std::string> leftOut;
    std::vector<std::wstring> leftOutReads;
    bool describeErrors = true;     // see put_DescribeErrors

    // [ ] → [ undefined ]: every left-out name that the global object lacks
    // becomes an accessor of it. Its getter notes the read and stops the run:
    // a value left out is read by no run. Assigning it makes it a variable as
    // any other, and it is not enumerated, so that nothing but a read meets it.
    static duk_ret_t WatchLeftOut(duk_context* ctx, void* udata)
    {
        const Impl* self = static_cast<const Impl*>(udata);
        duk_push_global_object(ctx);
        for (const std::string& name : self->leftOut) {
            duk_push_lstring(ctx, name.data(), name.size());
            if (duk_has_prop(ctx, -2))
                continue;
            duk_push_lstring(ctx, name.data(), name.size());
            duk_push_c_function(ctx, ReadLeftOut, 0);
            duk_push_lstring(ctx, name.data(), name.size());
            duk_put_prop_string(ctx, -2, kLeftOutKey);
            duk_push_c_function(ctx, AssignLeftOut, 1);
            duk_push_lstring(ctx, name.data(), name.size());
            duk_put_prop_string(ctx, -2, kLeftOutKey);
            duk_def_prop(ctx, -4, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_CONFIGURABLE |
                                      DUK_DEFPROP_CLEAR_ENUMERABLE);
        }
        duk_pop(ctx);
        duk_push_undefined(ctx);
        return 1;
    }
    // The hidden property of an accessor's functions that holds its name.
    static constexpr const char* kLeftOutKey = "\xFF" "leftOut";

    // [ value ] → [ value ], or [ error ] when false: with watch, the left-out
    // accessors put in place (WatchLeftOut).
    bool Watch(bool watch)
    {
        if (!watch)
            return true;
        duk_pop(env);
        return duk_safe_call(env, WatchLeftOut, this, 0, 1) == DUK_EXEC_SUCCESS;
    }

    static duk_ret_t ReadLeftOut(duk_context* ctx)
    {
        duk_push_current_function(ctx);
        duk_get_prop_string(ctx, -1, kLeftOutKey);
        {
            // Gone before the error unwinds past this frame.
            const std::wstring name = StackText(ctx, -1).str();
            std::vector<std::wstring>& reads = ImplOf(ctx)->leftOutReads;
            if (std::find(reads.begin(), reads.end(), name) == reads.end())
                reads.push_back(name);
        }
        return duk_error(ctx, DUK_ERR_REFERENCE_ERROR, "%s is left out", duk_get_string(ctx, -1));
    }

    static duk_ret_t AssignLeftOut(duk_context* ctx)
    {
        duk_push_global_object(ctx);
        duk_push_current_function(ctx);
        duk_get_prop_string(ctx, -1, kLeftOutKey);
        duk_remove(ctx, -2);
        duk_dup(ctx, 0);
        duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE | DUK_DEFPROP_SET_ENUMERABLE |
                                  DUK_DEFPROP_SET_CONFIGURABLE);
        return 0;
    }

    bool CreateHeap()
    {
        DestroyHeap();
        heap = duk_create_heap(Alloc, Realloc, Free, this, Fatal);
        heapFresh = heap != nullptr;
        if (heap) {
            ++heaps;
            ++g_heaps;
        }
        ++namesGeneration;
        namesNext = 0;
        return heap != nullptr;
    }

    // Remembers where a throw happened: a thrown value that is not an error
    // object carries no line of its own.
    static duk_ret_t OnThrow(duk_context* ctx)
    {
        duk_memory_functions funcs;
        duk_get_memory_functions(ctx, &funcs);
        Impl* self = static_cast<Impl*>(funcs.udata);
        duk_inspect_callstack_entry(ctx, -2);
        long line = 0;
        if (duk_is_object(ctx, -1)) {
            duk_get_prop_string(ctx, -1, "lineNumber");
            line = static_cast<long>(duk_get_int_default(ctx, -1, 0));
            duk_pop(ctx);
        }
        duk_pop(ctx);
        self->throwLine = line;
        return 1;   // the thrown value, unchanged
    }

    // Prepares a fresh global scope: the engine's own "Duktape" object (heap
    // internals, finalizers) is not the script's business; it only keeps the
    // throw hook.
    static duk_ret_t PrepareEnv(duk_context* ctx, void*)
    {
        if (duk_get_global_string(ctx, "Duktape")) {
            duk_push_c_function(ctx, OnThrow, 1);
            duk_put_prop_string(ctx, -2, "errThrow");
        }
        duk_pop(ctx);
        duk_push_global_object(ctx);
        duk_del_prop_string(ctx, -1, "Duktape");
        duk_pop(ctx);
        return 0;
    }

    static duk_ret_t PushEnv(duk_context* ctx, void*)
    {
        duk_push_thread_new_globalenv(ctx);
        return 1;
    }

    // Reset: the current scope is given up at once (its memory can be collected);
    // the next one is made when a text or an expression needs it, so that an
    // engine made, set up and reset before its first run makes one scope, not three.
    void DropScope()
    {
        duk_context* const ran = env;
        if (mode != WholeText && !spoiled) {
            ReleaseKept();
            ReleasePart();
        }
        env = nullptr;
        throwLine = 0;
        // A stopped call may have left the heap mid-way through native work; a new
        // heap costs little next to the time the call already took.
        if (mode == WholeText || spoiled)
            DestroyHeap();
        else if (base && builtins && rebase) {
            // The prepared environment holds another prelude's part: the next run makes one anew.
            rebase = false;
            DropBase();
            DropKept();
            ForgetPart();
            duk_set_top(heap, 0);
        }
        else if (base && builtins) {
            if (ran && ran != base) {
                const size_t entries = tavrin_global_entries(ran);
                if (entries > globalsWanted && entries <= kGlobalsWantedLimit)
                    globalsWanted = entries;
            }
            duk_set_top(base, 0);   // the run's thread and global object become garbage
            // What a run leaves in cycles (functions and their prototypes, objects
            // pointing at each other) only a collection frees. Left to the engine's
            // own trigger they pile up to some fifty times the live heap, and every
            // run then allocates from memory long gone cold; collected as the heap
            // grows past what it held, it stays small and warm.
            if (bytes < collectedBytes)
                collectedBytes = bytes;
            if (bytes - collectedBytes > collectedBytes / 2 + kCollectionSlack) {
                duk_gc(heap, 0);
                collectedBytes = bytes;
            }
        }
        else if (heap) {
            DropBase();             // a prepared environment that served its one run
            duk_set_top(heap, 0);
        }
        spoiled = false;
    }

    // A fresh global scope: a new heap (whole text) or a new environment on the heap (fast).
    HRESULT EnsureScope()
    {
        if (env)
            return S_OK;
        RunMode newMode = GetRunMode();
        // A heap that scripts have used serves the fast path only, and only its own.
        if (!heap || (!heapFresh && (newMode == WholeText || mode == WholeText))) {
            if (!CreateHeap())
                return E_OUTOFMEMORY;
        }
        heapFresh = false;
        mode = newMode;
        if (mode == FastPath)
            return SharedScope();
        if (duk_safe_call(heap, PrepareEnv, nullptr, 0, 0) != DUK_EXEC_SUCCESS)
            return E_OUTOFMEMORY;
        env = heap;
        return S_OK;
    }

    // Makes the prepared environment whose built-ins the next runs share.
    bool MakeBase()
    {
        DropBase();
        // Programs loaded on the built-ins of the environment given up go with
        // it, and so does the prelude's part (its record went with DropBase).
        DropKept();
        ForgetPart();
        duk_set_top(heap, 0);
        if (duk_safe_call(heap, PushEnv, nullptr, 0, 1) != DUK_EXEC_SUCCESS || !duk_is_thread(heap, -1)) {
            duk_set_top(heap, 0);
            return false;
        }
        base = duk_get_context(heap, -1);
        if (duk_safe_call(base, PrepareEnv, nullptr, 0, 0) != DUK_EXEC_SUCCESS) {
            duk_set_top(heap, 0);
            base = nullptr;
            return false;
        }
        duk_set_top(base, 0);
        builtins = tavrin_record_builtins(base);
        return true;
    }

    // [ ] → [ thread ]: a thread on the prepared environment's built-ins with a
    // global object of its own, a copy of the prepared one; udata, when set, is
    // how many entries its table is to have room for (the prepared one is
    // made so large, its entries unchanged).
    static duk_ret_t PushRunEnv(duk_context* ctx, void* udata)
    {
        if (udata) {
            const size_t want = *static_cast<const size_t*>(udata);
            const size_t have = tavrin_global_entries(ctx);
            if (want > have)
                tavrin_reserve_globals(ctx, want - have);
        }
        duk_push_thread(ctx);
        duk_context* run = duk_get_context(ctx, -1);
        tavrin_push_global_copy(ctx, ctx);
        duk_xmove_top(run, ctx, 1);
        duk_set_global_object(run);
        return 1;
    }

    // A fresh global scope on the fast path: on the shared built-ins when no
    // earlier run changed them, else on a newly prepared environment.
    HRESULT SharedScope()
    {
        if (!base || !builtins || !tavrin_builtins_unchanged(builtins)) {
            if (!MakeBase())
                return E_OUTOFMEMORY;
            if (!builtins) {
                env = base;   // serves this run alone
                return S_OK;
            }
        }
        duk_set_top(base, 0);
        if (duk_safe_call(base, PushRunEnv, &globalsWanted, 0, 1) != DUK_EXEC_SUCCESS || !duk_is_thread(base, -1)) {
            duk_set_top(heap, 0);
            DropBase();
            return E_OUTOFMEMORY;
        }
        env = duk_get_context(base, -1);
        ++sharedRuns;
        ++g_sharedRuns;
        return S_OK;
    }

    HRESULT EnsureScope(CScriptError& error)
    {
        HRESULT hr = EnsureScope();
        if (FAILED(hr))
            error.Set(L"Out of memory", CString(), 0);
        return hr;
    }

    // Compiles a source text as a program in the current scope; leaves the function
    // or the error on the stack. True on success.
    bool Compile(const std::string& source)
    {
        return duk_pcompile_lstring(env, 0, source.data(), source.size()) == 0;
    }

    // Calls the function on top; leaves the result or the error. True on success.
    bool Call()
    {
        return duk_pcall(env, 0) == DUK_EXEC_SUCCESS;
    }

    // Describes the error value on top (and pops it) into description and line.
    static duk_ret_t DescribeError(duk_context* ctx, void* udata)
    {
        Impl* self = static_cast<Impl*>(udata);
        // [ error ] → [ error description line ]
        if (duk_is_error(ctx, 0)) {
            duk_get_prop_string(ctx, 0, "message");
            if (duk_is_undefined(ctx, -1)) {
                duk_pop(ctx);
                duk_push_string(ctx, "");
            } else {
                duk_to_string(ctx, -1);
            }
            duk_get_prop_string(ctx, 0, "lineNumber");
            duk_push_int(ctx, duk_get_int_default(ctx, -1, 0));
            duk_remove(ctx, -2);
        } else {
            duk_push_string(ctx, kErrorUncaught);
            duk_push_int(ctx, static_cast<duk_int_t>(self->throwLine));
        }
        return 2;
    }

    void TakeError(CScriptError& error, const wchar_t* source, size_t length)
    {
        CString description = L"Error";
        if (!describeErrors) {
            duk_pop(env);
            error.Set(timedOut ? TimeLimitText() : description, CString(), 0, timedOut);
            return;
        }
        long line = 0;
        if (duk_safe_call(env, DescribeError, this, 1, 2) == DUK_EXEC_SUCCESS) {
            description = StackText(env, -2);
            line = static_cast<long>(duk_get_int(env, -1));
        } else {
            description = CString(kErrorUncaught);
        }
        duk_pop_2(env);
        if (timedOut)
            description = TimeLimitText();
        error.Set(description, CString(scriptscan::LineText(source, length, line)), line, timedOut);
    }

    // A call that passed its deadline fails even when the script caught what
    // stopped it (a failed allocation) and went on: what it left is incomplete.
    HRESULT CheckStopped(HRESULT hr, CScriptError& error)
    {
        if (SUCCEEDED(hr) && timedOut) {
            error.Set(TimeLimitText(), CString(), 0, true);
            return DISP_E_EXCEPTION;
        }
        return hr;
    }

    // Reads the prelude once per process: compiles it, checks that it can run
    // apart from the rest, and keeps its bytecode.
    std::shared_ptr<const PreludeInfo> ReadPrelude()
    {
        auto info = std::make_shared<PreludeInfo>();
        scriptscan::PreludeShape shape;
        if (!scriptscan::ScanPrelude(prelude.data(), prelude.size(), shape))
            return info;
        // Each declaration must be one whole function, as the reading found it.
        for (const auto& f : shape.functions) {
            std::string piece = "(";
            AppendCesu8(piece, prelude.data() + f.first, f.second - f.first);
            piece += "\n)";
            bool ok = duk_pcompile_lstring(heap, 0, piece.data(), piece.size()) == 0;
            duk_pop(heap);
            if (!ok)
                return info;
        }
        // A function declared under a name a fresh global scope holds may fail to
        // declare (NaN), and fails before anything ran only as one text. The heap's
        // own global scope is a fresh one: scripts run in environments of their own.
        std::vector<std::string> names;
        for (const std::wstring& name : shape.functionNames) {
            names.emplace_back();
            AppendCesu8(names.back(), name.data(), name.size());
        }
        if (!names.empty()) {
            bool bound = duk_safe_call(heap, AnyOfNamesBound, &names, 0, 1) != DUK_EXEC_SUCCESS ||
                         duk_get_boolean(heap, -1);
            duk_pop(heap);
            if (bound)
                return info;
        }
        std::string source;
        AppendCesu8(source, prelude.data(), prelude.size());
        if (duk_pcompile_lstring(heap, 0, source.data(), source.size()) != 0) {
            duk_pop(heap);
            return info;
        }
        info->bytecode = TakeBytecode(heap);
        info->lines = scriptscan::CountLines(prelude.data(), prelude.size());
        info->initialized = shape.initializedVars;
        info->declared.insert(shape.declaredNames.begin(), shape.declaredNames.end());
        info->functions.insert(shape.functionNames.begin(), shape.functionNames.end());
        info->hasVars = !shape.varNames.empty();
        info->usable = true;
        return info;
    }

    const PreludeInfo& Prelude()
    {
        if (!preludeInfo) {
            std::lock_guard<std::mutex> lock(g_cacheMutex);
            auto it = g_preludes.find(prelude);
            if (it != g_preludes.end()) {
                preludeInfo = it->second;
            } else {
                preludeInfo = ReadPrelude();
                if (g_preludes.size() >= kPreludeCacheLimit)
                    g_preludes.clear();
                g_preludes.emplace(prelude, preludeInfo);
            }
            padding.assign(preludeInfo->lines, '\n');
        }
        return *preludeInfo;
    }

    // Whether the text can run as prelude + rest; rest receives where the rest begins.
    bool CanSplit(const wchar_t* text, size_t length, size_t& rest)
    {
        if (mode != FastPath || prelude.empty() || length < prelude.size() ||
            std::wmemcmp(text, prelude.data(), prelude.size()) != 0)
            return false;
        const PreludeInfo& info = Prelude();
        if (!info.usable)
            return false;
        rest = prelude.size();
        const wchar_t* r = text + rest;
        size_t n = length - rest;
        // As one text, a prelude ending in a name, a number or a line comment runs on
        // into the rest, and a "\r" at its end and a "\n" beginning the rest are one line break.
        if (n > 0 && !blanks::IsLineEnd(r[0]))
            return false;
        if (n > 0 && r[0] == L'\n' && text[rest - 1] == L'\r')
            return false;
        if (!scriptscan::StartsNewStatement(r, n))
            return false;
        for (const std::wstring& name : info.initialized)
            if (scriptscan::MayDeclareFunction(r, n, name))
                return false;
        return true;
    }

    // A literal declaration made ready for the engine.
    struct Literal
    {
        InputName* name;      // the name and its kept engine string
        scriptscan::LiteralDecl::Kind kind;
        bool negative;
        bool repeated;        // an earlier literal of the text has the same name
        bool numberRead;      // number holds the value (a decimal text read here)
        double number;
        std::string value;
    };
    // The literals of the text being run: the first count elements of literalScratch.
    struct LiteralList
    {
        const Literal* items = nullptr;
        size_t count = 0;
        unsigned long namesGeneration = 0;
        duk_uarridx_t* namesNext = nullptr;
        const Literal* begin() const { return items; }
        const Literal* end() const { return items + count; }
    };
    std::vector<scriptscan::LiteralDecl> declScratch;
    std::vector<Literal> literalScratch;
    LiteralList literals;

    // [ ] → [ whether the global object has (or inherits) any of the names ]
    static duk_ret_t AnyOfNamesBound(duk_context* ctx, void* udata)
    {
        const std::vector<std::string>* names = static_cast<const std::vector<std::string>*>(udata);
        duk_push_global_object(ctx);
        bool bound = false;
        for (const std::string& name : *names)
            if (duk_has_prop_lstring(ctx, -1, name.data(), name.size()))
                bound = true;
        duk_pop(ctx);
        duk_push_boolean(ctx, bound);
        return 1;
    }

    // Whether the rest, run after the prelude, declares its functions as the whole
    // text would: in the same order before the variables, and without a failing one.
    bool RestKeepsDeclarations(const wchar_t* rest, size_t length)
    {
        if (!scriptscan::FunctionNames(rest, length, nameScratch))
            return false;
        freshNames.clear();
        for (const std::wstring& name : nameScratch) {
            if (preludeInfo->functions.count(name))
                continue;
            if (preludeInfo->hasVars)
                return false;
            freshNames.emplace_back();
            AppendCesu8(freshNames.back(), name.data(), name.size());
        }
        if (freshNames.empty())
            return true;
        bool bound = duk_safe_call(env, AnyOfNamesBound, &freshNames, 0, 1) != DUK_EXEC_SUCCESS ||
                     duk_get_boolean(env, -1);
        duk_pop(env);
        return !bound;
    }
    std::vector<std::wstring> nameScratch;
    std::vector<std::string> freshNames;

    static duk_ret_t AnyNameBound(duk_context* ctx, void* udata)
    {
        const LiteralList* literals = static_cast<const LiteralList*>(udata);
        duk_push_global_object(ctx);
        bool bound = false;
        for (const Literal& l : *literals)
            if (duk_has_prop_lstring(ctx, -1, l.name->engineName.data(), l.name->engineName.size()))
                bound = true;
        duk_pop(ctx);
        duk_push_boolean(ctx, bound);
        return 1;
    }

    static void PushLiteralValue(duk_context* ctx, const Literal& l)
    {
        switch (l.kind) {
        case scriptscan::LiteralDecl::Number:
            if (l.numberRead) {
                duk_push_number(ctx, l.negative ? -l.number : l.number);
                break;
            }
            duk_push_lstring(ctx, l.value.data(), l.value.size());
            duk_push_number(ctx, l.negative ? -duk_to_number(ctx, -1) : duk_to_number(ctx, -1));
            duk_remove(ctx, -2);
            break;
        case scriptscan::LiteralDecl::String: duk_push_lstring(ctx, l.value.data(), l.value.size()); break;
        case scriptscan::LiteralDecl::True: duk_push_true(ctx); break;
        case scriptscan::LiteralDecl::False: duk_push_false(ctx); break;
        default: duk_push_null(ctx); break;
        }
    }

    // The effect of "var NAME = LITERAL;" in global code for names not bound before.
    static duk_ret_t DefineLiterals(duk_context* ctx, void* udata)
    {
        const LiteralList* literals = static_cast<const LiteralList*>(udata);
        tavrin_reserve_globals(ctx, literals->count);
        PushStashArray(ctx, kNamesKey);
        duk_push_global_object(ctx);
        // [ names global ]
        // No name was bound before (AnyNameBound) and the prelude declares none
        // of them, so a name is bound here only when an earlier literal set it.
        for (const Literal& l : *literals) {
            InputName& name = *l.name;
            if (name.keyGeneration != literals->namesGeneration) {
                duk_push_lstring(ctx, name.engineName.data(), name.engineName.size());
                void* key = duk_get_heapptr(ctx, -1);
                duk_put_prop_index(ctx, -3, *literals->namesNext);
                // Kept only once the array holds it.
                ++*literals->namesNext;
                name.key = key;
                name.keyGeneration = literals->namesGeneration;
            }
            // The key is reachable from the names' array. A plain value goes
            // straight into its entry; a text is made an engine string first.
            if (!l.repeated) {
                int kind = 1;
                double number = 0;
                switch (l.kind) {
                case scriptscan::LiteralDecl::Number:
                    if (l.numberRead) {
                        kind = 0;
                        number = l.negative ? -l.number : l.number;
                    }
                    break;
                case scriptscan::LiteralDecl::String: break;
                case scriptscan::LiteralDecl::True: kind = 2; break;
                case scriptscan::LiteralDecl::False: kind = 3; break;
                default: kind = 4; break;
                }
                if (kind == 1)
                    PushLiteralValue(ctx, l);
                if (tavrin_def_global_input(ctx, name.key, kind, number))
                    continue;
                if (kind == 1)
                    duk_pop(ctx);
            }
            duk_push_heapptr(ctx, name.key);
            PushLiteralValue(ctx, l);
            if (l.repeated)
                duk_put_prop(ctx, -3);   // a repeated name: the later value wins
            else
                tavrin_def_prop_we(ctx, -3);
        }
        duk_pop_2(ctx);
        return 0;
    }

    // Leaves the compiled rest on the stack, from the cache or compiled now; its
    // cache entry in entry. False with the error on the stack when it does not compile.
    bool CompiledBody(const wchar_t* body, size_t length, size_t lineOffset, std::shared_ptr<const CompiledRest>& entry)
    {
        // Every run looks its rest up: a hash of the whole text (and a key
        // copied from it) would cost more than the comparison alone.
        const size_t key = scriptscan::SampleHash(body, length, lineOffset);
        auto same = [&](const CompiledRest& r) {
            return r.lineOffset == lineOffset && r.body.size() == length &&
                   std::wmemcmp(r.body.data(), body, length) == 0;
        };
        {
            std::lock_guard<std::mutex> lock(g_cacheMutex);
            for (auto range = g_rests.equal_range(key); range.first != range.second; ++range.first)
                if (same(*range.first->second)) {
                    entry = range.first->second;
                    break;
                }
        }
        lastBodyCached = false;
        if (entry) {
            if (PushProgram(entry->bytecode, entry)) {
                lastBodyCached = true;
                return true;
            }
            duk_pop(env);
        }
        std::unique_ptr<const ClosingJoin> closing = CompileApart(body, length, lineOffset);
        if (!closing) {
            std::string source(lineOffset, '\n');
            AppendCesu8(source, body, length);
            if (!Compile(source))
                return false;
        }
        auto fresh = std::make_shared<CompiledRest>();
        fresh->body.assign(body, length);
        fresh->lineOffset = lineOffset;
        fresh->namesKnown = scriptscan::FunctionNames(body, length, fresh->functionNames);
        fresh->closing = std::move(closing);
        duk_dup(env, -1);
        fresh->bytecode = TakeBytecode(env);
        entry = fresh;
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        if (g_rests.size() >= kRestCacheLimit)
            g_rests.clear();
        for (auto range = g_rests.equal_range(key); range.first != range.second; ++range.first)
            if (same(*range.first->second)) {
                range.first->second = std::move(fresh);   // compiled meanwhile by another engine
                return true;
            }
        g_rests.emplace(key, std::move(fresh));
        return true;
    }

    // A body ending in a closing statement that can run apart: the text before
    // it compiles on its own, so the statement's tokens (a name first, on a line
    // of its own) cannot belong to anything before it, and together they compile
    // as the whole body does (a body this short cannot reach the compiler's
    // limits of constants and registers, and the statement declares nothing).
    // Leaves the function of the text before it on the stack and returns the
    // statement, to run after it (RunClosing); null with the stack unchanged otherwise.
    static constexpr size_t kApartLimit = 64u * 1024u;
    std::unique_ptr<const ClosingJoin> CompileApart(const wchar_t* body, size_t length, size_t lineOffset)
    {
        auto join = std::make_unique<ClosingJoin>();
        size_t at = 0;
        if (length > kApartLimit || !ReadClosingStatement(body, length, at, *join))
            return nullptr;
        std::string source(lineOffset + scriptscan::CountLines(body, at), '\n');
        AppendCesu8(source, body + at, length - at);
        if (!Compile(source)) {
            duk_pop(env);
            return nullptr;
        }
        join->bytecode = TakeBytecode(env);
        source.assign(lineOffset, '\n');
        AppendCesu8(source, body, at);
        if (!Compile(source)) {
            duk_pop(env);
            return nullptr;
        }
        return join;
    }

    // A join longer than this runs as bytecode: the engine then meets any limit
    // of the heap (and of a text's length) as the statement would.
    static constexpr size_t kJoinLimit = 256u * 1024u;
    std::string joinScratch;
    unsigned long nativeJoins = 0;

    // The names of a closing statement (those it joins, then its target) as
    // engine strings kept in the names' array (kNamesKey): valid while
    // generation is namesGeneration. The rest is held so that no other
    // statement takes its address.
    struct JoinNames
    {
        std::shared_ptr<const CompiledRest> rest;
        unsigned long generation = 0;
        std::vector<void*> keys;
    };
    std::unordered_map<const ClosingJoin*, JoinNames> joinNames;

    struct JoinCall
    {
        const ClosingJoin* join;
        std::string* out;
        JoinNames* names;
        unsigned long generation;
        duk_uarridx_t* namesNext;
    };

    // [ ] → [ ]: the names of the closing statement made engine strings and kept.
    static void KeepJoinNames(duk_context* ctx, const JoinCall& call)
    {
        const ClosingJoin& j = *call.join;
        PushStashArray(ctx, kNamesKey);
        for (size_t i = 0; i <= j.pieces.size(); ++i) {
            const std::string& name = i < j.pieces.size() ? j.pieces[i].text : j.target;
            if (i < j.pieces.size() && !j.pieces[i].name)
                continue;
            duk_push_lstring(ctx, name.data(), name.size());
            void* key = duk_get_heapptr(ctx, -1);
            duk_put_prop_index(ctx, -2, (*call.namesNext)++);
            call.names->keys[i] = key;   // kept only once the array holds it
        }
        duk_pop(ctx);
        call.names->generation = call.generation;
    }

    // [ ] → [ whether done ]: the closing statement's effect, made here when it
    // runs no script code and cannot fail (every name an own data property of
    // the global object, every value joined a plain one, the target writable or
    // made anew); nothing is changed when it is not done.
    static duk_ret_t JoinClosing(duk_context* ctx, void* udata)
    {
        const JoinCall* call = static_cast<const JoinCall*>(udata);
        const ClosingJoin& j = *call->join;
        std::string& out = *call->out;
        if (call->names->generation != call->generation)
            KeepJoinNames(ctx, *call);
        void* const* keys = call->names->keys.data();
        bool ok = true;
        if (j.pieces.size() == 1 && j.pieces[0].name) {
            // No "+": the value itself, whatever it is.
            ok = tavrin_push_own_global(ctx, keys[0], 0) != 0;
        } else {
            out.clear();
            for (size_t i = 0; i < j.pieces.size(); ++i) {
                const ClosingJoin::Piece& piece = j.pieces[i];
                if (!piece.name) {
                    out += piece.text;
                    continue;
                }
                if (!tavrin_push_own_global(ctx, keys[i], 1)) {
                    ok = false;
                    break;
                }
                // The conversion "+" makes of a plain value; a whole number
                // (below 2^53) is its digits, as the language writes it.
                const double d = duk_get_type(ctx, -1) == DUK_TYPE_NUMBER ? duk_get_number(ctx, -1) : 0.5;
                if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
                    char digits[24];
                    const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(d)).ptr;
                    out.append(digits, static_cast<size_t>(end - digits));
                } else {
                    duk_size_t n = 0;
                    const char* s = duk_to_lstring(ctx, -1, &n);
                    out.append(s, n);
                }
                duk_pop(ctx);
                if (out.size() > kJoinLimit) {
                    ok = false;
                    break;
                }
            }
            if (ok)
                duk_push_lstring(ctx, out.data(), out.size());
        }
        ok = ok && tavrin_put_own_global(ctx, keys[j.pieces.size()]) != 0;
        duk_push_boolean(ctx, ok);
        return 1;
    }

    // Runs the closing statement taken apart from the rest: joined here when it
    // can be, else its own bytecode, whose errors carry the line of the whole text.
    HRESULT RunClosing(const std::shared_ptr<const CompiledRest>& entry, const wchar_t* text, size_t length,
                       CScriptError& error)
    {
        const ClosingJoin& join = *entry->closing;
        if (bytes < kHeapLimit / 2) {
            if (joinNames.size() >= kKeptLimit && !joinNames.count(&join)) {
                // The next run starts the names' array again, so that it holds no more than these.
                joinNames.clear();
                inputNamesPrelude = nullptr;
            }
            JoinNames& names = joinNames[&join];
            if (names.generation != namesGeneration) {
                names.rest = entry;
                names.keys.assign(join.pieces.size() + 1, nullptr);
            }
            JoinCall call{&join, &joinScratch, &names, namesGeneration, &namesNext};
            const bool done = duk_safe_call(env, JoinClosing, &call, 0, 1) == DUK_EXEC_SUCCESS && duk_get_boolean(env, -1);
            duk_pop(env);
            if (done) {
                ++nativeJoins;
                ++g_nativeJoins;
                return S_OK;
            }
        }
        if (!PushProgram(join.bytecode, entry) || !Call()) {
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        duk_pop(env);
        return S_OK;
    }

    // The rest's leading literal declarations, as ReadLiteralDeclarations reads
    // them: the list the text's writer handed over where it ends where the
    // reading would, else read from the text.
    const scriptscan::LiteralDecl* LiteralDeclarations(const wchar_t* rest, size_t n, size_t restAt, size_t& count,
                                                       size_t& lines, size_t& bodyAt)
    {
        const scriptscan::DeclarationList* list = handedInputs;
        declsListed = false;
        if (declScratch.empty())
            declScratch.emplace_back();
        if (list && list->begin >= restAt &&
            scriptscan::EndOfListedDeclarations(rest, n, list->count, list->begin - restAt, list->end - restAt,
                                                declScratch[0], bodyAt, lines)) {
            count = list->count;
#ifndef NDEBUG
            // The writer's list is made to be what reading gives: every test run checks it.
            size_t readCount = 0, readLines = 0;
            assert(scriptscan::ReadLiteralDeclarations(rest, n, declScratch, readCount, readLines) == bodyAt);
            assert(readCount == count && readLines == lines);
            for (size_t i = 0; i < count; ++i) {
                const scriptscan::LiteralDecl& a = list->decls[i];
                const scriptscan::LiteralDecl& b = declScratch[i];
                assert(a.name == b.name && a.kind == b.kind && a.negative == b.negative && a.value == b.value);
            }
#endif
            declsListed = true;
            return list->decls.data();
        }
        bodyAt = scriptscan::ReadLiteralDeclarations(rest, n, declScratch, count, lines);
        return declScratch.data();
    }

    // The literals of the rest's declarations, each with the facts of its
    // name, ready for DefineLiterals. False when they cannot be set directly
    // (nothing has run then): the prelude declares one of the names, or the
    // scope holds one bound already.
    bool PrepareLiterals(const scriptscan::LiteralDecl* decls, size_t declCount, bool freshScope)
    {
        // The scratch elements are reused for their room: a run sets some hundred inputs.
        if (literalScratch.size() < declCount)
            literalScratch.resize(declCount);
        if (inputNameScratch.size() < declCount)
            inputNameScratch.resize(declCount);
        if (inputNamesPrelude != preludeInfo || inputNames.size() + declCount > kUnboundNamesLimit) {
            inputNames.clear();
            inputsInOrder.clear();
            inputNamesPrelude = preludeInfo;
            ++namesGeneration;
            namesNext = 0;
        }
        ++inputNamesRun;
        // A scope that ran nothing yet, on the shared built-ins: the names seen unbound before are unbound.
        const bool shared = freshScope && base && builtins && env != base;
        bool known = shared;
        for (size_t i = 0; i < declCount; ++i) {
            const scriptscan::LiteralDecl& d = decls[i];
            InputName* facts = NameFacts(i, d.name);
            if (facts->preludeDeclares)
                return false;
            inputNameScratch[i] = facts;
            Literal& l = literalScratch[i];
            l.name = facts;
            l.kind = d.kind;
            l.negative = d.negative;
            l.repeated = facts->lastRun == inputNamesRun;
            facts->lastRun = inputNamesRun;
            l.value.clear();
            AppendCesu8(l.value, d.value.data(), d.value.size());
            l.numberRead = l.kind == scriptscan::LiteralDecl::Number && ReadDecimal(l.value, l.number);
            known = known && facts->unboundGeneration == unboundGeneration;
        }
        literals = {literalScratch.data(), declCount, namesGeneration, &namesNext};
        if (declCount > 0 && !known) {
            bool bound = duk_safe_call(env, AnyNameBound, &literals, 0, 1) != DUK_EXEC_SUCCESS ||
                         duk_get_boolean(env, -1);
            duk_pop(env);
            if (bound)
                return false;
            if (shared)
                for (size_t i = 0; i < declCount; ++i)
                    inputNameScratch[i]->unboundGeneration = unboundGeneration;
        }
        return true;
    }

    // The facts of the name of the i-th input, kept in the order the inputs
    // came last time: a run mostly hands the names of the one before.
    InputName* NameFacts(size_t i, const std::wstring& name)
    {
        std::pair<const std::wstring, InputName>* entry = i < inputsInOrder.size() ? inputsInOrder[i] : nullptr;
        if (entry && entry->first == name)
            return &entry->second;
        auto found = inputNames.find(name);
        if (found == inputNames.end()) {
            found = inputNames.emplace(name, InputName()).first;
            AppendCesu8(found->second.engineName, name.data(), name.size());
            found->second.preludeDeclares = preludeInfo->declared.count(name) != 0;
        }
        entry = &*found;
        if (i < inputsInOrder.size())
            inputsInOrder[i] = entry;
        else
            inputsInOrder.push_back(entry);
        return &entry->second;
    }

    // A function the rest declares under an input's name replaces the input's
    // value only when declared before it; as one text the value wins. A function
    // under a name the prelude does not declare would come into being after the
    // inputs; as one text it comes before them. Either way the rest cannot run
    // after literals set directly.
    bool FunctionsClash(const CompiledRest& entry, const scriptscan::LiteralDecl* decls, size_t declCount) const
    {
        if (!entry.namesKnown)
            return true;
        for (const std::wstring& name : entry.functionNames) {
            if (!preludeInfo->functions.count(name))
                return true;
            for (size_t i = 0; i < declCount; ++i)
                if (decls[i].name == name)
                    return true;
        }
        return false;
    }

    // The prelude from bytecode, then the rest's literal declarations set directly,
    // then the rest of the rest from its cached bytecode. False when this text does
    // not allow it (nothing has run then); handled tells whether the run is over.
    bool RunWithLiterals(const wchar_t* text, size_t length, size_t restAt, bool freshScope, bool watch,
                         CScriptError& error, HRESULT& hr)
    {
        const wchar_t* rest = text + restAt;
        size_t n = length - restAt;
        size_t declCount = 0, declLines = 0;
        size_t bodyAt = 0;
        const scriptscan::LiteralDecl* const decls = LiteralDeclarations(rest, n, restAt, declCount, declLines, bodyAt);
        const wchar_t* body = rest + bodyAt;
        size_t bodyLength = n - bodyAt;
        if (!scriptscan::StartsNewStatement(body, bodyLength) || !PrepareLiterals(decls, declCount, freshScope))
            return false;
        std::shared_ptr<const CompiledRest> entry;
        if (!CompiledBody(body, bodyLength, padding.size() + declLines, entry)) {
            TakeError(error, text, length);
            hr = DISP_E_EXCEPTION;
            return true;
        }
        if (FunctionsClash(*entry, decls, declCount)) {
            duk_pop(env);
            return false;
        }
        ++literalRuns;
        ++g_literalRuns;
        if (declsListed)
            ++listedRuns;
        if (lastBodyCached) {
            ++cachedRests;
            ++g_cachedRests;
        }
        hr = RunPreludeThen(text, length, error, [this, watch]() {
            return duk_safe_call(env, DefineLiterals, &literals, 0, 1) == DUK_EXEC_SUCCESS && Watch(watch);
        }, declCount);
        if (SUCCEEDED(hr) && entry->closing)
            hr = RunClosing(entry, text, length, error);
        return true;
    }

    // With the rest's function on the stack: runs the prelude, the extra step
    // (which adds some `more` globals), then the rest.
    template <class Step>
    HRESULT RunPreludeThen(const wchar_t* text, size_t length, CScriptError& error, Step step, size_t more = 0)
    {
        bool ran;
        if (PartReady()) {
            partInUse = true;
            ran = duk_safe_call(env, AddPart, &more, 0, 1) == DUK_EXEC_SUCCESS;
        } else {
            ran = PushProgram(preludeInfo->bytecode, preludeInfo) && Call();
        }
        if (!ran) {
            duk_remove(env, -2);
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        duk_pop(env);
        // The step leaves one value: its result, or its error.
        if (!step()) {
            duk_remove(env, -2);
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        duk_pop(env);
        ++preludeRuns;
        ++g_preludeRuns;
        if (!Call()) {
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        duk_pop(env);
        return S_OK;
    }

    // Runs a text in the current scope; on failure the error object describes it.
    HRESULT Run(const wchar_t* text, CScriptError& error, bool allowSplit)
    {
        Clock clock(*this);
        return CheckStopped(RunText(text, error, allowSplit), error);
    }

    HRESULT RunText(const wchar_t* text, CScriptError& error, bool allowSplit)
    {
        const bool freshScope = env == nullptr;
        HRESULT scope = EnsureScope(error);
        if (FAILED(scope))
            return scope;
        size_t length = std::wcslen(text);
        size_t rest = 0;
        std::string source;
        // A run with values left out has their accessors before its own
        // statements run. Split, they stand after the prelude and the rest's
        // literals, which only declare and set names (the accessors skip
        // those), as the whole text would have met them: a component that
        // leaves out a field its runs never read keeps the compiled rests.
        const bool watch = handedInputs && !leftOut.empty();
        if (allowSplit && CanSplit(text, length, rest)) {
            HRESULT hr = S_OK;
            if (RunWithLiterals(text, length, rest, freshScope, watch, error, hr))
                return hr;
            if (RestKeepsDeclarations(text + rest, length - rest)) {
                source.reserve(padding.size() + (length - rest) * 3 / 2);
                source = padding;
                AppendCesu8(source, text + rest, length - rest);
                if (!Compile(source)) {
                    TakeError(error, text, length);
                    return DISP_E_EXCEPTION;
                }
                return RunPreludeThen(text, length, error, [this, watch]() {
                    duk_push_undefined(env);
                    return Watch(watch);
                });
            }
        }
        if (watch) {
            duk_push_undefined(env);
            if (!Watch(true)) {
                TakeError(error, text, length);
                return DISP_E_EXCEPTION;
            }
            duk_pop(env);
        }
        source.reserve(length * 3 / 2);
        AppendCesu8(source, text, length);
        if (!Compile(source)) {
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        if (!Call()) {
            TakeError(error, text, length);
            return DISP_E_EXCEPTION;
        }
        duk_pop(env);
        return S_OK;
    }

    // [ value ] → [ value type text ] with type 0 undefined, 1 null, 2 boolean,
    // 3 number, 4 text, 5 object; the text by the language's ToString.
    static duk_ret_t DescribeValue(duk_context* ctx, void*)
    {
        int type = 5;
        switch (duk_get_type(ctx, 0)) {
        case DUK_TYPE_NONE: case DUK_TYPE_UNDEFINED: type = 0; break;
        case DUK_TYPE_NULL: type = 1; break;
        case DUK_TYPE_BOOLEAN: type = 2; break;
        case DUK_TYPE_NUMBER: type = 3; break;
        case DUK_TYPE_STRING: type = 4; break;
        default: type = 5; break;
        }
        duk_push_int(ctx, type);
        duk_dup(ctx, 0);
        if (type == 0)
            duk_push_string(ctx, "");
        duk_to_string(ctx, -1);
        if (type == 0)
            duk_remove(ctx, -2);
        return 3;
    }

    // [ ] → [ value type text ] for a plain name, as DescribeValue gives them; a
    // missing name fails as an undefined reference would, with read left false.
    struct NameRead
    {
        const std::string* name;
        bool read;
    };
    static duk_ret_t ReadName(duk_context* ctx, void* udata)
    {
        NameRead* r = static_cast<NameRead*>(udata);
        duk_push_global_object(ctx);
        duk_push_lstring(ctx, r->name->data(), r->name->size());
        duk_dup_top(ctx);
        if (!duk_has_prop(ctx, -3))
            return DUK_RET_REFERENCE_ERROR;
        duk_get_prop(ctx, -2);
        duk_remove(ctx, -2);
        r->read = true;
        return DescribeValue(ctx, nullptr);
    }

    HRESULT Evaluate(const wchar_t* expression, CScriptError& error, CScriptVariant& result)
    {
        Clock clock(*this);
        HRESULT hr = CheckStopped(EvaluateText(expression, error, result), error);
        if (FAILED(hr))
            result = CScriptVariant();
        return hr;
    }

    HRESULT EvaluateText(const wchar_t* expression, CScriptError& error, CScriptVariant& result)
    {
        result = CScriptVariant();
        HRESULT scope = EnsureScope(error);
        if (FAILED(scope))
            return scope;
        size_t length = std::wcslen(expression);
        std::string source;
        AppendCesu8(source, expression, length);
        // A plain name is read and described in one protected call; anything
        // else, and a name that could not be read (for the error object),
        // goes through the compiler.
        NameRead name{&source, false};
        bool described = false;
        if (IsPlainName(source)) {
            described = duk_safe_call(env, ReadName, &name, 0, 3) == DUK_EXEC_SUCCESS;
            if (!described && !name.read)
                duk_pop_3(env);   // the error comes first, then two undefined
        }
        if (!described && !name.read) {
            if (!Compile(source) || !Call()) {
                TakeError(error, expression, length);
                return DISP_E_EXCEPTION;
            }
            described = duk_safe_call(env, DescribeValue, nullptr, 1, 3) == DUK_EXEC_SUCCESS;
        }
        if (!described) {
            duk_pop_2(env);   // the error comes first, then two undefined
            TakeError(error, expression, length);
            return DISP_E_EXCEPTION;
        }
        int type = duk_get_int(env, -2);
        CString text = StackText(env, -1);
        switch (type) {
        case 1: result = CScriptVariant::Null(); break;
        case 2: result = CScriptVariant::Bool(duk_get_boolean(env, -3) != 0); break;
        case 3: result = CScriptVariant::Number(duk_get_number(env, -3), text); break;
        case 4: result = CScriptVariant::Text(text); break;
        case 5: result = CScriptVariant::Object(text); break;
        default: break;
        }
        duk_pop_3(env);
        return S_OK;
    }

    // [ ] → [ [name, numArgs, name, numArgs, ...] ] of the script's own global functions.
    static duk_ret_t ListFunctions(duk_context* ctx, void*)
    {
        duk_push_array(ctx);
        duk_uarridx_t n = 0;
        duk_push_global_object(ctx);
        duk_enum(ctx, -1, DUK_ENUM_OWN_PROPERTIES_ONLY);
        while (duk_next(ctx, -1, 1)) {
            if (duk_is_ecmascript_function(ctx, -1)) {
                duk_get_prop_string(ctx, -1, "length");
                duk_int_t args = duk_get_int_default(ctx, -1, 0);
                duk_pop(ctx);
                duk_dup(ctx, -2);
                duk_put_prop_index(ctx, -6, n++);
                duk_push_int(ctx, args);
                duk_put_prop_index(ctx, -6, n++);
            }
            duk_pop_2(ctx);
        }
        duk_pop_2(ctx);
        return 1;
    }
};

extern "C" duk_bool_t tavrin_script_time_is_up(void* udata)
{
    CScriptControl::Impl* impl = static_cast<CScriptControl::Impl*>(udata);
    return impl && impl->TimeIsUp() ? 1 : 0;
}

// ---- error object and procedures ---------------------------------------------------

void CScriptError::Clear()
{
    m_description.Empty();
    m_text.Empty();
    m_line = 0;
    m_hasError = false;
    m_timeLimit = false;
}

void CScriptError::Set(const CString& description, const CString& text, long line, bool timeLimit)
{
    m_description = description;
    m_text = text;
    m_line = line;
    m_hasError = true;
    m_timeLimit = timeLimit;
}

const CScriptProcedure* CScriptProcedureCollection::Item(long index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return &m_items[static_cast<size_t>(index - 1)];
}

CScriptVariant CScriptVariant::Number(double d, CString text)
{
    CScriptVariant v;
    if (d >= -2147483648.0 && d <= 2147483647.0 && static_cast<double>(static_cast<int32_t>(d)) == d &&
        !(d == 0.0 && std::signbit(d))) {
        v.vt = VT_I4;
        v.lVal = static_cast<int32_t>(d);
    } else {
        v.vt = VT_R8;
    }
    v.dblVal = d;
    v.m_text = std::move(text);
    return v;
}

// ---- the control ------------------------------------------------------------------

CScriptControl::CScriptControl() = default;

CScriptControl::~CScriptControl()
{
    delete m_impl;
}

HRESULT CScriptControl::CreateInstance(CScriptControl** control)
{
    if (!control)
        return E_POINTER;
    *control = nullptr;
    CScriptControl* c = new (std::nothrow) CScriptControl();
    if (!c)
        return E_OUTOFMEMORY;
    c->m_impl = new (std::nothrow) Impl();
    // The heap is made now, so that a control that cannot work fails at once.
    if (!c->m_impl || !c->m_impl->CreateHeap()) {
        delete c;
        return E_OUTOFMEMORY;
    }
    *control = c;
    return S_OK;
}

void CScriptControl::Release()
{
    delete this;
}

HRESULT CScriptControl::put_AllowUI(bool allow)
{
    // The engine offers no user interface; the setting is kept for whoever asks.
    m_allowUI = allow;
    return S_OK;
}

HRESULT CScriptControl::put_Language(const wchar_t* language)
{
    if (!language)
        return E_POINTER;
    CString name(language);
    if (name.CompareNoCase(L"JScript") != 0 && name.CompareNoCase(L"JavaScript") != 0)
        return CO_E_CLASSSTRING;
    m_language = name;
    return S_OK;
}

HRESULT CScriptControl::Reset()
{
    m_error.Clear();
    m_procedures.Clear();
    m_impl->DropScope();
    return S_OK;
}

HRESULT CScriptControl::ExecuteStatement(const wchar_t* text)
{
    return ExecuteStatement(text, nullptr);
}

HRESULT CScriptControl::ExecuteStatement(const wchar_t* text, const scriptscan::DeclarationList* inputs)
{
    if (!text)
        return E_POINTER;
    struct Handed
    {
        Impl& impl;
        ~Handed() { impl.handedInputs = nullptr; }
    } handed{*m_impl};
    m_impl->handedInputs = inputs;
    return m_impl->Run(text, m_error, true);
}

void CScriptControl::put_LeftOut(const std::vector<std::wstring>& names)
{
    std::vector<std::string>& kept = m_impl->leftOut;
    if (kept.empty() && names.empty())
        return;
    kept.clear();
    for (const std::wstring& name : names) {
        std::string text;
        AppendCesu8(text, name.data(), name.size());
        kept.push_back(std::move(text));
    }
}

void CScriptControl::put_DescribeErrors(bool describe)
{
    m_impl->describeErrors = describe;
}

std::vector<std::wstring> CScriptControl::TakeLeftOutReads()
{
    std::vector<std::wstring> reads;
    reads.swap(m_impl->leftOutReads);
    return reads;
}

HRESULT CScriptControl::AddCode(const wchar_t* code)
{
    if (!code)
        return E_POINTER;
    return m_impl->Run(code, m_error, false);
}

HRESULT CScriptControl::Eval(const wchar_t* expression, CScriptVariant* result)
{
    if (!expression || !result)
        return E_POINTER;
    return m_impl->Evaluate(expression, m_error, *result);
}

CScriptProcedureCollection* CScriptControl::get_Procedures()
{
    m_procedures.Clear();
    if (FAILED(m_impl->EnsureScope()))
        return &m_procedures;
    duk_context* env = m_impl->env;
    if (!env)
        return &m_procedures;
    // Reading the globals may call a script's getters.
    Impl::Clock clock(*m_impl);
    if (duk_safe_call(env, Impl::ListFunctions, nullptr, 0, 1) == DUK_EXEC_SUCCESS) {
        duk_size_t n = duk_get_length(env, -1);
        for (duk_size_t i = 0; i + 1 < n; i += 2) {
            duk_get_prop_index(env, -1, static_cast<duk_uarridx_t>(i));
            CString name = StackText(env, -1);
            duk_pop(env);
            duk_get_prop_index(env, -1, static_cast<duk_uarridx_t>(i + 1));
            long args = static_cast<long>(duk_get_int(env, -1));
            duk_pop(env);
            m_procedures.Add(name, args);
        }
    }
    duk_pop(env);
    return &m_procedures;
}

HRESULT CScriptControl::put_Prelude(const wchar_t* text)
{
    std::wstring prelude = text ? text : L"";
    if (prelude == m_impl->prelude)
        return S_OK;
    m_impl->prelude = std::move(prelude);
    m_impl->preludeInfo.reset();
    m_impl->padding.clear();
    return S_OK;
}

void CScriptControl::SetRunMode(RunMode mode)
{
    g_runMode.store(mode);
}

CScriptControl::RunMode CScriptControl::GetRunMode()
{
    return static_cast<RunMode>(g_runMode.load());
}

double CScriptControl::ReadTimeLimit(const CString& settingsFile)
{
    CString text;
    SettingsFile::GetString(kLimitSection, kLimitKey, L"", text, 64, settingsFile);
    // A missing key keeps the default without a word.
    if (blanks::IsBlankText(text.GetString()))
        return kDefaultTimeLimit;
    // Read by the one number reader, as every number of the engine is,
    // whatever the process's locale says of decimal points.
    double seconds = 0;
    if (numbertext::ReadWhole(text.GetString(), seconds, numbertext::Form::Full) && std::isfinite(seconds) &&
        seconds >= 0)
        return seconds;
    // A value that is no count of seconds ("abc", "1s", "-1") would be the
    // default unseen.
    const CString told = L"the settings file " + OsFile::NameText(OsFile::NativePath(settingsFile.GetString())) +
                         L" gives TimeLimit \"" + text + L"\" under [Script], which is no count of seconds: " +
                         CString(std::to_string(static_cast<long long>(kDefaultTimeLimit))) + L" s is used instead";
    CHostUi::Current()->MessageBox(told, L"Tavrin17", MB_OK | MB_ICONWARNING);
    return kDefaultTimeLimit;
}

void CScriptControl::SetTimeLimit(double seconds)
{
    g_timeLimitMs.store(seconds < 0 ? -1 : LimitMs(seconds));
}

double CScriptControl::GetTimeLimit()
{
    return static_cast<double>(CurrentLimitMs()) / 1000.0;
}

size_t CScriptControl::HeapBytes() const
{
    return m_impl->bytes;
}

CScriptControl::Stats CScriptControl::GetStats() const
{
    Stats s;
    s.preludeRuns = m_impl->preludeRuns;
    s.literalRuns = m_impl->literalRuns;
    s.cachedRests = m_impl->cachedRests;
    s.listedRuns = m_impl->listedRuns;
    s.sharedRuns = m_impl->sharedRuns;
    s.nativeJoins = m_impl->nativeJoins;
    s.heaps = m_impl->heaps;
    return s;
}

CScriptControl::Stats CScriptControl::TotalStats()
{
    Stats s;
    s.preludeRuns = g_preludeRuns.load();
    s.literalRuns = g_literalRuns.load();
    s.cachedRests = g_cachedRests.load();
    s.sharedRuns = g_sharedRuns.load();
    s.nativeJoins = g_nativeJoins.load();
    s.heaps = g_heaps.load();
    return s;
}
