/*
 * Checks how ProcessMemory turns the text of a Linux status file into byte counts, and that a
 * reading of the running process is plausible. Values are compared only on Linux; elsewhere Read
 * just has to return.
 */
#include "engine/system/ProcessMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::ProcessMemory;

TEST(ProcessMemoryTest, StatusLinesAreReadInKilobytes) {
    const char* status =
        "Name:\tgame_tests\n"
        "VmPeak:\t  900000 kB\n"
        "VmHWM:\t   20480 kB\n"
        "VmRSS:\t   10240 kB\n"
        "RssAnon:\t    8000 kB\n";
    ProcessMemory m = ProcessMemory::ParseStatus(status);
    // Sizes come in kB and are stored in bytes: 10240 kB becomes 10485760.
    EXPECT_EQ(m.residentBytes, 10240u * 1024);
    EXPECT_EQ(m.peakResidentBytes, 20480u * 1024);
    EXPECT_EQ(m.heapInUseBytes, 0u);

    // Missing or garbled lines read 0; a key inside another line does not count.
    m = ProcessMemory::ParseStatus("XVmRSS:\t5 kB\nVmHWM:\tlots\n");
    EXPECT_EQ(m.residentBytes, 0u);
    EXPECT_EQ(m.peakResidentBytes, 0u);
}

TEST(ProcessMemoryTest, ThisProcessHasResidentMemoryAndAPeakAtLeastAsHigh) {
    ProcessMemory m = ProcessMemory::Read();
#if defined(__linux__)
    EXPECT_GT(m.residentBytes, 0u);
    EXPECT_GE(m.peakResidentBytes, m.residentBytes);
#endif
    // Touch a few MiB: the reading follows.
    std::vector<char> block(8 << 20, 1);
    ProcessMemory after = ProcessMemory::Read();
#if defined(__linux__)
    // A peak cannot fall, so this holds even if the block did not raise it.
    EXPECT_GE(after.peakResidentBytes, m.peakResidentBytes);
#endif
    EXPECT_EQ(block[block.size() - 1], 1);
}

}  // namespace
