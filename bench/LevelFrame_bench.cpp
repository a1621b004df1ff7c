// One frame of a busy city level: every task given out and counting down in
// its bar slot, the hidden items placed, the level's pools and bubbles in
// place. The level is built as a city scene is at run time: the game's own
// common resources from a content folder, a city scene document, and the
// run's managers on a persistent root.

#include <benchmark/benchmark.h>
#include "engine/content/EngineComponents.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench/BenchRig.h"
#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/UserFileData.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/CollectElement.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TriggerElement.h"
#include "platform/ADMgr.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"
#include "tests/support/TempFolder.h"
#include "tests/support/platform/GameRoot.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonValue;
using engine::Node;

// Sets the number of tasks in the scene, the visit limit in the configuration, the slots in the
// widened bar and the counts checked before timing. CityConfig writes its 15 souvenirs per city as
// a literal, which does not follow this constant.
constexpr int kTasks = 15;
constexpr int kProducts = 8;
constexpr int kPlacesPerProduct = 5;  // all drawn: 40 hidden items shown
// Must equal the number of pool handles listed in LevelRig::Pools, or the check before timing
// skips the benchmark.
constexpr int kPools = 7;
// Long enough that no clock runs out, or changes colour, while timing, yet
// small enough for the float clock to lose nothing per 1/60 s step.
constexpr int kTaskSeconds = 7200;
// "EMS" is city 2; its configuration row is named by LevelNameDic.
constexpr const char* kCity = "EMS";
constexpr const char* kCityCfgName = "金顶";

// QV_SOURCE_DIR must be defined as a string when compiling; WriteContent takes its source folders
// from this path.
fs::path RepoRoot() {
    return QV_SOURCE_DIR;
}

std::string S(int v) {
    return std::to_string(v);
}

// NAME / main / {content (the tap area), chatPos, extra}.
std::string Element(const std::string& name, const std::string& type, int id,
                    const std::string& fields, float x, float y,
                    const std::string& extraMain = "") {
    // Plain concatenation with no escaping, so names and extra pieces must already be valid JSON
    // text. The fields argument holds key and value pairs without outer braces, and extraMain has
    // to start with a comma because it follows chatPos inside main's list of children.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(, 0], "components": [{"type": ")" + type + R"(", "id": )" +
           S(id) + R"(, "fields": {)" + fields +
           R"(}}], "children": [{"name": "main", "children": [)"
           R"({"name": "content", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "TestCity_Passerby", "sortingLayerName": "Game", "sortingOrder": 10}},)"
           R"( {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"type": "ElementContent"}]},)"
           R"( {"name": "chatPos", "position": [0, 0.6, 0]})" +
           extraMain + "]}]}";
}

// Passed to Element as extraMain, hence the leading comma. It gives a giver a second tap area, the
// icon with its own collider and ElementContent, and four marks that start at scale zero.
const std::string kGiverIcon =
    R"(, {"name": "taskIconPos", "position": [0.6, 0.8, 0], "children": [)"
    R"({"name": "icon", "components": [{"type": "BoxCollider2D", "fields": {"size": [0.4, 0.4]}}, {"type": "ElementContent"}]},)"
    R"( {"name": "TMark", "scale": [0, 0, 0]}, {"name": "EMark", "scale": [0, 0, 0]},)"
    R"( {"name": "QMark", "scale": [0, 0, 0]}, {"name": "WMark", "scale": [0, 0, 0]}]})";

// Points at a component by the id set in the scene document: Ref(1004) gives {"ref": 1004}.
std::string Ref(int id) {
    return R"({"ref": )" + S(id) + "}";
}

