#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

class AT_7_JZ_HHL;
class MobileTouchCamera;

// The mirror light path (slot 7), offered on the visits after the crane
// task: eight mirrors (its items); the beam runs from mirror 0 down each
// mirror's chosen line. A tap on a mirror the beam reaches turns it to its
// next line and the beam is drawn again; with every mirror on its right
// line the beam reaches the crane, which lights, and the task completes.
class AT_7_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_7_HHL>& f);

    static constexpr int kMirrors = 8;
    static constexpr float kShadeAlpha = 0.65f;

    void InitTask() override;
    void TriggerTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    AT_7_JZ_HHL* GetJingZi(int i) const;
    void OnPassJingzi(int i);
    void OnClickEnd();
    void OnAniEnd();
    bool IsSuc() const;

    engine::Handle<engine::Node> he_An;
    engine::Handle<engine::Node> he_Liang;
    engine::Handle<engine::SpriteRenderer> shade_SP;
    engine::Handle<engine::Node> xians;
    engine::Handle<engine::Node> jingzis;
    engine::Handle<MobileTouchCamera> mobileTouchCamera;
    bool isCanCLick = false;
    std::array<int, kMirrors> jinzi{};
    std::array<int, kMirrors> rightIndex{0, 1, 0, 0, 0, 0, 0, 0};
    std::array<int, kMirrors> startIndex{0, 0, 0, 0, 1, 1, 0, 0};

private:
    // The showing after the acceptance (the design's routine Show).
    void Show();
    void DrawBeam();
    void FadeShade(float to, float seconds);
    void After(float seconds, std::function<void()> fn);
};
