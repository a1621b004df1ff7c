#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class UiGroup;
class UiRect;
}  // namespace engine

// One timing gauge of panel 5: it fades in (0.85 s), then its pointer swings
// 0 -> +range -> -range -> 0 without end, each leg linear, a whole sweep in
// rotateTime, until the stop button is pressed; the first press reports
// whether the pointer stood within [min, max]. The pointer slides along x;
// the subclasses turn a needle or slide a shorter way.
class TC5_AT3_TrunInfo_HK : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC5_AT3_TrunInfo_HK>& f);

    using Result = std::function<void(bool pass, int index)>;

    static constexpr float kFadeSeconds = 0.85f;
    static constexpr float kRange = 237;

    virtual void Init(Result callback, int index);
    virtual void Begin();
    virtual void EndBegin();
    // The swing stopped for good, nothing reported (the game has ended).
    void Halt();

    engine::Handle<engine::UiRect> rect_JianTou;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::UiGroup> group;
    float min = -55;
    float max = 55;
    float rotateTime = 1;
    int index = 0;
    Result isSuc;
    bool isEnd = false;

protected:
    // Reports the pass of `value` once.
    void Report(float value);
    // The slide of the pointer over +-range.
    void Slide(float range);

    engine::Sequence sequence;
    engine::Tween fade_;
};
