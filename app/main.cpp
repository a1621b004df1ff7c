#include <cstdio>
#include <cstring>

#include "engine/backend/headless/HeadlessDriver.h"

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
    engine::HeadlessDriver driver;
    driver.Frames(1);
    std::printf("qorvadine: %s start-up is not built yet\n", headless ? "headless" : "window");
    return 0;
}
