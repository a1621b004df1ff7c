#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The bar above the hotpot: the ten targets in asking order (dim until
// found), the mark flashed over a target, the round markers and the two
// labels (misses left, round).
class Game1_JGGG_Tips_CQ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_JGGG_Tips_CQ>& f);

    static constexpr int kInfoFirstText = 2633;
    static constexpr int kInfoLastText = 2636;
    static constexpr float kDimAlpha = 0.27f;

    // The label pieces from texts 2633 to 2636 (a missing one keeps its default).
    void InitInfo();
    // Target i shows foods[order[i]] at its native size.
    void InitSelectedFoods(const std::vector<int>& order);
    // Round 0, 1 or 2: its marker on, the earlier ones off.
    void SetRound(int round);
    // Target `index` shown at its current alpha.
    void ShowUpFood(int index);
    // Target `index` to full alpha over 0.5 s.
    void FoodShow(int index);
    // The right or wrong mark over target `index`: in over 0.4 s, then gone.
    void ShowTOF(int index, bool isRight);
    // "<misses> failT <次>", "<第> roundT + 1 <轮>".
    void ChangeText(int failT, int roundT);
    // Markers hidden; every target dimmed and hidden.
    void CloseRound();

    std::vector<engine::Handle<engine::Image>> selectedFoods;
    std::vector<engine::SpritePtr> foods;  // by food index 0..15
    std::vector<engine::Handle<engine::Image>> upTrue;
    std::vector<engine::SpritePtr> trueOrfalse;  // [0] right, [1] wrong
    std::vector<engine::Handle<engine::Node>> roundGo;
    engine::Handle<engine::Text> failText;
    engine::Handle<engine::Text> roundsText;
    std::vector<std::string> info{"剩余失败次数：", "次", "第  ", "  轮"};
};
