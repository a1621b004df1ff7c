/*
 * Turns a short description of a level into a running scene and hands tests pointers to its parts.
 * A BarLayout says how many slots, hiding places and tasks to make, Scene() turns it into a scene
 * document with fixed ids, and BarSceneTest::Load registers, loads and looks up the result. Load
 * comes first in a test, since SetConfig needs the configuration manager made there. The bar and
 * the hidden-item manager are not started here: tests call their Init or InitLevelData themselves.
 */
#pragma once

// A small city scene for the collection bar and the hidden items: the level
// manager of "EMS" (city 2), a pop-up factory, a bar with its slots in the
// layout the common resources use, hidden-item groups with their hiding
// places, and task objects. Built from a JSON scene document so that fields
// are set before the creation hooks run, as in an authored scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WCFGDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Node.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/CollectElement.h"
#include "level/bar/CollectItemGroup.h"
#include "level/bar/CollectManangerNew.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "level/cards/SouvenirGotTC.h"
#include "level/end/SettlementResultTC.h"
#include "level/popups/FailIsAddTimeTC.h"
#include "level/popups/PreFinishGameISSureTC.h"
#include "level/popups/PreFinishGame_SouIsNotGet_IssueTC.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace bartest {

inline std::string Str(int v) {
    return std::to_string(v);
}

// A task whose time-outs are counted; everything else is the base task.
class CountingTask : public AT_TaskBase {
public:
    // Only the base task's fields can be set from the scene document; the counter is not one of
    // them and starts at 0.
    static void Describe(engine::Fields<CountingTask>& f) { f.Base<AT_TaskBase>(); }
    // The base version is not called, so a time-out here has no effect other than the count.
    void TaskTimeOut() override { ++timeOuts; }
    int timeOuts = 0;
};

namespace sb = qvtest::scene;

// One slot in the template layout PassCollectItem expects.
inline sb::Obj Slot(int i) {
    using sb::Ui;
    // These two components are shared by many nodes below. What matters to the slot is the names
    // and nesting of the nodes, so a rename has to be made here and in PassCollectItem together.
    const sb::Comp img("Image"), txt("Text");
    sb::Obj collect = Ui("obj_CollectModel")
                          .Children({Ui("img_Normal", {img}), Ui("txt_NormalCount", {txt}),
                                     Ui("img_TitleDi", {img}).Child(Ui("txt_Title", {txt})),
                                     Ui("effect", {sb::Comp("GhostEffect_Lumo")})});
    sb::Obj colors =
        Ui("obj_Colors").Children({Ui("red", {img}), Ui("yellow", {img}), Ui("start", {img})});
    sb::Obj achieve =
        Ui("obj_JMModel")
            .Children({Ui("img_achieveDi_Normal"), Ui("img_achieveDi_Get"), Ui("img_shadow", {img}),
                       Ui("img_shadowFillAmount", {img}), Ui("img_AT", {img}),
                       Ui("img_IssueHead", {img}), Ui("txt_Count", {txt}), Ui("obj_waitGet"),
                       Ui("rect_Times").Children({colors, Ui("txt_Time", {txt})})});
    sb::Obj main = Ui("main").Children({Ui("btn", {img, sb::Comp("Button")}), collect, achieve});
    return Ui("slot" + Str(i), {sb::Comp("PassCollectItem")}).Child(main);
}

// A hiding place: NAME / main / content, the tappable sprite.
inline sb::Obj Place(const std::string& name, int id) {
    // The id belongs to the CollectElement component and not to the node, because a group's
    // itemGroups list refers to its places by component id.
    return sb::Element(name, {sb::Content()}).With(sb::Comp("CollectElement").Id(id));
}

// Describes one test scene. The setters return the object itself, so a layout is written as a
// chain such as BarLayout{}.Slots(1).Places({2}). Without any calls it gives three slots, no
// groups and no tasks.
struct BarLayout {
    int slots = 3;
    // Setting this drops the generated targetPos altogether, even when the given fields do not
    // contain one.
    engine::JsonValue barFields;        // PassCollectBox fields in place of the slots' targetPos
    // An entry of 0 makes a group with no places: {2, 0, 2} gives three groups, the middle one
    // empty.
    std::vector<int> placesPerGroup;    // one group per entry
    std::vector<int> taskTimes;         // one CountingTask per entry, slot = index
    engine::JsonValue managerFields;    // extra CollectManangerNew fields
    std::vector<sb::Obj> extraObjects;  // more root objects

