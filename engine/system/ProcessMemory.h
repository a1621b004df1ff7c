#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// This process's memory, as the operating system reports it. Figures the
// platform does not offer read 0.
struct ProcessMemory {
    uint64_t residentBytes = 0;      // in RAM now (VmRSS)
    uint64_t peakResidentBytes = 0;  // the most in RAM so far (VmHWM)
    uint64_t heapInUseBytes = 0;     // allocated from the C heap and not freed

    // A fresh reading: /proc/self/status and the C library's heap counters.
    // Cheap enough for a debug meter each frame; allocates nothing.
    static ProcessMemory Read();
    // The VmRSS and VmHWM lines of a /proc/<pid>/status text (in kB there).
    static ProcessMemory ParseStatus(std::string_view status);
};

}  // namespace engine
