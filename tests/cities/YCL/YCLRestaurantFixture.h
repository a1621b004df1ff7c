#pragma once

// Yuchang tulou's shipped scene for the restaurant's serving game: the scene
// loaded with a level record and finished slots, the restaurant entered by
// its door, dishes served by the table buttons, and where the dishes lie.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cities/YCL/AT_IssueTask_HPJB_YCL.h"
#include "cities/YCL/AT_TaskItem_HPJB_YCL.h"
#include "cities/YCL/TC_Game1_HPJB_YCL.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/LevelInfoStore.h"
#include "level/tasks/AT_CollectElement.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclrestaurant {

using Task = AT_IssueTask_HPJB_YCL;

inline const std::string kMain = "TC_Game1_HPJB_YCL/main/";
inline const std::string kGiver = kMain + "giver_13";
inline const std::string kChef = kMain + "chef_13";

class YCLRestaurantTest : public yclscene::YCLSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}, const std::string& record = "",
              uint64_t seed = 1) {
        Finished(finished);
        data_->BaseIDGetLevelData(yclscene::kCityID)->levelInfo = record;
        LoadYCL(seed);
        task_ = Get<Task>("task_13");
        panel_ = Get<TC_Game1_HPJB_YCL>("TC_Game1_HPJB_YCL");
        ASSERT_TRUE(task_ && panel_);
    }
    // Through the door: the first tap opens it, the open door leads in.
    void Enter() {
        Tap("YCL_FanDian/door_closed");
        ASSERT_TRUE(ShownAt("YCL_FanDian/door_open"));
        Tap("YCL_FanDian/door_open");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    void Close() {
        ASSERT_TRUE(PressAt(kMain + "btn_Close"));
        StepSeconds(0.5);
        ASSERT_FALSE(ShownAt(kMain));
    }
    // The giver's task, up to the first dish on show.
    void Start() {
        Tap(kGiver);
        StepSeconds(3.1);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_TRUE(Dish(task_->randIndex.at(0))->ActiveSelf()) << "the first dish is out";
    }

    engine::Node* Dish(int i) { return task_->imaCai.at(i).Get(); }
    // The child index of the dish being served now.
    int OnShow() { return task_->cai.at(task_->selectCai)->SiblingIndex(); }
    std::string Button(int k) { return kMain + "tables/btn_Table_" + std::to_string(k); }
    bool Ready(int k) {
        engine::Button* b = Get<engine::Button>(Button(k));
        return b && b->IsInteractable();
    }
    float ButtonAlpha(int k) { return Get<engine::Image>(Button(k))->Alpha(); }
    // Waits for table k's button and presses it.
    bool Serve(int k) {
        return StepUntil([&] { return Ready(k); }, 8) && PressAt(Button(k));
    }
    // The table and place a dish lies on; {-1, -1} for none (or hidden).
    std::pair<int, int> PlaceOf(int dish) {
        engine::Node* d = Dish(dish);
        if (!d->ActiveSelf()) return {-1, -1};
        const std::vector<engine::Handle<engine::Node>>* tables[] = {&task_->pos_1, &task_->pos_2,
                                                                     &task_->pos_3};
        for (int k = 0; k < 3; ++k)
            for (size_t j = 0; j < tables[k]->size(); ++j)
                if ((d->LocalPosition() - (*tables[k])[j]->LocalPosition()).Length() < 1e-3f)
                    return {k, static_cast<int>(j)};
        return {-1, -1};
    }
    // Where a record in serving order puts each dish: the next place of
    // its table, by the order's entries.
    static std::vector<std::pair<int, int>> Layout(const std::vector<int>& order) {
        std::vector<std::pair<int, int>> at(order.size(), {-1, -1});
        int used[3] = {0, 0, 0};
        for (int d : order) {
            const int k = Task::TableOfDish(d);
            at.at(d) = {k, used[k]++};
        }
        return at;
    }
    std::vector<std::pair<int, int>> Placed() {
        std::vector<std::pair<int, int>> out;
        for (int d = 0; d < Task::kDishCount; ++d) out.push_back(PlaceOf(d));
        return out;
    }
    std::string Record() { return data_->BaseIDGetLevelData(yclscene::kCityID)->levelInfo; }
    std::vector<int> SavedOrder() {
        std::vector<int> out;
        for (const std::string& e : LevelInfoStore::GetList(yclscene::kCityID, Task::kRecordKey)
                                        .value_or(std::vector<std::string>{}))
            out.push_back(std::stoi(e));
        return out;
    }
    void Retry() {
        CloseFailure();
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
        ASSERT_TRUE(StepUntil([&] { return !Again()->IsOpen(); }, 2));
        // The retry runs once the pop-up has scaled out.
        ASSERT_TRUE(StepUntil([&] { return task_->selectCai == 0; }, 1));
    }
    AT_TaskItem_HPJB_YCL* Chef() { return Get<AT_TaskItem_HPJB_YCL>(kChef); }
    AT_TaskItem_HPJB_YCL* Customer(int i) {
        return Get<AT_TaskItem_HPJB_YCL>(kMain + "customer_13_" + std::to_string(i));
    }

    Task* task_ = nullptr;
    TC_Game1_HPJB_YCL* panel_ = nullptr;
};

}  // namespace yclrestaurant
