#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class TC_Game12_LSG_AH;

// One button of the reaction game: it pops in, takes taps for keepTime
// seconds, then vanishes: a blue or red one that vanishes untapped is an
// error, a green one that is tapped is.
class TC_Game12_LSG_Button_AH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game12_LSG_Button_AH>& f);

    static constexpr float kPopSeconds = 0.2f;

    void InitButton(int id, float times, bool isgreen);
    void ShowButton();
    // A tap.
    void CloseButton();
    // A green one's time ran out.
    void CloseImg();
    // Gone at once, not given back.
    void HideImg();
    void OnUpdate() override;

    // Pressable now.
    bool IsLive() const { return live_; }
    bool IsShowing() const { return showing_; }

    engine::Handle<TC_Game12_LSG_AH> controller;
    int groupId = 0;
    float keepTime = 0;
    bool isGreen = false;
    engine::Handle<engine::Button> myBtn;
    engine::Handle<engine::Image> myImg;

private:
    void PopOut();
    void SetTakesTaps(bool on);

    bool live_ = false;
    bool showing_ = false;
    float left_ = 0;
};
