/*
 * Runs a two-stage game in a host panel. In stage one, taps pair up pieces that swap places and
 * layers until the layers match the order stored by InitTask; after a short delay, stage two opens
 * the two curtains to taps, and one of them wins. isTriggerTask gates both stages and is cleared
 * by failing or closing, so a delayed stage two does nothing once the game is over. InitTask must
 * run before RandomPos, since the shuffle deals out the positions and layers recorded there.
 */
#include "cities/HYS/AT_IssueTask_TBE_HYS.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/AT_TriggerElement.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_TBE_HYS::Describe(engine::Fields<AT_IssueTask_TBE_HYS>& f) {
    using T = AT_IssueTask_TBE_HYS;
    f.Base<AT_PanelGameTask>();
    f.Field("objs", &T::objs);
    f.Field("menLianSpr", &T::menLianSpr);
    f.Field("person", &T::person);
    f.Field("tc_TBE", &T::gamePanel);
    f.Field("selectedSpr", &T::selectedSpr);
    f.Field("startSpr", &T::startSpr);
    f.Method("RandomPos", &T::RandomPos);
}

namespace {

// Takes a null item or one without content, so callers can pass ItemAt's result unchecked.
void SetBox(AT_TaskItem* item, bool on) {
    if (::ElementContent* c = item ? item->ElementContent() : nullptr) c->SetBoxState(on);
}

// A piece in the panel draws through its Image; one in the scene through
// its renderer.
void SetPicture(AT_TaskItem* item, const engine::SpritePtr& sprite) {
    ::ElementContent* c = item ? item->ElementContent() : nullptr;
    if (!c || !sprite) return;
    if (auto* image = c->GetNode()->GetComponent<engine::Image>())
        image->SetSprite(sprite);
    else if (engine::SpriteRenderer* sr = c->SprteR())
        sr->sprite = sprite;
}

void SetLayer(AT_TaskItem* item, int order) {
    if (::ElementContent* c = item ? item->ElementContent() : nullptr) c->SetLayerValue(order);
}

// An index outside the list gives null, which SetPicture ignores, leaving the old picture in
// place.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& sprites, int i) {
    return i >= 0 && i < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(i)]
                                                          : nullptr;
}

}  // namespace

int AT_IssueTask_TBE_HYS::LayerOf(int i) const {
    AT_TaskItem* item = ItemAt(i);
    ::ElementContent* c = item ? item->ElementContent() : nullptr;
    engine::SpriteRenderer* sr = c ? c->SprteR() : nullptr;
    return sr ? sr->sortingOrder : 0;
}

bool AT_IssueTask_TBE_HYS::HasLayout() const {
    return static_cast<int>(ATelements.size()) >= kFirstPiece + kPieces;
}

