#pragma once

// A small first-city scene for the guide's classes: the city's level and task
// managers, the three guide tasks (slots 0, 6, 13), a plain task in the
// grotto's slot 2, the first tent's button, a bar and the bubble pools.
// A guide manager is added on request, with every nav existing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/AT_IssueTask_SJ_DH.h"
#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "cities/DH/AT_TaskItem_SJ_DH.h"
#include "cities/DH/AT_Task_0_FTPP_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "guide/NewGuideMgr.h"
#include "tests/guide/GuideFixture.h"
#include "tests/level/tasks/TaskSceneFixture.h"
#include "tests/support/SceneBuilder.h"

namespace dhguidetest {

namespace sb = qvtest::scene;
using tasktest::Element;
using tasktest::Str;

// Component ids: task 10*slot+1000, items +1.., souvenir +8, giver +9.
inline int Id(int slot, int k) {
    return 1000 + 10 * slot + k;
}

inline sb::Scene Scene(int barSlots) {
    using sb::Comp, sb::Members, sb::Obj, sb::Ref;
    sb::Scene scene{Obj("Level").With({Comp("LevelSceneMananger_DH")
                                           .Id(1)
                                           .Field("aTMananger_DH", Ref(2))
                                           .Field("ty_issueTask", Ref(Id(6, 0)))
                                           .Field("sj_issueTask", Ref(Id(13, 0)))
                                           .Field("ftpp_issueTask", Ref(Id(0, 0)))
                                           .Field("tc_zhangPengComp", Ref(300)),
                                       Comp("ChatMananger")})};
    engine::JsonValue slots = engine::JsonValue::MakeArray();
    for (int s = 0; s < 15; ++s)
        slots.Push(s == 0 || s == 2 || s == 6 || s == 13 ? Ref(Id(s, 0)) : engine::JsonValue());
    scene.Add(Obj("ATMgr").With(Comp("ATMananger_DH").Id(2).Field("baseItems", slots)));
    auto giverAndSouvenir = [&](int slot, int x, int y) {
        scene.Add(Element("Giver" + Str(slot), "AT_TriggerElement", Id(slot, 9),
                          Members({{"chatStr", ""}}), {tasktest::HeadIcon()})
                      .Position(x, y, 0));
        scene.Add(Element("Sou" + Str(slot), "AT_CollectElement", Id(slot, 8)));
    };
    auto item = [](const std::string& name, const std::string& type, int id,
                   const std::string& itemName) {
        return Element(name, type, id, Members({{"taskItemName", itemName}}));
    };
    auto issue = [&](int slot, const std::string& type, const std::vector<int>& items) {
        return Comp(type)
            .Id(Id(slot, 0))
            .Field("achievementID", slot)
            .Field("ATelements", sb::Refs(items))
            .Field("finishElement", Ref(Id(slot, 8)))
            .Field("triggerEle", Ref(Id(slot, 9)))
            .Field("triggerChatStr", "帮帮我")
            .Field("taskFailChatStr", "");
    };
    // slot 0: two items
    giverAndSouvenir(0, 5, 0);
    scene.Add(item("Item0_0", "AT_TaskItem", Id(0, 1), "a").Position(6, 1, 0));
    scene.Add(item("Item0_1", "AT_TaskItem", Id(0, 2), "b").Position(6, 2, 0));
    scene.Add(Obj("Task0").With(issue(0, "AT_Task_0_FTPP_DH", {Id(0, 1), Id(0, 2)})));
    // slot 2: a task without giver or items
    scene.Add(Element("Sou2", "AT_CollectElement", Id(2, 8)));
    scene.Add(Obj("Task2").With(Comp("AT_TaskBase")
                                    .Id(Id(2, 0))
                                    .Field("achievementID", 2)
                                    .Field("finishElement", Ref(Id(2, 8)))));
    // slot 6: its item under the tent panel's button; the tent in the scene
    giverAndSouvenir(6, -5, 0);
    scene.Add(Obj("Tent1").Child(
        Obj("content").With({Comp("BoxCollider2D"), Comp("ElementContent").Id(76)})));
    scene.Add(Obj("TentPanel")
                  .With(Comp("TC_Game1_ZhangPeng1_DH")
                            .Id(300)
                            .Field("gameID", 0)
                            .Field("taskComp", Ref(Id(6, 0)))
                            .Field("clickBtn", Ref(301)))
                  .Child(Obj("btn")
                             .With(Comp("Button").Id(301))
                             .Child(item("Item6_0", "AT_TaskItem", Id(6, 1), "印"))));
    scene.Add(Obj("Task6").With(
        issue(6, "AT_IssueTask_TY_DH", {Id(6, 1)}).Field("eleContent_zhangpang1", Ref(76))));
    // slot 13: one flying item over two path points
    giverAndSouvenir(13, 0, -5);
    scene.Add({Obj("P0").Id(145).Position(4, 0, 0), Obj("P1").Id(146).Position(4, 4, 0)});
    scene.Add(Element("Item13_0", "AT_TaskItem_SJ_DH", Id(13, 1),
                      Members({{"taskItemName", "巾"},
                               {"flyPathPos", sb::Refs({145, 146})},
                               {"dirction", sb::List(1, 0, 0)}})));
    scene.Add(Obj("Task13").With(issue(13, "AT_IssueTask_SJ_DH", {Id(13, 1)})));
    scene.Add(tasktest::BarAndBubbles(barSlots));
    return scene;
}

class DHGuideTest : public tasktest::TaskSceneTest {
protected:
    void SetUp() override { TaskSceneTest::SetUp(); }
    NewGuideDataAsset& Flags() { return dataMgr()->localSaveStruct.NewGuideDataAsset; }
    DataManager* dataMgr() { return data_; }