// The city: camera and touch, chat layers, the level manager, 15 issued
// tasks (a giver, two items and a souvenir each), the task manager, and
// eight products with five hiding places each.
std::string CityScene() {
    // One string per root object. They are joined with commas at the end, so none may bring a
    // trailing comma of its own.
    std::vector<std::string> objects = {
        R"({"name": "Main Camera", "position": [0, 0, -10], "components": [)"
        R"({"type": "Camera", "fields": {"isMain": true, "orthographicSize": 8}},)"
        R"( {"type": "TouchInputController"}, {"type": "MobileTouchCamera"}, {"type": "TouchElementContentController"}]})",
        R"({"template": "LevelCommonRes/Canvas_Game_World_400"})",
        R"({"template": "LevelCommonRes/Canvas_Game_World_200"})",
        R"({"name": "LevelMgr", "components": [{"type": "LevelSceneMananger"}, {"type": "ChatMananger"},)"
        R"( {"type": "ChatElementMananger"}, {"type": "AudioDataSource"}]})",
    };
    std::string tasks, souvenirs, heads;
    for (int k = 0; k < kTasks; ++k) {
        // Each task owns a block of ten ids: base for the giver, +1 and +2 for the items, +3 for
        // the souvenir and +4 for the task itself. Task 3 uses 1030 to 1034. The last id is 1144,
        // well below the hiding places from 5000 and the groups from 6000.
        const int base = 1000 + 10 * k;
        // Givers stand five to a row, and k / 5 is a whole-number division that gives the row.
        // Task 7 is in column 2 of row 1, so x = 0 and y = 2.
        const float x = -8.0f + 4.0f * static_cast<float>(k % 5);
        const float y = 6.0f - 4.0f * static_cast<float>(k / 5);
        objects.push_back(Element("Giver_" + S(k), "AT_TriggerElement", base,
                                  R"("chatStr": "", "elementID": -1)", x, y, kGiverIcon));
        // Both items of a task carry the same taskItemName and differ in id and place: one to the
        // right of the giver, one to the left, both a unit lower.
        objects.push_back(Element("Item_" + S(k) + "_a", "AT_TaskItem", base + 1,
                                  R"("taskItemName": "物品)" + S(k) + R"(")", x + 1.5f, y - 1));
        objects.push_back(Element("Item_" + S(k) + "_b", "AT_TaskItem", base + 2,
                                  R"("taskItemName": "物品)" + S(k) + R"(")", x - 1.5f, y - 1));
        objects.push_back(Element("Sou_" + S(k), "AT_CollectElement", base + 3, "", x, y));
        // Ties the block together by id: ATelements lists the two items, finishElement is the
        // souvenir, and triggerEle is the giver that Build taps later. A changed offset above has
        // to be changed here as well.
        objects.push_back(R"({"name": "Task_)" + S(k) +
                          R"(", "components": [{"type": "AT_IssueTask", "id": )" + S(base + 4) +
                          R"(, "fields": {"achievementID": )" + S(k) + R"(, "taskName": "任务)" +
                          S(k) + R"(", "finishTime": )" + S(kTaskSeconds) +
                          R"(, "addTime": 180, "triggerChatStr": "请帮我找东西", "ATelements": [)" +
                          Ref(base + 1) + ", " + Ref(base + 2) + R"(], "finishElement": )" +
                          Ref(base + 3) + R"(, "triggerEle": )" + Ref(base) + "}}]}");
        // The separator goes before an entry and is empty for the first, which keeps trailing
        // commas out of the JSON. The three lists grow in step, so entry k of each belongs to task
        // k.
        const std::string sep = k ? ", " : "";
        tasks += sep + Ref(base + 4);
        // The test city's five souvenirs and heads, in turn.
        souvenirs += sep + R"("TestCity_Souvenir_)" + S(k % 5) + R"(")";
        heads += sep + R"("TestCity_Head_)" + S(k % 5) + R"(")";
    }
    objects.push_back(
        R"({"name": "ATBaseMananger", "components": [{"type": "ATBaseMananger", "fields": {"baseItems": [)" +
        tasks + R"(], "sprite_Achieve": [)" + souvenirs + R"(], "sprite_HeadIcon": [)" + heads +
        "]}}]}");

    std::string groups, groupRefs, barSprites;
    for (int g = 0; g < kProducts; ++g) {
        std::string places, refs;
        for (int p = 0; p < kPlacesPerProduct; ++p) {
            // Ten ids are set aside per product: product 2, place 3 is 5023. With more than ten
            // places a product would run into the ids of the next one.
            const int id = 5000 + 10 * g + p;
            const std::string sep = p ? ", " : "";
            // Products form columns and places form rows: product 2, place 3 sits at x = -4, y =
            // -7.5.
            places += sep + Element("Special_" + S(g) + "_" + S(p), "CollectElement", id, "",
                                    -9.0f + 2.5f * static_cast<float>(g),
                                    -3.0f - 1.5f * static_cast<float>(p));
            refs += sep + Ref(id);
        }
        const std::string sep = g ? ", " : "";
        // The places are children of the group's node and are also listed by id in itemGroups, so
        // both strings must come from the same pass. groupType runs from 0 to 7, the same range as
        // specialID in CityConfig.
        groups += sep + R"({"name": "Group_)" + S(g) +
                  R"(", "components": [{"type": "CollectItemGroup", "id": )" + S(6000 + g) +
                  R"(, "fields": {"itemGroups": [)" + refs + R"(], "groupType": )" + S(g) +
                  R"(}}], "children": [)" + places + "]}";
        groupRefs += sep + Ref(6000 + g);
        barSprites += sep + R"("TestCity_Product_)" + S(g) + R"(")";
    }
    objects.push_back(
        R"({"name": "CollectMgr", "components": [{"type": "CollectManangerNew", "fields": {"groups": [)" +
        groupRefs + R"(], "collectSprite": [)" + barSprites + R"(]}}], "children": [)" + groups +
        "]}");
    objects.push_back(
        R"({"name": "Canvas_Panels", "components": [{"type": "Canvas", "fields": {"mode": 1, "sortingOrder": 5}},)"
        R"( {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],)"
        R"( "children": [{"name": "SceneGamePanelMananger", "components": [{"type": "SceneGamePanelMananger"}]}]})");

    std::string doc = R"({"objects": [)";
    for (size_t i = 0; i < objects.size(); ++i) doc += (i ? ", " : "") + objects[i];
    return doc + "]}";
}

