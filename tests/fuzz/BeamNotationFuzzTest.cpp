// The beam-notation fuzz harness over its seed corpus (the notation forms of
// every kind, width changes, the supports too narrow to space their bars,
// cantilevers, break points, bad texts) and over every input the fuzzer found
// at fault, and the wall-notation harness over its seeds (wall texts under
// every category), and the column and beam auxiliary-bar harnesses over theirs
// (each on its fixture project, in a folder of its own for the notation log);
// the sanitizers of the test build are the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/BeamAuxNotationHarness.h"
#include "fuzz/BeamNotationHarness.h"
#include "fuzz/ColumnNotationHarness.h"
#include "fuzz/FoundationBeamHarness.h"
#include "fuzz/WallNotationHarness.h"
#include "support/ProjectFixture.h"

namespace {

// Runs the harness over every seed of the corpus folder; the sanitizers are the check.
template <typename Harness>
void RunCorpus(const char* folder, Harness harness)
{
    const std::filesystem::path corpus = std::filesystem::path(TAVRIN_SOURCE_DIR) / "tests/fuzz/corpus" / folder;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(0, harness(data.data(), data.size()));
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << corpus;
}

TEST(BeamNotationFuzz, SeedCorpusRunsClean)
{
    RunCorpus("beam_notation", fuzz::BeamNotationOneInput);
}

TEST(FoundationBeamFuzz, SeedCorpusRunsClean)
{
    RunCorpus("foundation_beam", fuzz::FoundationBeamOneInput);
}

TEST(WallNotationFuzz, SeedCorpusRunsClean)
{
    RunCorpus("wall_notation", fuzz::WallNotationOneInput);
}

// The harnesses that calculate read a fixture project's steel data.
class ProjectCorpus : public tavrintest::ProjectFixture
{
protected:
    explicit ProjectCorpus(const char* folder) : ProjectFixture(folder, "tavrin-fuzz") {}
    void SetUp() override
    {
        ProjectFixture::SetUp();
        WorkInSysDataFolder();
    }
};

class ColumnCorpus : public ProjectCorpus
{
protected:
    ColumnCorpus() : ProjectCorpus("column/project") {}
};

class BeamAuxCorpus : public ProjectCorpus
{
protected:
    BeamAuxCorpus() : ProjectCorpus("beam") {}
};

TEST_F(ColumnCorpus, SeedCorpusRunsClean)
{
    RunCorpus("column_notation", fuzz::ColumnNotationOneInput);
}

TEST_F(BeamAuxCorpus, SeedCorpusRunsClean)
{
    RunCorpus("beam_aux_notation", fuzz::BeamAuxNotationOneInput);
}

} // namespace
