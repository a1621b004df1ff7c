// The life of one bar slot as a table. Each case drives a slot through the
// calls its callers make: the bar for a tapped hidden item and for a task's
// slot and count, the task's own completion, souvenir and giving up, a
// pop-up pausing the task's clock, a city script adding or stopping time,
// the add-time offer's two buttons, and the end of the level. After every
// step the slot's state, its count text and its clock are checked.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "level/tasks/AT_TaskBase.h"
#include "platform/ADMgr.h"
#include "tests/level/bar/BarSceneFixture.h"

namespace {

using namespace bartest;

// A base task that counts its time-outs and then closes as the base does,
// so that the task's own guard against a late completion is in play.
class SlotTask : public AT_TaskBase {
public:
    static void Describe(engine::Fields<SlotTask>& f) { f.Base<AT_TaskBase>(); }
    void TaskTimeOut() override {
        ++timeOuts;
        AT_TaskBase::TaskTimeOut();
    }
    int timeOuts = 0;
};

enum class State {
    Free,
    ItemFlying,
    ItemHeld,
    Running,  // a task without a clock (untimed, stopped, or before its clock starts)
    Counting,
    Held,        // counting, but a pop-up or an ad holds the clock
    TimeUp,      // the clock ran out and the add-time offer asks about this task
    AddingTime,  // the clock shows but stands: the add-time tween runs
    Waiting,     // finished; the souvenir waits to be taken
    Taken,
    Failing,  // the slot still holds its task, which has closed
    Broken,   // the fields contradict each other
};

const char* Name(State s) {
    switch (s) {
        case State::Free:
            return "Free";
        case State::ItemFlying:
            return "ItemFlying";
        case State::ItemHeld:
            return "ItemHeld";
        case State::Running:
            return "Running";
        case State::Counting:
            return "Counting";
        case State::Held:
            return "Held";
        case State::TimeUp:
            return "TimeUp";
        case State::AddingTime:
            return "AddingTime";
        case State::Waiting:
            return "Waiting";
        case State::Taken:
            return "Taken";
        case State::Failing:
            return "Failing";
        case State::Broken:
            return "Broken";
    }
    return "?";
}

enum class Do {
    Wait,       // nothing; `then` is the time that passes
    PlaceItem,  // a tap on a hidden item of product 3 with count `arg`
    Start,      // the task asks for its slot with "0/2"
    Count,      // the task reports the count `text`
    Pause,      // a pop-up for task `arg` opens
    Resume,     // ... and closes
    AdOn,       // a rewarded ad plays
    AdOff,
    AddTime,       // a city script adds time (bar AddTime)
    StopTime,      // a city script stops the clock (bar FinishTime)
    Complete,      // the task completes (CompleteTask)
    Take,          // the task's souvenir is taken (TaskGot)
    GiveUp,        // the player gives up (TaskManualFail)
    Accept,        // the offer's ad button, paid with a free-ad card
    Refuse,        // the offer's close button
    EndLevel,      // the end button confirmed (bar PreFinishGame)
    SouvenirFlag,  // the city's saved flag of the task is set
};

constexpr double kOneFrame = 1.0 / 60.0;
constexpr float kNoClock = std::numeric_limits<float>::quiet_NaN();

struct Step {
    Do what;
    double arg = 0;
    const char* text = nullptr;
    double then = kOneFrame;  // time run after the call, before the checks
    State state = State::Free;
    const char* count = nullptr;      // count text; null: not checked
    float clock = kNoClock;           // seconds left; NaN: not checked
    const char* clockText = nullptr;  // null: not checked
    bool offerMayStayOpen = false;    // the task finished while its offer was shown
};

struct Case {
    const char* name;
    int finishTime;
    int addTime;
    std::vector<Step> steps;
    int timeOuts = 0;  // the task's TaskTimeOut calls by the end
};

// One step a line. The pop-in of a task takes 0.6 s and the clock's own
// entry 0.35 s, so a second after the start a clock has run for 0.05 s.
// clang-format off
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"a hidden item flies in and is held for good", 60, 180,
         {
             {.what = Do::PlaceItem, .arg = 2, .state = State::ItemFlying, .count = "x2"},
             {.what = Do::Wait, .then = 0.85, .state = State::ItemFlying},
             {.what = Do::Wait, .then = 0.15, .state = State::ItemHeld, .count = "x2"},
             {.what = Do::Wait, .then = 300, .state = State::ItemHeld, .count = "x2"},
         }},
        {"an untimed task runs without a clock until its souvenir is taken", 0, 180,
         {
             {.what = Do::Start, .state = State::Running, .count = "0/2"},
             {.what = Do::Wait, .then = 2, .state = State::Running},
             {.what = Do::Count, .text = "1/2", .state = State::Running, .count = "1/2"},
             {.what = Do::Wait, .then = 300, .state = State::Running, .count = "1/2"},
             {.what = Do::Complete, .state = State::Waiting},
             {.what = Do::Take, .state = State::Taken},
         }},
        {"a timed task counts down, finishes with its clock stopped and is taken", 60, 180,
         {
             {.what = Do::Start, .state = State::Running, .count = "0/2"},
             {.what = Do::Wait, .then = 1, .state = State::Counting, .clock = 59.95f,
              .clockText = "59s"},
             {.what = Do::Wait, .then = 10, .state = State::Counting, .clock = 49.95f,
              .clockText = "49s"},
             {.what = Do::Count, .text = "1/2", .state = State::Counting, .count = "1/2"},
             {.what = Do::Complete, .state = State::Waiting, .clock = 49.93f},
             {.what = Do::Wait, .then = 60, .state = State::Waiting, .clock = 49.93f},
             {.what = Do::Take, .state = State::Taken},
             {.what = Do::Wait, .then = 60, .state = State::Taken},
         }},
        {"a pop-up or an ad for the task holds its clock, closing it resumes", 60, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting, .clock = 59.95f},
             {.what = Do::Pause, .arg = 0, .state = State::Held, .clock = 59.95f},
             {.what = Do::Wait, .then = 5, .state = State::Held, .clock = 59.95f,
              .clockText = "59s"},
             {.what = Do::Resume, .arg = 0, .state = State::Counting, .clock = 59.93f},
             {.what = Do::Wait, .then = 5, .state = State::Counting, .clock = 54.93f},
             {.what = Do::Pause, .arg = 1, .state = State::Counting, .clock = 54.92f},
             {.what = Do::AdOn, .state = State::Held, .clock = 54.92f},
             {.what = Do::Wait, .then = 3, .state = State::Held, .clock = 54.92f},
             {.what = Do::AdOff, .then = 1, .state = State::Counting, .clock = 53.92f},
         }},
        {"running out opens the offer; accepting sets the clock to addTime", 20, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting, .clock = 19.95f,
              .clockText = "19s"},
             {.what = Do::Wait, .then = 19.5, .state = State::Counting, .clock = 0.45f,
              .clockText = "0s"},
             {.what = Do::Wait, .then = 0.5, .state = State::TimeUp, .clockText = "0s"},
             {.what = Do::Wait, .then = 10, .state = State::TimeUp, .clockText = "0s"},
             {.what = Do::Accept, .then = 1, .state = State::AddingTime},
             {.what = Do::Wait, .then = 1.1, .state = State::Counting, .clock = 179.9f,
              .clockText = "179s"},
         }},
        {"adding time while counting sets the clock to addTime, even below the time left", 60,
         45,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting, .clock = 59.95f},
             {.what = Do::AddTime, .then = 2, .state = State::Counting, .clock = 45,
              .clockText = "45s"},
             {.what = Do::Wait, .then = 5, .state = State::Counting, .clock = 40},
         }},
        {"refusing the offer fails the task; a late completion does not complete the slot", 5,
         180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting, .clock = 4.95f},
             {.what = Do::Wait, .then = 5, .state = State::TimeUp, .clockText = "0s"},
             {.what = Do::Refuse, .state = State::Failing},
             {.what = Do::Complete, .state = State::Failing},
             {.what = Do::Wait, .then = 0.45, .state = State::Free},
             {.what = Do::Complete, .then = 2, .state = State::Free},
         },
         1},
        {"giving up fails the task and frees the slot; a late completion finds no slot", 60,
         180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting},
             {.what = Do::GiveUp, .state = State::Failing},
             {.what = Do::Wait, .then = 0.45, .state = State::Free},
             {.what = Do::Complete, .then = 2, .state = State::Free},
         }},
        {"a time-out after the level ended fails without the offer", 5, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting},
             {.what = Do::EndLevel, .state = State::Counting},
             {.what = Do::Wait, .then = 5, .state = State::Failing},
             {.what = Do::Wait, .then = 0.45, .state = State::Free},
         },
         1},
        {"a time-out with the souvenir taken in an earlier visit completes the slot", 5, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::SouvenirFlag, .then = 1, .state = State::Counting},
             {.what = Do::Wait, .then = 5, .state = State::Taken, .clockText = "0s"},
         }},
        {"stopping the clock leaves the task running without a limit", 60, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Wait, .then = 1, .state = State::Counting},
             {.what = Do::StopTime, .then = 0.45, .state = State::Running},
             {.what = Do::Wait, .then = 120, .state = State::Running},
         }},
        {"a task completed during its pop-in never starts its clock", 5, 180,
         {
             {.what = Do::Start, .state = State::Running},
             {.what = Do::Complete, .state = State::Waiting},
             {.what = Do::Wait, .then = 30, .state = State::Waiting},
             {.what = Do::Take, .state = State::Taken},
         }},
        {"a souvenir without a slot fills a free one as taken, and it never fails", 60, 180,
         {
             {.what = Do::Take, .state = State::Taken},
             {.what = Do::Wait, .then = 100, .state = State::Taken},
             {.what = Do::GiveUp, .then = 1, .state = State::Taken},
         }},
    };
    return cases;
}
// clang-format on