// The city's configuration: every product row drawn once (8 products x 5
// quantities), all 15 tasks allowed in one visit.
std::string CityConfig() {
    std::string typeIDs, specialIDs, counts, weights, atConfig;
    // 8 x 5 = 40, written as both the minimum and the maximum special count. BM_LevelFrame expects
    // the same number of hidden items.
    const int rows = kProducts * kPlacesPerProduct;
    for (int r = 0; r < rows; ++r) {
        const std::string sep = r ? ", " : "";
        // The four lists are parallel, with one entry per row. Row 13 has specialID 13 / 5 = 2 and
        // count 1 + 13 % 3 = 2, and the weights are all equal.
        typeIDs += sep + S(r);
        specialIDs += sep + S(r / kPlacesPerProduct);
        counts += sep + S(1 + r % 3);
        weights += sep + "1";
    }
    // atID runs from 0 to 14, the numbers CityScene gives its tasks as achievementID.
    for (int k = 0; k < kTasks; ++k)
        atConfig += std::string(k ? ", " : "") + R"({"atID": )" + S(k) +
                    R"(, "isHaveTrigger": true, "isShowFinishCount": true, "isShowCount": true,)"
                    R"( "isEleShowEffect": true, "isShowInHandBook": true})";
    std::string souvenirs, specialties;
    // Three cities with 15 souvenirs each: id 17 belongs to city 1, and ids 30 to 44 belong to
    // city 2, the one loaded here.
    for (int id = 0; id < 15 * 3; ++id)
        souvenirs += std::string(id ? ", " : "") + R"({"souvenirID": )" + S(id) +
                     R"(, "cityBelongSouvenir": )" + S(id / 15) + R"(, "souvenirCost": 100})";
    for (int id = 0; id < 8 * 3; ++id)
        specialties += std::string(id ? ", " : "") + R"({"specialtyID": )" + S(id) +
                       R"(, "specialtyName": "特产)" + S(id) + R"("})";
    return R"({"levelInfo": {"levels": [{"levelName": ")" + std::string(kCityCfgName) +
           R"(", "minSpecialCount": )" + S(rows) + R"(, "maxSpecialCount": )" + S(rows) +
           R"(, "specialTypeID": [)" + typeIDs + R"(], "specialID": [)" + specialIDs +
           R"(], "specialCount": [)" + counts + R"(], "speicalWeight": [)" + weights +
           R"(], "maxAtTriggerCount": )" + S(kTasks) +
           R"(, "NoLimitTriggerID": [], "AfterTriggerCloseID": [], "BeforeTriggerCloseID": [],)"
           R"( "atConfig": [)" +
           atConfig + R"(]}]}, "souvenirCfgDataAsset": {"_SouvenirCfgs": [)" + souvenirs +
           R"(]}, "specialtyCfgDataAsset": {"_SpecialtyCfgs": [)" + specialties + "]}}";
}

