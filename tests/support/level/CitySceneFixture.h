#pragma once

// A city's shipped scene (content/scenes/<CODE>.json) over the shipped level
// resources and the city's own pictures, as the game loads it, for tests
// that play it by taps, with the steps and names those tests share. Each
// city's fixture names its code and id.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/GameAgainTC.h"
#include "tests/support/level/PopupRig.h"

class ATBaseMananger;
class AT_TaskBase;

namespace cityscene {

// Where a scene keeps its game panels: a panel of type T is the node
// kPanels + T, its body T/main.
inline const std::string kPanels = "Canvas_Panels/SceneGamePanelMananger/";

class CitySceneTest : public popuptest::PopupTest {
protected:
    // With `sounds` the city's own sounds load too (a test that hears them).
    CitySceneTest(std::string code, int cityID, bool sounds = false);

    void WriteContent() override;

    // The slots whose souvenirs were taken before this visit.
    void Finished(std::initializer_list<int> slots);
    // Loads the shipped scene with the draws seeded, and waits until its
    // taps open (2 s after its first frame); `started`, when given, runs
    // once the scene's first frames have started its tasks.
    void LoadShipped(uint64_t seed = 1, const std::function<void()>& started = {});
    // A visit: the slots' souvenirs taken before, `record` as the city's
    // level record, then the shipped scene loaded.
    void Visit(std::initializer_list<int> finished = {}, const std::string& record = "",
               uint64_t seed = 1);
    // The city's level record as it stands, and put in its place.
    std::string Record() const;
    void SetRecord(const std::string& record);
    // The souvenir of `slot` is taken.
    bool Taken(int slot);