AT_IssueTask_TBE_HYS::AT_IssueTask_TBE_HYS() {
    refusedSouvenir = RefusedSouvenir::Holds;
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_TBE_HYS::InitTask() {
    AT_PanelGameTask::InitTask();
    if (engine::Node* p = person.Get()) p->SetActive(false);
    menLianIndex = engine::Random::Int(0, 2);
    // Sized before the layout check below, so correctLayers and Poss have five entries even when
    // InitTask returns early.
    correctLayers.assign(kPieces, 0);
    Poss.assign(kPieces, engine::Vec3{});
    randomIndex.clear();
    lastTaskItem = {};
    lastLayer = 0;
    lastSprIndex = 0;
    clickMenlianIndex = 0;
    isTriggerTask = false;
    if (!HasLayout() || objs.size() < 2 || selectedSpr.size() < kPieces ||
        startSpr.size() < kPieces) {
        engine::Log::Error("AT_IssueTask_TBE_HYS: 需要两个门帘、五块拼图、两个答案和五对图片");
        return;
    }
    for (int i = 0; i < kPieces; ++i) {
        // Stores the start layers in reverse: with layers 10 to 14 on pieces 2 to 6, correctLayers
        // becomes 14, 13, 12, 11, 10, so piece 2 has to end on layer 14. Positions are kept in
        // their original order.
        correctLayers[static_cast<size_t>(kPieces - 1 - i)] = LayerOf(i + kFirstPiece);
        if (AT_TaskItem* piece = ItemAt(i + kFirstPiece))
            Poss[static_cast<size_t>(i)] = piece->GetNode()->LocalPosition();
    }
}

void AT_IssueTask_TBE_HYS::InitATItem() {
    const int count = static_cast<int>(ATelements.size());
    for (int k = kFirstPiece; k < count; ++k) {
        AT_TaskItem* item = ItemAt(k);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->InitControlAndID(this);
        SetBox(item, true);
        BindItemClick(k);
    }
    // The curtains wait for stage 2.
    SetBox(ItemAt(0), false);
    SetBox(ItemAt(1), false);
}

void AT_IssueTask_TBE_HYS::OnArmed() {
    if (BaseGamePanel* host = GamePanel()) host->OfferSkip(true, 0);
}

// The first tap selects a piece; the second swaps it with the selected one or, on the same piece,
// drops the selection. Curtain indexes 0 and 1 are turned away, as their taps go to ClickMenlian.
void AT_IssueTask_TBE_HYS::ClickAchieveItem(int i) {
    AT_TaskItem* piece = ItemAt(i);
    if (!piece || i < kFirstPiece || !isTriggerTask) return;
    AT_TaskItem* last = lastTaskItem.Get();
    if (!last) {
        SetPicture(piece, SpriteAt(selectedSpr, i - kFirstPiece));
        lastTaskItem = piece;
        lastSprIndex = i - kFirstPiece;
        lastLayer = LayerOf(i);
        return;
    }
    SetPicture(last, SpriteAt(startSpr, lastSprIndex));
    lastTaskItem = {};
    if (last == piece) {
        lastLayer = 0;
        return;
    }
    const engine::Vec3 lastPos = last->GetNode()->LocalPosition();
    const engine::Vec3 piecePos = piece->GetNode()->LocalPosition();
    const int pieceLayer = LayerOf(i);
    engine::tween::LocalMoveTo(piece->GetNode(), lastPos, kSwapSeconds).SetTarget(piece->GetNode());
    // Layers change at once while the move takes half a second, so IsPosRecover can judge the
    // result in this same call.
    SetLayer(piece, lastLayer);
    engine::tween::LocalMoveTo(last->GetNode(), piecePos, kSwapSeconds).SetTarget(last->GetNode());
    SetLayer(last, pieceLayer);
    IsPosRecover();
}

// Compares layers and not positions. RandomPos and the swaps hand on a layer together with its
// position, so with five different start layers the right order of layers stands for the right
// places.
void AT_IssueTask_TBE_HYS::IsPosRecover() {
    if (!HasLayout() || static_cast<int>(correctLayers.size()) < kPieces) return;
    for (int i = 0; i < kPieces; ++i)
        if (LayerOf(i + kFirstPiece) != correctLayers[static_cast<size_t>(i)]) return;
    // No more swaps once solved, or a tap during the delay could break the order.
    for (int k = kFirstPiece; k < static_cast<int>(ATelements.size()); ++k)
        SetBox(ItemAt(k), false);
    // One second outlasts the half-second swap, so the last two pieces have arrived before stage
    // two starts.
    PXUtils::TimeTween(kStageTwoDelay, {}, engine::Guard(this, [this] { StartStageTwo(); }))
        .SetTarget(this);
}

void AT_IssueTask_TBE_HYS::StartStageTwo() {
    // A skip or a timed-out slot during the delay ends the game first.
    if (!isTriggerTask || IsTaskOver()) return;
    triggerChatStr = nodesteps::TextOr(kStageTwoText, triggerChatStr, nodesteps::MissingText::Warn);
    if (ATTriggerChatModel* bubble = chatModel.Get()) {
        isChatAni = true;
        bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), triggerChatStr, GetChatStr(),
                         engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
    }
    // The curtains are set up here and not in InitATItem, with a click action of their own, since
    // ClickAchieveItem ignores them.
    for (int k = 0; k < 2; ++k) {
        AT_TaskItem* curtain = ItemAt(k);
        if (!curtain) continue;
        nodesteps::SetLocalZ(curtain->GetNode(), -4);
        curtain->InitControlAndID(this);
        SetBox(curtain, true);
        if (::ElementContent* c = curtain->ElementContent())
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, k] { ClickMenlian(k); })));
    }
}

void AT_IssueTask_TBE_HYS::OpenCurtain(int i) {
    SetPicture(ItemAt(i), menLianSpr);
    if (i < static_cast<int>(objs.size()))
        if (engine::Node* answer = objs[static_cast<size_t>(i)].Get()) answer->SetActive(true);
}

