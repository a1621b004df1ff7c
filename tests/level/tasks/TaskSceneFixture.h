#pragma once

// A small city scene for the task framework: a level manager, a task
// manager and tasks built from a JSON scene document, so that fields are set
// before the creation hooks run, as in an authored scene.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/platform/PlatformTestRig.h"

namespace tasktest {

inline std::string Str(int v) {
    return std::to_string(v);
}

// NAME / main / {chatPos, content}: content is the click area (sprite, box,
// ElementContent). `extraMain` adds children of main (a giver's head icon).
inline std::string Element(const std::string& name, const std::string& type, int id,
                           const std::string& fields, const std::string& extraMain = "",
                           const std::string& position = "[0, 0, 0]") {
    return R"({"name": ")" + name + R"(", "position": )" + position +
           R"(, "components": [{"type": ")" + type + R"(", "id": )" + Str(id) + R"(, "fields": {)" +
           fields +
           R"(}}], "children": [{"name": "main", "children": [)"
           R"({"name": "chatPos", "position": [0, 1, 0]},)"
           R"({"name": "content", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 10}},)"
           R"({"type": "BoxCollider2D"}, {"type": "ElementContent"}]})" +
           extraMain + "]}]}";
}

// The head icon of a giver, with its four marks.
inline std::string HeadIcon() {
    return R"(, {"name": "taskIconPos", "components": [{"type": "BoxCollider2D"}, {"type": "ElementContent"}],
                "children": [{"name": "TMark"}, {"name": "EMark", "active": false},
                             {"name": "QMark", "active": false}, {"name": "WMark", "active": false}]})";
}

inline std::string Ref(int id) {
    return R"({"ref": )" + Str(id) + "}";
}

// Slot layout of the scene below. Component ids: task 10*k, items 10*k+1..,
// souvenir 10*k+8, giver 10*k+9.
//   slot 0: AT_IssueTask "Task0", two items, giver "Giver0"
//   slot 1: AT_TaskBase  "Task1", two items (no giver)
//   slot 2: AT_IssueTask "Task2", one item, giver "Giver2"
//   slot 3: AT_IssueTask "Task3", one item, giver "Giver3"
// `taskFields`: more fields of a slot's task, by slot.
inline std::string SceneDoc(const std::string& managerFields = "",
                            const std::map<int, std::string>& taskFields = {}) {
    std::vector<std::string> objects;
    objects.push_back(
        R"({"name": "Level", "components": [{"type": "LevelSceneMananger"}, {"type": "ChatMananger"}]})");
    std::string slots = Ref(10) + ", " + Ref(20) + ", " + Ref(30) + ", " + Ref(40);
    objects.push_back(
        R"({"name": "ATMgr", "components": [{"type": "ATBaseMananger", "id": 2, "fields": {"baseItems": [)" +
        slots + "]" + (managerFields.empty() ? "" : ", " + managerFields) + "}}]}");
    auto task = [&](int slot, const std::string& type, int items, bool giver) {
        int base = 10 * (slot + 1);
        std::string list;
        for (int i = 1; i <= items; ++i) {
            list += (i > 1 ? ", " : "") + Ref(base + i);
            objects.push_back(
                Element("Item" + Str(slot) + "_" + Str(i - 1), "AT_TaskItem", base + i,
                        R"("chatStr": "item line", "taskItemName": "物)" + Str(i) + R"(")", "",
                        "[" + Str(i) + ", " + Str(slot) + ", 0]"));
        }
        objects.push_back(Element("Sou" + Str(slot), "AT_CollectElement", base + 8, ""));
        std::string fields = R"("achievementID": )" + Str(slot) + R"(, "ATelements": [)" + list +
                             R"(], "finishElement": )" + Ref(base + 8);
        if (auto it = taskFields.find(slot); it != taskFields.end()) fields += ", " + it->second;
        if (giver) {
            objects.push_back(Element("Giver" + Str(slot), "AT_TriggerElement", base + 9,
                                      R"("chatStr": "giver line")", HeadIcon()));
            fields += R"(, "triggerEle": )" + Ref(base + 9) +
                      R"(, "triggerChatStr": "请帮我找东西",)"
                      R"( "taskFailChatStr": "")";
        }
        objects.push_back(R"({"name": "Task)" + Str(slot) + R"(", "components": [{"type": ")" +
                          type + R"(", "id": )" + Str(base) + R"(, "fields": {)" + fields + "}}]}");
    };
    task(0, "AT_IssueTask", 2, true);
    task(1, "AT_TaskBase", 2, false);
    task(2, "AT_IssueTask", 1, true);
    task(3, "AT_IssueTask", 1, true);
    std::string doc = R"({"objects": [)";
    for (size_t i = 0; i < objects.size(); ++i) doc += (i ? ", " : "") + objects[i];
    return doc + "]}";
}

