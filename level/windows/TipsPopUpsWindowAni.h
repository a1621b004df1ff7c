#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiGroup.h"
#include "foundation/ItemAni.h"

// The pop-up tip's motion: it slides in from the left edge of the screen
// while fading in, stays a second, then rises and fades out, 1.6 s in all.
// A request while one runs does not restart it.
class TipsPopUpsWindowAni : public ItemAni {
public:
    static constexpr float kInSeconds = 0.3f;
    static constexpr float kStaySeconds = 1;
    static constexpr float kOutSeconds = 0.3f;
    static constexpr float kRise = 100;

    static void Describe(engine::Fields<TipsPopUpsWindowAni>& f);

    using ItemAni::PlayBack;
    using ItemAni::PlayShow;

    void Bron() override;
    void PlayShow(Action callback) override;
    void PlayBack(Action callback) override;

    engine::Handle<engine::Node> _mainTransform;
    engine::Handle<engine::UiGroup> _cavasGroup;
    bool _isCanClick = true;  // no tip is running
};
