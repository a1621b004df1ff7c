#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A factor that flies out of its sign-in column to the gold figure (yellow,
// with the multiplication mark) or to the stamina figure (blue).
class DailySignInFlyItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailySignInFlyItem>& f);

    static constexpr float kScaleTime = 0.67f;
    static constexpr float kFlyTime = 0.68f;

    void Init(engine::Node* goldTarget, engine::Node* powerTarget);
    void GoldFly(int count, std::function<void()> callBack, std::function<void()> powerEndCallBack);
    void PowerFly(int count, std::function<void()> callBack);
    void ResetItem();

    engine::Handle<engine::Node> goldTarget;
    engine::Handle<engine::Node> powerTarget;
    engine::Handle<engine::Node> obj;
    engine::Handle<engine::Node> obj_Cheng;
    engine::Handle<engine::Text> txt_Yellow;
    engine::Handle<engine::Text> txt_Blue;
    engine::Vec3 startPos;

private:
    void Fly(engine::Node* target, std::function<void()> arrived);
    void HideAll();
    engine::Vec3 startScale_{1, 1, 1};
};
