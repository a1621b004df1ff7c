/*
 * Runs the eight-ball collection for one visit. InitPanel reads the saved ids, splits the balls
 * into collected and uncollected, offers up to two of the uncollected at random and shrinks the
 * places of the uncollected to nothing. A press goes through ClickQiu, which grows the place back
 * and saves the list; when the growth ends, JudgeIsSUC decides whether the souvenir appears. They
 * share collectID, kept in collection order.
 */
#include "cities/GD/Game2_WYJMX_GD.h"

#include <algorithm>

#include "cities/GD/AT_Task03_WYJMX_GD.h"
#include "cities/GD/GDSteps.h"
#include "cities/GD/Game2_Ball_WYJMX_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void Game2_WYJMX_GD::Describe(engine::Fields<Game2_WYJMX_GD>& f) {
    using T = Game2_WYJMX_GD;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("image_Items", &T::image_Items);
    f.Field("sprite_Qiu", &T::sprite_Qiu);
    f.Field("balls", &T::balls);
}

AT_TaskBase* Game2_WYJMX_GD::PanelTask() const {
    return task.Get();
}

// Splits on commas first and parses each piece alone, so one bad piece costs only itself. Ids
// outside 0 to 7 and repeats are dropped too, which lets JudgeIsSUC go by the list's size:
// "3,9,3,5" gives {3, 5}.
std::vector<int> Game2_WYJMX_GD::ReadClickList(const std::string& text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    for (const std::string& piece : PXUtils::StringToStringArr(text, ",")) {
        std::optional<std::vector<int>> one = PXUtils::StringToIntArr(piece, ',');
        if (!one || one->size() != 1 || (*one)[0] < 0 || (*one)[0] >= kBalls ||
            std::find(ids.begin(), ids.end(), (*one)[0]) != ids.end()) {
            engine::Log::Warning("Game2_WYJMX_GD: clickList中无法读取的球:" + piece);
            continue;
        }
        ids.push_back((*one)[0]);
    }
    return ids;
}

void Game2_WYJMX_GD::InitPanel() {
    // The level's own id: the scene's name could be one the city table lacks.
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level the id is 0, and that same id keys the read here and the write in ClickQiu.
    levelID = level ? level->levelID : 0;
    // Read before this visit writes it: the record is still as the level loaded it.
    collectID = ReadClickList(LevelInfoStore::Get(levelID, kClickListKey));
    unCollectID.clear();
    for (int id = 0; id < kBalls; ++id)
        if (std::find(collectID.begin(), collectID.end(), id) == collectID.end())
            unCollectID.push_back(id);
    if (!unCollectID.empty()) {
        PXUtils::ShuffleList(unCollectID);
        PXUtils::DLog(unCollectID);
        Offer(0, unCollectID[0]);
        if (unCollectID.size() >= 2)
            Offer(1, unCollectID[1]);
        else if (Game2_Ball_WYJMX_GD* second = nodesteps::At(balls, 1))
            second->SetImage(nullptr);
        for (int id : unCollectID)
            if (engine::Image* place = nodesteps::At(image_Items, id))
                place->GetNode()->SetLocalScale({0, 0, 0});
    }
    JudgeIsSUC();
}

void Game2_WYJMX_GD::Offer(int ball, int id) {
    Game2_Ball_WYJMX_GD* b = nodesteps::At(balls, ball);
    if (!b) return;
    b->SetOnClick(engine::Guard(this, [this, id] { ClickQiu(id); }));
    // Comes after SetOnClick, which shows the ball: an id past the end of the sprites passes null
    // and hides it again.
    b->SetImage(id < static_cast<int>(sprite_Qiu.size()) ? sprite_Qiu[id] : nullptr);
}

void Game2_WYJMX_GD::ClickQiu(int id) {
    engine::Log::Error(std::to_string(id));
    if (engine::Image* place = nodesteps::At(image_Items, id))
        engine::tween::ScaleTo(place->GetNode(), 1.0f, kGrowSeconds)
            .OnComplete(engine::Guard(this, [this] { JudgeIsSUC(); }));
    // Recorded at once, while the place is still growing, so the check at the end of the growth
    // already counts this ball.
    collectID.push_back(id);
    std::string list;
    // The whole list is written anew each time: {3, 5} with ball 0 added is saved as "3,5,0".
    for (int c : collectID) list += (list.empty() ? "" : ",") + std::to_string(c);
    LevelInfoStore::Set(levelID, kClickListKey, list);
}

void Game2_WYJMX_GD::JudgeIsSUC() {
    // Seven ids return here and eight pass; a slot already finished doesn't show the souvenir
    // again.
    if (collectID.size() <= kBalls - 1 || gdsteps::SlotFinished(AT_Task03_WYJMX_GD::kSlot)) return;
    if (AT_Task03_WYJMX_GD* t = task.Get())
        if (AT_CollectElement* souvenir = t->finishElement.Get()) souvenir->Show();
}

QV_COMPONENT(Game2_WYJMX_GD);
