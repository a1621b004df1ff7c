#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A VIP's free-ad gift icon: the ads counted towards the next free-ad
// cards. Hidden for a player who is not VIP.
class FreeAdGiftIcon : public engine::Behaviour {
public:
    static void Describe(engine::Fields<FreeAdGiftIcon>& f);

    static constexpr float kFlashDelay = 0.15f;

    virtual void Init();
    // Init without binding, a little later: the ad manager counts the card
    // grant after its end-of-ad notification.
    virtual void Flash();
    void OnCLickGiftPanel();

    engine::Handle<engine::Text> txt_Count;
    engine::Handle<engine::Image> img_Progress;
    engine::Handle<engine::Node> obj_Icon;
    engine::Handle<engine::Button> btn_Gift;

private:
    void Refresh();
};
