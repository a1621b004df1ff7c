/*
 * Runs small text scripts against a live UI and checks the JSON lines the runner writes, along
 * with its count of failures. Load parses the script and refuses unknown commands or wrong arity;
 * Tick is then called once per frame until it returns false, so waits, drags and pans spread over
 * engine frames. A command that fails at run time is reported and the next one still runs. Most
 * tests go through the fixture's Run, which hides this loop, while the custom command test drives
 * a runner by hand.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class ScriptRunnerTest : public uitest::UiTest {
protected:
    // Runs the script to its end, a frame per tick, and returns its lines.
    std::vector<std::string> Run(const std::string& script, bool expectLoad = true) {
        // The runner writes into the fixture's stream and lives for this call alone, so its
        // failure count is copied out before it goes.
        ScriptRunner runner(out_);
        runner.SetPointLocator([](Node* n) { return LocateOnScreen(n); });
        EXPECT_EQ(runner.Load(script), expectLoad);
        // The cap of 10000 frames keeps a script that does not finish from hanging the test.
        for (int i = 0; i < 10000 && runner.Tick(); ++i) StepFrames(1);
        failures_ = runner.Failures();
        std::vector<std::string> lines;
        std::string l;
        std::istringstream in(out_.str());
        while (std::getline(in, l)) lines.push_back(l);
        return lines;
    }
    std::ostringstream out_;
    int failures_ = 0;
};

TEST_F(ScriptRunnerTest, TapsAButtonByPathAndWaitsForItsEffect) {
    Canvas* canvas = Overlay("Canvas");
    Image* img = MakeImage("Enter", canvas->GetNode(), {100, -200}, {160, 80});
    auto* button = img->GetNode()->AddComponent<Button>();
    Node* shown = Node::Create("Shown");
    shown->SetActive(false);
    int clicks = 0;
    button->Clicked().Add([&] {
        ++clicks;
        shown->SetActive(true);
    });
    auto lines =
        Run("# a comment\n"
            "tap Canvas/Enter\n"
            "wait Shown active 1\n"
            "frames 2\n"
            "wait Missing gone 1\n");
    EXPECT_EQ(failures_, 0);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              R"({"line":2,"cmd":"tap","path":"Canvas/Enter","x":460.0,"y":440.0,"ok":true})");
    EXPECT_EQ(lines[1], R"({"line":3,"cmd":"wait","path":"Shown","state":"active","ok":true})");
}

TEST_F(ScriptRunnerTest, FailuresAreReportedAndTheRunGoesOn) {
    Node::Create("Here");
    auto lines =
        Run("tap Nowhere\n"
            "wait Here inactive 0.5\n"
            "frames x\n"
            "dump object Here\n");
    // The missing object, the timed-out wait and the bad number each count once; the dump after
    // them succeeds.
    EXPECT_EQ(failures_, 3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\"ok\":false"), std::string::npos);
    EXPECT_NE(lines[1].find("timed out"), std::string::npos);
    EXPECT_NE(lines[2].find(R"(frames must be a whole number from 0 to 1000000, not \"x\")"),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find(R"("object":{"name":"Here")"), std::string::npos);
}

TEST_F(ScriptRunnerTest, NumbersItCannotUseFailTheCommandAndStartNothing) {
    Node::Create("Here");
    struct Case {
        const char* line;
        const char* error;  // null: accepted
    };
    // Whole numbers are judged by value as well as spelling: 1e1 and -0 pass, while 2.5, 3x, 0x10,
    // +2, a leading space and an empty argument do not. Limits are inclusive, so a timeout of 0 is
    // accepted and 86401 seconds falls just past the end. Quoted values appear with backslashes
    // because the message sits inside a JSON string.
    const Case cases[] = {
        {"frames -5", R"(frames must be a whole number from 0 to 1000000, not \"-5\")"},
        {"frames 99999999999999999999", "frames must be a whole number"},
        {"frames 1e400", "frames must be a whole number"},
        {"frames 2.5", "frames must be a whole number"},
        {"frames 3x", R"(not \"3x\")"},
        {"frames 0x10", "frames must be"},
        {"frames +2", "frames must be"},
        {"frames \" 2\"", "frames must be"},
        {"frames \"\"", "frames must be"},
        {"seconds nan", R"(seconds must be a number from 0 to 86400, not \"nan\")"},
        {"seconds inf", "seconds must be"},
        {"seconds -infinity", "seconds must be"},
        {"seconds -0.5", "seconds must be"},
        {"seconds 86401", "seconds must be"},
        {"wait Here active nan", "timeout must be a number from 0 to 3600"},
        {"wait Here active -1", "timeout must be"},
        {"wait-signal go 1e9", "timeout must be"},
        {"pan-to Here inf", "timeout must be"},
        {"tap-at nan 10", R"(x must be a number from -100000 to 100000, not \"nan\")"},
        {"tap-at 10 1e300", "y must be"},
        {"drag 0 0 10 10 -1", "seconds must be a number from 0 to 60"},
        {"drag 0 0 10 10 1e9", "seconds must be"},
        {"drag 0 0 10 inf 1", "y2 must be"},
        {"pinch 100 100 0 1", "factor must be a number from 0.01 to 100"},
        {"pinch 100 100 -2 1", "factor must be"},
        {"pinch 100 100 2 nan", "seconds must be"},
        {"frames 0", nullptr},
        {"frames 1e1", nullptr},
        {"frames -0", nullptr},
        {"seconds 0.05", nullptr},
        {"wait Here active 0", nullptr},
        {"tap-at -3.5 1e2", nullptr},
        {"drag 10 10 20 20 0", nullptr},
        {"pinch 360 640 0.5 0.05", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Run returns everything the stream holds, so without this the lines of earlier cases
        // would break the count of two.
        out_.str("");
        auto lines = Run(std::string(c.line) + "\ndump object Here\n");
        ASSERT_EQ(lines.size(), 2u);
        if (c.error) {
            EXPECT_EQ(failures_, 1);
            EXPECT_NE(lines[0].find("\"ok\":false"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(c.error), std::string::npos) << lines[0];
        } else {
            EXPECT_EQ(failures_, 0) << lines[0];
        }
        // Nothing was left running: the next command follows at once.
        EXPECT_NE(lines[1].find(R"("cmd":"dump")"), std::string::npos);
    }

    // The game's own commands read their numbers the same way.
    double v = 0;
    std::string why;
    // The braces give the argument's name, its lowest and highest value, and whether it must be
    // whole. The message comes back as plain text here, so its quotes are not escaped.
    EXPECT_TRUE(ScriptRunner::ReadNumber("7", {"index", 0, 9, true}, v, why));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(ScriptRunner::ReadNumber("10", {"index", 0, 9, true}, v, why));
    EXPECT_EQ(why, R"(index must be a whole number from 0 to 9, not "10")");
}

TEST_F(ScriptRunnerTest, UnknownCommandsAndWrongArityAreRefusedAtLoad) {
    // Load must return false here, and the output must still say why each of the first two lines
    // was refused.
    auto lines = Run("fly away\ntap\nframes 1\n", false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("unknown command"), std::string::npos);
    EXPECT_NE(lines[1].find("wrong number of arguments"), std::string::npos);
}

TEST_F(ScriptRunnerTest, TheGamesCommandsOfOneOrTwoWordsTakeTheWordsAfterTheirName) {
    ScriptRunner runner(out_);
    std::vector<std::vector<std::string>> calls;
    // Keeps the arguments it is handed and returns true, which the runner counts as success. The
    // JSON value for extra output is left untouched.
    auto record = [&calls](const std::vector<std::string>& args, JsonValue&) {
        calls.push_back(args);
        return true;
    };
    runner.AddCommand("clock advance", record);
    runner.AddCommand("background", record);
    ASSERT_TRUE(runner.Load("clock advance 60\nbackground 5\n"));
    for (int i = 0; i < 10 && runner.Tick(); ++i) StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"60"}, {"5"}}));
    EXPECT_EQ(runner.Failures(), 0);
    // The first word of a two-word name alone is no command.
    ScriptRunner other(out_);
    other.AddCommand("clock advance", record);
    EXPECT_FALSE(other.Load("clock 60\n"));
}

TEST_F(ScriptRunnerTest, DumpTextReadsTheTextAtOrBelowAnObject) {
    Node* bubble = Node::Create("Bubble");
    Node* label = Node::Create("label");
    label->SetParent(bubble);
    label->AddComponent<Text>()->SetText("0/2");
    Node::Create("Plain");
    // Bubble has no Text of its own, so the first dump has to find the one on its child. Plain has
    // none anywhere, which is the single failure.
    auto lines = Run("dump text Bubble\ndump text Bubble/label\ndump text Plain\n");
    EXPECT_EQ(failures_, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("text":"0/2","ok":true)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("text":"0/2","ok":true)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("no text at or below this object"), std::string::npos) << lines[2];
}

TEST_F(ScriptRunnerTest, DragMovesAFingerAcrossFrames) {
    std::vector<Vec2> seen;
    struct Watch : Behaviour {
        std::vector<Vec2>* seen;
        void OnUpdate() override {
            if (Input::TouchCount() > 0) seen->push_back(Input::GetTouch(0).position);
        }
    };
    // The pointer must be set before frames are stepped, since OnUpdate follows it whenever a
    // finger is down.
    Node::Create("w")->AddComponent<Watch>()->seen = &seen;
    auto lines = Run("drag 100 100 200 300 0.05\n");
    EXPECT_EQ(failures_, 0);
    // Three samples or more mean the finger was also seen between its two end points, not just at
    // them.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), Vec2(100, 100));
    EXPECT_EQ(seen.back(), Vec2(200, 300));
}

TEST_F(ScriptRunnerTest, TapsOffTheScreenAreRefusedAndPanToDragsTheViewThere) {
    Canvas* canvas = Overlay("Canvas");
    // A "world" that follows one finger, as the scene camera's pan does.
    Node* world = MakeImage("World", canvas->GetNode(), {0, 0}, {10, 10})->GetNode();
    // Far starts 1900 px left of centre, at about x = -1540 on screen, and moves with its parent
    // World. Anchored is just as far out but hangs directly on the canvas, so panning does not
    // shift it.
    MakeImage("Far", world, {-1900, 900}, {80, 80});
    MakeImage("Anchored", canvas->GetNode(), {-1900, 0}, {80, 80});
    // On screen by the left edge, where no drag can move it.
    MakeImage("Edge", canvas->GetNode(), {-330, 0}, {40, 40});
    // Moves the world by the finger's travel since the last frame. Lifting the finger clears the
    // last position, so the next touch counts as a new stroke and does not make the world jump.
    struct Pan : Behaviour {
        Node* world = nullptr;
        std::optional<Vec2> last;
        int strokes = 0;
        void OnUpdate() override {
            if (Input::TouchCount() == 0) {
                last.reset();
                return;
            }
            Vec2 p = Input::GetTouch(0).position;
            if (!last) ++strokes;
            if (last) {
                auto* rect = world->GetComponent<UiRect>();
                rect->SetAnchoredPosition(rect->AnchoredPosition() + (p - *last));
            }
            last = p;
        }
    };
    auto* pan = Node::Create("pan")->AddComponent<Pan>();
    pan->world = world;
    auto lines =
        Run("tap Canvas/World/Far\n"
            "pan-to Canvas/World/Far 20\n"
            "tap Canvas/World/Far\n"
            "pan-to Canvas/Anchored 2\n"
            "pan-to Canvas/Edge 5\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find(R"("error":"object is off screen")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(R"("ok":true)"), std::string::npos) << lines[1];
    EXPECT_GE(pan->strokes, 3);  // 1900 px is more than one stroke across the screen
    EXPECT_NE(lines[2].find(R"("ok":true)"), std::string::npos) << lines[2];
    // Something the view does not carry times out off screen, and is taken
    // as it is once a stroke leaves it where it was on screen.
    EXPECT_NE(lines[3].find("timed out"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find(R"("x":30.0,"y":640.0,"strokes":1,"ok":true)"), std::string::npos)
        << lines[4];
}

}  // namespace

TEST_F(ScriptRunnerTest, WaitOnscreenHoldsUntilTheObjectCanBeTapped) {
    Canvas* canvas = Overlay("Canvas");
    // Starts left of the screen and slides in, as a flying item does.
    Image* img = MakeImage("Bird", canvas->GetNode(), {-2000, 0}, {80, 80});
    Node* bird = img->GetNode();
    int frames = 0;
    // The hook slides the bird to the centre on the 30th frame, while the first wait is still
    // polling. It captures locals by reference, so it has to be removed before the test returns.
    int hook = E().AddPhaseHook(Engine::Phase::AfterUpdate, [&] {
        if (++frames == 30) bird->GetComponent<UiRect>()->SetAnchoredPosition({0, 0});
    });
    auto lines =
        Run("wait Canvas/Bird onscreen 5\n"
            "wait Canvas/Bird onscreen 0.1\n"
            "wait Canvas/Missing onscreen 0.1\n");
    E().RemovePhaseHook(hook);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GE(frames, 30);
    EXPECT_NE(lines[0].find(R"("ok":true)"), std::string::npos) << lines[0];
    // The bird is already in place by now, so even a 0.1 s timeout is enough.
    EXPECT_NE(lines[1].find(R"("ok":true)"), std::string::npos) << lines[1];
    // An object that does not exist is waited for like one off screen, so this ends in a timeout.
    EXPECT_NE(lines[2].find("timed out"), std::string::npos) << lines[2];
}
