#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The hall's sign-in icon: the levels still to enter today before the
// sign-in opens, then a red dot while today's sign-in waits. Its counts are
// taken at hall start.
class DailySignInIcon : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailySignInIcon>& f);

    static constexpr int kTxtBefore = 30009;
    static constexpr int kTxtAfter = 30010;
    static constexpr int kTxtReady = 30011;
    static constexpr int kTxtTooEarly = 20031;

    virtual void Init();
    void InitUI();
    // After a language change.
    void FlashFontData() { InitUI(); }
    void OnClick();

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Image> img_Fill;
    engine::Handle<engine::Text> txt_Info;
    engine::Handle<engine::Node> obj_RedPoint;
    int needCount = 5;  // the hall's setting replaces it at Init
    int nowCount = 0;

private:
    bool bound_ = false;
};
