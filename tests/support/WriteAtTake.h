#pragma once
// Runs a test's write at the end of each take of prints while it lives: the
// test writes to the project there as another program would while the
// calculation reads.
#include <functional>
#include <utility>
#include <vector>
#include "platform/steel/CProjectWatch.h"

namespace tavrintest {

class WriteAtTake : public CProjectWatch
{
public:
    explicit WriteAtTake(std::function<void(const std::vector<int>&)> write)
        : m_write(std::move(write)), m_before(Install(this)) {}
    ~WriteAtTake() override { Install(m_before); }
    WriteAtTake(const WriteAtTake&) = delete;
    WriteAtTake& operator=(const WriteAtTake&) = delete;
    void InputsTaken(const std::vector<int>& comIds) override { m_write(comIds); }

private:
    std::function<void(const std::vector<int>&)> m_write;
    CProjectWatch* m_before;
};

} // namespace tavrintest