// The game's bar has seven slots; fifteen running tasks need fifteen. The
// extra slots are copies of the first, so each is the game's own slot.
bool WidenBar(const fs::path& file, int slots, std::string& why) {
    // Rewrites the file in place, so it must be given the copy in the temporary content folder and
    // not the repository's own template. On failure the reason goes into why and the file is left
    // as it was.
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto parsed = JsonValue::Parse(text);
    if (!parsed) {
        why = "bar template: " + parsed.error;
        return false;
    }
    // The pointers taken below lead into doc, so edits made through them are what Dump writes at
    // the end. doc must not be reassigned while they are in use.
    JsonValue doc = parsed.value;
    JsonValue* root = doc.Find("root");
    JsonValue* children = root ? root->Find("children") : nullptr;
    JsonValue::Array* list = children ? children->ArrayIf() : nullptr;
    JsonValue::Array* comps =
        root && root->Find("components") ? root->Find("components")->ArrayIf() : nullptr;
    // The first slot serves as the pattern for the new ones, so an empty list is refused before
    // element 0 is read.
    if (!list || list->empty() || !comps) {
        why = "bar template: no slots";
        return false;
    }
    size_t have = 0;
    // Counts the leading children whose names start with "item" and stops at the first other
    // child. New slots go in at that point, so whatever followed the slots still follows them.
    while (have < list->size()) {
        const JsonValue* name = (*list)[have].Find("name");
        const std::string* n = name ? name->StringIf() : nullptr;
        if (!n || n->rfind("item", 0) != 0) break;
        ++have;
    }
    // Has to be a copy: insert can move the array's storage, which would leave a reference to
    // element 0 dangling.
    const JsonValue first = (*list)[0];
    // With seven slots present and 15 wanted, i runs from 7 to 14 and adds item7 to item14. A
    // template that already has enough slots gains none.
    for (size_t i = have; i < static_cast<size_t>(slots); ++i) {
        JsonValue slot = first;
        slot.Set("name", "item" + std::to_string(i));
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(i), slot);
    }
    for (JsonValue& c : *comps) {
        const JsonValue* type = c.Find("type");
        if (!type || !type->StringIf() || *type->StringIf() != "PassCollectBox") continue;
        // Both arrays get one entry per slot, so they are built anew at the full length: 15 false
        // values and 15 positions of three zeros.
        JsonValue effects = JsonValue::MakeArray();
        JsonValue targets = JsonValue::MakeArray();
        for (int i = 0; i < slots; ++i) {
            effects.Push(false);
            JsonValue p = JsonValue::MakeArray();
            p.Push(0);
            p.Push(0);
            p.Push(0);
            targets.Push(p);
        }
        JsonValue* fields = c.Find("fields");
        // A component without fields gets an empty object first. The pointer then leads to the
        // value stored in doc, so the two Set calls below reach the written file.
        if (!fields) fields = &c.Set("fields", JsonValue::MakeObject());
        fields->Set("isOpenEffect", effects);
        fields->Set("targetPos", targets);
    }
    // The unnamed stream is closed at the end of this statement, so the text is on file before
    // WriteContent goes on to the catalog.
    std::ofstream(file, std::ios::binary) << doc.Dump();
    return true;
}