void AT_IssueTask_TBE_HYS::SetAllBoxes(bool on) {
    for (int k = 0; k < static_cast<int>(ATelements.size()); ++k) SetBox(ItemAt(k), on);
}

void AT_IssueTask_TBE_HYS::ClickMenlian(int i) {
    if (!isTriggerTask) return;
    if (BaseGamePanel* host = GamePanel()) host->HideSkip();
    // Blocks further taps while the result is handled; after a wrong pick GameAgain turns one
    // curtain back on.
    SetAllBoxes(false);
    if (i == menLianIndex) {
        OpenCurtain(i);
        CompleteTask({0, 0, 0});
        return;
    }
    SetPicture(ItemAt(i), menLianSpr);
    clickMenlianIndex = i;
    ShowPanelLoseFlow(kWrongCurtainText, kAgainText, achievementID,
                      engine::Guard(this, [this, i] { GameAgain(i); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

// Just the other curtain comes back: after a miss on 0 it is 1, and with two curtains that one
// must be the right one.
void AT_IssueTask_TBE_HYS::GameAgain(int i) {
    if (!isTriggerTask) return;
    SetBox(ItemAt(i == 0 ? 1 : 0), true);
    if (BaseGamePanel* host = GamePanel()) host->OfferSkip(true, 0);
}

void AT_IssueTask_TBE_HYS::CloseGame() {
    TaskManualFail();
}

// Clearing the flag makes a stage two still waiting on its delay, a curtain tap or a skip do
// nothing.
void AT_IssueTask_TBE_HYS::TaskManualFail() {
    AT_PanelGameTask::TaskManualFail();
    isTriggerTask = false;
}

void AT_IssueTask_TBE_HYS::CloseTask() {
    AT_PanelGameTask::CloseTask();
    isTriggerTask = false;
    if (BaseGamePanel* host = GamePanel()) host->HideSkip();
    LockPanel(false);
}

void AT_IssueTask_TBE_HYS::Skip() {
    // A skip paid for after the game ended changes nothing.
    if (!isTriggerTask || IsTaskOver()) return;
    lastTaskItem = {};
    const int count = static_cast<int>(ATelements.size());
    // With 7 items, count - 3 is 4, so i covers 0 to 4 and the pieces 2 to 6; the bound by Poss
    // keeps the index valid for longer lists.
    for (int i = 0; i <= count - 3 && i < static_cast<int>(Poss.size()); ++i) {
        AT_TaskItem* piece = ItemAt(i + kFirstPiece);
        if (!piece) continue;
        // A swap still under way must not carry the piece off again.
        if (engine::TweenManager* tweens = engine::TweenManager::Existing())
            tweens->KillTarget(piece->GetNode());
        piece->GetNode()->SetLocalPosition(Poss[static_cast<size_t>(i)]);
        SetBox(piece, false);
    }
    SetBox(ItemAt(0), false);
    SetBox(ItemAt(1), false);
    OpenCurtain(clickMenlianIndex == 1 ? 0 : 1);
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_TBE_HYS::RandomPos() {
    // Once a visit: the permutation is kept.
    if (!randomIndex.empty() || static_cast<int>(Poss.size()) < kPieces) return;
    // Draws until five different numbers are found, dropping repeats, which gives a permutation of
    // 0 to 4.
    while (static_cast<int>(randomIndex.size()) < kPieces) {
        const int r = engine::Random::Int(0, kPieces);
        if (std::find(randomIndex.begin(), randomIndex.end(), r) == randomIndex.end())
            randomIndex.push_back(r);
    }
    for (int i = 0; i < kPieces; ++i) {
        AT_TaskItem* piece = ItemAt(i + kFirstPiece);
        if (!piece) continue;
        const auto r = static_cast<size_t>(randomIndex[static_cast<size_t>(i)]);
        // A position and its target layer are dealt together. With the layers of InitTask's
        // example and a randomIndex that begins with 3, piece 2 starts at Poss[3] on layer 11 and
        // is solved when swaps bring it to Poss[0] and layer 14.
        piece->GetNode()->SetLocalPosition(Poss[r]);
        SetLayer(piece, correctLayers[r]);
    }
}

QV_COMPONENT(AT_IssueTask_TBE_HYS);
