#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The sword lock: three swords on tracks of six positions. A tap steps a
// sword and a neighbour one position back (the middle sword moves all
// three; position 0 steps to 5). With every sword on position 0 the box
// slides open and shows the souvenir. From (0, 3, 5) it opens after 4 taps
// on sword 0, 2 on sword 1 and 3 on sword 2, in any order (mod 6).
class AT_TaskBase_LFHP_FHGZ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_LFHP_FHGZ>& f);

    static constexpr int kSlot = 11;
    static constexpr int kSwords = 3;
    static constexpr int kPositions = 6;
    static constexpr std::array<int, kSwords> kStart{0, 3, 5};
    static constexpr float kBoxSlideTo = -3.4f;  // local y of the closed box
    static constexpr float kBoxSlideSeconds = 1;
    static constexpr int kMaskOrder = 20;

    AT_TaskBase_LFHP_FHGZ() { isShowFinishCount = true; }

    void OnStart() override;

    void InitGame();
    void ClickJianZero();
    void ClickJianOne();
    void ClickJianTwo();
    void JudgeResult();
    void OpenBoxAndShowFinEle();

    std::vector<engine::Handle<engine::Node>> jian;  // the swords, index = sword
    std::vector<engine::Handle<engine::Node>> jianPath_0;
    std::vector<engine::Handle<engine::Node>> jianPath_1;
    std::vector<engine::Handle<engine::Node>> jianPath_2;
    std::vector<engine::Handle<::ElementContent>> jian_ele;  // taken from jian
    std::vector<engine::Handle<engine::Node>> box;           // [0] closed, slides away; [1] open
    engine::Handle<engine::SpriteRenderer> spriteRendererMask;
    std::array<int, kSwords> index{};  // track position of each sword, 0..5

private:
    // Sword s one position back, placed on its track.
    void Step(int s);
    void Place(int s);
    void SetSwordBoxes(bool on);
    const std::vector<engine::Handle<engine::Node>>& Track(int s) const;
    engine::Node* Box(int i) const;
    // The finished look of slot 11 on a later visit.
    void Restore();
};
