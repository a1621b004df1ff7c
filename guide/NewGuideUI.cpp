/*
 * Presents a guide step as a masked screen with a hole over the target: four side masks laid out
 * around a centre rectangle, plus a finger, a text box and extras. LoadNavNode takes one of three
 * paths (scene object, UI element or words only), and each raises isStartNavNode once its step is
 * ready for taps. A tap arrives at one of the Clicked methods; StepGuideUI then clears the view
 * and invokes clickedAction, whose owner decides what follows. Layout relies on the camera and
 * canvas size that Reset collects.
 */
#include "guide/NewGuideUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTweens.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideNavNode.h"
#include "guide/NewGuidePhoneMessage.h"
#include "guide/NewGuideUIModel.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/end/SettlementResultTC.h"
#include "platform/StatisticsMgr.h"

void NewGuideUI::Describe(engine::Fields<NewGuideUI>& f) {
    using U = NewGuideUI;
    f.Field("shade", &U::shade).OrFind("shade");
    f.Field("mask", &U::mask).OrFind("Mask");
    f.Field("upMask", &U::upMask).OrFind("Mask/upMask");
    f.Field("bottomMask", &U::bottomMask).OrFind("Mask/bottomMask");
    f.Field("leftMask", &U::leftMask).OrFind("Mask/leftMask");
    f.Field("rightMask", &U::rightMask).OrFind("Mask/rightMask");
    f.Field("centerMask", &U::centerMask).OrFind("Mask/centerMask");
    f.Field("fame", &U::fame).OrFind("Mask/centerMask/fame");
    f.Field("phoneMessage", &U::phoneMessage).OrFind("Mask/phoneMessage");
    f.Field("fingerimg", &U::fingerimg).OrFind("Mask/fingerimg");
    f.Field("fingerOpen", &U::fingerOpen).OrFind("Mask/fingerOpen");
    f.Field("fingerNarrow", &U::fingerNarrow).OrFind("Mask/fingerNarrow");
    f.Field("blackScreen", &U::blackScreen).OrFind("Mask/blackScreen");
    f.Field("tipImg", &U::tipImg).OrFind("tip/img");
    // tipImg and contentCG are the rectangle and the group of one node: the first slides the box,
    // the second fades it.
    f.Field("contentCG", &U::contentCG).OrFind("tip/img");
    f.Field("txt", &U::txt).OrFind("tip/img/txt");
    f.Field("obj_GuideNext", &U::obj_GuideNext).OrFind("tip/img/obj_GuideNext");
    f.Field("img", &U::img).OrFind("tip/img/img");
    f.Field("headIcons", &U::headIcons);
    f.Field("fingerOffset_TB", &U::fingerOffset_TB);
    f.Field("fingerOffset_LR", &U::fingerOffset_LR);
}

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kHoleSeconds = 0.2f;
constexpr float kContentInSeconds = 0.2f;
constexpr float kContentOutSeconds = 0.3f;
constexpr float kBlackScreenSeconds = 2;
// Where CloseContent parks the text box, so the next ShowContent slides it in from here.
constexpr float kContentRestY = -200;

void Show(const engine::Handle<engine::Node>& n, bool on) {
    if (engine::Node* node = n.Get()) node->SetActive(on);
}

