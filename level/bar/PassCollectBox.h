#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "level/LevelTypes.h"
#include "level/bar/PassCollectItem.h"

class AT_TaskBase;
class CollectElement;

// The collection bar along the bottom of a city level, the referee of the
// level: it gives tapped hidden items and started tasks their slots, pays a
// taken souvenir's gold, and settles the level when every slot holds a
// completed item or the player ends early. One per level, in the level's
// common resources.
//
// Template layout. References left unset in the template are looked up once,
// when the bar is created:
//   <bar>                  PassCollectBox; Rect_this is its own UiRect
//     items                every PassCollectItem below it, in order, when
//                          `items` is not authored (see PassCollectItem.h)
//     Trans_Button         the open/close toggle (its Button is wired to
//                          Z_Btnclick_CnageMovingState in the template)
//       Img_JianTou        Image, the arrow
//   img_TuJian and rect_RecommendBox sit beside the bar: found as descendants
//   of the bar's parent with those names. Sprite_JianTou ([0] open, [1]
//   closed), targetPos (one point per slot) and isOpenEffect are authored.
//   The end button is wired to Z_BtnCLick_IsPreFinishGame.
class PassCollectBox : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PassCollectBox>& f);

    // A slot search: found, the slot, its index in `items` (-1 when not found).
    struct SlotSearch {
        bool isFind = false;
        engine::Handle<PassCollectItem> item;
        int index = -1;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void Init();
    // True when the item got a slot; `callback` runs at once when it did.
    bool ClickCollectModel(CollectElement* element, std::function<void()> callback);
    // True when the task holds a slot.
    bool ClickATTask(AT_TaskBase* task, const std::string& countInfo);
    void FinishTask(int achieveID);
    void FinishTime(int achieveID);
    void AddTime(int achieveID);
    void BaseIDSetTimeState(int souID, bool isPause);
    void ItemTaskFail(int achieveID);
    // True when the souvenir was taken (and paid).
    bool GotAchieveItem(AT_TaskBase* task);
    bool GetIsAchieving(int id);
    bool GetAchieveIsFinishAll(int id);
    // True while every slot is free.
    bool JudgeIsFullItem() const;
    // True when a started task's souvenir is not yet taken.
    bool JudgeIsAllComplete() const;
    void JudgeIsAllGameOver();
    void PreFinishGame();
    void Z_BtnCLick_IsPreFinishGame();
    void Z_Btnclick_CnageMovingState();
    void OpenBackPack();
    void CloseBackPack();
    // Runs the callback, then peeks: a closed bar opens for 1 s.
    void ChangeStateImediate(std::function<void()> callback);
    void ChangeIsSeeAdvState(bool f);
    void ClickModel(PassCollectItem* slot);
    void AniCallBack();

    // Slot lookups.
    void GetCollectItemInfo(SlotSearch& info) const;
    PassCollectItem* GetCanUseCollectItem() const;
    void isTriggerATElement(int achieveID, SlotSearch& info) const;

    std::vector<engine::Handle<PassCollectItem>> items;
    std::vector<bool> isOpenEffect = std::vector<bool>(7, false);
    std::vector<engine::Vec3> targetPos;
    SlotSearch collectItemInfo;
    SlotSearch achieveItemInfo;
    bool isGameEnd = false;
    engine::Handle<PassCollectItem> nowChooseModel;
    bool IsBackPackShow = true;
    engine::Handle<engine::Node> Trans_Button;
    engine::Handle<engine::Image> Img_JianTou;
    engine::Handle<engine::UiRect> img_TuJian;
    engine::Handle<engine::UiRect> Rect_this;
    std::vector<engine::SpritePtr> Sprite_JianTou;
    engine::Handle<engine::UiRect> rect_RecommendBox;
    engine::Sequence amSeq;
    bool isAutoOpenBP = false;
    engine::Sequence callBack;

private:
    void GameFinish(const std::vector<PassCollectItem*>& slots);
    void InitBackPack();
    void OpenBPAni(bool withRecommendBox);
    void CloseBPAni(bool withRecommendBox);
    void ScheduleSelfClose();
    void SaveShowState();
    void OpenSlotCard(PassCollectItem* slot);
    void FindLayout();
};
