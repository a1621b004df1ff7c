#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/IElmement.h"

// The souvenir of a task: it pops in with a rotating glow behind it and is
// tapped to be collected (the task binds the tap).
class AT_CollectElement : public IElmement {
public:
    static void Describe(engine::Fields<AT_CollectElement>& f);

    virtual void Hide();
    // Does nothing until the task's InitTask set isInit.
    virtual void Show();
    void KillTween();

    // [0] the rotating glow, [1] its background; may be empty.
    std::vector<engine::SpritePtr> sprites_guang;
    float size_guang = 0.8f;
    engine::Color color_Guang{1, 140.0f / 255.0f, 0, 1};
    engine::Color color_bg{1, 213.0f / 255.0f, 81.0f / 255.0f, 1};
    bool isInit = false;
    engine::Tween tween;  // the glow's endless rotation

protected:
    // The pop-in with its glow: the picture starts at contentStartScale and
    // both glows are glowSize large. Show() is ShowWith(0.6, size_guang);
    // places whose souvenir art differs pick their own values.
    void ShowWith(float contentStartScale, float glowSize);

private:
    // The glow pair of the last Show; a later Show replaces it.
    engine::Handle<engine::Node> glow_;
    engine::Handle<engine::Node> glowBg_;
};