// A collection bar of `slots` slots, for LoadCity's extra objects.
inline std::string BarObject(int slots) {
    std::string children;
    for (int i = 0; i < slots; ++i)
        children += std::string(i ? ", " : "") + R"({"name": "slot)" + Str(i) +
                    R"(", "components": [{"type": "PassCollectItem"}]})";
    return R"({"name": "Bar", "components": [{"type": "PassCollectBox"}], "children": [)" +
           children + "]}";
}

// The two chat layers, templates of the giver, reward and plain bubbles and
// the pools that hand them out.
inline std::string BubbleObjects() {
    const std::string text =
        R"({"name": "txt_content", "components": [{"type": "UiRect"}, {"type": "Text"}]})";
    const std::string trigger =
        R"({"id": 900, "name": "TplTrigger", "active": false, "components": [{"type": "ATTriggerChatModel"}],
            "children": [{"name": "main", "components": [{"type": "UiRect"}, {"type": "UiGroup"}],
                          "children": [{"name": "img_di", "children": [)" +
        text + "]}]}]}";
    const std::string reward =
        R"({"id": 910, "name": "TplReward", "active": false, "components": [{"type": "ATTaskRewardModel"}],
            "children": [{"name": "main", "components": [{"type": "UiRect"}, {"type": "UiGroup"}],
              "children": [{"name": "img_di", "children": [)" +
        text +
        R"(, {"name": "Contain", "children": [{"name": "txt_name", "components": [{"type": "UiRect"}, {"type": "Text"}]},
                                          {"name": "di", "children": [{"name": "ATParent"}]}]}]}]}]})";
    const std::string plain =
        R"({"id": 920, "name": "TplChat", "active": false, "components": [{"type": "NormalChatModel"}],
            "children": [{"name": "main", "components": [{"type": "UiRect"}, {"type": "UiGroup"}],
                          "children": [{"name": "img_di", "children": [)" +
        text + "]}]}]}";
    auto pool = [](int id, int prefab, const char* type) {
        return R"({"name": "pool)" + Str(id) +
               R"(", "components": [{"type": "PoolCaCheObj", "id": )" + Str(id) +
               R"(, "fields": {"prefab": )" + Ref(prefab) + R"(, "componetName": ")" + type +
               R"("}}]})";
    };
    return R"({"name": "Canvas_Game_World_200"}, {"name": "Canvas_Game_World_400"}, )" + trigger +
           ", " + reward + ", " + plain +
           R"(, {"name": "Pools", "components": [{"type": "PoolManager", "fields": {"aTTriggerChatModel": )" +
           Ref(951) + R"(, "aTRewardModel": )" + Ref(961) + R"(, "chatModel": )" + Ref(971) +
           R"(}}], "children": [)" + pool(951, 900, "ATTriggerChatModel") + ", " +
           pool(961, 910, "ATTaskRewardModel") + ", " + pool(971, 920, "NormalChatModel") + "]}";
}

// The run's managers (save model, analytics, toasts, configuration holder)
// on the persistent root, then the scene "EMS" (city 2). Tests add bars,
// bubbles and configuration as they need.
class TaskSceneTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        platformtest::PlatformTest::SetUp();
        engine::RegisterEngineComponents();
        cfg_ = root_->AddComponent<CFGMananger>();
    }

    // `extraObjects`: more root objects of the city, comma-separated.
    void LoadCity(const std::string& managerFields = "", const std::string& extraObjects = "",
                  const std::map<int, std::string>& taskFields = {}) {
        std::string doc = SceneDoc(managerFields, taskFields);
        if (!extraObjects.empty()) doc.insert(doc.size() - 2, ", " + extraObjects);
        engine::JsonValue parsed = engine::JsonValue::Parse(doc).value;
        ASSERT_TRUE(parsed.IsObject()) << doc;
        E().Scenes().Register("EMS", [parsed](engine::Scene& s) {
            return engine::SceneFile::BuildScene(parsed, s, "EMS");
        });
        E().Scenes().LoadScene("EMS");
        StepFrames(1);
        dataMgr_ = data_;
        mgr_ = Find("ATMgr")->GetComponent<ATBaseMananger>();
        level_ = LevelSceneMananger::Instance();
    }

    template <class T>
    T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    AT_IssueTask* Issue(int slot) { return Get<AT_IssueTask>("Task" + Str(slot)); }
    AT_TaskBase* Base(int slot) { return Get<AT_TaskBase>("Task" + Str(slot)); }
    AT_TaskItem* Item(int slot, int i) {
        return Get<AT_TaskItem>("Item" + Str(slot) + "_" + Str(i));
    }
    AT_TriggerElement* Giver(int slot) { return Get<AT_TriggerElement>("Giver" + Str(slot)); }
    AT_CollectElement* Souvenir(int slot) { return Get<AT_CollectElement>("Sou" + Str(slot)); }
    LevelDataPtr CityData() { return dataMgr_->BaseIDGetLevelData(2); }

    DataManager* dataMgr_ = nullptr;
    CFGMananger* cfg_ = nullptr;
    ATBaseMananger* mgr_ = nullptr;
    LevelSceneMananger* level_ = nullptr;
};

}  // namespace tasktest
