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
#include "tests/support/TestEngine.h"

namespace bartest {

inline std::string Str(int v) {
    return std::to_string(v);
}

// A task whose time-outs are counted; everything else is the base task.
class CountingTask : public AT_TaskBase {
public:
    static void Describe(engine::Fields<CountingTask>& f) { f.Base<AT_TaskBase>(); }
    void TaskTimeOut() override { ++timeOuts; }
    int timeOuts = 0;
};

inline std::string Ui(const std::string& name, const std::string& comps = "",
                      const std::string& children = "") {
    std::string s = R"({"name": ")" + name + R"(", "components": [{"type": "UiRect"})";
    if (!comps.empty()) s += ", " + comps;
    s += "]";
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}

// One slot in the template layout PassCollectItem expects.
inline std::string Slot(int i) {
    const std::string img = R"({"type": "Image"})";
    const std::string txt = R"({"type": "Text"})";
    std::string collect = Ui("obj_CollectModel", "",
                             Ui("img_Normal", img) + ", " + Ui("txt_NormalCount", txt) + ", " +
                                 Ui("img_TitleDi", img, Ui("txt_Title", txt)) + ", " +
                                 Ui("effect", R"({"type": "GhostEffect_Lumo"})"));
    std::string colors =
        Ui("obj_Colors", "", Ui("red", img) + ", " + Ui("yellow", img) + ", " + Ui("start", img));
    std::string achieve = Ui("obj_JMModel", "",
                             Ui("img_achieveDi_Normal") + ", " + Ui("img_achieveDi_Get") + ", " +
                                 Ui("img_shadow", img) + ", " + Ui("img_shadowFillAmount", img) +
                                 ", " + Ui("img_AT", img) + ", " + Ui("img_IssueHead", img) + ", " +
                                 Ui("txt_Count", txt) + ", " + Ui("obj_waitGet") + ", " +
                                 Ui("rect_Times", "", colors + ", " + Ui("txt_Time", txt)));
    std::string main = Ui(
        "main", "", Ui("btn", img + R"(, {"type": "Button"})") + ", " + collect + ", " + achieve);
    return Ui("slot" + Str(i), R"({"type": "PassCollectItem"})", main);
}

// A hiding place: NAME / main / content, the tappable sprite.
inline std::string Place(const std::string& name, int id) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "CollectElement", "id": )" +
           Str(id) +
           R"(}], "children": [{"name": "main", "children": [)"
           R"({"name": "content", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},)"
           R"( {"type": "ElementContent"}]}]}]})";
}

struct BarLayout {
    int slots = 3;
    std::string barFields;            // extra PassCollectBox fields
    std::vector<int> placesPerGroup;  // one group per entry
    std::vector<int> taskTimes;       // one CountingTask per entry, slot = index
    std::string managerFields;        // extra CollectManangerNew fields
    std::string extraObjects;         // more root objects, comma-separated

