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
#include "tests/support/SceneBuilder.h"

namespace tasktest {

inline std::string Str(int v) {
    return std::to_string(v);
}

namespace sb = qvtest::scene;

// NAME / main / {chatPos, content, `more`}: content is the click area
// (sprite, box, ElementContent); `more` adds children of main (a giver's
// head icon). The element's component `type` has id `id` and `fields`.
inline sb::Obj Element(const std::string& name, const std::string& type, int id,
                       const engine::JsonValue& fields = engine::JsonValue::MakeObject(),
                       const std::vector<sb::Obj>& more = {}) {
    return sb::ChatElement(name, sb::Comp(type).Id(id).Fields(fields), more);
}

// The head icon of a giver, with its four marks.
inline sb::Obj HeadIcon() {
    using sb::Obj;
    return Obj("taskIconPos")
        .With({sb::Comp("BoxCollider2D"), sb::Comp("ElementContent")})
        .Children({Obj("TMark"), Obj("EMark").Active(false), Obj("QMark").Active(false),
                   Obj("WMark").Active(false)});
}

// Slot layout of the scene below. Component ids: task 10*k, items 10*k+1..,
// souvenir 10*k+8, giver 10*k+9.
//   slot 0: AT_IssueTask "Task0", two items, giver "Giver0"
//   slot 1: AT_TaskBase  "Task1", two items (no giver)
//   slot 2: AT_IssueTask "Task2", one item, giver "Giver2"
//   slot 3: AT_IssueTask "Task3", one item, giver "Giver3"
// `managerFields`: more fields of the task manager; `taskFields`: more
// fields of a slot's task, by slot.
inline sb::Scene Scene(const engine::JsonValue& managerFields = engine::JsonValue(),
                       const std::map<int, engine::JsonValue>& taskFields = {}) {
    using sb::Comp, sb::Members, sb::Obj, sb::Ref;
    sb::Scene scene{Obj("Level").With({Comp("LevelSceneMananger"), Comp("ChatMananger")}),
                    Obj("ATMgr").With(Comp("ATBaseMananger")
                                          .Id(2)
                                          .Field("baseItems", sb::Refs({10, 20, 30, 40}))
                                          .Fields(managerFields))};
    auto task = [&](int slot, const std::string& type, int items, bool giver) {
        const int base = 10 * (slot + 1);
        std::vector<int> list;
        for (int i = 1; i <= items; ++i) {
            list.push_back(base + i);
            scene.Add(Element("Item" + Str(slot) + "_" + Str(i - 1), "AT_TaskItem", base + i,
                              Members({{"chatStr", "item line"}, {"taskItemName", "物" + Str(i)}}))
                          .Position(i, slot, 0));
        }
        scene.Add(Element("Sou" + Str(slot), "AT_CollectElement", base + 8));
        Comp t = Comp(type)
                     .Id(base)
                     .Field("achievementID", slot)
                     .Field("ATelements", sb::Refs(list))
                     .Field("finishElement", Ref(base + 8));
        if (auto it = taskFields.find(slot); it != taskFields.end()) t.Fields(it->second);
        if (giver) {
            scene.Add(Element("Giver" + Str(slot), "AT_TriggerElement", base + 9,
                              Members({{"chatStr", "giver line"}}), {HeadIcon()}));
            t.Field("triggerEle", Ref(base + 9))
                .Field("triggerChatStr", "请帮我找东西")
                .Field("taskFailChatStr", "");
        }
        scene.Add(Obj("Task" + Str(slot)).With(t));
    };
    task(0, "AT_IssueTask", 2, true);
    task(1, "AT_TaskBase", 2, false);
    task(2, "AT_IssueTask", 1, true);
    task(3, "AT_IssueTask", 1, true);
    return scene;
}

// A collection bar of `slots` slots, for LoadCity's extra objects.
inline sb::Obj BarObject(int slots) {
    sb::Obj bar = sb::Obj("Bar").With(sb::Comp("PassCollectBox"));
    for (int i = 0; i < slots; ++i)
        bar.Child(sb::Obj("slot" + Str(i)).With(sb::Comp("PassCollectItem")));
    return bar;
}

// The two chat layers, templates of the giver, reward and plain bubbles and
// the pools that hand them out; every id is `idBase` + 900.., so that a
// scene can keep them clear of its own.
inline std::vector<sb::Obj> BubbleObjects(int idBase = 0) {
    using sb::Comp, sb::Obj, sb::Ref, sb::Ui;
    const Obj text = Ui("txt_content", {Comp("Text")});
    auto bubble = [&](int id, const std::string& name, const std::string& type,
                      const std::vector<Obj>& body) {
        return Obj(name)
            .Id(idBase + id)
            .Active(false)
            .With(Comp(type))
            .Child(Ui("main", {Comp("UiGroup")}).Child(Obj("img_di").Children(body)));
    };
    const Obj contain =
        Obj("Contain").Children({Ui("txt_name", {Comp("Text")}), Obj("di").Child(Obj("ATParent"))});
    auto pool = [&](int id, int prefab, const std::string& type) {
        return Obj("pool" + Str(idBase + id))
            .With(Comp("PoolCaCheObj")
                      .Id(idBase + id)
                      .Field("prefab", Ref(idBase + prefab))
                      .Field("componetName", type));
    };
    return {
        Obj("Canvas_Game_World_200"),
        Obj("Canvas_Game_World_400"),
        bubble(900, "TplTrigger", "ATTriggerChatModel", {text}),
        bubble(910, "TplReward", "ATTaskRewardModel", {text, contain}),
        bubble(920, "TplChat", "NormalChatModel", {text}),
        Obj("Pools")
            .With(Comp("PoolManager")
                      .Field("aTTriggerChatModel", Ref(idBase + 951))
                      .Field("aTRewardModel", Ref(idBase + 961))
                      .Field("chatModel", Ref(idBase + 971)))
            .Children({pool(951, 900, "ATTriggerChatModel"), pool(961, 910, "ATTaskRewardModel"),
                       pool(971, 920, "NormalChatModel")})};
}

// The bar of `slots` slots and the bubbles, for LoadCity's extra objects.
inline std::vector<sb::Obj> BarAndBubbles(int slots) {
    std::vector<sb::Obj> objects = BubbleObjects();
    objects.insert(objects.begin(), BarObject(slots));
    return objects;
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

    // `extraObjects`: more root objects of the city.
    void LoadCity(const engine::JsonValue& managerFields = engine::JsonValue(),
                  const std::vector<sb::Obj>& extraObjects = {},
                  const std::map<int, engine::JsonValue>& taskFields = {}) {
        const engine::JsonValue parsed = Scene(managerFields, taskFields).Add(extraObjects).Doc();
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
