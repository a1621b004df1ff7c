#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_TaskBase.h"

namespace engine {
class SpriteRenderer;
}

// The fireworks (no giver): each tap moves one firework to the next of
// seven colours; when all seven show their target colour the souvenir
// appears and the fireworks take no more taps.
class AT_TaskBase_XNB_JL : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_XNB_JL>& f);

    static constexpr int kColors = 7;

    // The colour after `color` in the cycle 0..6.
    static int NextColor(int color) { return (color == kColors - 1 ? -1 : color) + 1; }

    void OnCreate() override;
    // The load hook: taps on while the slot is not done.
    void InitXNB();
    void ChangeFireworskBoxState(bool isOpen);
    // Firework `index` tapped (bound at creation).
    void ClickFireworks(int index);
    void IsWin();

    std::vector<engine::SpritePtr> fireworksColors;
    std::vector<engine::Handle<engine::SpriteRenderer>> fireworksSpis;
    std::vector<engine::Handle<::ElementContent>> fireworks;
    std::vector<int> colorOrdors{2, 3, 5, 4, 6, 1, 0};
    std::vector<int> colorOrdorsResult{4, 0, 1, 2, 6, 3, 5};
};
