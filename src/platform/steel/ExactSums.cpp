#include "platform/steel/ExactSums.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include "platform/steel/CProjectReport.h"

namespace exactsums {

namespace {

// 10^0 ... 10^38, the powers a Whole holds.
const Whole* Powers()
{
    static const struct Table {
        Whole p[39];
        Table()
        {
            p[0] = 1;
            for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
        }
    } table;
    return table.p;
}

// A finite double as the decimal it shows: digits times 10^exponent, the
// digits the shortest that read back to it (at most 17).
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
    bool negative = false;
};

Decimal Shown(double v)
{
    char text[40];
    const std::to_chars_result made = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    Decimal d;
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int fraction = 0;
    bool point = false;
    for (; p < made.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (point) ++fraction;
    }
    // The exponent to_chars wrote: a sign and digits to the end of its text.
    int exponent = 0;
    if (p < made.ptr) {
        const char* q = p + 1;
        const bool minus = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        for (; q < made.ptr; ++q) exponent = exponent * 10 + (*q - '0');
        if (minus) exponent = -exponent;
    }
    d.exponent = exponent - fraction;
    return d;
}

// A non-negative value times 10^scale, rounded half up to a whole number.
// The scaled value lies within a Whole's range (the callers' bounds).
Whole Scaled(Whole value, int scale)
{
    if (scale >= 0) return value * Powers()[scale];
    if (scale < -38) return 0;
    const Whole unit = Powers()[-scale];
    return (value + unit / 2) / unit;
}

Whole Signed(bool negative, Whole value)
{
    return negative ? -value : value;
}

// The running sum of an aggregate, in SQLite's memory for it (aligned to 8
// bytes only, so copied in and out).
Whole& Sum(sqlite3_context* ctx, Whole& local)
{
    if (void* kept = sqlite3_aggregate_context(ctx, sizeof(Whole))) std::memcpy(&local, kept, sizeof local);
    return local;
}

void Keep(sqlite3_context* ctx, const Whole& sum)
{
    if (void* kept = sqlite3_aggregate_context(ctx, sizeof(Whole))) std::memcpy(kept, &sum, sizeof sum);
}

// A figure of a row in range: a number of a magnitude within the bounds.
bool Figure(sqlite3_value* v, double& out)
{
    const int type = sqlite3_value_type(v);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return false;
    out = sqlite3_value_double(v);
    return std::fabs(out) <= CProjectReport::kLargestFigure;
}

// A multiplier of a row in range: a whole number within the bounds.
bool Floors(sqlite3_value* v, long long& out)
{
    if (sqlite3_value_type(v) != SQLITE_INTEGER) return false;
    out = sqlite3_value_int64(v);
    return out >= -CProjectReport::kLargestFigure && out <= CProjectReport::kLargestFigure;
}

void Failed(sqlite3_context* ctx, const char* name)
{
    const std::string said = std::string(name) + ": a value out of the bill's range";
    sqlite3_result_error(ctx, said.c_str(), -1);
}

void GramsStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    double kg = 0;
    long long floors = 0;
    if (!Figure(argv[0], kg) || !Floors(argv[1], floors)) return Failed(ctx, "tv_grams");
    Whole local = 0;
    Keep(ctx, Sum(ctx, local) + Grams(kg) * floors);
}

void MillimetresStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) return;
    double count = 0, length = 0;
    long long floors = 0;
    if (!Figure(argv[0], count) || !Figure(argv[1], length) || !Floors(argv[2], floors))
        return Failed(ctx, "tv_millimetres");
    Whole local = 0;
    Keep(ctx, Sum(ctx, local) + Millimetres(count, length) * floors);
}

void Final(sqlite3_context* ctx)
{
    Whole sum = 0;
    if (void* kept = sqlite3_aggregate_context(ctx, 0)) std::memcpy(&sum, kept, sizeof sum);
    const std::string text = Text(sum);
    sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

Whole Grams(double kg)
{
    const Decimal d = Shown(kg);
    return Signed(d.negative, Scaled(d.digits, d.exponent + 3));
}

Whole Millimetres(double count, double length)
{
    const Decimal a = Shown(count), b = Shown(length);
    return Signed(a.negative != b.negative, Scaled(static_cast<Whole>(a.digits) * b.digits, a.exponent + b.exponent));
}

int Register(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_function_v2(db, "tv_grams", 2, flags, nullptr, nullptr, GramsStep, Final, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "tv_millimetres", 3, flags, nullptr, nullptr, MillimetresStep, Final,
                                        nullptr);
    return rc;
}

Whole Column(sqlite3_stmt* stmt, int c)
{
    switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, c);
    case SQLITE_TEXT: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        const bool negative = *p == '-';
        Whole value = 0;
        for (p += negative; *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
        return Signed(negative, value);
    }
    default:
        return 0;
    }
}

std::string Text(Whole value)
{
    const bool negative = value < 0;
    char digits[48];
    char* p = digits + sizeof digits;
    do {
        const int digit = static_cast<int>(value % 10);
        *--p = static_cast<char>('0' + (negative ? -digit : digit));
        value /= 10;
    } while (value != 0);
    if (negative) *--p = '-';
    return std::string(p, digits + sizeof digits);
}

} // namespace exactsums
