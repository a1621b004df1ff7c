/*
 * Burns one stick by running two tweens of equal length, one moving the flame and one filling the
 * image. OnCreate leaves the button off, so SetBtnState(true) has to come before a press can light
 * anything. The end of the fill, not of the flame, runs callBack.
 */
#include "cities/SY/TC_Game_1HHLFZ_Xiang_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"

void TC_Game_1HHLFZ_Xiang_SY::Describe(engine::Fields<TC_Game_1HHLFZ_Xiang_SY>& f) {
    using T = TC_Game_1HHLFZ_Xiang_SY;
    f.Field("setAmonut", &T::setAmonut);
    f.Field("setEndValue", &T::setEndValue);
    f.Field("value", &T::value);
    f.Method("Light", &T::Light);
}

void TC_Game_1HHLFZ_Xiang_SY::OnCreate() {
    engine::Node* node = GetNode();
    if (engine::Node* b = node->Find("btn_Click")) btn_Click = b->GetComponent<engine::Button>();
    if (engine::Node* x = node->Find("xian")) xian = x->GetComponent<engine::Image>();
    huo = node->Find("xian/huo");
    if (!btn_Click || !xian || !huo) {
        engine::Log::Error("TC_Game_1HHLFZ_Xiang_SY: 香缺少部件 " + node->Name());
        return;
    }
    engine::Vec3 p = huo->LocalPosition();
    // Only the height is replaced; x and z stay as placed in the scene.
    huo->SetLocalPosition({p.x, value, p.z});
    huo->SetActive(false);
    xian->SetFillAmount(setAmonut);
    btn_Click->SetInteractable(false);
    btn_Click->Clicked().Add(engine::Guard(this, [this] { Light(); }));
}

void TC_Game_1HHLFZ_Xiang_SY::SetXiangValue(float fill) {
    setAmonut = fill;
    if (engine::Image* img = xian.Get()) img->SetFillAmount(fill);
}

void TC_Game_1HHLFZ_Xiang_SY::SetBtnState(bool interactable) {
    if (engine::Button* b = btn_Click.Get()) b->SetInteractable(interactable);
}

void TC_Game_1HHLFZ_Xiang_SY::Light() {
    engine::Button* b = btn_Click.Get();
    // Each stick burns once: a press that still arrives is ignored.
    if (!b || !b->Interactable()) return;
    // Off before the tweens start, so a second press fails the check above and cannot start a
    // second burn.
    b->SetInteractable(false);
    if (engine::Node* flame = huo.Get()) {
        flame->SetActive(true);
        engine::Handle<engine::Node> h(flame);
        engine::tween::LocalMoveY(flame, kBurntFlameY, setEndValue)
            .SetEase(engine::Ease::Linear)
            .OnComplete([h] {
                if (engine::Node* n = h.Get()) n->SetActive(false);
            });
    }
    // Linear like the flame, so both keep pace: with a starting fill of 0.5, value 0 and
    // setEndValue 4, after 2 s the fill is 0.75 and the flame is at -49.
    if (engine::Image* img = xian.Get())
        engine::tween::FillTo(img, 1, setEndValue)
            .SetEase(engine::Ease::Linear)
            .OnComplete(engine::Guard(this, [this] {
                if (callBack) {
                    // The copy keeps the running function alive if the action itself calls
                    // AddCallBack.
                    auto ac = callBack;
                    ac();
                }
            }));
}

QV_COMPONENT(TC_Game_1HHLFZ_Xiang_SY);
