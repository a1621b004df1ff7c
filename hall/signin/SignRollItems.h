#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "hall/signin/RollingItem.h"

// One slot-machine column of the sign-in: its three cells roll down, are
// recycled to the top one at a time, and settle with the result on the
// visible cell. Speeds are in units per frame, as the motion is per frame.
class SignRollItems : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignRollItems>& f);

    static constexpr float kPitch = 62;  // cell pitch

    void Init(int _index, std::function<void(int)> _callBack);
    void SetNum(int n);
    void SetDi(engine::SpritePtr sprite);
    void SetDays(const std::string& text, bool isLock);
    void SetFont(const std::string& font);
    void StartRoll(std::string _result);
    // The stop begins at the next recycling.
    void EndRoll();

    void OnUpdate() override;

    int index = -1;
    engine::Handle<engine::Text> txt_Days;
    engine::Handle<engine::UiGroup> daysGroup;
    engine::Handle<engine::Node> obj_suo;
    std::vector<engine::Handle<RollingItem>> items;
    // The cells in rolling order; the front is the lowest.
    std::vector<RollingItem*> rollmodel_list;
    std::function<void(int)> callBack;
    std::string result;
    bool isroll = false;
    bool addroll = true;
    bool canstoproll = false;
    float startSpeed = 1;
    float speed_Add = 0.05f;
    float maxspeed = 8;
    float speed = 10;
    float stopTime = 1;
    engine::Vec3 endposition{0, kPitch, 0};
    RollingItem* tempmodel = nullptr;

private:
    void Recycle();
    void Settle();
    engine::Tween slow_;
};
