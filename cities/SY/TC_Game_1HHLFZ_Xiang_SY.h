#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One incense stick: lit once by its button, it burns from its fill to the
// end in setEndValue seconds and then runs its action.
class TC_Game_1HHLFZ_Xiang_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_1HHLFZ_Xiang_SY>& f);

    static constexpr float kBurntFlameY = -98;

    void OnCreate() override;
    void SetXiangValue(float fill);
    // Replaces the burnt-out action.
    void AddCallBack(std::function<void()> callback) { callBack = std::move(callback); }
    void SetBtnState(bool interactable);
    // The button: lights the stick.
    void Light();

    float setAmonut = 0;                       // fill 0..1 of "xian"
    float setEndValue = 1;                     // burn time in seconds
    float value = 0;                           // the flame's starting local height
    engine::Handle<engine::Button> btn_Click;  // "btn_Click"
    engine::Handle<engine::Image> xian;        // "xian"
    engine::Handle<engine::Node> huo;          // "xian/huo"
    std::function<void()> callBack;
};
