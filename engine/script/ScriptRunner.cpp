/*
 * Runs a text script of commands against the live game and prints a JSON result for each. Load
 * checks the text and queues its lines; each call of Tick then stands for one frame. Start either
 * prints a command's result at once or leaves a Wait in wait_ and the unfinished result in
 * pendingOut_, which Tick completes when the wait ends. Only one wait exists at a time, so
 * commands run strictly in order. A failed command is counted and printed, and the script goes on
 * with the next line.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <thread>

#include "engine/android/AndroidBridge.h"
#include "engine/android/DesktopSdk.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Converts a stroke's seconds into steps. Steps run one per Tick, so a stroke lasts its stated
// time only when the game runs at 60 frames a second.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kLoadTimeout = 30.0;

ScriptedInput& Fingers() {
    // One per engine, so fingers held across commands stay known.
    struct Holder : EngineService {
        ScriptedInput input;
    };
    return Engine::Get().Service<Holder>().input;
}

using NumberRule = ScriptRunner::NumberRule;
// Long enough for any script, short enough that a wait always ends and a
// stroke's frames fit in memory.
constexpr NumberRule kFrames{"frames", 0, 1e6, true};
constexpr NumberRule kSeconds{"seconds", 0, 86400};
constexpr NumberRule kTimeout{"timeout", 0, 3600};
// At 60 steps a second the limit of 60 gives 3600 move steps, each a stored function with its own
// copy of the touches.
constexpr NumberRule kStrokeSeconds{"seconds", 0, 60};
constexpr NumberRule kFactor{"factor", 0.01, 100};
// Bounds coordinates on both sides of zero, so tap-at, drag and pinch may name points off the
// screen.
constexpr double kFarthestPoint = 1e5;

// Whole values are written out in full, because %g would show the frame limit as 1e+06 instead of
// 1000000. Fractions such as 0.01 take the %g branch.
std::string NumberText(double v) {
    char buf[32];
    if (v == std::floor(v) && std::abs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Walks the hierarchy depth first, inactive children included. "active" is written only when false
// and "children" only when there are some, which keeps a large dump short.
JsonValue Tree(const Node* n) {
    JsonValue o = JsonValue::MakeObject();
    o.Set("name", n->Name());
    if (!n->ActiveSelf()) o.Set("active", false);
    if (n->ChildCount() > 0) {
        JsonValue kids = JsonValue::MakeArray();
        for (int i = 0; i < n->ChildCount(); ++i) kids.Push(Tree(n->GetChild(i)));
        o.Set("children", std::move(kids));
    }
    return o;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out) {}

// Accepts a word only if all of it is a number within the rule. On failure out keeps its old value
// and why holds the message, such as: frames must be a whole number from 0 to 1000000, not "2.5".
bool ScriptRunner::ReadNumber(std::string_view word, const NumberRule& rule, double& out,
                              std::string& why) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [stop, ec] = std::from_chars(word.data(), end, v, std::chars_format::general);
    // from_chars stops at the first character it can't use, so stop must equal end or "12abc"
    // would pass as 12. It also reads "inf" and "nan", which isfinite turns away.
    if (!word.empty() && ec == std::errc() && stop == end && std::isfinite(v) && v >= rule.min &&
        v <= rule.max && (!rule.whole || v == std::floor(v))) {
        out = v;
        return true;
    }
    why = std::string(rule.name) + " must be a " + (rule.whole ? "whole " : "") + "number from " +
          NumberText(rule.min) + " to " + NumberText(rule.max) + ", not \"" + std::string(word) +
          "\"";
    return false;
}

std::vector<std::string> ScriptRunner::Split(std::string_view line) {
    // Words split at blanks; "double quotes" keep blanks inside one word.
    std::vector<std::string> words;
    std::string cur;
    // any records that a word has begun even if it has no characters yet, so a bare pair of quotes
    // gives an empty word while a run of blanks gives none.
    bool quoted = false, any = false;
    for (char c : line) {
        // A quote only switches the mode and is dropped, so ab"c d"e becomes the one word abc de.
        // There is no escape for a literal quote, and an unclosed one runs to the end of the line.
        if (c == '"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        // The carriage return counts as a blank so that lines ending in CR LF leave none on their
        // last word.
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur += c;
        any = true;
    }
    if (any) words.push_back(cur);
    return words;
}

// Appends the valid lines to the queue and reports the others at once, so one pass shows every bad
// line. False means at least one was rejected; the valid ones stay queued. Extra commands must be
// added before this call, or their names count as unknown.
bool ScriptRunner::Load(std::string_view text) {
    // Least and most arguments after the command word. Start indexes its words on the strength of
    // these counts, so a new built-in command needs an entry here that matches what it reads.
    static const std::map<std::string, std::pair<size_t, size_t>, std::less<>> kArity = {
        {"load", {1, 1}},   {"frames", {1, 1}},      {"seconds", {1, 1}}, {"tap", {1, 1}},
        {"tap-at", {2, 2}}, {"drag", {5, 5}},        {"pinch", {4, 4}},   {"type", {2, 2}},
        {"wait", {3, 3}},   {"dump", {1, 2}},        {"sdk-ad", {1, 1}},  {"quit", {0, 0}},
        {"signal", {1, 1}}, {"wait-signal", {2, 2}}, {"pan-to", {2, 2}}};
    bool ok = true;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counts blank and comment lines too, so the number in a result matches the line in the
        // script text.
        ++number;
        auto words = Split(raw);
        // Only a # that opens the first word makes a comment; later in a line it is ordinary text.
        if (words.empty() || words[0][0] == '#') continue;
        auto it = kArity.find(words[0]);
        // Extras have no entry in the table, so they must check their own argument count. An extra
        // dump is the exception: its first word is dump, so that entry's limit of two arguments
        // applies.
        bool known = it != kArity.end() || FindExtra(words).first != extra_.end();
        size_t args = words.size() - 1;
        if (!known ||
            (it != kArity.end() && (args < it->second.first || args > it->second.second))) {
            JsonValue o = JsonValue::MakeObject();
            o.Set("line", number);
            o.Set("cmd", words[0]);
            Fail(o, known ? "wrong number of arguments" : "unknown command");
            ok = false;
            continue;
        }
        lines_.push_back({number, std::move(words)});
    }
    return ok;
}

// Also returns how many words the name took, so that the caller knows where the arguments begin:
// "clock advance 5" matches with 2 and leaves "5". No match gives the end iterator and 0.
std::pair<ScriptRunner::ExtraMap::const_iterator, size_t> ScriptRunner::FindExtra(
    const std::vector<std::string>& words) const {
    // A two-word name ("clock advance") before a one-word one.
    if (words.size() > 1)
        if (auto it = extra_.find(words[0] + " " + words[1]); it != extra_.end()) return {it, 2};
    if (!words.empty())
        if (auto it = extra_.find(words[0]); it != extra_.end()) return {it, 1};
    return {extra_.end(), 0};
}

// A later command of the same name replaces the earlier one. Start tries the built-in names first,
// so an extra can't take one over, except that "dump X" is looked up before the built-in dumps.
void ScriptRunner::AddCommand(std::string name, Command command) {
    extra_[std::move(name)] = std::move(command);
}

// Without a locator PointOf finds nothing: tap and type fail on every object, while pan-to and
// wait onscreen run until they time out.
void ScriptRunner::SetPointLocator(std::function<std::optional<Vec2>(Node*)> locator) {
    locator_ = std::move(locator);
}

// Flushes after each result, so that a reader of the stream sees it before the next command runs.
void ScriptRunner::Print(JsonValue& out, bool ok) {
    out.Set("ok", ok);
    out_ << out.Dump() << '\n';
    out_.flush();
}

void ScriptRunner::Fail(JsonValue& out, std::string error) {
    out.Set("error", std::move(error));
    ++failures_;
    Print(out, false);
}

// Finds inactive objects as well, unlike Node::FindActive. The "inactive" and "gone" states of
// wait rely on this to tell a hidden object from a missing one.
Node* ScriptRunner::FindAny(std::string_view path) {
    return Node::FindInScenes(path, true);
}

std::optional<Vec2> ScriptRunner::PointOf(Node* n) const {
    if (locator_)
        if (auto p = locator_(n)) return p;
    return std::nullopt;
}

// Adds one step per frame to move the fingers evenly from one set of points to the other, then to
// hold, release and let a frame pass. The press is left to the caller. Both lists must pair up by
// index, and frames must be at least 1 because it is a divisor.
void ScriptRunner::AppendStroke(std::vector<std::function<void()>>& steps, const Touches& from,
                                const Touches& to, int frames, int holdFrames) {
    for (int k = 1; k <= frames + holdFrames; ++k) {
        // With 4 frames and 2 held, t runs 0.25, 0.5, 0.75, 1, 1, 1: past the last moving frame
        // the finger keeps reporting the end point.
        float t = static_cast<float>(std::min(k, frames)) / static_cast<float>(frames);
        steps.push_back([from, to, t] {
            ScriptedInput& input = Fingers();
            for (size_t i = 0; i < from.size(); ++i)
                input.Move(from[i].first, from[i].second + (to[i].second - from[i].second) * t);
        });
    }
    steps.push_back([from] {
        for (auto& [finger, p] : from) Fingers().Release(finger);
    });
    steps.push_back([] {});  // the frame that handles the release
}

// Presses right away, in the frame that starts the command, and leaves the rest as steps of a new
// wait. The caller still has to fill pendingOut_, and may add further steps to wait_.
void ScriptRunner::QueueStroke(Touches from, Touches to, double seconds) {
    ScriptedInput& in = Fingers();
    for (auto& [finger, p] : from) in.Press(finger, p);
    // The 1e-9 keeps a rounding error in the division from adding a frame: 0.5 seconds gives 30,
    // not 31. Zero seconds still gives one frame, as AppendStroke needs.
    int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
    Wait w;
    AppendStroke(w.steps, from, to, frames, 0);
    wait_ = std::move(w);
}

// The edges count as on screen, so x from 0 up to and including the width passes.
bool ScriptRunner::OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::Width()) &&
           p.y <= static_cast<float>(Screen::Height());
}

// One whole stroke takes 54 steps: the press, 24 moving, 8 held, the release, the frame after it
// and 19 to settle. That is 0.9 seconds at 60 frames a second.
std::vector<std::function<void()>> ScriptRunner::PanStroke(Vec2 from, Vec2 to) {
    // Slow, then held still before the release, so the view does not glide on.
    constexpr int kMoveFrames = 24, kHoldFrames = 8, kSettleFrames = 19;
    std::vector<std::function<void()>> steps;
    steps.push_back([from] { Fingers().Press(0, from); });
    AppendStroke(steps, {{0, from}}, {{0, to}}, kMoveFrames, kHoldFrames);
    for (int k = 0; k < kSettleFrames; ++k) steps.push_back([] {});
    return steps;
}

// Sets up a wait whose condition is also its engine: each time it is asked and the object is not
// yet in place, it queues another stroke into the wait it belongs to. Tick runs those steps to the
// end before it asks again, so each look is at a settled view.
void ScriptRunner::StartPan(const std::string& path, double timeout, JsonValue out) {
    out.Set("path", path);
    // The view is dragged with one finger until the object lies in the
    // screen's middle band, clear of the interface along the edges; a stroke
    // never leaves that band, so it starts on the scene, not on a button.
    Wait wait;
    wait.deadline = Time::RealtimeSinceStartup() + timeout;
    struct Pan {
        int strokes = 0;
        std::optional<Vec2> before;  // where the last stroke found it
    };
    // Shared because the condition is copyable and its copies must all see the same stroke count
    // and last position.
    auto pan = std::make_shared<Pan>();
    wait.condition = [this, path, pan] {
        Node* n = Node::FindActive(path);
        std::optional<Vec2> p = n ? PointOf(n) : std::nullopt;
        // An object that is absent, inactive or without a point may still turn up, so this keeps
        // waiting instead of failing.
        if (!p) return false;
        const float w = static_cast<float>(Screen::Width()),
                    h = static_cast<float>(Screen::Height());
        // On a screen of 1000 by 2000 the band runs from (100, 560) to (900, 1600).
        const Vec2 lo{w * 0.1f, h * 0.28f}, hi{w * 0.9f, h * 0.8f};
        // Where it is now, also what a time-out reports.
        pendingOut_.Set("x", static_cast<double>(std::round(p->x)));
        pendingOut_.Set("y", static_cast<double>(std::round(p->y)));
        pendingOut_.Set("strokes", pan->strokes);
        if (p->x >= lo.x && p->x <= hi.x && p->y >= lo.y && p->y <= hi.y) return true;
        // The view goes no further (the scene's edge): on screen is enough.
        if (pan->before && OnScreen(*p) && std::abs(p->x - pan->before->x) < 2 &&
            std::abs(p->y - pan->before->y) < 2)
            return true;
        // Only as far as it takes (well inside the band): the view stays in
        // its resting area where it can, so it does not spring back after.
        const float inset = std::min(180.0f, std::min(hi.x - lo.x, hi.y - lo.y) * 0.4f);
        // The inset is at most 0.4 of the band's shorter side, so the low limit of each clamp
        // below stays under the high one, as std::clamp requires.
        const Vec2 centre = (lo + hi) * 0.5f, reach = hi - lo;
        Vec2 d{std::clamp(p->x, lo.x + inset, hi.x - inset) - p->x,
               std::clamp(p->y, lo.y + inset, hi.y - inset) - p->y};
        // In that 1000 by 2000 case the inset is 180, so an object at x 1200 is wanted at 720 and
        // d.x is -480. One at x 2000 would need -1280, which is cut to the band's width of 800 and
        // leaves the rest to later strokes.
        d.x = std::clamp(d.x, -reach.x, reach.x);
        d.y = std::clamp(d.y, -reach.y, reach.y);
        ++pan->strokes;
        pan->before = p;
        // Centring the stroke keeps both ends inside the band: for d.x of -480 around centre 500
        // the finger goes from 740 to 260. It moves the way the object has to go, as the view is
        // dragged along with it.
        wait_->steps = PanStroke(centre - d * 0.5f, centre + d * 0.5f);
        return false;
    };
    // The condition uses wait_ and pendingOut_, so it must not run before both are set here; Tick
    // first asks it on a later call.
    wait_ = std::move(wait);
    pendingOut_ = std::move(out);
}

// Returns true when a wait was set up and the frame must end. False means the result, good or bad,
// is already printed and Tick may take the next line in the same frame.
bool ScriptRunner::Start(const Line& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    JsonValue out = JsonValue::MakeObject();
    out.Set("line", line.number);
    out.Set("cmd", cmd);
    // Prints the failure itself, so callers only return false. It fails the command at the first
    // bad number.
    auto number = [&](size_t i, const NumberRule& rule, double& v) {
        std::string why;
        if (ReadNumber(w[i], rule, v, why)) return true;
        Fail(out, std::move(why));
        return false;
    };
    auto point = [&](size_t i, const char* name, double& v) {
        return number(i, {name, -kFarthestPoint, kFarthestPoint}, v);
    };
    Engine& e = Engine::Get();

    if (cmd == "load") {
        out.Set("scene", w[1]);
        if (!e.Scenes().CanLoad(w[1])) {
            Fail(out, "no such scene");
            return false;
        }
        e.Scenes().LoadScene(w[1]);
        Wait wait;
        std::string name = w[1];
        // Loading may finish in a later frame, so this polls for the active scene's name. The name
        // is copied into the condition because that outlives this call.
        wait.condition = [name] {
            Scene* s = Engine::Get().Scenes().ActiveScene();
            return s && s->Name() == name;
        };
        wait.deadline = Time::RealtimeSinceStartup() + kLoadTimeout;
        wait_ = std::move(wait);
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "frames" || cmd == "seconds") {
        double v;
        if (!number(1, cmd == "frames" ? kFrames : kSeconds, v)) return false;
        // The 1e-9 taken off the target lets a clock that lands a rounding error short of it still
        // end the wait in that frame.
        Wait wait;
        if (cmd == "frames")
            wait.framesLeft = static_cast<int>(v);
        else
            wait.untilReal = Time::RealtimeSinceStartup() + v - 1e-9;
        wait_ = std::move(wait);
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "tap" || cmd == "tap-at" || cmd == "type") {
        Vec2 p;
        if (cmd == "tap-at") {
            double x, y;
            if (!point(1, "x", x) || !point(2, "y", y)) return false;
            p = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            out.Set("path", w[1]);
            Node* n = Node::FindActive(w[1]);
            if (!n) {
                Fail(out, "no active object at this path");
                return false;
            }
            auto pt = PointOf(n);
            if (!pt) {
                Fail(out, "object has nothing to tap");
                return false;
            }
            p = *pt;
        }
        out.Set("x", static_cast<double>(std::round(p.x)));
        out.Set("y", static_cast<double>(std::round(p.y)));
        // A finger cannot reach it: the script pans the view there first.
        if (cmd != "tap-at" && !OnScreen(p)) {
            Fail(out, "object is off screen");
            return false;
        }
        // One frame's worth of seconds gives a single move step on the same point, so the finger
        // is down for one step before the release.
        QueueStroke({{0, p}}, {{0, p}}, kFrame);
        if (cmd == "type") {
            std::string text = w[2];
            // The text is typed only after the tap's own steps, when the tapped field has had a
            // frame to react. Return goes down with the text and up one step later, and the empty
            // step lets the game handle that.
            wait_->steps.push_back([text] {
                Fingers().Type(text);
                Fingers().KeyDown(Key::Return);
            });
            wait_->steps.push_back([] { Fingers().KeyUp(Key::Return); });
            wait_->steps.push_back([] {});
        }
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "drag" || cmd == "pinch") {
        // Filled in word order: x1, y1, x2, y2, seconds for a drag and x, y, factor, seconds for a
        // pinch, which is why the seconds land in a[4] or a[3].
        double a[5] = {};
        const bool drag = cmd == "drag";
        const std::vector<const char*> points =
            drag ? std::vector<const char*>{"x1", "y1", "x2", "y2"}
                 : std::vector<const char*>{"x", "y"};
        for (size_t i = 0; i < points.size(); ++i)
            if (!point(i + 1, points[i], a[i])) return false;
        if (!drag && !number(3, kFactor, a[2])) return false;
        if (!number(drag ? 5 : 4, kStrokeSeconds, a[drag ? 4 : 3])) return false;
        if (drag) {
            QueueStroke({{0, {float(a[0]), float(a[1])}}}, {{0, {float(a[2]), float(a[3])}}}, a[4]);
        } else {
            // Two fingers 100 px either side of the centre, spread by the factor.
            Vec2 c{float(a[0]), float(a[1])};
            // A factor of 2 takes the fingers from 200 px apart to 400, a factor of 0.5 to 100.
            float d0 = 100, d1 = static_cast<float>(100 * a[2]);
            QueueStroke({{0, c - Vec2{d0, 0}}, {1, c + Vec2{d0, 0}}},
                        {{0, c - Vec2{d1, 0}}, {1, c + Vec2{d1, 0}}}, a[3]);
        }
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "pan-to") {
        double timeout;
        if (!number(2, kTimeout, timeout)) return false;
        StartPan(w[1], timeout, std::move(out));
        return true;
    }
    if (cmd == "wait") {
        out.Set("path", w[1]);
        out.Set("state", w[2]);
        double timeout;
        if (!number(3, kTimeout, timeout)) return false;
        std::string path = w[1], state = w[2];
        std::function<bool()> cond;
        if (state == "active") {
            cond = [path] { return Node::FindActive(path) != nullptr; };
        } else if (state == "inactive") {
            // The object has to exist: one that is missing never counts as inactive, which is what
            // "gone" is for.
            cond = [path] {
                Node* n = FindAny(path);
                return n && !n->ActiveInHierarchy();
            };
        } else if (state == "gone") {
            cond = [path] { return FindAny(path) == nullptr; };
        } else if (state == "onscreen") {
            // Active and where a tap can reach it (something moving into view).
            cond = [this, path] {
                Node* n = Node::FindActive(path);
                std::optional<Vec2> p = n ? PointOf(n) : std::nullopt;
                return p && OnScreen(*p);
            };
        } else {
            Fail(out, "state must be active, inactive, gone or onscreen");
            return false;
        }
        // A state that already holds is reported at once and costs no frame.
        if (cond()) {
            Print(out, true);
            return false;
        }
        Wait wait;
        wait.condition = std::move(cond);
        wait.deadline = Time::RealtimeSinceStartup() + timeout;
        wait_ = std::move(wait);
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "dump") {
        const std::string& what = w[1];
        // Looked up first, so a registered dump named scene, object or text takes the place of the
        // built-in one.
        if (auto it = extra_.find("dump " + what); it != extra_.end()) {
            std::vector<std::string> args(w.begin() + 2, w.end());
            bool ok = it->second(args, out);
            if (ok)
                Print(out, true);
            else
                Fail(out, out.Find("error") ? out.Find("error")->ToText() : "failed");
            return false;
        }
        if (what == "scene") {
            Scene* s = e.Scenes().ActiveScene();
            out.Set("scene", s ? s->Name() : "");
            JsonValue roots = JsonValue::MakeArray();
            if (s)
                for (Node* r : s->Roots()) roots.Push(Tree(r));
            out.Set("objects", std::move(roots));
            Print(out, true);
            return false;
        }
        if (what == "object" && w.size() == 3) {
            out.Set("path", w[2]);
            Node* n = FindAny(w[2]);
            if (!n) {
                Fail(out, "no object at this path");
                return false;
            }
            out.Set("object", SceneFile::Dump(n, false));
            Print(out, true);
            return false;
        }
        if (what == "text" && w.size() == 3) {
            // The visible string of the object's text, or of the first text
            // below it (a bubble or a button keeps its text on a child).
            out.Set("path", w[2]);
            Node* n = FindAny(w[2]);
            // Searches below the object with inactive children included, so text that is hidden
            // can be read as well.
            Text* t = n ? n->GetComponentInChildren<Text>(true) : nullptr;
            if (!t) {
                Fail(out, n ? "no text at or below this object" : "no object at this path");
                return false;
            }
            out.Set("text", t->GetText());
            Print(out, true);
            return false;
        }
        Fail(out, "dump what? (scene, object PATH, text PATH, or a game dump)");
        return false;
    }
    if (cmd == "sdk-ad") {
        out.Set("result", w[1]);
        auto result = DesktopSdk::ParseAdResult(w[1]);
        DesktopSdk* sdk = AndroidBridge::Get().StandIn();
        if (!result || !sdk) {
            Fail(out, result ? "the stand-in SDK is not in use" : "unknown ad result");
            return false;
        }
        sdk->QueueAdResult(*result);
        Print(out, true);
        return false;
    }
    if (cmd == "signal" || cmd == "wait-signal") {
        out.Set("name", w[1]);
        double timeout = 0;
        if (cmd == "wait-signal" && !number(2, kTimeout, timeout)) return false;
        std::filesystem::path file;
        if (!SignalFile(w[1], file)) {
            Fail(out, signalFolder_.empty() ? "no signal folder"
                                            : "a signal name is letters, digits, - and _");
            return false;
        }
        if (cmd == "signal") {
            std::error_code ec;
            // The error code overload doesn't throw. Success is judged below by whether the file
            // exists, which covers a folder that could not be made too.
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream(file).put('\n');
            if (!std::filesystem::exists(file)) {
                Fail(out, "the signal file could not be written");
                return false;
            }
            Print(out, true);
            return false;
        }
        // The signal is the file's existence alone, and nothing here deletes it, so a signal given
        // before the wait began meets it at once.
        auto cond = [file] { return std::filesystem::exists(file); };
        if (cond()) {
            Print(out, true);
            return false;
        }
        Wait wait;
        wait.condition = cond;
        wait.wallDeadline = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(static_cast<int64_t>(timeout * 1000));
        wait_ = std::move(wait);
        pendingOut_ = std::move(out);
        return true;
    }
    if (cmd == "quit") {
        // As the game's own quit buttons do: the frame loop ends the run.
        e.RequestQuit();
        Print(out, true);
        // Makes Tick return false in this same call, so lines after quit are not run.
        finished_ = true;
        return false;
    }
    if (auto [it, nameWords] = FindExtra(w); it != extra_.end()) {
        // Skips one or two words, depending on how much of the line the command's name took.
        std::vector<std::string> args(w.begin() + static_cast<std::ptrdiff_t>(nameWords), w.end());
        if (it->second(args, out))
            Print(out, true);
        else
            Fail(out, out.Find("error") ? out.Find("error")->ToText() : "failed");
        return false;
    }
    Fail(out, "unknown command");
    return false;
}

// Moves the script on by one frame; false means it is over. The loop lets a finished wait and any
// number of instant commands share one frame, and returns only when something needs a frame to
// pass.
bool ScriptRunner::Tick() {
    if (finished_) return false;
    while (true) {
        if (wait_) {
            Wait& w = *wait_;
            // Queued steps come before every other test, one per frame. A deadline is therefore
            // not looked at while a stroke runs, and pan-to can overrun its timeout by the rest of
            // a stroke.
            if (!w.steps.empty()) {
                auto step = std::move(w.steps.front());
                w.steps.erase(w.steps.begin());
                step();
                return true;
            }
            double now = Time::RealtimeSinceStartup();
            bool done = true;
            // With "frames 3" the next three calls bring this to 2, 1 and 0; the third one prints
            // the result and goes straight on to the next command.
            if (w.framesLeft > 0) {
                --w.framesLeft;
                done = w.framesLeft == 0;
                if (!done) return true;
            }
            // A negative untilReal means no such wait, just as a negative deadline below means no
            // time limit.
            if (w.untilReal >= 0 && now < w.untilReal) return true;
            // The condition is asked before any deadline, so one that comes true in the very frame
            // the time runs out still succeeds.
            if (w.condition && !w.condition()) {
                if (w.wallDeadline) {
                    // The outside world keeps its own time: wait for it.
                    if (std::chrono::steady_clock::now() < *w.wallDeadline) {
                        // A short sleep keeps the loop from spinning while another process is
                        // awaited, and the game still gets its frames.
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        return true;
                    }
                    wait_.reset();
                    Fail(pendingOut_, "timed out");
                    continue;
                }
                if (w.deadline >= 0 && now >= w.deadline) {
                    // Destroys the Wait that w refers to, so w must not be used after this; the
                    // result lives on in pendingOut_.
                    wait_.reset();
                    Fail(pendingOut_, "timed out");
                    continue;
                }
                return true;
            }
            wait_.reset();
            Print(pendingOut_, true);
            continue;
        }
        if (next_ >= lines_.size()) {
            finished_ = true;
            return false;
        }
        const Line& line = lines_[next_++];
        if (Start(line)) {
            // frames 0 or a wait already met still costs nothing.
            if (wait_ && wait_->framesLeft == 0 && wait_->steps.empty() && wait_->untilReal < 0 &&
                !wait_->condition) {
                wait_.reset();
                Print(pendingOut_, true);
            }
            return true;
        }
        if (finished_) return false;
    }
}

// Maps a signal name to a file directly inside the signal folder. Dots and separators are refused,
// so a name can't lead to another folder. On false, file is left as it was.
bool ScriptRunner::SignalFile(std::string_view name, std::filesystem::path& file) const {
    if (signalFolder_.empty() || name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    file = signalFolder_ / std::string(name);
    return true;
}

}  // namespace engine
