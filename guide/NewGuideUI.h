#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "guide/NewGuideNavData.h"
#include "guide/NewGuidePhoneMessage.h"

class MobileTouchCamera;
class NewGuideNavNode;
class NewGuideUIModel;
class TouchInputController;

namespace engine {
class Camera;
}

// The overlay of one guide step: four masks darken the screen around a
// hole over the target, a finger points at it and a text box speaks; the
// masks decide which taps reach the game and which tap ends the step.
class NewGuideUI : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideUI>& f);

    engine::Handle<engine::Node> shade;
    engine::Handle<engine::UiRect> mask;
    engine::Handle<engine::UiRect> upMask, bottomMask, leftMask, rightMask, centerMask;
    engine::Handle<engine::Node> fame;
    engine::Handle<NewGuidePhoneMessage> phoneMessage;
    engine::Handle<engine::UiRect> fingerimg;
    engine::Handle<engine::Node> fingerOpen, fingerNarrow, blackScreen;
    engine::Handle<engine::UiRect> tipImg;
    engine::Handle<engine::UiGroup> contentCG;
    engine::Handle<engine::Text> txt;
    engine::Handle<engine::Node> obj_GuideNext;
    engine::Handle<engine::Image> img;
    std::vector<engine::SpritePtr> headIcons;

    engine::Handle<engine::Camera> guidCamera;
    engine::Handle<TouchInputController> touchInputController;
    engine::Handle<MobileTouchCamera> mobileTouchCamera;
    bool isStartNavNode = false;        // the step is shown and waits for a tap
    bool isTouchTargetAreaEnd = false;  // only a tap on the target ends the step
    engine::ActionList clickedAction;
    float screenWidth = 0;
    float screenHight = 0;
    float fingerOffset_TB = 150;
    float fingerOffset_LR = 80;
    float contentEndPosY = 0;
    bool isHideBlack = true;  // a finished step clears the darkening

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Reset();
    void LoadNavNode(const NewGuideNavData& step, int navId, int index);
    void EndGuideUI();
    void StartGuideUI();
    void Clicked_TargetArea();
    void Clicked_OtherArea();
    void Clicked() { Clicked_TargetArea(); }
    void SetL_clickedAction(engine::Action action) { clickedAction.Set(action); }
    void AddL_clickedAction(engine::Action action) { clickedAction.Add(action); }
    void RmL_clickedAction() { clickedAction.Clear(); }
    void HideGuidAreaAm();
    void ShowTouchGuideArea(NewGuideNavNode* node);
    void ShowUiGuideArea(NewGuideNavNode* node);

    // The masks around the hole, from the hole's place and size.
    void FollowCenter();
    // Where the finger goes for a hole at c of size wh (UI or scene target).
    struct FingerPlace {
        engine::Vec2 position;
        float rotation = 0;  // degrees about the view axis
        bool mirrored = false;
    };
    static FingerPlace FingerPlacement(NewGuideFingerPos pos, engine::Vec2 c, engine::Vec2 wh,
                                       bool sceneTarget, float tb, float lr);
    // The hole's size in canvas units for a scene target of world size `area`.
    static engine::Vec2 SceneHoleSize(engine::Vec2 area, float orthoSize, float screenRatio,
                                      float canvasWidth, float canvasHeight);

private:
    void InitMaskUi();
    void SetHole(engine::Vec2 pos, engine::Vec2 size);
    void ResetHole();
    void ShowContent(const NewGuideNavData& step);
    void HideContent();
    void CloseContent();
    void KillContentTweens();
    void LoadWordGuide(const NewGuideNavData& step);
    void LoadTouchGuide(NewGuideNavNode* node, bool isTouch, NewGuideFingerPos fingerPos,
                        bool isHideYuan);
    void LoadUIGuide(NewGuideNavNode* node, bool isTouch, NewGuideFingerPos fingerPos);
    void AnimateHole(engine::Vec2 to, engine::Vec2 size, bool isTouch, NewGuideFingerPos fingerPos,
                     bool sceneTarget);
    void HoleReady(engine::Vec2 to, engine::Vec2 size, bool isTouch, NewGuideFingerPos fingerPos,
                   bool sceneTarget);
    void PlaceFinger(NewGuideFingerPos pos, engine::Vec2 c, engine::Vec2 wh, bool sceneTarget);
    void StepGuideUI();
    void KillHoleAnimation();
    engine::Routine SceneHoleRoutine(engine::Vec3 world, engine::Vec2 size, bool isTouch,
                                     NewGuideFingerPos fingerPos, bool isHideYuan);
    engine::Routine BlackScreenRoutine(bool isShowBlackScreen);
    NewGuideUIModel* Model(const engine::Handle<engine::UiRect>& rect) const;
    void SetCenterLocks(bool lockArea, bool passClicks);

    engine::Tween guideSeq;
    engine::Tween contentTween;
    engine::Tween contentCgTween;
    engine::RoutineHandle holeRoutine_;
    engine::RoutineHandle blackRoutine_;
    float holeT_ = 0;
};
