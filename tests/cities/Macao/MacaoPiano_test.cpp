// The piano of Macao's shipped scene on an even visit: its giver's bubble
// opens the panel, the keys dealt at the first opening play their notes,
// the melody played through wins, and the souvenir is taken at the giver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cities/Macao/At_09_GameTC_Macao.h"
#include "cities/Macao/At_09_Macao.h"
#include "level/TouchElementContentController.h"
#include "tests/cities/Macao/MacaoSceneFixture.h"

namespace {

const std::string kPiano = "At_09_GameTC_Macao";

class MacaoPiano : public macaoscene::MacaoSceneTest {};

TEST_F(MacaoPiano, TheMelodyPlayedAfterWrongKeysWinsAndTheGiverHandsTheSouvenir) {
    Visit({}, R"({"Macao":"1"})");
    auto* task = TaskAt<At_09_Macao>(9);
    ASSERT_NE(task, nullptr);
    Ask(9, 3.5);
    ASSERT_TRUE(PanelShown(kPiano)) << "opened when the bubble ends";
    auto* panel = PanelOf<At_09_GameTC_Macao>(kPiano);
    ASSERT_EQ(panel->_keyIDs.size(), 7u);
    auto keyOf = [&](int note) {
        return static_cast<int>(std::find(panel->_keyIDs.begin(), panel->_keyIDs.end(), note) -
                                panel->_keyIDs.begin());
    };
    ASSERT_TRUE(PressIn(kPiano, "keys/key_" + std::to_string(keyOf(3))));
    for (int note : panel->_currectIDs)
        ASSERT_TRUE(PressIn(kPiano, "keys/key_" + std::to_string(keyOf(note))));
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 6));
    StepSeconds(0.6);
    EXPECT_FALSE(PanelShown(kPiano));
    EXPECT_FALSE(ShownAt(PanelPath(kPiano) + "/zhezhao"));
    auto* router = TouchElementContentController::OnMainCamera();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->tcOpenCount, 0) << "the view drags again once the panel is shut";
    TakeReward(9, 1);
    EXPECT_TRUE(Taken(9));
}

}  // namespace
