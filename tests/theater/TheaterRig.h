/*
 * Builds a playable theater scene out of data and gives tests short ways to drive it. WriteContent
 * puts the window templates in place, LoadTheater wires level, task, clock and bar by numeric id
 * and waits for the common resources, and Start takes the scene to the point where the clock runs.
 * The helpers after that reach objects through the current level manager, so LoadTheater has to
 * come first. Ids 50, 100 and up, and 901 to 904 are used here, so extra objects need others.
 */
#pragma once

// A theater scene for the theater's tests: the common resources (two
// canvases and the pop-up manager with the start, success, leave and the
// level's failure windows; no ribbon, so a win opens its window at once), and a scene of
// the level manager, its task with `targets` elements, the clock and the bar.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "data/TheaterCFG.h"
#include "data/WCFGDataAsset.h"
#include "engine/io/Preferences.h"
#include "foundation/LevelNameDic.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"
#include "theater/TheaterATTask.h"
#include "theater/TheaterFindItemBarManager.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterLevelSceneManager.h"
#include "theater/TheaterStartTC.h"
#include "theater/TheaterTimerClock.h"

namespace theatertest {

namespace sb = qvtest::scene;

// The type names both the root object and its component, so one layout serves all three windows
// made in WriteContent.
inline sb::Obj Popup(std::string_view type) {
    return sb::Ui(type, {sb::Comp(type)})
        .Children({sb::Ui("zhezhao"),
                   sb::Ui("main").Children({sb::Ui("txt_Description", {sb::Comp("Text")}),
                                            sb::Ui("txt_Condition", {sb::Comp("Text")}),
                                            sb::Ui("txt_Coins", {sb::Comp("Text")})})});
}

// The sprite sits on a content child and the element component on the root, which is why taps go
// through ElementContent. The type lets a place put its own element class on the same layout.
inline sb::Obj TheaterTarget(std::string_view name, std::string_view type = "TheaterElement") {
    return sb::Element(name, {sb::Content(sb::Comp("SpriteRenderer").Field("sortingOrder", 10))})
        .With(sb::Comp(type));
}

// The names and the nesting are the layout the clock works with, as no field here points at its
// texts or button.
inline sb::Obj ClockObj() {
    auto text = [](std::string_view n) { return sb::Ui(n, {sb::Comp("Text")}); };
    return sb::Ui("TimerClock", {sb::Comp("TheaterTimerClock")})
        .Child(sb::Ui("clock").Children(
            {text("txt_Time"), sb::Ui("img_RedBg"), sb::Ui("img_ZhiZhen"),
             sb::Ui("AddTime").Children(
                 {sb::Ui("btn_AddTime", {sb::Comp("Image"), sb::Comp("Button")})
                      .Children({sb::Ui("img_SeeAD"), text("txt_Count")}),
                  text("txt_AddValue")})}));
}

// The bar: a scroll view seven items wide, its content stretched over it.
inline sb::Obj BarObj() {
    // Gives a fixed width and a height of 100. With the 714 used below, each of the seven items
    // has 714 / 7 = 102.
    const auto rect = [](double w) {
        return sb::Members(
            {{"anchoredPosition", sb::List(0, 0)}, {"sizeDelta", sb::List(w, 100.0)}});
    };
    // Anchors from 0 to 1 with a zero size delta make the content exactly as large as the
    // viewport, so its width follows without being written twice.
    const auto stretch = sb::Members({{"anchorMin", sb::List(0, 0)},
                                      {"anchorMax", sb::List(1, 1)},
                                      {"pivot", sb::List(0, 0.5)},
                                      {"anchoredPosition", sb::List(0, 0)},
                                      {"sizeDelta", sb::List(0, 0)}});
    // The bar and its scroll view both point at content 901. The two references have to agree, or
    // items would be added to one rect while another scrolls.
    return sb::Ui("FindBar", {sb::Comp("TheaterFindItemBarManager")
                                  .Field("content", sb::Ref(901))
                                  .Field("theaterFindItemObj", sb::Ref(902))
                                  .Field("_scrollRect", sb::Ref(903))})
        .Children({sb::Obj("viewport")
                       .With(sb::Comp("UiRect").Id(904).Fields(rect(714)))
                       .With(sb::Comp("DUIScrollRect")
                                 .Id(903)
                                 .Field("content", sb::Ref(901))
                                 .Field("viewport", sb::Ref(904))
                                 .Field("horizontal", true)
                                 .Field("vertical", false)
                                 .Field("inertia", false))
                       .Child(sb::Obj("content").With(sb::Comp("UiRect").Id(901).Fields(stretch))),
                   sb::Ui("item", {sb::Comp("TheaterFindItem")})
                       .Id(902)
                       .Active(false)
                       .Child(sb::Ui("main").Children({sb::Ui("img_found"),
                                                       sb::Ui("img_element", {sb::Comp("Image")}),
                                                       sb::Ui("txt_Nums", {sb::Comp("Text")})}))});
}

class TheaterTest : public levelhub::LevelHubTest {
protected:
    // The effect manager names its windows by resource name, so the names in its fields must match
    // the files written below. The failure window is the exception: it comes from the shipped
    // resources and not from Popup.
    void WriteContent() override {
        Put("templates/LevelCommonRes_Theater.json",
            sb::Template(
                sb::Obj("LevelCommonRes_Theater")
                    .Children({sb::Obj("Canvas_UI").With(sb::Comp("Canvas")),
                               sb::Obj("Canvas_TC")
                                   .With(sb::Comp("Canvas"))
                                   .With(sb::Comp("TheaterLevelCommonEffectMgr")
                                             .Field("theaterStartTCPref", "TheaterStartTC")
                                             .Field("theaterSucessTCPref", "TheaterSucessTC")
                                             .Field("theaterBackHomeTCPref", "TheaterBackHomeTC")
                                             .Field("challangeFailTCPref",
                                                    "LevelCommonRes/ChallangeFailTC"))}))
                .Dump());
        PutShipped("resources/LevelCommonRes");
        for (const char* t : {"TheaterStartTC", "TheaterSucessTC", "TheaterBackHomeTC"})
            Put(std::string("templates/") + t + ".json", sb::Template(Popup(t)).Dump());
    }

