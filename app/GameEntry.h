#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the game was started (the command line).
struct GameOptions {
    bool headless = false;
    std::string dataDir;           // --data-dir
    std::optional<uint64_t> seed;  // --seed
    std::string contentDir;        // --content
    std::string serverUrl;         // --server
    std::string scriptFile;        // --script
    std::string exitOnScene;       // --exit-on-scene
    std::string fontFile;          // --font: the texts' font (default: the system's CJK font)
    std::string firstScene = "App";
    // Ends the process at the end of the run, once the quit has been sent,
    // the save written and the workers stopped, leaving the world's memory
    // to the system as a phone does (the shipped game; the other builds
    // tear it down so that the sanitizers check it).
    bool endWithoutTeardown = false;
};

// Parses the command line; false (and a message on stderr) on a bad one.
bool ParseGameOptions(const std::vector<std::string>& args, GameOptions& out);

// What --seed fixes: the game's generator and the clock that fresh
// generators are seeded from, so a seeded run draws the same every time.
void SeedDraws(uint64_t seed);

// Runs the game until it quits or its script ends; the process exit status.
int RunGame(const GameOptions& options);
