#pragma once

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/GhostEffect_Lumo.h"
#include "level/LevelTypes.h"

class AT_TaskBase;
class CollectElement;

// One slot of the collection bar: the look of what it holds (a hidden item
// or a task with its souvenir), the fly-in of a hidden item and the
// countdown of a timed task. The bar decides what goes where.
//
// Template layout. Every reference left unset in the template is looked up
// once, when the slot is created, as the first descendant with the field's
// own name:
//   <slot>                         PassCollectItem
//     main                         rect_Main (UiRect), raised and lowered by taps
//       btn                        btn_main (Button), a tap on the slot
//       obj_CollectModel           the hidden-item look
//         img_Normal               Image (the flying, then the bar picture)
//         txt_NormalCount          Text "x<count>"
//         img_TitleDi              Image, background of the product name
//           txt_Title              Text
//         effect                   GhostEffect_Lumo (optional)
//       obj_JMModel                the task look
//         img_achieveDi_Normal     UiRect, souvenir base (98 x 94, 98 x 114 running)
//         img_achieveDi_Get        the "taken" base
//         img_shadow               Image
//         img_shadowFillAmount     Image, filled by the task's progress
//         img_AT                   Image, the taken souvenir
//         img_IssueHead            Image, the giver's head
//         txt_Count                Text "found/total"
//         obj_waitGet              mark: the souvenir waits to be taken
//         rect_Times               UiRect, the clock panel
//           obj_Colors             its children, in order, are the colour
//                                  layers [0] red, [1] yellow, [2] start
//           txt_Time               Text "<seconds>s"
class PassCollectItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PassCollectItem>& f);

    using ClickHandler = std::function<void(PassCollectItem*)>;

    // Creation hook: finds the layout, binds the button, hides the clock
    // panel and the count text.
    void OnCreate() override;
    // The countdown, on scaled frame time.
    void OnUpdate() override;
    void OnDestroy() override;

    // Back to Free. Without a target the old target point stays.
    void InitItem(int itemIndx, std::optional<engine::Vec3> targetPos = std::nullopt);
    // One tap handler: a new bind replaces the earlier one.
    void AddL_OnClick(ClickHandler action);
    void RemL_OnClick();
    void Click();

    void InitGetElementAndAction(CollectElement* element, std::function<void()> startAction,
                                 std::function<void()> endAction);
    void GetCollectElementMove(engine::SpritePtr sceneSprite, engine::SpritePtr barSprite,
                               int count, bool isOpenEffect, engine::Vec3 startRotation,
                               engine::Vec2 startSize, engine::Vec3 startPos, engine::Vec3 endPos);

    void InitATElement(AT_TaskBase* task);
    void ClickFlash(const std::string& count);
    void AchieveFinishStopTime();
    void AchieveStopTime();
    void AddTime();
    void IsAddTime(bool isAdd);
    void TimeOutFail();
    void TaskFail();
    void ManualFail();
    void AchieveItemGot();
    void InitATAndGot(int achieveID, AT_TaskBase* task);
    void Up();
    void Down();

    SettlementEntry IsCollectElement() const;
    int GetItemBaseID() const;
    int GetAchieveELementID() const { return GetItemBaseID(); }
    AT_TaskBase* GetItemBase() const;
    int GetCollectID() const;
    std::string GetAchieveELementName() const;
    bool GetAchieveIsTrigger() const { return !isItemComplete; }
    void SetIsSeeAdvState(bool f) { isSeeAdving = f; }
    void SetIsPauseState(bool f) { isPauseTime = f; }
    engine::Vec2 GetSetSizeData(const engine::SpritePtr& sprite);
    void ResetColor();
    void BaseStateChangeModel();
    void StartReduceTime(float seconds);

    bool isItemComplete = false;
    engine::Handle<engine::UiRect> rect_Main;
    engine::Handle<engine::Button> btn_main;
    CollectType itemType = CollectType::None;
    bool isCanUse = true;
    engine::Handle<engine::Node> obj_CollectModel;
    engine::Handle<CollectElement> element;
    int itemIndx = 0;  // index in the bar's items
    float imageMaxLenth = 66;
    engine::Handle<engine::Image> img_Normal;
    engine::Handle<engine::Text> txt_NormalCount;
    engine::Handle<engine::Image> img_TitleDi;
    engine::Handle<engine::Text> txt_Title;
    engine::Vec3 targetPos;
    engine::Handle<GhostEffect_Lumo> effect;
    engine::Handle<engine::Node> obj_JMModel;
    engine::Handle<engine::UiRect> img_achieveDi_Normal;
    engine::Handle<engine::Node> img_achieveDi_Get;
    engine::Handle<engine::Image> img_shadow;
    engine::Handle<engine::Image> img_shadowFillAmount;
    engine::Handle<engine::Image> img_AT;
    engine::Handle<engine::Text> txt_Time;
    engine::Handle<engine::Image> img_IssueHead;
    engine::Handle<engine::UiRect> rect_Times;
    engine::Handle<AT_TaskBase> itemBase;
    engine::Handle<engine::Text> txt_Count;
    engine::Handle<engine::Node> obj_waitGet;
    std::function<void()> getEleStartAction;
    std::function<void()> getELeEndAction;
    engine::Curve ease;  // empty: a plain out-quad move
    float setTime = 0;   // seconds left on the clock
    bool isReduceTime = false;
    // Stacked colour layers: [2] the top (start) colour, [1] yellow, [0] red.
    std::vector<engine::Handle<engine::Image>> obj_Colors;
    bool isSetAni[2] = {false, false};  // [0] yellow switch done, [1] red
    float yellowColorTime = 90;
    float redColorTime = 30;
    bool isSeeAdving = false;
    bool isPauseTime = false;
    ClickHandler onClickAction;
    engine::Sequence moveTween;  // stays empty: raise and lower run on their own

private:
    void FindColorLayers();
    void KillFlowTweens();
    void WriteClockText(float seconds);
    void FitAchievePictures(int achieveID);
    // Stops the countdown, also one still on its way in or being topped up.
    void StopClock();
    // Shrinks the clock text, then the clock panel.
    void HideClock();

    // Running steps of the slot's current holder, killed when the slot is
    // freed so that none of them lands on a reused slot.
    engine::Sequence flySeq_;
    engine::Tween addTimeTween_;
    engine::Sequence failSeq_;
    engine::Sequence popInSeq_;
    engine::Sequence clockSeq_;
    // The holder's clock was stopped: a pop-in that ends later starts none.
    bool clockBlocked_ = false;
};