// A content folder with the game's level resources and the test city's
// pictures, and its catalog.
bool WriteContent(const fs::path& content, std::string& why) {
    const fs::path repo = RepoRoot();
    std::error_code ec;
    fs::create_directories(content / "templates", ec);
    fs::create_directories(content / "resources", ec);
    fs::create_directories(content / "sprites", ec);
    fs::copy(repo / "content/templates/LevelCommonRes.json",
             content / "templates/LevelCommonRes.json", ec);
    for (const char* dir : {"LevelCommonRes", "TipsFc", "TipsCanvas"})
        fs::copy(repo / "content/resources" / dir, content / "resources" / dir,
                 fs::copy_options::recursive, ec);
    fs::copy(repo / "content/sprites/LevelCommonRes", content / "sprites/LevelCommonRes",
             fs::copy_options::recursive, ec);
    fs::copy(repo / "tests/level/content/sprites", content / "sprites/TestCity",
             fs::copy_options::recursive, ec);
    if (ec) {
        why = "copying content: " + ec.message();
        return false;
    }
    // The bar can be widened once its template has been copied, and the catalog comes last, when
    // the folder's files are in their final form.
    if (!WidenBar(content / "resources/LevelCommonRes/PassCollectBox.json", kTasks, why))
        return false;
    return bench::WriteCatalog(content, why);
}

// The run's managers and the city scene, from nothing to a level in play.
class LevelRig : public bench::GameRig {
public:
    LevelRig() : GameRig("levelbench") {}

    // Empty on success, else what went wrong.
    std::string Build() {
        // The steps depend on each other: StartGame needs the content folder and the filled
        // tables, and the city scene is loaded into the game it started. The first failure returns
        // its text and ends the set-up.
        FreshRun();
        std::string why;
        if (!WriteContent(tmp_ / "content", why)) return why;

        auto tables = std::make_shared<WCFGDataAsset>();
        engine::JsonStatus st = engine::FromJson(CityConfig(), *tables);
        if (!st.ok) return "city configuration: " + st.error;
        if (std::string failed = StartGame(tmp_ / "content", tables); !failed.empty())
            return failed;

        if (std::string failed = LoadSceneDocument(kCity, CityScene()); !failed.empty())
            return failed;
        // A scene loaded without error is not yet a finished level. Frames are stepped until the
        // manager exists, the common resources are in the scene and the bar is there; l is tested
        // first because CollectBox is called through it.
        if (!StepUntil([] {
                LevelSceneMananger* l = LevelSceneMananger::Instance();
                return l && Node::FindInScenes("/LevelCommonRes", true) && l->CollectBox();
            }))
            return "the level did not set itself up";
        driver_.Frames(2);

        // Every giver is tapped once: each task takes its slot, shows its
        // request bubble and starts its clock.
        for (AT_IssueTask* t : engine::FindObjectsOfType<AT_IssueTask>()) {
            // A task with no giver, or a giver with no tap area, is passed over here. It then
            // stays untriggered, and the RunningTasks check before timing reports the shortfall.
            AT_TriggerElement* giver = t->triggerEle.Get();
            if (giver && giver->ElementContent()) giver->ElementContent()->Click(false);
        }
        // Pop-ins, clock entries, bubbles and the bar's peek all settle.
        driver_.Seconds(5);
        return {};
    }