    // A guide manager whose navs all exist, each with `steps` word steps.
    NewGuideMgr* AddGuide(int steps = 1) {
        guide_ = guidetest::MakeGuide(guidetest::AllNavs(steps));
        StepFrames(1);
        return guide_;
    }
    // The step's tap, as the overlay reports it.
    void TapStep() {
        guide_->CompliteStepGuide();
        StepFrames(1);
    }
    // Taps through the running nav to its end (its callback runs).
    void FinishNav() {
        const int nav = guide_->RunningNav();
        for (int i = 0; i < 100 && nav >= 0 && guide_->RunningNav() == nav; ++i) TapStep();
    }
    // Taps on until the running nav is at `step`.
    void ToStep(int step) {
        for (int i = 0; i < 100 && guide_->RunningStep() < step; ++i) TapStep();
        ASSERT_EQ(guide_->RunningStep(), step);
    }

    // Loads the scene "DH" (city 0); `init` runs the task set-up as the
    // level does once its common resources exist.
    void LoadDH(bool init = true, int barSlots = 3) {
        const engine::JsonValue parsed = Scene(barSlots).Doc();
        E().Scenes().Register("DH", [parsed](engine::Scene& s) {
            return engine::SceneFile::BuildScene(parsed, s, "DH");
        });
        E().Scenes().LoadScene("DH");
        StepFrames(2);
        dh_ = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
        ASSERT_NE(dh_, nullptr);
        tasks_ = dh_->aTMananger_DH.Get();
        ASSERT_NE(tasks_, nullptr);
        bar_ = Get<PassCollectBox>("Bar");
        ASSERT_NE(bar_, nullptr);
        bar_->Init();
        if (init) tasks_->GetDataAndInit(false, false);
    }

    AT_IssueTask_TY_DH* TY() { return dh_->ty_issueTask.Get(); }
    AT_IssueTask_SJ_DH* SJ() { return dh_->sj_issueTask.Get(); }
    AT_Task_0_FTPP_DH* FTPP() { return dh_->ftpp_issueTask.Get(); }
    AT_CollectElement* Sou(int slot) { return Get<AT_CollectElement>("Sou" + Str(slot)); }
    AT_TriggerElement* GiverOf(int slot) { return Get<AT_TriggerElement>("Giver" + Str(slot)); }
    static void Tap(IElmement* e) { e->ElementContent()->Click(false); }
    // The slot's task was started (its souvenir marked by InitTask).
    bool Started(int slot) { return Sou(slot)->isInit; }

    NewGuideMgr* guide_ = nullptr;
    LevelSceneMananger_DH* dh_ = nullptr;
    ATMananger_DH* tasks_ = nullptr;
    PassCollectBox* bar_ = nullptr;
};

}  // namespace dhguidetest