QV_COMPONENT(SlotTask);

class PassCollectItemStatesTest : public BarSceneTest {
protected:
    void LoadCase(const Case& c) {
        const sb::Obj task = sb::Obj("Task0").With(sb::Comp("SlotTask")
                                                       .Field("achievementID", 0)
                                                       .Field("finishTime", c.finishTime)
                                                       .Field("addTime", c.addTime)
                                                       .Field("setCount", 2)
                                                       .Field("taskName", "任务0"));
        Load(BarLayout{}.Slots(1).Places({1}).Extra({task}));
        bar_->Init();
        task_ = Get<SlotTask>("Task0");
        ASSERT_NE(task_, nullptr);
        slot_ = SlotAt(0);
        engine::Node::Create("Ads")->AddComponent<ADMgr>();
        StepSeconds(0.2);  // the freed slot's marks shrink away
    }

    void Run(const Step& s) {
        switch (s.what) {
            case Do::Wait:
                break;
            case Do::PlaceItem: {
                CollectElement* e = PlaceAt(0, 0);
                e->collectItemSpecialID = 3;
                e->SetCollectItemShow(static_cast<int>(s.arg));
                Tap(e);
                break;
            }
            case Do::Start:
                EXPECT_TRUE(bar_->ClickATTask(task_, "0/2"));
                break;
            case Do::Count:
                EXPECT_TRUE(bar_->ClickATTask(task_, s.text));
                break;
            case Do::Pause:
                bar_->BaseIDSetTimeState(static_cast<int>(s.arg), true);
                break;
            case Do::Resume:
                bar_->BaseIDSetTimeState(static_cast<int>(s.arg), false);
                break;
            case Do::AdOn:
                bar_->ChangeIsSeeAdvState(true);
                break;
            case Do::AdOff:
                bar_->ChangeIsSeeAdvState(false);
                break;
            case Do::AddTime:
                bar_->AddTime(task_->achievementID);
                break;
            case Do::StopTime:
                bar_->FinishTime(task_->achievementID);
                break;
            case Do::Complete:
                task_->CompleteTask({});
                break;
            case Do::Take:
                task_->TaskGot();
                break;
            case Do::GiveUp:
                task_->TaskManualFail();
                break;
            case Do::Accept:
                data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
                offer_->ClickSeeAdv();
                break;
            case Do::Refuse:
                offer_->Z_BtnClick_CloseWindow();
                break;
            case Do::EndLevel:
                bar_->PreFinishGame();
                break;
            case Do::SouvenirFlag:
                CityData()->souvenirIsGet[static_cast<size_t>(task_->achievementID)] = true;
                break;
        }
        StepSeconds(s.then);
    }