    static engine::Node* At(const std::string& path);
    template <class T>
    static T* Get(const std::string& path) {
        engine::Node* n = At(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static bool ShownAt(const std::string& path);
    // The task of the scene in `slot`.
    template <class T>
    static T* TaskAt(int slot) {
        return Get<T>(TaskPath(slot));
    }
    // A visit (as Visit) with the task of `slot` given by a tap on its giver.
    template <class T>
    T* Start(int slot, std::initializer_list<int> finished = {}, const std::string& record = "") {
        Visit(finished, record);
        T* task = TaskAt<T>(slot);
        EXPECT_TRUE(task);
        if (!task) return nullptr;
        Tap(Giver(slot));
        EXPECT_TRUE(task->isTaskTrigger);
        StepSeconds(0.1);
        return task;
    }

    // A game panel's node by its type, e.g. PanelPath("Game1_CB_XA").
    static std::string PanelPath(const std::string& type) { return kPanels + type; }
    template <class T>
    static T* PanelOf(const std::string& type) {
        return Get<T>(PanelPath(type));
    }
    // The panel says it is open.
    static bool PanelOpen(const std::string& type);
    // The panel's body (PANEL/main) shows.
    static bool PanelShown(const std::string& type) { return ShownAt(PanelPath(type) + "/main"); }
    // A press on a button of a panel: PANEL/main/PATH.
    static bool PressIn(const std::string& type, const std::string& path) {
        return PressAt(PanelPath(type) + "/main/" + path);
    }
    // The toast's text as it shows ("" without one).
    static std::string Toast();
    // The giver wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(const std::string& giver, const std::string& mark);

    // The lines of the plain bubbles on show in the middle chat layer (the
    // top one with `top`), without their line breaks.
    std::vector<std::string> BubbleLines(bool top = false);
    // How many of those say `line`.
    int Saying(const std::string& line, bool top = false);

    bool StepUntil(const std::function<bool()>& done, double limit = 15);

    // The names the shipped scenes give a slot's objects.
    static std::string TaskPath(int slot);         // task_N
    static std::string Giver(int slot);            // giver_N
    static std::string Souvenir(int slot);         // souvenir_N
    static std::string Item(int slot, int i);      // item_N_I
    static std::string TaskGiver(int slot);        // task_N/giver_N, a giver kept under its task
    static std::string TaskItem(int slot, int i);  // task_N/item_N_I
    // Dynamic text `id` of the language ("" without the configuration).
    static std::string Text(int id);

    // A tap on a scene element's click area (ELEMENT/main/content, or the
    // path itself when it names the content).
    static void Tap(const std::string& element);
    // The box of a scene element (ELEMENT/main/content) is on and shown.
    static bool BoxOn(const std::string& element);
    // A player's tap: only an element whose box is on takes it.
    static bool TapOn(const std::string& element);
    // A press on a UI button: only while it can be pressed.
    static bool PressAt(const std::string& path);
    // A press on `path`, `times` times.
    static void PressTimes(const std::string& path, int times);
    // The parts under `path` are drawn with some size: a part shrunk to
    // nothing cannot be hit.
    static bool Sized(const std::string& path);
    // A press on a UI button as a player's would reach it: only while it can
    // be pressed, its image takes taps and it has a size.
    static bool PressButton(const std::string& path);
    // A finger's tap on the object's screen point.
    bool TapScreen(const std::string& path);

    // A giver asked: a tap, then `wait` s for its bubble.
    void Ask(const std::string& giver, double wait = 0.5);
    void Ask(int slot, double wait = 0.5) { Ask(Giver(slot), wait); }
    // A reward taken: after `wait` s the giver's reward bubble opened by a
    // tap, 0.5 s later the souvenir tapped, and 0.5 s more.
    void TakeReward(const std::string& giver, const std::string& souvenir, double wait = 0.5);
    void TakeReward(int slot, double wait = 0.5) { TakeReward(Giver(slot), Souvenir(slot), wait); }
    // The same where the souvenir is the task's, tapped only where it shows,
    // `gap` s after the giver's tap: true when its souvenir was taken.
    bool TakeReward(const std::string& giver, AT_TaskBase& task, double wait = 1.2,
                    double gap = 0.8);
    // A tap on a task's souvenir where it shows (the scene, a panel or the
    // giver's reward bubble); false while it does not show.
    static bool TakeSouvenir(AT_TaskBase& task);

    // The loss's pop-ups as a player meets them: the failure pop-up open
    // within `openWithin` s (0: open already), closed once it lets the
    // player (2.1 s), then the try-again pop-up open within `againWithin` s
    // or, with kNoRetry, `settle` s passed. Returns the failure's reason as
    // it showed.
    static constexpr double kNoRetry = -1;
    std::string CloseFailure(double openWithin = 2, double againWithin = 2, double settle = 0.3);
    // The same with the texts checked: the reason is dynamic text `reasonID`
    // and, unless `againID` is -1, the try-again pop-up follows with text
    // `againID`; with -1 it is not awaited (0.3 s pass).
    void CloseFailureSaying(int reasonID, int againID, double openWithin = 3);
    // The failure pop-up's reason as it shows ("" without one).
    std::string FailureReason();
    // The try-again pop-up answered: a watched ad retries, else give up;
    // then `settle` s pass.
    void AnswerAgain(bool retry, double settle = 0.5);
    // The open failure pop-up closed once it lets the player, 0.5 s, and the
    // try-again pop-up that shows by then answered.
    void CloseFailureAndAnswer(bool retry);
    // The task of `slot` was closed as failed: how often its failure was
    // reported to the analytics.
    int FailCount(int slot) const;
    bool FailReported(int slot) const { return FailCount(slot) > 0; }

    // Every tap target of the scene's tasks and passers-by (the collect
    // manager's hidden products and the panels' UI left out) shows on screen
    // half a unit clear of the edges and above the level's bar (the bottom
    // fifth), with the view as near as it rests after a drag: it springs back
    // from the boundary's margin, so a target near the boundary may never show.
    void ExpectTapTargetsInReach(size_t atLeast);
    // The plain find of `slot` (a giver asking for two items) plays by taps:
    // asked, both items found, the reward taken.
    void ExpectPlainFindPlays(int slot);

    // The pop-ups of the level loaded last.
    static LevelCommonEffectMgr* Popups();
    ChallangeSucTC* Success();
    ChallangeFailTC* Failure();
    GameAgainTC* Again();

    std::string code_;
    int cityID_;
    bool sounds_;
};

// The same over the shipped configuration and texts in place of the hub's
// small ones: the city's level row and the texts its tasks read.
// `taskManager` names the scene's task manager object.
class ShippedCitySceneTest : public CitySceneTest {
protected:
    ShippedCitySceneTest(std::string code, int cityID, std::string taskManager);

    void SetUp() override;

    ATBaseMananger* Tasks() const;

private:
    std::string taskManager_;
};

}  // namespace cityscene
