#pragma once
// The host run by a shell command line, its standard output and error kept
// apart, and plain SQL on a project as another program runs it.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sqlite3.h>
#include <unistd.h>
#include "support/HostCommand.h"

namespace hostapart {

namespace fs = std::filesystem;

struct HostRun {
    int status;
    std::string out;
    std::string err;
};

inline HostRun Host(const std::string& args)
{
    const fs::path errFile = fs::temp_directory_path() / ("tavrin-host-err-" + std::to_string(getpid()));
    HostRun r{-1, {}, {}};
    r.status = tavrintest::RunCommand(std::string(TAVRIN_HOST_EXE) + " " + args + " 2>'" + errFile.string() + "'", r.out);
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return r;
}

inline std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

// Plain SQL on the file, as another program runs it: foreign keys off.
inline void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, ("PRAGMA foreign_keys = OFF; " + sql).c_str(), nullptr, nullptr, nullptr))
        << sqlite3_errmsg(h);
    sqlite3_close(h);
}

} // namespace hostapart