    static float Scale(engine::Node* n) { return n ? n->LocalScale().x : 0; }

    State Classify() const {
        const PassCollectItem* s = slot_;
        if (s->isCanUse)
            return s->itemType == CollectType::None && !s->GetItemBase() && !s->isItemComplete
                       ? State::Free
                       : State::Broken;
        if (s->itemType == CollectType::collectElement)
            return s->isItemComplete ? State::ItemHeld : State::ItemFlying;
        if (s->itemType != CollectType::achieveElement || !s->GetItemBase()) return State::Broken;
        if (s->isItemComplete) return State::Taken;
        // The fail animation gives no sign of its own in its first 0.2 s for
        // a slot without a clock; the closed task tells it.
        if (s->GetItemBase()->isTaskEnd) return State::Failing;
        if (Scale(s->obj_waitGet.Get()) > 0.01f) return State::Waiting;
        if (s->isReduceTime)
            return s->isPauseTime || s->isSeeAdving ? State::Held : State::Counting;
        if (offer_->isOpen && offer_->souID == s->GetItemBaseID()) return State::TimeUp;
        if (Scale(s->rect_Times->GetNode()) > 0.5f) return State::AddingTime;
        return State::Running;
    }

    std::string CountText() const {
        const PassCollectItem* s = slot_;
        const engine::Text* t = s->itemType == CollectType::collectElement
                                    ? s->txt_NormalCount.Get()
                                    : s->txt_Count.Get();
        return t ? t->GetText() : std::string();
    }

