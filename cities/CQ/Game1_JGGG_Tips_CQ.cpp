/*
 * Draws the bar's targets, marks, round markers and labels from values the caller passes in; it
 * keeps no score or round of its own. InitInfo and InitSelectedFoods load the label pieces and
 * sprites that the later calls display. A target is switched on by ShowUpFood, brought to full
 * alpha by FoodShow, and dimmed and hidden again by CloseRound, which leaves its sprite in place.
 */
#include "cities/CQ/Game1_JGGG_Tips_CQ.h"

#include <string>

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

void Game1_JGGG_Tips_CQ::Describe(engine::Fields<Game1_JGGG_Tips_CQ>& f) {
    using T = Game1_JGGG_Tips_CQ;
    f.Field("selectedFoods", &T::selectedFoods);
    f.Field("foods", &T::foods);
    f.Field("upTrue", &T::upTrue);
    f.Field("trueOrfalse", &T::trueOrfalse);
    f.Field("roundGo", &T::roundGo);
    f.Field("failText", &T::failText);
    f.Field("roundsText", &T::roundsText);
    f.Field("info", &T::info);
}

void Game1_JGGG_Tips_CQ::InitInfo() {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    std::vector<std::string> texts = cfg->GetDynamicTextFT(kInfoFirstText, kInfoLastText).texts;
    if (info.size() < texts.size()) info.resize(texts.size());
    // An empty text leaves the piece already in info, and info only grows, so a short list cannot
    // drop a default.
    for (size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].empty()) info[i] = std::move(texts[i]);
}

void Game1_JGGG_Tips_CQ::InitSelectedFoods(const std::vector<int>& order) {
    // With order {7, 2}, target 0 takes foods[7] and target 1 takes foods[2]; a food index outside
    // the list leaves that target's sprite as it was.
    for (size_t i = 0; i < order.size(); ++i) {
        engine::Image* img = At(selectedFoods, static_cast<std::ptrdiff_t>(i));
        const int food = order[i];
        if (!img || food < 0 || food >= static_cast<int>(foods.size())) continue;
        img->SetSprite(foods[static_cast<size_t>(food)]);
        img->SetNativeSize();
    }
}

void Game1_JGGG_Tips_CQ::SetRound(int round) {
    // Later markers are left alone: round 1 turns marker 0 off and marker 1 on and does not touch
    // marker 2.
    for (int r = 0; r < static_cast<int>(roundGo.size()); ++r)
        if (r <= round) nodesteps::SetShown(roundGo, r, r == round);
}

void Game1_JGGG_Tips_CQ::ShowUpFood(int index) {
    nodesteps::SetShown(selectedFoods, index, true);
}

void Game1_JGGG_Tips_CQ::FoodShow(int index) {
    if (engine::Image* img = At(selectedFoods, index)) {
        tw::KillTweens(img);
        tw::FadeGraphic(img, 1, 0.5f);
    }
}

void Game1_JGGG_Tips_CQ::ShowTOF(int index, bool isRight) {
    engine::Image* mark = At(upTrue, index);
    if (!mark) return;
    const size_t sprite = isRight ? 0 : 1;
    if (sprite < trueOrfalse.size()) mark->SetSprite(trueOrfalse[sprite]);
    tw::KillTweens(mark);
    engine::Handle<engine::Image> h(mark);
    tw::FadeGraphic(mark, 1, 0.4f).OnComplete([h] {
        if (engine::Image* m = h.Get()) m->SetAlpha(0.01f);
    });
}

void Game1_JGGG_Tips_CQ::ChangeText(int failT, int roundT) {
    auto piece = [this](size_t i) { return i < info.size() ? info[i] : std::string(); };
    // roundT counts from 0, so with the default pieces ChangeText(3, 0) gives "剩余失败次数：3次" and "第
    // 1  轮".
    if (engine::Text* t = failText.Get()) t->SetText(piece(0) + std::to_string(failT) + piece(1));
    if (engine::Text* t = roundsText.Get())
        t->SetText(piece(2) + std::to_string(roundT + 1) + piece(3));
}

void Game1_JGGG_Tips_CQ::CloseRound() {
    nodesteps::SetShown(roundGo, false);
    for (auto& h : selectedFoods)
        if (engine::Image* img = h.Get()) {
            // A FoodShow fade still running would otherwise raise the alpha again after the
            // dimming.
            tw::KillTweens(img);
            img->SetAlpha(kDimAlpha);
            nodesteps::SetShown(img, false);
        }
}

QV_COMPONENT(Game1_JGGG_Tips_CQ);
