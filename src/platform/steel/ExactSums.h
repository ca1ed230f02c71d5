#pragma once
// The bill's sums, exact for every row the ranges admit (rowranges): each row
// counts as it shows, its weight in whole grams and its bars' length in whole
// millimetres, times its floor multiplier, and the rows add as whole numbers.
// A row may weigh 1e9 kg on a floor that counts 1e9 times, 1e21 grams, and
// its bars may be 1e9 long by 1e9 mm: beyond a double's exact whole numbers
// and beyond 64 bits, so they are held in 128.
#include <string>
#include "tavrin/TavrinApi.h"

// SQLite's own types, named without its header, which nothing above the
// platform includes.
struct sqlite3;
struct sqlite3_stmt;

namespace exactsums {

using Whole = __int128;

// A row's weight in whole grams: the weight in kg as it shows (the shortest
// decimal text that reads back to it, as `results` prints it), rounded half up
// on those digits to three places. 1.0005 kg is 1001 g, though the binary
// value lies below 1.0005. For a weight within the bill's bounds (1e9).
Whole Grams(double kg);

// A row's bars' length in whole millimetres: the count times the length of
// one bar (mm), each as it shows, multiplied exactly and rounded half up. For
// figures within the bill's bounds.
Whole Millimetres(double count, double length);

// Registers on the connection the aggregate functions the views sum with:
// tv_grams(weight, floors) and tv_millimetres(count, length, floors), the sums
// of Grams(weight) and Millimetres(count, length) times floors over the rows
// whose weight (or count and length) is not NULL, as the decimal text of the
// exact sum ("0" of none). A value no row in range holds (not a number, a
// magnitude beyond the bounds, a multiplier that is no whole number) fails the
// query: the views sum only rows in range. SQLite's result code.
int Register(sqlite3* db);

// The sum a query gave in column c: the text of an aggregate above, an integer,
// or NULL (0).
Whole Column(sqlite3_stmt* stmt, int c);

// The decimal text of a whole number.
TAVRIN_API std::string Text(Whole value);

} // namespace exactsums