    // What the level holds, for the checks before timing.
    int RunningTasks() const {
        // Searches the scene anew on each call, so the answer can differ before and after timing.
        // Tasks that have not been triggered or have already ended are left out.
        int n = 0;
        for (AT_IssueTask* t : engine::FindObjectsOfType<AT_IssueTask>())
            if (t->isTaskTrigger && !t->isTaskEnd) ++n;
        return n;
    }
    int CountingSlots() const {
        // A slot counts when it holds a task whose clock is going: isReduceTime set, isPauseTime
        // and isSeeAdving both clear. Empty handles are skipped, and a missing bar gives 0, which
        // fails the check instead of dereferencing null.
        PassCollectBox* bar = Bar();
        int n = 0;
        if (bar)
            for (const auto& h : bar->items)
                if (PassCollectItem* s = h.Get())
                    if (s->itemType == CollectType::achieveElement && s->isReduceTime &&
                        !s->isPauseTime && !s->isSeeAdving)
                        ++n;
        return n;
    }
    int HiddenItems() const {
        // An item counts when its node and the nodes above it are active, so one that was placed
        // in the scene but not switched on shows up as a shortfall from 40.
        int n = 0;
        for (CollectElement* e : engine::FindObjectsOfType<CollectElement>())
            if (e->GetNode()->ActiveInHierarchy()) ++n;
        return n;
    }
    int Pools() const {
        PoolManager* pools = PoolManager::Instance();
        if (!pools) return 0;
        // The loop goes over the addresses of the handles, so nothing is copied. The handles must
        // share one type, or the braced list would not compile. A new entry here also needs a
        // higher kPools.
        int n = 0;
        for (const auto* h : {&pools->chatModel, &pools->ghostModel, &pools->aTCountShowChatModel,
                              &pools->aTRewardModel, &pools->aTTriggerChatModel,
                              &pools->atFindEffect, &pools->atShowNameEffect})
            if (h->Get()) ++n;
        return n;
    }
    // Null when there is no level manager, or when the manager has no bar, so callers have to test
    // the result.
    PassCollectBox* Bar() const {
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        return level ? level->CollectBox() : nullptr;
    }
};

// Builds the level, compares it with the constants at the top, and starts timing when they agree.
// A level that came up incomplete would still give a time, but for less work than the benchmark
// claims to measure.
void BM_LevelFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);  // set-up logs a good deal; the frame should log nothing
    LevelRig rig;
    const std::string error = rig.Build();
    if (!error.empty()) {
        // SkipWithError marks the run as failed but does not leave the function, so the return is
        // needed. The log switch is global and would outlast this benchmark, so it is turned back
        // on first.
        state.SkipWithError(error.c_str());
        engine::Log::SetEnabled(true);
        return;
    }
    const int running = rig.RunningTasks();
    const int counting = rig.CountingSlots();
    const int hidden = rig.HiddenItems();
    const int pools = rig.Pools();
    PassCollectBox* bar = rig.Bar();
    // The null test on bar comes before isGameEnd is read. Past this block bar is known to be set,
    // which the lines below rely on.
    if (running != kTasks || counting != kTasks || hidden != kProducts * kPlacesPerProduct ||
        pools != kPools || !bar || bar->isGameEnd) {
        const std::string what = "level not as intended: " + std::to_string(running) +
                                 " running tasks, " + std::to_string(counting) +
                                 " counting slots, " + std::to_string(hidden) + " hidden items, " +
                                 std::to_string(pools) + " pools";
        state.SkipWithError(what.c_str());
        engine::Log::SetEnabled(true);
        return;
    }

    // Calling front on an empty list is undefined, hence the test. Without a first slot both
    // readings are 0 and clockRun reports 0. The pointer is used again after timing, so the slot
    // must live through the timed frames.
    PassCollectItem* first = bar->items.empty() ? nullptr : bar->items.front().Get();
    const float clockBefore = first ? first->setTime : 0;
    const int logLines = rig.TimeFrames(state);
    const float clockAfter = first ? first->setTime : 0;

    // Running and counting are asked again after timing, so a task that ended or paused meanwhile
    // shows in the report. The hidden and pool counts are those taken before it.
    state.counters["running"] = static_cast<double>(rig.RunningTasks());
    state.counters["counting"] = static_cast<double>(rig.CountingSlots());
    state.counters["hidden"] = static_cast<double>(hidden);
    state.counters["pools"] = static_cast<double>(pools);
    // Game seconds the first slot's clock ran while timing: frames / 60.
    state.counters["clockRun"] = static_cast<double>(clockBefore - clockAfter);
    state.counters["updating"] = static_cast<double>(rig.Driver().GetEngine().UpdatingCount());
    state.counters["logLines"] = static_cast<double>(logLines);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
