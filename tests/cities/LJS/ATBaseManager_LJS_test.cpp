/*
 * Loads the LJS scene under chosen souvenirs, settings and seeds, and checks what its task manager
 * has set up by the time the scene stands. Slots 10 and 11 share one place, so most checks turn on
 * which of them is offered and whether its task was started. Settings are changed before a load,
 * since the load acts on them; one test instead calls InitTask again on a scene already loaded.
 * Where a draw decides, a run of fixed seeds shows that both outcomes occur.
 */
#include "cities/LJS/ATBaseManager_LJS.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cities/LJS/AT_TenAndEleven_LJS.h"
#include "data/CFGMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/cities/LJS/LJSSceneFixture.h"

namespace {

using ljsscene::LJSSceneTest;

class ATBaseManager_LJSTest : public LJSSceneTest {
protected:
    // The task of `slot` was started this visit (its souvenir is armed).
    bool Started(int slot) const {
        // Each link may be absent: without a manager, a task or a souvenir the slot counts as not
        // started.
        AT_TaskBase* task = Tasks() ? Tasks()->BaseItem(slot) : nullptr;
        AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
        return souvenir && souvenir->isInit;
    }
    // The giver's head icon still takes taps (its offer mark is not closed).
    static bool IconOpen(int slot) {
        // The mark is judged by its hit box. A missing icon or box reads as closed too.
        auto* icon =
            Get<::ElementContent>("giver_" + std::to_string(slot) + "/main/taskIconPos/icon");
        return icon && icon->Box2D() && icon->Box2D()->Enabled();
    }
};

TEST_F(ATBaseManager_LJSTest, OneOfTenAndElevenIsOfferedByTheirSouvenirsOrADraw) {
    enum Offer { kTen, kEleven, kEither };
    struct Case {
        const char* name;
        std::vector<int> finished;
        Offer offer;
        bool started;  // the offered task runs
    };
    // One souvenir taken leaves the other slot as the sure offer. With none or both taken a draw
    // decides, but when both are taken the shown task has nothing left to give and must not start.
    const std::vector<Case> cases = {
        {"a new player", {}, kEither, true},
        {"ten taken", {10}, kEleven, true},
        {"eleven taken", {11}, kTen, true},
        {"both taken", {10, 11}, kEither, false},
    };
    for (const Case& c : cases) {
        std::set<int> offered;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            // Clears what the previous seed left before this case's flags are set. The flags go
            // straight into the data of level 3, and at() throws for a slot the list does not
            // hold.
            Finished({});
            for (int s : c.finished) data_->BaseIDGetLevelData(3)->souvenirIsGet.at(s) = true;
            LoadLJS(seed);
            const bool ten = ShownAt("task_10/giver_10");
            const bool eleven = ShownAt("task_11/giver_11");
            ASSERT_NE(ten, eleven) << "exactly one of the two";
            const int slot = ten ? 10 : 11;
            offered.insert(slot);
            if (c.offer != kEither) {
                EXPECT_EQ(slot, c.offer == kTen ? 10 : 11);
            }
            EXPECT_EQ(Started(slot), c.started);
            EXPECT_FALSE(Started(ten ? 11 : 10)) << "the hidden one never starts";
            EXPECT_TRUE(Started(0)) << "the other slots start as usual";
        }
        if (c.offer == kEither) {
            // The eight seeds are fixed, so the result repeats. A change in how many draws come
            // before this one may need other seeds: a fair draw gives eight equal results once in
            // 128.
            EXPECT_EQ(offered.size(), 2u) << c.name << ": the draw picks both";
        }
    }
}

TEST_F(ATBaseManager_LJSTest, ListedOfferMarksCloseFinishedOrNotAndAGiverlessSlotIsLogged) {
    LevelInfoCFG* row = CFGMananger::Instance()->GetLevelInfo("LJS");
    ASSERT_TRUE(row);
    // Three kinds of slot: 0 is open, 5 is finished and 14 has no giver. The row is edited in
    // place before the load, which reads it.
    row->BeforeTriggerCloseID = {0, 5, 14};
    Finished({5});
    LoadLJS();
    EXPECT_FALSE(IconOpen(0)) << "listed";
    EXPECT_TRUE(IconOpen(4)) << "not listed";
    // A taken slot's giver is reached too; only the one without a giver logs.
    EXPECT_FALSE(log_.Contains("5:无法准换为任务"));
    EXPECT_TRUE(log_.Contains("14:无法准换为任务 请检查!"));
}

TEST_F(ATBaseManager_LJSTest, RefusalsAreTheBuiltInLinesNotTheTexts) {
    const std::vector<std::string> builtIn = {
        "※你找了别人，我这次不想跟你互动了,哼~", "※贪心鬼，有了别人还想找我！",
        "※你都找了别人，就别来找我了，哼！", "※下次要早点来找我哦"};
    // A language whose texts differ from the built-in lines is needed; with equal texts the
    // comparison below could not tell the two sources apart.
    CFGMananger::Instance()->ChangeLanguage(1);
    ASSERT_NE(CFGMananger::Instance()->GetDynamicText(30065).text, builtIn[1])
        << "the texts of this language differ from the built-in lines";
    LoadLJS();
    EXPECT_EQ(Tasks()->canNotFindStr, builtIn);
    EXPECT_EQ(std::set<std::string>(builtIn.begin(), builtIn.end()).count(Tasks()->RandomFindStr()),
              1u);
}

TEST_F(ATBaseManager_LJSTest, TheViewsShowOneOfTwoByADrawOfTheirOwn) {
    std::set<std::string> shown;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Finished({});
        LoadLJS(seed);
        auto* views = Get<AT_TenAndEleven_LJS>("LJS_TenAndEleven");
        ASSERT_TRUE(views);
        ASSERT_EQ(views->tenAndeleven.size(), 2u);
        // Exactly one view may be active, so the state of the first also tells which name to
        // collect. Nothing here ties the view to the slot on offer.
        const bool first = views->tenAndeleven[0]->ActiveInHierarchy();
        EXPECT_NE(first, views->tenAndeleven[1]->ActiveInHierarchy());
        shown.insert(views->tenAndeleven[first ? 0 : 1]->Name());
    }
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ATBaseManager_LJSTest, AShortFlagListStillStartsEverySlot) {
    LoadLJS();
    ATBaseMananger* tasks = Tasks();
    ASSERT_TRUE(tasks);
    std::vector<int> slots;
    for (int slot = 0; slot < 15; ++slot) {
        AT_TaskBase* task = tasks->BaseItem(slot);
        AT_CollectElement* souvenir = task ? task->finishElement.Get() : nullptr;
        if (!souvenir || slot == 10 || slot == 11) continue;
        // Undoes the start made by the load, so that Started later proves the work of the second
        // InitTask. Slots 10 and 11 are left out because the hidden one never starts.
        souvenir->isInit = false;
        slots.push_back(slot);
    }
    // Three flags cover slots 0 to 2, so the list must hold a later slot for the test to mean
    // anything.
    ASSERT_GT(slots.back(), 3);
    tasks->isAcieveFinish = ATSharedList<bool>(std::vector<bool>(3, false));
    tasks->InitTask();
    for (int slot : slots) EXPECT_TRUE(Started(slot)) << "slot " << slot;
}

}  // namespace
