#pragma once

// A small first-city scene for the guide's classes: the city's level and task
// managers, the three guide tasks (slots 0, 6, 13), a plain task in the
// grotto's slot 2, the first tent's button, a bar and the bubble pools.
// A guide manager is added on request, with every nav existing.

#include <gtest/gtest.h>

#include <string>

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/AT_IssueTask_SJ_DH.h"
#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "cities/DH/AT_TaskItem_SJ_DH.h"
#include "cities/DH/AT_Task_0_FTPP_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"
#include "guide/NewGuideMgr.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace dhguidetest {

using tasktest::Element;
using tasktest::HeadIcon;
using tasktest::Ref;
using tasktest::Str;

// Component ids: task 10*slot+1000, items +1.., souvenir +8, giver +9.
inline int Id(int slot, int k) {
    return 1000 + 10 * slot + k;
}

inline std::string SceneDoc(int barSlots) {
    std::string o;
    auto add = [&](const std::string& s) { o += (o.empty() ? "" : ", ") + s; };
    add(R"({"name": "Level", "components": [{"type": "LevelSceneMananger_DH", "id": 1, "fields": {)"
        R"("aTMananger_DH": )" +
        Ref(2) + R"(, "ty_issueTask": )" + Ref(Id(6, 0)) + R"(, "sj_issueTask": )" +
        Ref(Id(13, 0)) + R"(, "ftpp_issueTask": )" + Ref(Id(0, 0)) + R"(, "tc_zhangPengComp": )" +
        Ref(300) + R"(}}, {"type": "ChatMananger"}]})");
    std::string slots;
    for (int s = 0; s < 15; ++s)
        slots += std::string(s ? ", " : "") +
                 (s == 0 || s == 2 || s == 6 || s == 13 ? Ref(Id(s, 0)) : "null");
    add(R"({"name": "ATMgr", "components": [{"type": "ATMananger_DH", "id": 2, "fields": {"baseItems": [)" +
        slots + "]}}]}");
    auto giverAndSouvenir = [&](int slot, const char* pos) {
        add(Element("Giver" + Str(slot), "AT_TriggerElement", Id(slot, 9), R"("chatStr": "")",
                    HeadIcon(), pos));
        add(Element("Sou" + Str(slot), "AT_CollectElement", Id(slot, 8), ""));
    };
    auto issue = [&](int slot, const std::string& type, const std::string& items,
                     const std::string& more) {
        add(R"({"name": "Task)" + Str(slot) + R"(", "components": [{"type": ")" + type +
            R"(", "id": )" + Str(Id(slot, 0)) + R"(, "fields": {"achievementID": )" + Str(slot) +
            R"(, "ATelements": [)" + items + R"(], "finishElement": )" + Ref(Id(slot, 8)) +
            R"(, "triggerEle": )" + Ref(Id(slot, 9)) +
            R"(, "triggerChatStr": "帮帮我", "taskFailChatStr": "")" + more + "}}]}");
    };
    // slot 0: two items
    giverAndSouvenir(0, "[5, 0, 0]");
    add(Element("Item0_0", "AT_TaskItem", Id(0, 1), R"("taskItemName": "a")", "", "[6, 1, 0]"));
    add(Element("Item0_1", "AT_TaskItem", Id(0, 2), R"("taskItemName": "b")", "", "[6, 2, 0]"));
    issue(0, "AT_Task_0_FTPP_DH", Ref(Id(0, 1)) + ", " + Ref(Id(0, 2)), "");
    // slot 2: a task without giver or items
    add(Element("Sou2", "AT_CollectElement", Id(2, 8), ""));
    add(R"({"name": "Task2", "components": [{"type": "AT_TaskBase", "id": )" + Str(Id(2, 0)) +
        R"(, "fields": {"achievementID": 2, "finishElement": )" + Ref(Id(2, 8)) + "}}]}");
    // slot 6: its item under the tent panel's button; the tent in the scene
    giverAndSouvenir(6, "[-5, 0, 0]");
    add(R"({"name": "Tent1", "children": [{"name": "content", "components": [{"type": "BoxCollider2D"},
          {"type": "ElementContent", "id": 76}]}]})");
    add(R"({"name": "TentPanel", "components": [{"type": "TC_Game1_ZhangPeng1_DH", "id": 300, "fields": {)"
        R"("gameID": 0, "taskComp": )" +
        Ref(Id(6, 0)) + R"(, "clickBtn": )" + Ref(301) +
        R"(}}], "children": [{"name": "btn", "components": [{"type": "Button", "id": 301}], "children": [)" +
        Element("Item6_0", "AT_TaskItem", Id(6, 1), R"("taskItemName": "印")") + "]}]}");
    issue(6, "AT_IssueTask_TY_DH", Ref(Id(6, 1)), R"(, "eleContent_zhangpang1": )" + Ref(76));
    // slot 13: one flying item over two path points
    giverAndSouvenir(13, "[0, -5, 0]");
    add(R"({"name": "P0", "id": 145, "position": [4, 0, 0]}, {"name": "P1", "id": 146, "position": [4, 4, 0]})");
    add(Element("Item13_0", "AT_TaskItem_SJ_DH", Id(13, 1),
                R"("taskItemName": "巾", "flyPathPos": [)" + Ref(145) + ", " + Ref(146) +
                    R"(], "dirction": [1, 0, 0])"));
    issue(13, "AT_IssueTask_SJ_DH", Ref(Id(13, 1)), "");
    add(tasktest::BarObject(barSlots));
    add(tasktest::BubbleObjects());
    return R"({"objects": [)" + o + "]}";
}

class DHGuideTest : public tasktest::TaskSceneTest {
protected:
    void SetUp() override { TaskSceneTest::SetUp(); }
    NewGuideDataAsset& Flags() { return dataMgr()->localSaveStruct.NewGuideDataAsset; }
    DataManager* dataMgr() { return data_; }

    // A guide manager whose navs all exist.
    NewGuideMgr* AddGuide() {
        guide_ = engine::Node::Create("NewGuideMgr")->AddComponent<NewGuideMgr>();
        for (int nav = 0; nav < 40; ++nav) guide_->AddNav(nav);
        StepFrames(1);
        return guide_;
    }

    // Loads the scene "DH" (city 0); `init` runs the task set-up as the
    // level does once its common resources exist.
    void LoadDH(bool init = true, int barSlots = 3) {
        engine::JsonValue parsed = engine::JsonValue::Parse(SceneDoc(barSlots)).value;
        ASSERT_TRUE(parsed.IsObject());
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
