/*
 * Runs frames until one of the stop conditions holds, then shuts the engine down once. Loop has
 * many return points and RunGameLoop wraps it, so each way out passes through the same Shutdown
 * and the reason still reaches the caller.
 */
#include "app/GameLoop.h"

#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

namespace {

GameLoopEnd Loop(engine::Engine& e, const std::function<bool()>& frame,
                 engine::ScriptRunner* script, const GameLoopStops& stops) {
    for (int frameNo = 0;; ++frameNo) {
        if (!frame()) return GameLoopEnd::WindowClosed;
        if (e.QuitRequested()) return GameLoopEnd::Quit;
        if (!stops.exitScene.empty()) {
            engine::Scene* s = e.Scenes().ActiveScene();
            if (s && s->Name() == stops.exitScene) return GameLoopEnd::ExitScene;
        }
        if (script) {
            // The script's own quit also ends it, so the quit request is asked again here.
            if (!script->Tick())
                return e.QuitRequested() ? GameLoopEnd::Quit : GameLoopEnd::ScriptEnded;
            if (stops.scriptFrameLimit >= 0 && frameNo > stops.scriptFrameLimit)
                return GameLoopEnd::ScriptTooLong;
        }
        // frameNo counts from 0: with a limit of 600 the loop ends at frameNo 599, after exactly
        // 600 frames.
        if (stops.frameLimit >= 0 && frameNo + 1 >= stops.frameLimit)
            return GameLoopEnd::FrameLimit;
    }
}

}  // namespace

GameLoopEnd RunGameLoop(engine::Engine& e, const std::function<bool()>& frame,
                        engine::ScriptRunner* script, const GameLoopStops& stops) {
    const GameLoopEnd end = Loop(e, frame, script, stops);
    e.Shutdown();
    return end;
}
