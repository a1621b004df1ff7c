#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One tile of the paper-cut pairs: its picture number (two tiles share each)
// and the image and button of its child "jianzi_zi".
class TC_Game1_FZJZ_JZXXL_ZiControl_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game1_FZJZ_JZXXL_ZiControl_HRB>& f);

    static constexpr float kEnlarged = 1.1f;
    static constexpr float kFadeSeconds = 0.15f;

    void SetCLick(std::function<void(TC_Game1_FZJZ_JZXXL_ZiControl_HRB*)> action);
    void SetImage(engine::SpritePtr sprite);
    void Enlarge();
    void Shrink();
    // Cleared: no more taps, the picture fades out.
    void Fade();

    engine::Image* Img();
    engine::Button* Btn();

    int imageCount = 0;
    engine::Handle<engine::Image> img_zi;
    engine::Handle<engine::Button> btn_zi;

private:
    void Find();
};
