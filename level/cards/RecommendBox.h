#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "level/cards/RecommendItem.h"

// A slide-out strip beside the bar listing the city's products that the
// current orders need and the warehouse lacks. The missing counts show for a
// VIP, or after one saved hint is spent for this visit; a rewarded ad (type
// 12, through RecommCountIsAddTC) grants three more hints. Every hidden item
// the bar accepts counts down its product; a product found in full leaves
// the list. The box always starts closed.
//
// Template: <root> RecommendBox (a UiRect); children "rect_Close" (the
// handle, with "btn_Open"), "rect_Open" (the strip) holding "btn_Close",
// "rect_TipsDi" (hint background, may carry a UiGroup) with "txt_TipsCount",
// the groups "obj_SeeTips" (with "btn_SeeAdv"), "obj_RemainCount",
// "obj_Vip" (with "btn_Vip"), "obj_NoRecommend", "obj_TuiJian", and "items"
// with the eight RecommendItem slots in order.
class RecommendBox : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecommendBox>& f);

    static constexpr int kAdType = 12;
    static constexpr int kMaxItems = 8;
    // Layout of the strip (authored art): width = items × 61 + 132; 130 with
    // nothing listed; slots 73 px apart from x 5.
    static constexpr float kWidthPerItem = 61;
    static constexpr float kWidthBase = 132;
    static constexpr float kEmptyWidth = 130;
    static constexpr float kTipsDiNarrow = 104;
    static constexpr float kTipsDiWide = 170;
    static constexpr float kTipsDiHeight = 66;
    static constexpr float kHandleClosedX = 70;
    static constexpr float kStripOpenX = -2;
    static constexpr float kSlideSeconds = 0.3f;

    void OnDestroy() override;

    void Init();
    // `id` is the relative product id, `count` the item's quantity.
    void ReciveSpecialItem(int id, int count);
    // The answer of the hint ad (type 12): three more hints when `f`.
    void AdvCallBack(bool f);
    // btn_SeeAdv: the hint offer, only while no hint was spent this visit
    // and none is left.
    void Z_Click_SeeAdv();
    // Slides the strip in; it stays open until closed whatever isAutoClose says.
    void OpenAm(std::function<void()> callBack, bool isAutoClose);
    void CloseAm(std::function<void()> callBack);
    // After every completed rewarded ad: VIP mode right after the ad that
    // made the player VIP.
    void FlashRecommend();
    void ShowItemCount();
    void SetRemainCount(int count);
    void RemoveIndex(int index);

    int onceAddTipsCount = 3;
    engine::Handle<engine::Button> btn_Open;
    engine::Handle<engine::Button> btn_SeeAdv;
    engine::Handle<engine::Button> btn_Close;
    engine::Handle<engine::Button> btn_Vip;
    engine::Handle<engine::UiRect> rect_Close;
    engine::Handle<engine::UiRect> rect_Open;
    engine::Handle<engine::UiRect> rect_TipsDi;
    std::vector<engine::Handle<RecommendItem>> itemList;
    engine::Handle<engine::Text> txt_TipsCount;
    engine::Handle<engine::UiGroup> obj_SeeTips;
    engine::Handle<engine::UiGroup> obj_RemainCount;
    engine::Handle<engine::UiGroup> obj_Vip;
    engine::Handle<engine::UiGroup> obj_NoRecommend;
    engine::Handle<engine::UiGroup> obj_TuiJian;
    std::vector<int> requireIDList{0, 1, 2, 3, 4, 5, 6, 7};  // absolute ids
    std::vector<int> requireCountList{3, 4, 5, 6, 7, 1, 2, 3};
    int itemCount = 0;
    int tipsCount = 0;  // mirrors the save
    static constexpr int openWidth = 620;
    float openEndPos = 0;
    int index = -1;
    std::vector<engine::Handle<RecommendItem>> recommendItems;
    std::array<std::string, 2> info{"剩余提示：", "次"};
    engine::Sequence amSeq;
    bool isSeeAd = false;

private:
    void FindItems();
    bool IsVip() const;
    void SaveTipsCount();
    void SetStripWidth(float width);
    engine::Tween StripWidthTo(float width, float duration);
    // VIP badge shown and clickable, the ad area not.
    void ShowVipMode();
    // The recommended title fades out, the nothing-recommended title in.
    engine::Tween SwapTitles();
    // Hint background and areas after an ad, for a non-VIP.
    void RevealRemainArea();

    bool ready_ = false;  // Init ran
    bool subscribed_ = false;
    uint64_t adListener_ = 0;
};
