#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class ScriptRunner;
}  // namespace engine

// Where the frame loop stops besides the game's own quit.
struct GameLoopStops {
    std::string exitScene;      // --exit-on-scene: once this scene is the active one
    int frameLimit = -1;        // after this many frames; -1: none
    int scriptFrameLimit = -1;  // a script still running after this many frames fails; -1: none
};

enum class GameLoopEnd { Quit, WindowClosed, ScriptEnded, ExitScene, FrameLimit, ScriptTooLong };

// The game's frame loop. `frame` runs one frame and is false once the window
// was closed; the script, when there is one, goes on after each frame. The
// loop stops when the game asks (Application::Quit, the script's `quit`), the
// window is closed, the script ends, the exit scene is reached or a limit is
// met, and then ends the run with the one shutdown (Engine::Shutdown:
// pause, then quit), whoever asked.
GameLoopEnd RunGameLoop(engine::Engine& e, const std::function<bool()>& frame,
                        engine::ScriptRunner* script, const GameLoopStops& stops);