    BarLayout& Slots(int n) {
        slots = n;
        return *this;
    }
    BarLayout& Bar(engine::JsonValue fields) {
        barFields = std::move(fields);
        return *this;
    }
    BarLayout& Places(std::vector<int> p) {
        placesPerGroup = std::move(p);
        return *this;
    }
    BarLayout& Tasks(std::vector<int> t) {
        taskTimes = std::move(t);
        return *this;
    }
    // Appends, so it can be called more than once, whereas the other setters replace what was set
    // before.
    BarLayout& Extra(const std::vector<sb::Obj>& objects) {
        extraObjects.insert(extraObjects.end(), objects.begin(), objects.end());
        return *this;
    }
};

inline sb::Scene Scene(const BarLayout& l) {
    using sb::Comp, sb::Obj, sb::Ui;
    sb::Scene scene{Obj("Level").With(Comp("LevelSceneMananger")),
                    Obj("Effects").With(Comp("LevelCommonEffectMgr"))};
    // The fixed id lets other objects in the document wire calls to the bar, as a toggle button
    // does with 900.
    Comp box = Comp("PassCollectBox").Id(900);
    if (l.barFields.IsNull()) {
        engine::JsonValue targets = engine::JsonValue::MakeArray();
        // Slot i gets the target (10 * i, 5, 0), so three slots have x values of 0, 10 and 20 and
        // can be told apart.
        for (int i = 0; i < l.slots; ++i) targets.Push(sb::List(10 * i, 5, 0));
        box.Field("targetPos", targets);
    } else {
        box.Fields(l.barFields);
    }
    Obj bar = Ui("Bar", {box});
    for (int i = 0; i < l.slots; ++i) bar.Child(Slot(i));
    bar.Child(Ui("Trans_Button").Child(Ui("Img_JianTou", {Comp("Image")})));
    scene.Add(Ui("Canvas").Children({bar, Ui("img_TuJian"), Ui("rect_RecommendBox")}));

    Obj hidden("Hidden");
    std::vector<int> groupIds;
    // Ids have to stay distinct, since references are resolved by them. Places count up from 101
    // across all groups, groups start at 500 and the bar is 900. Places({2, 1}) gives places 101
    // and 102 in group 500 and place 103 in group 501. More than 399 places would run into the
    // group ids.
    int id = 100;
    for (size_t g = 0; g < l.placesPerGroup.size(); ++g) {
        const int groupId = 500 + static_cast<int>(g);
        Obj group("Group" + Str(static_cast<int>(g)));
        std::vector<int> placeIds;
        for (int p = 0; p < l.placesPerGroup[g]; ++p) {
            group.Child(Place("G" + Str(static_cast<int>(g)) + "_" + Str(p), ++id));
            placeIds.push_back(id);
        }
        // The references are listed in the order the places were made, so the number p in a name
        // like "G0_1" is also the index in itemGroups.
        group.With(Comp("CollectItemGroup").Id(groupId).Field("itemGroups", sb::Refs(placeIds)));
        hidden.Child(group);
        groupIds.push_back(groupId);
    }
    Comp manager = Comp("CollectManangerNew").Field("groups", sb::Refs(groupIds));
    if (!l.managerFields.IsNull()) manager.Fields(l.managerFields);
    scene.Add(hidden.With(manager));
    for (size_t t = 0; t < l.taskTimes.size(); ++t) {
        // The task's index, its node name and its achievementID share one number, so tests can use
        // Task(i) and id i interchangeably.
        const int slot = static_cast<int>(t);
        scene.Add(Obj("Task" + Str(slot))
                      .With(Comp("CountingTask")
                                .Field("achievementID", slot)
                                .Field("finishTime", l.taskTimes[t])
                                .Field("setCount", 2)
                                .Field("taskName", "任务" + Str(slot))));
    }
    return scene.Add(l.extraObjects);
}

// Registered by each test source that includes this header; registering
// again is harmless.
QV_COMPONENT(CountingTask);

class BarSceneTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        // The instance is dropped before it is set up, so no clock from an earlier test carries
        // over. The fixed start time and seed make time and random draws repeat from run to run.
        HallTimeService::ReleaseInstance();
        HallTimeService::Instance()->SetStartTime(1700000000);
        engine::Random::SetSeed(11);
    }
    void TearDown() override {
        HallTimeService::ReleaseInstance();
        AudioSourceManager::ReleaseInstance();
    }

    void Load(const BarLayout& layout) {
        const engine::JsonValue parsed = Scene(layout).Doc();
        ASSERT_TRUE(parsed.IsObject());
        // The document is captured by value because the builder is stored with the scene
        // registration and can outlive this call.
        E().Scenes().Register("EMS", [parsed](engine::Scene& s) {
            return engine::SceneFile::BuildScene(parsed, s, "EMS");
        });
        E().Scenes().LoadScene("EMS");
        StepFrames(1);
        // No configuration is loaded here. Tests that depend on product names, souvenir costs or a
        // level row call SetConfig afterwards.
        data_ = engine::Node::Create("DataManager")->AddComponent<DataManager>();
        cfg_ = engine::Node::Create("CFG")->AddComponent<CFGMananger>();
        level_ = LevelSceneMananger::Instance();
        ASSERT_NE(level_, nullptr);
        // Many expected numbers rest on this id: the city's products start at 2 * 8 = 16 and its
        // souvenirs at 2 * 15 = 30.
        ASSERT_EQ(level_->levelID, 2);
        bar_ = Get<PassCollectBox>("Bar");
        hidden_ = Get<CollectManangerNew>("Hidden");
        effects_ = LevelCommonEffectMgr::Instance();
        // The pop-ups the bar opens, without templates.
        settlement_ = Popup<SettlementResultTC>("Settlement", effects_->settlementResultTC__Obj,
                                                effects_->settlementResultTC__Service);
        offer_ = Popup<FailIsAddTimeTC>("Offer", effects_->failIsAddTimeTC_Obj,
                                        effects_->failIsAddTimeTC_Service);
        souvenirGot_ = Popup<SouvenirGotTC>("SouvenirGot", effects_->souvenirGotTC_Obj,
                                            effects_->souvenirGotTC_Service);
    }

    // Souvenir costs by absolute id (relative + 2 × 15) and the first
    // products' names.
    void SetConfig(const std::vector<int>& costs, const std::string& levelRow = "") {
        std::string sou;
        // The position in costs is the souvenir id, so a cost for this city belongs at index 30 or
        // later. The comma goes before every entry but the first, which keeps an empty list valid.
        for (size_t i = 0; i < costs.size(); ++i)
            sou += (i ? ", " : "") + std::string(R"({"souvenirID": )") + Str(static_cast<int>(i)) +
                   R"(, "souvenirCost": )" + Str(costs[i]) + "}";
        std::string spec;
        // Ids 0 to 23 cover eight products for each of cities 0, 1 and 2; this level uses 16 to
        // 23.
        for (int i = 0; i < 24; ++i)
            spec += (i ? ", " : "") + std::string(R"({"specialtyID": )") + Str(i) +
                    R"(, "specialtyName": "特产)" + Str(i) + R"("})";
        // The outer brace stays open until the end so that the level row can be slipped in.
        // Without a row, the document has no levelInfo at all.
        std::string doc = R"({"souvenirCfgDataAsset": {"_SouvenirCfgs": [)" + sou +
                          R"(]}, "specialtyCfgDataAsset": {"_SpecialtyCfgs": [)" + spec + "]}";
        if (!levelRow.empty()) doc += R"(, "levelInfo": {"levels": [)" + levelRow + "]}";
        doc += "}";
        auto asset = std::make_shared<WCFGDataAsset>();
        engine::JsonStatus st = engine::FromJson(doc, *asset);
        ASSERT_TRUE(st.ok) << st.error;
        cfg_->SetWCFGDataAsset(asset);
    }

    // Builds a bare pop-up and makes the effect manager point to it. obj and service are
    // references to the manager's own handles, so assigning them makes the bar open this instance.
    // The named children are created before the component is added, so they are already there when
    // its hooks run.
    template <class T>
    T* Popup(const std::string& name, engine::Handle<engine::Node>& obj,
             engine::Handle<T>& service) {
        engine::Node* n = engine::Node::Create(name);
        for (const char* part : {"main", "zhezhao", "obj_Show", "obj_ZheZhao"})
            engine::Node::Create(part, n);
        T* t = n->AddComponent<T>();
        obj = n;
        service = t;
        return t;
    }

    // Finds inactive nodes too, which hidden items need, and gives null when there is no such
    // node.
    template <class T>
    T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // An index outside the bar's slots throws instead of reading past the end.
    PassCollectItem* SlotAt(int i) { return bar_->items.at(static_cast<size_t>(i)).Get(); }
    CountingTask* Task(int i) { return Get<CountingTask>("Task" + Str(i)); }
    CollectElement* PlaceAt(int g, int p) {
        return Get<CollectElement>("G" + Str(g) + "_" + Str(p));
    }
    LevelDataPtr CityData() { return data_->BaseIDGetLevelData(2); }
    // A tap on a hidden item, as the touch routing delivers it.
    void Tap(CollectElement* e) { e->ElementContent()->Click(false); }

    savetest::SaveFolder folder_;
    // These pointers do not own anything: the components belong to scene nodes. They are null
    // until Load sets them.
    DataManager* data_ = nullptr;
    CFGMananger* cfg_ = nullptr;
    LevelSceneMananger* level_ = nullptr;
    PassCollectBox* bar_ = nullptr;
    CollectManangerNew* hidden_ = nullptr;
    LevelCommonEffectMgr* effects_ = nullptr;
    SettlementResultTC* settlement_ = nullptr;
    FailIsAddTimeTC* offer_ = nullptr;
    SouvenirGotTC* souvenirGot_ = nullptr;
};

}  // namespace bartest