    void RunCase(const Case& c) {
        // Frames are whole 1/60 s steps, so clocks are exact to a few frames.
        constexpr float kClockTolerance = 0.05f;
        SCOPED_TRACE(c.name);
        LoadCase(c);
        if (HasFatalFailure()) return;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            Run(step);
            const State state = Classify();
            EXPECT_EQ(Name(state), std::string(Name(step.state)));
            if (step.count) {
                EXPECT_EQ(CountText(), step.count);
            }
            if (!std::isnan(step.clock)) {
                EXPECT_NEAR(slot_->setTime, step.clock, kClockTolerance);
            }
            if (step.clockText) {
                EXPECT_EQ(slot_->txt_Time->GetText(), step.clockText);
            }
            // The offer opens only where the table says the time is up (or
            // stays open over a task finished while it was shown).
            if (state != State::TimeUp && state != State::Failing && state != State::Free &&
                !step.offerMayStayOpen) {
                EXPECT_FALSE(offer_->isOpen && offer_->souID == task_->achievementID);
            }
        }
        EXPECT_EQ(task_->timeOuts, c.timeOuts);
    }

    SlotTask* task_ = nullptr;
    PassCollectItem* slot_ = nullptr;
};

TEST_F(PassCollectItemStatesTest, EachCaseDrivesOneSlotThroughItsStates) {
    for (const Case& c : Cases()) {
        RunCase(c);
        if (HasFatalFailure()) return;
    }
}

TEST_F(PassCollectItemStatesTest, ACompletionWhileTheOfferIsOpenSurvivesARefusal) {
    // A win reported after the clock ran out (a panel's own delayed success)
    // finds the add-time offer still open.
    RunCase({"a task completed while the offer is open stays finished when the offer is refused",
             5,
             180,
             {
                 {.what = Do::Start, .state = State::Running},
                 {.what = Do::Wait, .then = 6, .state = State::TimeUp, .clockText = "0s"},
                 {.what = Do::Complete, .state = State::Waiting, .offerMayStayOpen = true},
                 {.what = Do::Refuse, .then = 0.45, .state = State::Waiting},
                 {.what = Do::Take, .state = State::Taken},
             }});
}

}  // namespace