    // The theater scene: `task` carries targets 0..n-1 (ids 100+i).
    void LoadTheater(int targets, const std::string& manager = "TheaterLevelSceneManager",
                     sb::Comp task = sb::Comp("TheaterATTask"), int levelID = 101,
                     std::vector<sb::Obj> more = {},
                     std::string_view targetType = "TheaterElement") {
        // Targets get the ids 100 to 100 + n - 1, and a test may refer to the same ids from its
        // own objects.
        std::vector<int> ids;
        std::vector<sb::Obj> objs;
        for (int i = 0; i < targets; ++i) {
            ids.push_back(100 + i);
            objs.push_back(TheaterTarget("target" + std::to_string(i), targetType).Id(100 + i));
        }
        // A task without any field has no fields member at all, so that is tested before looking
        // inside it. A task that brings its own taskElements keeps them; for the others the list
        // is filled in, and it is empty when targets is 0.
        if (task.Json().Find("fields") == nullptr ||
            !task.Json().Find("fields")->Find("taskElements"))
            task.Field("taskElements", sb::Refs(ids));
        // The level finds its task through id 50, which is given to the task here and replaces any
        // id the caller had set.
        sb::Scene scene{sb::Obj("Level").With(sb::Comp(manager)
                                                  .Field("levelID", levelID)
                                                  .Field("_theaterAtTask", sb::Ref(50))
                                                  .Field("_descriptionStr", "描述")
                                                  .Field("_conditionStr", "条件")
                                                  .Field("_sucDescriptionStr", "成功")),
                        sb::Obj("Task").With(task.Id(50)).Children(objs), ClockObj(), BarObj()};
        // Added before LoadCity, so that references between these objects and the targets can be
        // resolved in one build.
        for (const sb::Obj& o : more) scene.Add(o);
        E().Scenes().Register("loading", [](engine::Scene&) { return true; });
        // The scene is registered under the city's short name for levelID, so the id has to be one
        // that LevelNameDic knows.
        LoadCity(LevelNameDic::GetCityShortName4ID(levelID), scene);
        // The common resources load on a worker thread.
        for (int i = 0; i < 5000 && !TheaterLevelCommonEffectMgr::Instance(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
        StepFrames(2);
    }
    // Fills four equal rows, so the reward is the same whichever of them a level looks up. It
    // needs the config manager to exist and replaces the whole table.
    void SetTheaterRows(int gold) {
        TheaterCFG row;
        row.theaterPassRewardGold = gold;
        auto& rows = CFGMananger::Instance()->CFG()->theaterDataAssset.theaterCFGs;
        rows.assign(4, row);
    }

    // Asks for the instance on each call, so after a second LoadTheater the helpers give the new
    // scene's objects. Pointers a test kept from the scene before do not follow.
    TheaterLevelSceneManager* Level() { return TheaterLevelSceneManager::Instance(); }
    TheaterATTask* Task() { return Level()->_theaterAtTask.Get(); }
    TheaterTimerClock* Clock() { return Level()->_TheaterTimerClock(); }
    TheaterFindItemBarManager* Bar() { return Level()->TheaterFindItemBarMgr(); }
    TheaterElement* Target(int i) { return Task()->ElementAt(i); }
    // Clicks the element's content directly, so no touch position or camera view takes part in the
    // tap.
    void Tap(int i) { Target(i)->ElementContent()->Click(false); }
    // Taps the start window's button: it shrinks away in 0.35 s, then the
    // places start and the clock counts 1 s later; returns before the first
    // counting frame.
    void Start() {
        TheaterLevelCommonEffectMgr::Instance()->GetTheaterStartTc()->CloseWindow();
        // Stops at the first frame in which the clock runs, so a test starts with its full time.
        // The limit of 200 frames turns a clock that never starts into a failure instead of an
        // endless loop.
        for (int i = 0; i < 200 && !Clock()->isReduceTimes; ++i) StepFrames(1);
        // A failed ASSERT returns from this helper but not from the test that called it, which
        // goes on with its next line.
        ASSERT_TRUE(Clock()->isReduceTimes);
    }
    std::string TimeText() { return Clock()->txt_Time->GetText(); }
    // Reads the name of the scene to be loaded next from the preferences, so a test can check
    // where the level leads without loading that scene.
    std::string LoadName() { return engine::Preferences::Instance().GetString("LoadName"); }
};

}  // namespace theatertest
