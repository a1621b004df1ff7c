#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/FHGZ/ChatElement_FHD_FHGZ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskBase.h"

// The stepping-stone jumps at the river crossing. The first tap on the
// jumper makes it speak; 3 s later a pointer sweeps to and fro along a bar.
// Each tap stops it: at or before the threshold the jumper makes the next
// stone, beyond it falls into the water (the lose flow, or on a replay of a
// finished slot just the fallen figure). Three good jumps show the souvenir.
// The pointer is never put back: each sweep resumes where the last tap
// stopped it.
class AT_TaskBase_FHD_FHGZ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_FHD_FHGZ>& f);

    static constexpr int kSlot = 2;
    static constexpr int kJumps = 3;
    static constexpr int kAgainText = 1026;
    static constexpr int kFailText = 1027;
    static constexpr int kThanksText = 1028;
    static constexpr float kBarAfter = 3;      // seconds from the first tap to the bar
    static constexpr float kSweepSeconds = 2;  // one way along the bar
    static constexpr float kSweepDelay = 0.3f;
    static constexpr float kNextJumpAfter = 0.3f;
    static constexpr float kFallenScale = 0.45f;
    // The jumper's hit area when it stands: all but invisible.
    static constexpr float kHitAreaAlpha = 1.0f / 255.0f;

    AT_TaskBase_FHD_FHGZ() { isShowFinishCount = true; }

    void OnStart() override;
    void TaskGot() override;

    // The jumper's tap.
    void ClickPeople();
    // The pointer bar, 3 s from now.
    void StartTiao();
    // Jump number `index` (0..2); nothing past the last.
    void MovePeople(int index);
    // The end of short jump `index`.
    void FallWater(int index);
    // The retry: back on the bank, the pointer sweeping, the next tap jumps.
    void GameAgain();
    // Whether the pointer stands in the good part of the bar (at or before
    // the threshold).
    bool PointerIsGood() const;
    static float JumpSeconds(int index) { return index < 2 ? 0.3f : 0.4f; }

    engine::Handle<ChatElement_FHD_FHGZ> triggerEle;  // the jumper
    engine::Handle<engine::Node> zhizhen;             // the pointer; its parent is the bar
    // [1]: the sweep's far end, [2]: the threshold (local x, the pointer's space).
    std::vector<engine::Handle<engine::Node>> zhizhen_Tran;
    std::vector<engine::Handle<engine::Node>> movePos;        // a stone per jump
    std::vector<engine::Handle<engine::Node>> midPos;         // an arc point per jump
    std::vector<engine::Handle<engine::Node>> fallPos;        // a place in the water per jump
    std::vector<engine::Handle<engine::Node>> zhedang_zhuzi;  // cover pieces, one per jump
    engine::SpritePtr fallSprite;
    engine::SpritePtr startSprite;
    engine::Handle<engine::Node> fallPerson;  // the figure left lying in the water

    engine::Vec3 startPos;
    // Jump k: from its start through midPos[k] to movePos[k]; short jump k
    // ends on fallPos[k] instead. World positions taken at set-up.
    std::array<engine::Vec3, 3> path0{}, path1{}, path2{};
    std::array<engine::Vec3, 3> pathFall0{}, pathFall1{}, pathFall2{};
    engine::Tween tween;  // the pointer's sweep
    int clickTimes = 0;   // taps on the jumper since the start or the last retry
    int jumpTimes = 0;    // good jumps made; the index of the next one

private:
    const std::array<engine::Vec3, 3>& Path(int k, bool fall) const;
    engine::Node* At(const std::vector<engine::Handle<engine::Node>>& list, int i) const;
    // The world position of list[i]; `fallback` (logged) when it is missing.
    engine::Vec3 PointOr(const std::vector<engine::Handle<engine::Node>>& list, int i,
                         engine::Vec3 fallback, const char* what) const;
    engine::Node* Bar() const;
    void SetJumperBox(bool on);
    // Flies the jumper along path k (or fall path k), then `landed`.
    void Fly(int k, bool fall, std::function<void()> landed);
    // The jumper's standing or fallen look.
    void SetLook(bool fallen);
    // Gives up in the water at fall place k: the jumper gone, the figure there.
    void LieInWater(int k);
    // The bar shown and the sweep playing: the jumper takes taps.
    void ShowBar();
    // 0.3 s after a good jump: the souvenir after the last, else the sweep again.
    void AfterJump();
};
