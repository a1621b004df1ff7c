// The game with the test-only component types added, for scripted runs of
// test content that needs them (a test city's mini-game panel).
#include <string>
#include <vector>

#include "app/GameEntry.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    GameOptions options;
    if (!ParseGameOptions(args, options)) return 2;
    return RunGame(options);
}
