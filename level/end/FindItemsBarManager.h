#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/touch/DUIScrollRect.h"
#include "level/end/FindGridItem.h"
#include "level/end/SettlementUIManager.h"

class ChatElement;
class DelegationDataAsset;

// The find bar of the delegation find mode: a strip of tiles, one per find
// target, a progress bar and the magnifying glass. It counts the targets
// found; the last one starts the ribbon and then the delegation's
// settlement panel.
class FindItemsBarManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FindItemsBarManager>& f);

    static constexpr int kGlassAdType = 15;
    static constexpr int kGlassesPerAd = 5;

    // The strip at its start, progress 0.
    void OnCreate() override;
    // Shows the saved glass count.
    void OnStart() override;

    // The target pick hands over target i, in the order drawn.
    void GetRandomChatEle(ChatElement* ele);
    // The run's grade: true for hard.
    bool GetGrade();
    // The first tap on a target counts it found; later taps change nothing.
    void ClickFindChatElement(ChatElement* ele);
    void Z_CLickMagnifying();
    // Found × the run's unit price.
    int GetCoins();
    // Per cent found, truncated.
    int GetProgress();
    bool JudgeIsAllFound();
    // Tile i, or none.
    FindGridItem* GridAt(int i);

    std::vector<engine::Handle<FindGridItem>> _FindGridItems;
    std::vector<engine::Handle<ChatElement>> _randomChatEles;
    std::vector<engine::Handle<ChatElement>> _chatElePoolForMagnifying;
    engine::Handle<DUIScrollRect> _dUIScrollRect;
    int nowClickFindCount = 0;
    int allClickFindCount = 0;
    engine::Handle<engine::Image> progressImg;
    engine::Handle<engine::Text> progressText;
    engine::Handle<SettlementUIManager> _settlementUIManager;
    engine::Handle<engine::Text> magnifyingCountText;
    engine::Handle<engine::Node> adImg;
    engine::Handle<engine::Node> tipsText;
    int magnifyingCount = 0;  // spare: the glass count lives in the delegation save
    DelegationDataAsset* _delegationDataAsset = nullptr;
    engine::Tween _tween;

private:
    // The save's delegation record, refreshed from the data manager.
    DelegationDataAsset* Delegation();
    void ShowGlassCount();
    void ShowProgress();
    bool glassAdAsked_ = false;  // a glass ad is under way
};
