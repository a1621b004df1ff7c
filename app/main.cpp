#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#if defined(QV_SHIPPED_GAME) && defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/GameEntry.h"

int main(int argc, char** argv) {
#if defined(QV_SHIPPED_GAME) && defined(__GLIBC__)
    // A start reads megabytes of content into buffers and documents that
    // live a moment: glibc would map each large one afresh and hand freed
    // memory back at once, so the next one faulted every page in again. The
    // heap keeps what it had and grows in larger steps; untouched pages
    // cost no memory.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    GameOptions options;
    if (!ParseGameOptions(args, options)) return 2;
#ifdef QV_SHIPPED_GAME
    options.endWithoutTeardown = true;
#endif
    const int code = RunGame(options);
#ifdef QV_SHIPPED_GAME
    // The run has ended, its engine shut down and the save written: the
    // static destructors would only give back memory that the process is
    // about to lose, thousands of frees at every quit. The other builds run
    // them, so that the sanitizers check them and what they free.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
#endif
    return code;
}
