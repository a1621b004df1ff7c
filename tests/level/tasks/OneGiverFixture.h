#pragma once

// One giver task in a small city scene of its own: the level manager, the
// task manager, a collection bar and the bubble pools, plus the task "Task"
// (slot 0) of a test type, its giver "Giver", souvenir "Sou" and items
// "Item0".. of an item type. For a shared task form's own logic.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/core/Node.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/level/tasks/TaskSceneFixture.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace onegiver {

namespace sb = qvtest::scene;

// Ids: task 10, items 11.. (at most 7), souvenir 18, giver 19.
inline std::vector<sb::Obj> GiverTask(const std::string& taskType, const std::string& itemType,
                                      const std::vector<std::string>& itemLines,
                                      const engine::JsonValue& taskFields = {}) {
    std::vector<sb::Obj> objects;
    std::vector<int> ids;
    for (size_t i = 0; i < itemLines.size() && i < 7; ++i) {
        const int id = 11 + static_cast<int>(i);
        ids.push_back(id);
        objects.push_back(
            tasktest::Element("Item" + std::to_string(i), itemType, id,
                              sb::Members({{"chatStr", itemLines[i]},
                                           {"taskItemName", "人" + std::to_string(i)}}))
                .Position(static_cast<int>(i), 0, 0));
    }
    objects.push_back(tasktest::Element("Sou", "AT_CollectElement", 18));
    objects.push_back(tasktest::Element("Giver", "AT_TriggerElement", 19,
                                        sb::Members({{"chatStr", "giver line"}}),
                                        {tasktest::HeadIcon()}));
    sb::Comp task = sb::Comp(taskType)
                        .Id(10)
                        .Field("achievementID", 0)
                        .Field("ATelements", sb::Refs(ids))
                        .Field("finishElement", sb::Ref(18))
                        .Field("triggerEle", sb::Ref(19))
                        .Field("triggerChatStr", "请帮帮我")
                        .Field("taskFailChatStr", "");
    if (taskFields.IsObject()) task.Fields(taskFields);
    objects.push_back(sb::Obj("Task").With(task));
    return objects;
}

class OneGiverTest : public levelhub::LevelHubTest {
protected:
    // The city with `objects` as scene roots; the task is offered.
    void Load(const std::vector<sb::Obj>& objects, int barSlots = 3) {
        using sb::Comp, sb::Obj;
        sb::Scene scene{Obj("LevelMgr").With({Comp("LevelSceneMananger"), Comp("ChatMananger")}),
                        Obj("ATMgr").With(Comp("ATBaseMananger").Id(2))};
        scene.Add(tasktest::BarAndBubbles(barSlots)).Add(objects);
        LoadCity("EMS", scene);
        task_ = Get<AT_IssueTask>("Task");
        ASSERT_TRUE(task_);
        giver_ = Get<AT_TriggerElement>("Giver");
        ASSERT_TRUE(giver_);
        task_->InitTask();
    }
    // The language's dynamic texts.
    static void SetTexts(std::initializer_list<std::pair<int, const char*>> texts) {
        WLocalLizationAsset* asset = CFGMananger::Instance()->LocalizationData();
        if (asset->languages.empty()) asset->languages.resize(1);
        for (const auto& [id, text] : texts) asset->languages[0].dynamicTextDic.Set(id, text);
    }
    template <class T>
    static T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static AT_TaskItem* Item(int i) { return Get<AT_TaskItem>("Item" + std::to_string(i)); }
    static void Tap(IElmement* e) { e->ElementContent()->Click(false); }

    AT_IssueTask* task_ = nullptr;
    AT_TriggerElement* giver_ = nullptr;
};

}  // namespace onegiver
