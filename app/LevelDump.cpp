/*
 * Describes the running level as JSON so that a script can check what the player sees and what the
 * game has counted. DumpLevel gathers the collect bar, the objects still to be found, the tasks
 * and, when they apply, find mode and the settlement window. Slot and Task each build one entry.
 * Texts are read from the labels through Shown, so a hidden label reads as empty even if it holds
 * a text.
 */
#include "app/LevelDump.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/CollectElement.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "level/chat/ChatElement.h"
#include "level/end/FindItemsBarManager.h"
#include "level/end/SettlementResultTC.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"

namespace {

const char* TypeName(CollectType t) {
    switch (t) {
        case CollectType::collectElement:
            return "item";
        case CollectType::achieveElement:
            return "task";
        default:
            return "free";
    }
}

// The text only while the player can see it.
std::string Shown(const engine::Handle<engine::Text>& t) {
    if (!t || !t->GetNode()->ActiveInHierarchy()) return "";
    return t->GetText();
}

// The fields depend on the type: a free slot has only "type", an item has a product and its count,
// and a task has its id, a count from another label and perhaps a clock.
engine::JsonValue Slot(const PassCollectItem& s) {
    engine::JsonValue o = engine::JsonValue::MakeObject();
    o.Set("type", TypeName(s.itemType));
    if (s.itemType == CollectType::None) return o;
    if (s.itemType == CollectType::collectElement) {
        o.Set("product", s.GetCollectID());
        o.Set("count", Shown(s.txt_NormalCount));
    } else {
        o.Set("task", s.GetItemBaseID());
        o.Set("count", Shown(s.txt_Count));
        // The key is left out while the clock is hidden, so a script can tell "no clock" from a
        // clock with an empty text.
        if (s.rect_Times && s.rect_Times->GetNode()->ActiveInHierarchy())
            o.Set("clock", Shown(s.txt_Time));
    }
    o.Set("complete", s.isItemComplete);
    return o;
}

// The state tests run in order and the first match wins: "taken" hides all later flags, and a task
// that has not ended is "running" once triggered and "waiting" before. The level is asked only
// about ended tasks. Counts of 2 and 5 give "2/5".
engine::JsonValue Task(LevelSceneMananger& level, const AT_TaskBase& t) {
    engine::JsonValue o = engine::JsonValue::MakeObject();
    o.Set("id", t.achievementID);
    o.Set("found", std::to_string(t.nowCount) + "/" + std::to_string(t.setCount));
    // An ended task still in its slot waits for its souvenir; one that lost
    // its slot failed (ran out, given up).
    const char* state = t.isTaskGet    ? "taken"
                        : !t.isTaskEnd ? (t.isTaskTrigger ? "running" : "waiting")
                        : level.GetAchieveIsAchieving(t.achievementID) ? "finished"
                                                                       : "failed";
    o.Set("state", state);
    return o;
}

}  // namespace

// Fails only when no level runs. A missing bar or task manager still gives its keys, with empty
// arrays and "ended" false.
bool DumpLevel(const std::vector<std::string>&, engine::JsonValue& out) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        out.Set("error", "no level is running");
        return false;
    }
    engine::JsonValue slots = engine::JsonValue::MakeArray();
    PassCollectBox* bar = level->CollectBox();
    // Empty handles are skipped, so an entry's place in the array can be lower than its slot's
    // index in the bar.
    if (bar)
        for (const auto& s : bar->items)
            if (s) slots.Push(Slot(*s));
    out.Set("slots", std::move(slots));
    out.Set("ended", bar && bar->isGameEnd);

    std::vector<std::string> hidden;
    for (CollectElement* e : engine::FindObjectsOfType<CollectElement>())
        if (e->GetNode()->ActiveInHierarchy()) hidden.push_back(e->GetNode()->Name());
    // Sorted so that the output does not depend on the order in which the search finds the
    // objects. Equal names stay in the list, one for each object.
    std::sort(hidden.begin(), hidden.end());
    engine::JsonValue shown = engine::JsonValue::MakeArray();
    for (auto& h : hidden) shown.Push(std::move(h));
    out.Set("hidden", std::move(shown));

    engine::JsonValue tasks = engine::JsonValue::MakeArray();
    if (ATBaseMananger* at = level->AtMgr())
        for (const auto& t : at->baseItems)
            if (t) tasks.Push(Task(*level, *t));
    out.Set("tasks", std::move(tasks));

    // Find mode: the targets in tile order, how many are found, the bar's text.
    if (level->IsFindMode()) {
        // "find" exists only in find mode, and is an empty object when the mode is on but its bar
        // is not there.
        engine::JsonValue find = engine::JsonValue::MakeObject();
        if (FindItemsBarManager* bar = level->_FindItemsBarManager()) {
            engine::JsonValue targets = engine::JsonValue::MakeArray();
            for (const auto& t : bar->_randomChatEles)
                if (t) targets.Push(t->GetNode()->Name());
            find.Set("targets", std::move(targets));
            find.Set("found", bar->nowClickFindCount);
            find.Set("of", bar->allClickFindCount);
            find.Set("progress", Shown(bar->progressText));
        }
        out.Set("find", std::move(find));
    }

    // The settlement window's entries while it is shown: [is item, id, count].
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    // "settlement" is left out while the window is closed, so the key itself tells whether it is
    // open.
    SettlementResultTC* settle = popups ? popups->settlementResultTC__Service.Get() : nullptr;
    if (settle && settle->IsOpen()) {
        engine::JsonValue entries = engine::JsonValue::MakeArray();
        for (const SettlementEntry& e : settle->resultList) {
            engine::JsonValue row = engine::JsonValue::MakeArray();
            row.Push(std::get<0>(e));
            row.Push(std::get<1>(e));
            row.Push(std::get<2>(e));
            entries.Push(std::move(row));
        }
        out.Set("settlement", std::move(entries));
    }
    return true;
}
