#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Drives a running game from a script, one command a line, as a player would:
//
//   load SCENE | frames N | seconds S | tap PATH | tap-at X Y
//   drag X1 Y1 X2 Y2 SECONDS | pinch X Y FACTOR SECONDS | type PATH TEXT
//   wait PATH active|inactive|gone|onscreen TIMEOUT | pan-to PATH TIMEOUT
//   dump object PATH | dump text PATH | dump scene
//   sdk-ad RESULT | signal NAME | wait-signal NAME TIMEOUT | quit
//   (blank lines and lines starting with # are skipped)
//
// A tap is refused when its point lies off the screen: `pan-to` first drags
// the view with one finger, as a player does, until the object is in view.
//
// Signals are files in a folder shared with whatever runs beside the game
// (a test's stand-in server): `signal` creates one, `wait-signal` waits for
// one to appear.
//
// `quit` asks the game to end, as its own quit buttons do; the frame loop
// then ends the run (Engine::Shutdown), as it does when the script ends.
//
// plus the commands the game adds (e.g. "dump save"). It advances with the
// frame loop: Tick() runs after every frame and executes commands until one
// needs frames to pass, so the same script runs headless or in a window.
// Each command prints one JSON line; the run fails if any command fails.
class ScriptRunner {
public:
    // A command: fills `out` (its JSON line) and returns false on failure.
    using Command = std::function<bool(const std::vector<std::string>& args, JsonValue& out)>;

    explicit ScriptRunner(std::ostream& out);

    bool Load(std::string_view text);  // false (and a line) when a command is unknown
    void AddCommand(std::string name, Command command);
    // Screen point at the centre of what a tap on this object should hit.
    void SetPointLocator(std::function<std::optional<Vec2>(Node*)> locator);
    void SetSignalFolder(std::filesystem::path folder) { signalFolder_ = std::move(folder); }

    // After each frame. Returns false once the script has ended.
    bool Tick();
    bool Finished() const { return finished_; }
    int Failures() const { return failures_; }

    // What a numeric argument may be. Numbers are plain decimals (an
    // exponent allowed; no blanks, '+', hex, inf or nan).
    struct NumberRule {
        const char* name;  // for the message: "frames", "timeout", "x"
        double min;
        double max;
        bool whole = false;
    };
    // The one reader of every command's numbers, the game's commands too.
    // False, with a message naming the argument and its range, for anything
    // the rule does not take.
    static bool ReadNumber(std::string_view word, const NumberRule& rule, double& out,
                           std::string& why);

    // An object by hierarchy path across the loaded scenes, inactive ones
    // included ("a/b", or "/root/b" anchored at a root).
    static Node* FindAny(std::string_view path);
    static std::vector<std::string> Split(std::string_view line);

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    struct Wait {
        int framesLeft = 0;
        double untilReal = -1;
        double deadline = -1;  // real time; a condition times out here
        // Set for waits on the outside world (signals), which the game's
        // stepped clock knows nothing of.
        std::optional<std::chrono::steady_clock::time_point> wallDeadline;
        std::function<bool()> condition;  // ends the wait when true
        std::function<void()> onTimeout;
        std::vector<std::function<void()>> steps;  // one per frame (input sequences)
    };

    bool Start(const Line& line);
    void Print(JsonValue& out, bool ok);
    void Fail(JsonValue& out, std::string error);
    std::optional<Vec2> PointOf(Node* n) const;
    static bool OnScreen(Vec2 p);
    static std::vector<std::function<void()>> PanStroke(Vec2 from, Vec2 to);
    void StartPan(const std::string& path, double timeout, JsonValue out);
    bool SignalFile(std::string_view name, std::filesystem::path& file) const;
    using Touches = std::vector<std::pair<int, Vec2>>;  // finger id, screen point
    void QueueStroke(Touches from, Touches to, double seconds);
    // Moves the fingers from `from` to `to` over `frames` frames, holds them
    // there `holdFrames` more, then releases them (and lets a frame handle it).
    static void AppendStroke(std::vector<std::function<void()>>& steps, const Touches& from,
                             const Touches& to, int frames, int holdFrames);

    std::ostream& out_;
    std::vector<Line> lines_;
    size_t next_ = 0;
    bool finished_ = false;
    int failures_ = 0;
    using ExtraMap = std::map<std::string, Command, std::less<>>;
    // The game's command a line names (one or two words) and how many words
    // its name takes; end() when none.
    std::pair<ExtraMap::const_iterator, size_t> FindExtra(
        const std::vector<std::string>& words) const;
    ExtraMap extra_;
    std::function<std::optional<Vec2>(Node*)> locator_;
    std::optional<Wait> wait_;
    JsonValue pendingOut_;
    std::filesystem::path signalFolder_;
};

}  // namespace engine
