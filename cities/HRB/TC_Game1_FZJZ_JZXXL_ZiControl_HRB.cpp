/*
 * Drives one tile: taps and picture belong to the child "jianzi_zi", looked up on first need,
 * while enlarging scales the tile's own node. SetCLick passes the tile itself to the listener, so
 * one handler can serve many tiles. Fade takes a cleared tile out of play.
 */
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_ZiControl_HRB.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/ValueTween.h"

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Describe(
    engine::Fields<TC_Game1_FZJZ_JZXXL_ZiControl_HRB>& f) {
    f.Field("imageCount", &TC_Game1_FZJZ_JZXXL_ZiControl_HRB::imageCount);
}

// Looks again while either handle is empty, so Img and Btn need no set-up step before them; a
// missing child is logged at each such call.
void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Find() {
    if (img_zi && btn_zi) return;
    engine::Node* zi = GetNode()->Find("jianzi_zi");
    if (!zi) {
        engine::Log::Error("剪纸块缺少jianzi_zi:" + GetNode()->Name());
        return;
    }
    img_zi = zi->GetComponent<engine::Image>();
    btn_zi = zi->GetComponent<engine::Button>();
}

engine::Image* TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Img() {
    Find();
    return img_zi.Get();
}

engine::Button* TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Btn() {
    Find();
    return btn_zi.Get();
}

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::SetCLick(
    std::function<void(TC_Game1_FZJZ_JZXXL_ZiControl_HRB*)> action) {
    if (engine::Button* b = Btn())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] {
            if (action) action(this);
        }));
}

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::SetImage(engine::SpritePtr sprite) {
    if (engine::Image* img = Img()) img->SetSprite(std::move(sprite));
}

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Enlarge() {
    GetNode()->SetLocalScale({kEnlarged, kEnlarged, kEnlarged});
}

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Shrink() {
    GetNode()->SetLocalScale({1, 1, 1});
}

void TC_Game1_FZJZ_JZXXL_ZiControl_HRB::Fade() {
    // The node stays active when the picture has gone, so without this a tap could still pair the
    // tile a second time.
    if (engine::Button* b = Btn()) b->SetInteractable(false);
    engine::Image* img = Img();
    if (!img) return;
    engine::Handle<engine::Image> h(img);
    // The tween holds a handle, not the pointer: if the image goes first, the getter yields 0 and
    // the setter does nothing.
    engine::tween::To([h] { return h ? h->Alpha() : 0.0f; },
                      [h](float a) {
                          if (engine::Image* i = h.Get()) i->SetAlpha(a);
                      },
                      0.0f, kFadeSeconds)
        .SetTarget(img);
}

QV_COMPONENT(TC_Game1_FZJZ_JZXXL_ZiControl_HRB);