template <class C>
void Show(const engine::Handle<C>& c, bool on) {
    if (C* comp = c.Get()) comp->GetNode()->SetActive(on);
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

// ---- set-up ----------------------------------------------------------------------------

void NewGuideUI::OnCreate() {
    if (engine::Node* n = shade.Get())
        if (NewGuideUIModel* m = n->GetComponent<NewGuideUIModel>()) m->isLockArea = true;
    // Sides and centre report to different handlers, because a touch step accepts only taps on the
    // centre.
    for (auto* side : {&upMask, &bottomMask, &leftMask, &rightMask})
        if (NewGuideUIModel* m = Model(*side)) {
            m->isOpenUiClickPass = false;
            m->SetL_clickAction(engine::Action::Bind(this, &NewGuideUI::Clicked_OtherArea));
        }
    if (NewGuideUIModel* m = Model(centerMask))
        m->SetL_clickAction(engine::Action::Bind(this, &NewGuideUI::Clicked_TargetArea));
}

void NewGuideUI::OnStart() {
    // Anchors and pivots come first: Reset lays out the masks with sizes that mean something else
    // under other anchors.
    InitMaskUi();
    Reset();
}

void NewGuideUI::OnDestroy() {
    clickedAction.Clear();
}

// Null when the rectangle is gone or carries no model; callers then skip their settings.
NewGuideUIModel* NewGuideUI::Model(const engine::Handle<engine::UiRect>& rect) const {
    engine::UiRect* r = rect.Get();
    return r ? r->GetComponent<NewGuideUIModel>() : nullptr;
}

// Stretches this panel over its parent and pins each side mask to its own screen edge. The pivots
// lie on those edges, so a mask grows inward when FollowCenter gives it a size.
void NewGuideUI::InitMaskUi() {
    if (engine::UiRect* self = GetComponent<engine::UiRect>()) {
        self->SetAnchors({0, 0}, {1, 1});
        self->SetSizeDelta({0, 0});
    }
    if (engine::UiRect* c = centerMask.Get()) c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    struct Side {
        engine::Handle<engine::UiRect>* rect;
        Vec2 min, max, pivot;
    };
    // Top and bottom anchors span the full width, so a width delta of 0 already means full width.
    // Left and right are anchored to a point and need both width and height spelled out.
    const Side sides[] = {{&upMask, {0, 1}, {1, 1}, {0.5f, 1}},
                          {&bottomMask, {0, 0}, {1, 0}, {0.5f, 0}},
                          {&rightMask, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
                          {&leftMask, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}}};
    for (const Side& s : sides) {
        engine::UiRect* r = s.rect->Get();
        if (!r) continue;
        r->SetAnchors(s.min, s.max);
        r->SetPivot(s.pivot);
        if (auto* image = r->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
        if (NewGuideUIModel* m = r->GetComponent<NewGuideUIModel>()) m->isLockArea = true;
    }
}

// Looks up the main camera and its touch components afresh and takes the canvas size from the
// manager, then clears the view. Without a manager the earlier size stays in use.
void NewGuideUI::Reset() {
    engine::Camera* cam = engine::Camera::Main();
    guidCamera = cam;
    touchInputController = cam ? cam->GetNode()->GetComponent<TouchInputController>() : nullptr;
    mobileTouchCamera = cam ? cam->GetNode()->GetComponent<MobileTouchCamera>() : nullptr;
    if (NewGuideMgr* mgr = NewGuideMgr::Instance()) {
        screenWidth = mgr->guideUiWidth;
        screenHight = mgr->guideUiHight;
    }
    isHideBlack = true;
    Show(shade, false);
    Show(mask, false);
    CloseContent();
    if (engine::Text* t = txt.Get()) t->SetText("");
    engine::Log::Info("给新手指引text赋值");
    ResetHole();
}

void NewGuideUI::ResetHole() {
    KillHoleAnimation();
    Show(centerMask, false);
    // A hole as large as the canvas leaves the side masks no thickness, so nothing is covered.
    SetHole({0, 0}, {screenWidth, screenHight});
    Show(fingerimg, false);
    Show(fingerOpen, false);
    Show(fingerNarrow, false);
    Show(phoneMessage, false);
    Show(blackScreen, false);
    Show(fame, false);
}

// ---- the hole ----------------------------------------------------------------------------

void NewGuideUI::SetHole(Vec2 pos, Vec2 size) {
    if (engine::UiRect* c = centerMask.Get()) {
        c->SetAnchoredPosition(pos);
        c->SetSizeDelta(size);
    }
    FollowCenter();
}

// Fits the side masks around the centre, whose position is its middle measured from the canvas
// middle. On a 1000 x 2000 canvas, a 300 x 400 hole at (100, 200) gives top 600 and bottom 1000
// high, left 450 and right 250 wide; 600 + 400 + 1000 fills the height and 450 + 300 + 250 the
// width.
void NewGuideUI::FollowCenter() {
    engine::UiRect* c = centerMask.Get();
    if (!c) return;
    const Vec2 p = c->AnchoredPosition();
    const Vec2 s = c->SizeDelta();
    const float W = screenWidth, H = screenHight;
    if (engine::UiRect* r = upMask.Get()) {
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta({0, H / 2 - p.y - s.y / 2});
    }
    if (engine::UiRect* r = bottomMask.Get()) {
        r->SetAnchoredPosition({0, 0});
        r->SetSizeDelta({0, H / 2 + p.y - s.y / 2});
    }
    // The left and right masks are only as high as the hole, since top and bottom already cover
    // the corners.
    if (engine::UiRect* r = rightMask.Get()) {
        r->SetAnchoredPosition({0, p.y});
        r->SetSizeDelta({W / 2 - p.x - s.x / 2, s.y});
    }
    if (engine::UiRect* r = leftMask.Get()) {
        r->SetAnchoredPosition({0, p.y});
        r->SetSizeDelta({W / 2 + p.x - s.x / 2, s.y});
    }
}

// Stops the tween and also the routine that would start one. Killing the tween alone would let a
// waiting SceneHoleRoutine move the hole of a later step.
void NewGuideUI::KillHoleAnimation() {
    guideSeq.Kill();
    if (holeRoutine_) StopRoutine(holeRoutine_);
    holeRoutine_ = {};
}

Vec2 NewGuideUI::SceneHoleSize(Vec2 area, float orthoSize, float screenRatio, float canvasWidth,
                               float canvasHeight) {
    // A missing camera arrives here as size 0; the empty result avoids dividing by it.
    if (orthoSize <= 0 || screenRatio <= 0) return {0, 0};
    // An orthographic camera sees 2 * orthoSize world units in height and screenRatio times that
    // in width. An area of 2 x 3 with orthoSize 5 and ratio 0.5 on a 1000 x 2000 canvas becomes 2
    // / 5 * 1000 = 400 by 3 / 10 * 2000 = 600.
    return {area.x / (2 * orthoSize * screenRatio) * canvasWidth,
            area.y / (2 * orthoSize) * canvasHeight};
}

NewGuideUI::FingerPlace NewGuideUI::FingerPlacement(NewGuideFingerPos pos, Vec2 c, Vec2 wh,
                                                    bool sceneTarget, float tb, float lr) {
    // c is the middle of the hole. For c (0, 0), a 200 x 100 hole, tb 60 and lr 40, Left gives
    // (-140, -15) mirrored and Right gives (140, -15).
    const float w = wh.x, h = wh.y;
    switch (pos) {
        case NewGuideFingerPos::Left:
            return {{c.x - w / 2 - lr, c.y - 15}, 0, true};
        case NewGuideFingerPos::Right:
            return {{c.x + w / 2 + lr, c.y - 15}, 0, false};
        case NewGuideFingerPos::Top:
            // The vertical offset counts from the lower edge for a scene target and from the
            // middle for a UI one: with the same numbers, (100, 10) against (100, 60).
            return sceneTarget ? FingerPlace{{c.x + w / 2, c.y - h / 2 + tb}, 90, false}
                               : FingerPlace{{c.x + w / 2, c.y + tb}, 90, false};
        case NewGuideFingerPos::Buttom:
            return sceneTarget ? FingerPlace{{c.x - w / 2 - 15, c.y + h / 2 - tb}, -90, false}
                               : FingerPlace{{c.x - w / 2, c.y - tb}, -90, false};
    }
    // Content stores the side as a number, so a value outside the enum can get here; the finger
    // then sits on the middle of the hole.
    return {c, 0, false};
}

void NewGuideUI::PlaceFinger(NewGuideFingerPos pos, Vec2 c, Vec2 wh, bool sceneTarget) {
    engine::UiRect* finger = fingerimg.Get();
    if (!finger) return;
    engine::Node* n = finger->GetNode();
    // Undoes the mirroring that an earlier Left step may have left on the node.
    n->SetLocalScale({1, 1, 1});
    const FingerPlace place =
        FingerPlacement(pos, c, wh, sceneTarget, fingerOffset_TB, fingerOffset_LR);
    n->SetLocalEulerAngles({0, 0, place.rotation});
    if (place.mirrored) n->SetLocalScale({-1, 1, 1});
    finger->SetAnchoredPosition(place.position);
    n->SetActive(true);
}

void NewGuideUI::AnimateHole(Vec2 to, Vec2 size, bool isTouch, NewGuideFingerPos fingerPos,
                             bool sceneTarget) {
    engine::UiRect* c = centerMask.Get();
    if (!c) return;
    Show(centerMask, true);
    // The blend starts from wherever the hole is now. After StepGuideUI's clean-up that is the
    // full canvas, so the hole closes in on its target.
    const Vec2 fromPos = c->AnchoredPosition();
    const Vec2 fromSize = c->SizeDelta();
    holeT_ = 0;
    // The callbacks hold a handle instead of a bare pointer, so a call that comes after the panel
    // is destroyed does nothing.
    engine::Handle<NewGuideUI> self(this);
    // With the panel gone this reports the end value, leaving the tween no distance to cover.
    guideSeq = engine::tween::To([self] { return self ? self->holeT_ : 1.0f; },
                                 [self, fromPos, fromSize, to, size](float t) {
                                     NewGuideUI* ui = self.Get();
                                     if (!ui) return;
                                     ui->holeT_ = t;
                                     if (engine::UiRect* hole = ui->centerMask.Get()) {
                                         hole->SetAnchoredPosition(Lerp(fromPos, to, t));
                                         hole->SetSizeDelta(Lerp(fromSize, size, t));
                                     }
                                     ui->FollowCenter();
                                 },
                                 1.0f, kHoleSeconds)
                   .SetTarget(this)
                   .OnComplete([self, to, size, isTouch, fingerPos, sceneTarget] {
                       if (NewGuideUI* ui = self.Get())
                           ui->HoleReady(to, size, isTouch, fingerPos, sceneTarget);
                   });
}

void NewGuideUI::HoleReady(Vec2 to, Vec2 size, bool isTouch, NewGuideFingerPos fingerPos,
                           bool sceneTarget) {
    if (isTouch)
        PlaceFinger(fingerPos, to, size, sceneTarget);
    else
        Show(fingerimg, false);
    // Sets the exact end values, whatever the last tween step left.
    SetHole(to, size);
    Show(shade, false);
    if (sceneTarget) engine::Log::Info("shadefalse");
    // From here taps count; until now both Clicked methods returned early.
    isStartNavNode = true;
}

void NewGuideUI::SetCenterLocks(bool lockArea, bool passClicks) {
    if (NewGuideUIModel* m = Model(centerMask)) {
        m->isLockArea = lockArea;
        m->isOpenUiClickPass = passClicks;
    }
}

// ---- showing a step ----------------------------------------------------------------------

void NewGuideUI::LoadNavNode(const NewGuideNavData& step, int navId, int index) {
    // shade stays up and isStartNavNode down until the chosen path finishes, so a tap during the
    // change of steps cannot skip the new one.
    Show(shade, true);
    isStartNavNode = false;
    Show(obj_GuideNext, step.isShowNextGuide);
    const std::string count = std::to_string(navId) + "/" + std::to_string(index);
    engine::Log::Info(std::to_string(navId) + "///" + std::to_string(index));
    // For this one step the hole and text stay up after the tap, since StepGuideUI clears them
    // only while isHideBlack is set.
    if (navId == 14 && index == 10) isHideBlack = false;
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("guideNode", count);
    if (step.nodeName != GuideNavNodeName::None) {
        NewGuideNavNode* node = NewGuideNavNode::GetNavNode(step.nodeName);
        // A target that is unregistered, destroyed or disabled cannot be shown. The manager is
        // told before the text box or hole has changed.
        if (!node || !node->Enabled()) {
            if (NewGuideMgr* mgr = NewGuideMgr::Instance()) mgr->GuideError();
            return;
        }
        ShowContent(step);
        if (node->guideType == NewGuideType::TouchGuide)
            LoadTouchGuide(node, step.isTouch, step.fingerPos, step.isHideYuan);
        else
            LoadUIGuide(node, step.isTouch, step.fingerPos);
    } else {
        ShowContent(step);
        LoadWordGuide(step);
    }
    Show(mask, true);
}

// With no target the hole shrinks to nothing: top and bottom masks each take half the canvas, and
// a tap on them ends the step because isTouchTargetAreaEnd is false.
void NewGuideUI::LoadWordGuide(const NewGuideNavData& step) {
    SetCenterLocks(true, false);
    isTouchTargetAreaEnd = false;
    Show(fingerimg, false);
    KillHoleAnimation();
    SetHole({0, 0}, {0, 0});
    // If both flags are authored, the scale finger wins.
    if (step.isNeedShowScaleFinger)
        Show(fingerOpen, true);
    else if (step.isNeedShowNarrowFinger)
        Show(fingerNarrow, true);
    if (step.isNeedShowPhoneMessage) {
        Show(phoneMessage, true);
        if (NewGuidePhoneMessage* phone = phoneMessage.Get()) phone->ShowItem(0);
        // StepGuideUI then skips its clean-up, so the masks and text stay behind the messages
        // after the tap. CloseContent switches the clean-up on again.
        isHideBlack = false;
    }
    // An earlier run may still be in its two-second wait; left alone, it would go on to finish the
    // level during this step.
    if (blackRoutine_) StopRoutine(blackRoutine_);
    blackRoutine_ = StartRoutine(BlackScreenRoutine(step.isShowBlackScreen));
}

engine::Routine NewGuideUI::BlackScreenRoutine(bool isShowBlackScreen) {
    KillHoleAnimation();
    SetHole({0, 0}, {0, 0});
    // An ordinary word step needs no animation and is ready at once.
    if (!isShowBlackScreen) {
        Show(shade, false);
        isStartNavNode = true;
        co_return;
    }
    Show(phoneMessage, false);
    Show(blackScreen, true);
    co_await engine::WaitSeconds{kBlackScreenSeconds};
    // The flag is set before the level is ended, so code that runs during the ending can already
    // read it.
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.NewGuideDataAsset.isShowBlackScreen = true;
    // The level ends as if the player had ended it and taken the settlement.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
    if (LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance())
        if (SettlementResultTC* result = popups->GetSettlementResultTC_YJTc())
            result->Z_BtnClick_Get();
    // Lets the frame in which the settlement was taken finish before the guide's view closes.
    co_await engine::WaitEndOfFrame{};
    EndGuideUI();
    Show(shade, false);
    isStartNavNode = true;
}

void NewGuideUI::LoadTouchGuide(NewGuideNavNode* node, bool isTouch, NewGuideFingerPos fingerPos,
                                bool isHideYuan) {
    SetCenterLocks(true, false);
    isTouchTargetAreaEnd = false;
    // A marker without a target reference stands for itself.
    engine::Node* target = node->targetTran ? node->targetTran.Get() : node->GetNode();
    const Vec3 world = target->Position() + node->guideAreaOffset;
    if (MobileTouchCamera* cam = mobileTouchCamera.Get()) cam->MoveCamTo(world);
    engine::Camera* camera = guidCamera.Get();
    float ratio = 1;
    if (NewGuideMgr* mgr = NewGuideMgr::Instance()) ratio = mgr->RealScreenRatio;
    const Vec2 size = SceneHoleSize(node->guideAreaSize, camera ? camera->orthographicSize : 0,
                                    ratio, screenWidth, screenHight);
    KillHoleAnimation();
    // Only the size is worked out here. The position waits for the routine, which projects the
    // world point at the end of the frame, after the camera has been told to move.
    holeRoutine_ = StartRoutine(SceneHoleRoutine(world, size, isTouch, fingerPos, isHideYuan));
    if (isTouch) {
        // Makes Clicked_OtherArea ignore taps, so only the hole itself ends the step.
        isTouchTargetAreaEnd = true;
        if (NewGuideUIModel* m = Model(centerMask)) {
            m->isLockArea = false;
            m->isLockClick = false;
            m->isLockDrag = true;
            m->isLockPinch = true;
        }
    }
}

engine::Routine NewGuideUI::SceneHoleRoutine(Vec3 world, Vec2 size, bool isTouch,
                                             NewGuideFingerPos fingerPos, bool isHideYuan) {
    co_await engine::WaitEndOfFrame{};
    // Ends a tween still driving the hole before AnimateHole replaces guideSeq. KillHoleAnimation
    // would not do here: it also stops holeRoutine_, which is this routine.
    guideSeq.Kill();
    Show(fame, !isHideYuan);
    engine::Camera* camera = guidCamera.Get();
    // Without a camera or a mask rectangle the hole opens at this default, the middle.
    Vec2 p{0, 0};
    engine::UiRect* parent = mask.Get();
    if (camera && parent) {
        const Vec2 screen = engine::WorldToScreenPoint(camera, world);
        engine::ScreenPointToLocalInRect(*parent, screen, camera, p);
    }
    AnimateHole(p, size, isTouch, fingerPos, true);
}

void NewGuideUI::LoadUIGuide(NewGuideNavNode* node, bool isTouch, NewGuideFingerPos fingerPos) {
    SetCenterLocks(true, false);
    isTouchTargetAreaEnd = false;
    engine::UiRect* target = node->targetRTran.Get();
    // A marker with no authored or initialised rectangle falls back to the one on its own node.
    if (!target) target = node->GetComponent<engine::UiRect>();
    engine::UiRect* parent = mask.Get();
    if (!target || !parent) {
        if (NewGuideMgr* mgr = NewGuideMgr::Instance()) mgr->GuideError();
        return;
    }
    const Vec2 pivot = target->Pivot();
    const Vec2 size = target->Size();
    // The target can sit on another canvas than the guide. Its position therefore goes to screen
    // space through its own canvas's camera, then into mask's local space through the guide
    // camera.
    engine::Canvas* targetCanvas = engine::Canvas::RootOf(target->GetNode());
    const engine::Camera* targetCamera = targetCanvas ? targetCanvas->EventCamera() : nullptr;
    const Vec2 screen = engine::WorldToScreenPoint(targetCamera, target->GetNode()->Position());
    Vec2 p{0, 0};
    engine::ScreenPointToLocalInRect(*parent, screen, guidCamera.Get(), p);
    KillHoleAnimation();
    Show(fame, false);
    // p is the target's pivot point, while the hole is placed by its middle. With p (10, 20),
    // pivot (0, 1) and size 200 x 100, the middle is (10 + 100, 20 - 50) = (110, -30).
    const Vec2 centre{p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y};
    AnimateHole(centre, size, isTouch, fingerPos, false);
    if (isTouch) {
        isTouchTargetAreaEnd = true;
        SetCenterLocks(true, true);
    }
}

// Highlights a scene target outside the step flow, with no text. The finger side passed has no
// effect, since the finger is hidden when isTouch is false.
void NewGuideUI::ShowTouchGuideArea(NewGuideNavNode* node) {
    if (!node) return;
    LoadTouchGuide(node, false, NewGuideFingerPos::Top, false);
}

void NewGuideUI::ShowUiGuideArea(NewGuideNavNode* node) {
    if (!node) return;
    LoadUIGuide(node, false, NewGuideFingerPos::Top);
}

// Widens the hole from its present place to the full canvas, so the masks draw back to the edges.
// HoleReady still runs at the end and lets taps count again.
void NewGuideUI::HideGuidAreaAm() {
    KillHoleAnimation();
    AnimateHole({0, 0}, {screenWidth, screenHight}, false, NewGuideFingerPos::Top, false);
}

// ---- the text box ------------------------------------------------------------------------

void NewGuideUI::KillContentTweens() {
    // Slide and fade are separate tweens on one box; both must end before new ones start, or old
    // and new would pull against each other.
    contentTween.Kill();
    contentCgTween.Kill();
}

void NewGuideUI::ShowContent(const NewGuideNavData& step) {
    KillContentTweens();
    // A canvas height of 2000 and an authored -0.25 give an end position of -500.
    contentEndPosY = screenHight * step.newGuideContentPos;
    if (step.contentStr.empty()) {
        HideContent();
        return;
    }
    if (engine::Text* t = txt.Get()) t->SetText(step.contentStr);
    Show(tipImg, true);
    if (engine::Image* head = img.Get())
        if (step.iconIdx >= 0 && static_cast<size_t>(step.iconIdx) < headIcons.size())
            head->SetSprite(headIcons[static_cast<size_t>(step.iconIdx)]);
    if (engine::UiGroup* group = contentCG.Get())
        contentCgTween = engine::tween::FadeGroup(group, 1, kContentInSeconds);
    if (engine::UiRect* box = tipImg.Get())
        contentTween = engine::tween::AnchoredYTo(box, contentEndPosY, kContentInSeconds);
}

// Only fades: the box stays active and in place, so a following ShowContent slides it on from
// there. CloseContent is the immediate form, which also parks it.
void NewGuideUI::HideContent() {
    KillContentTweens();
    if (engine::UiGroup* group = contentCG.Get())
        contentCgTween = engine::tween::FadeGroup(group, 0, kContentOutSeconds);
}

void NewGuideUI::CloseContent() {
    KillContentTweens();
    Show(tipImg, false);
    if (engine::UiRect* box = tipImg.Get()) box->SetAnchoredPosition({0, kContentRestY});
    if (engine::UiGroup* group = contentCG.Get()) group->SetAlpha(0);
    // Restores the normal clean-up after a step that had switched it off.
    isHideBlack = true;
}

// ---- taps ----------------------------------------------------------------------------------

void NewGuideUI::Clicked_TargetArea() {
    // A tap in the hole ends touch steps and others alike, once the step is ready.
    if (!isStartNavNode) return;
    StepGuideUI();
}

void NewGuideUI::Clicked_OtherArea() {
    if (!isStartNavNode || isTouchTargetAreaEnd) return;
    StepGuideUI();
}

void NewGuideUI::StepGuideUI() {
    // With the flag off, the finished step's view stays up until the next step redraws it or the
    // guide closes.
    if (isHideBlack) {
        KillHoleAnimation();
        Show(shade, true);
        SetHole({0, 0}, {screenWidth, screenHight});
        Show(fingerimg, false);
        Show(fingerOpen, false);
        Show(fingerNarrow, false);
        Show(centerMask, false);
        HideContent();
    }
    // Lowered before the action is invoked, so a second tap cannot advance twice and a step loaded
    // by the action can raise it again.
    isStartNavNode = false;
    if (NewGuideUIModel* m = Model(centerMask)) m->isLockArea = true;
    // Comes last because the listener may load the next step straight away, and clean-up done
    // after it would wipe that step.
    clickedAction.Invoke();
}

// Puts up the mask and shade ahead of the first step; LoadNavNode fills in the rest.
void NewGuideUI::StartGuideUI() {
    Show(mask, true);
    Show(shade, true);
}

// Hides the view without touching the hole or finger, which keep their state until ResetHole or
// the next step.
void NewGuideUI::EndGuideUI() {
    Show(mask, false);
    Show(shade, false);
    CloseContent();
}

QV_COMPONENT(NewGuideUI);
