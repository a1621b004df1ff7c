#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class SpriteRenderer;
}

// The fading pictures: each tap fades a picture by 0.1 (in 0.2 s, its box
// off meanwhile); a picture at 0.1 or less counts as found. In floats the
// ninth tap from 1.0 leaves 0.0999999, so each picture takes nine taps.
class AT_IssueTask_RGTK_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_RGTK_QH>& f);

    static constexpr float kStep = 0.1f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kJudgeSeconds = 0.25f;
    static constexpr float kGoneAlpha = 0.01f;

    // The alpha after one more tap, and whether that counts the picture.
    static float Faded(float alpha) { return alpha - kStep; }
    static bool Gone(float alpha) { return alpha <= kStep; }

    void ClickAchieveItem(int clickItemIndex) override;

    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
    std::vector<float> nowPicState = std::vector<float>(4, 1.0f);
};