    BarLayout& Slots(int n) {
        slots = n;
        return *this;
    }
    BarLayout& Bar(std::string fields) {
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
    BarLayout& Extra(std::string o) {
        extraObjects = std::move(o);
        return *this;
    }
};

inline std::string SceneDoc(const BarLayout& l) {
    std::vector<std::string> objects;
    objects.push_back(R"({"name": "Level", "components": [{"type": "LevelSceneMananger"}]})");
    objects.push_back(R"({"name": "Effects", "components": [{"type": "LevelCommonEffectMgr"}]})");
    std::string slots, targets;
    for (int i = 0; i < l.slots; ++i) {
        slots += (i ? ", " : "") + Slot(i);
        targets += (i ? ", " : "") + std::string("[") + Str(10 * i) + ", 5, 0]";
    }
    std::string fields = R"("targetPos": [)" + targets + "]";
    if (!l.barFields.empty()) fields = l.barFields;
    objects.push_back(
        Ui("Canvas", "",
           Ui("Bar", R"({"type": "PassCollectBox", "id": 900, "fields": {)" + fields + "}}",
              slots + ", " + Ui("Trans_Button", "", Ui("Img_JianTou", R"({"type": "Image"})"))) +
               ", " + Ui("img_TuJian") + ", " + Ui("rect_RecommendBox")));
    std::string groups, groupRefs;
    int id = 100;
    for (size_t g = 0; g < l.placesPerGroup.size(); ++g) {
        std::string places;
        std::string refs;
        for (int p = 0; p < l.placesPerGroup[g]; ++p) {
            std::string place = Place("G" + Str(static_cast<int>(g)) + "_" + Str(p), ++id);
            places += (p ? ", " : "") + place;
            refs += (p ? ", " : "") + std::string(R"({"ref": )") + Str(id) + "}";
        }
        const int groupID = 500 + static_cast<int>(g);
        groups += (g ? ", " : "") + std::string(R"({"name": "Group)") + Str(static_cast<int>(g)) +
                  R"(", "components": [{"type": "CollectItemGroup", "id": )" + Str(groupID) +
                  R"(, "fields": {"itemGroups": [)" + refs + "]}}]" +
                  (places.empty() ? "" : R"(, "children": [)" + places + "]") + "}";
        groupRefs += (g ? ", " : "") + std::string(R"({"ref": )") + Str(groupID) + "}";
    }
    std::string mgrFields = R"("groups": [)" + groupRefs + "]";
    if (!l.managerFields.empty()) mgrFields += ", " + l.managerFields;
    objects.push_back(
        R"({"name": "Hidden", "components": [{"type": "CollectManangerNew", "fields": {)" +
        mgrFields + "}}]" + (groups.empty() ? "" : R"(, "children": [)" + groups + "]") + "}");
    for (size_t t = 0; t < l.taskTimes.size(); ++t)
        objects.push_back(
            R"({"name": "Task)" + Str(static_cast<int>(t)) +
            R"(", "components": [{"type": "CountingTask", "fields": {"achievementID": )" +
            Str(static_cast<int>(t)) + R"(, "finishTime": )" + Str(l.taskTimes[t]) +
            R"(, "setCount": 2, "taskName": "任务)" + Str(static_cast<int>(t)) + R"("}}]})");
    if (!l.extraObjects.empty()) objects.push_back(l.extraObjects);
    std::string doc = R"({"objects": [)";
    for (size_t i = 0; i < objects.size(); ++i) doc += (i ? ", " : "") + objects[i];
    return doc + "]}";
}

class BarSceneTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        engine::ComponentTypes::Register<CountingTask>("CountingTask");
        HallTimeService::ReleaseInstance();
        HallTimeService::Instance()->SetStartTime(1700000000);
        engine::Random::SetSeed(11);
    }
    void TearDown() override {
        HallTimeService::ReleaseInstance();
        AudioSourceManager::ReleaseInstance();
    }

    void Load(const BarLayout& layout) {
        engine::JsonValue parsed = engine::JsonValue::Parse(SceneDoc(layout)).value;
        ASSERT_TRUE(parsed.IsObject()) << SceneDoc(layout);
        E().Scenes().Register("EMS", [parsed](engine::Scene& s) {
            return engine::SceneFile::BuildScene(parsed, s, "EMS");
        });
        E().Scenes().LoadScene("EMS");
        StepFrames(1);
        data_ = engine::Node::Create("DataManager")->AddComponent<DataManager>();
        cfg_ = engine::Node::Create("CFG")->AddComponent<CFGMananger>();
        level_ = LevelSceneMananger::Instance();
        ASSERT_NE(level_, nullptr);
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
        for (size_t i = 0; i < costs.size(); ++i)
            sou += (i ? ", " : "") + std::string(R"({"souvenirID": )") + Str(static_cast<int>(i)) +
                   R"(, "souvenirCost": )" + Str(costs[i]) + "}";
        std::string spec;
        for (int i = 0; i < 24; ++i)
            spec += (i ? ", " : "") + std::string(R"({"specialtyID": )") + Str(i) +
                    R"(, "specialtyName": "特产)" + Str(i) + R"("})";
        std::string doc = R"({"souvenirCfgDataAsset": {"_SouvenirCfgs": [)" + sou +
                          R"(]}, "specialtyCfgDataAsset": {"_SpecialtyCfgs": [)" + spec + "]}";
        if (!levelRow.empty()) doc += R"(, "levelInfo": {"levels": [)" + levelRow + "]}";
        doc += "}";
        auto asset = std::make_shared<WCFGDataAsset>();
        engine::JsonStatus st = engine::FromJson(doc, *asset);
        ASSERT_TRUE(st.ok) << st.error;
        cfg_->SetWCFGDataAsset(asset);
    }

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

    template <class T>
    T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    PassCollectItem* SlotAt(int i) { return bar_->items.at(static_cast<size_t>(i)).Get(); }
    CountingTask* Task(int i) { return Get<CountingTask>("Task" + Str(i)); }
    CollectElement* PlaceAt(int g, int p) {
        return Get<CollectElement>("G" + Str(g) + "_" + Str(p));
    }
    LevelDataPtr CityData() { return data_->BaseIDGetLevelData(2); }
    // A tap on a hidden item, as the touch routing delivers it.
    void Tap(CollectElement* e) { e->ElementContent()->Click(false); }

    savetest::SaveFolder folder_;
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
