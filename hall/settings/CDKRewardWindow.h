#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "hall/settings/CDKRewardItem.h"

// What a redeemed gift code granted, one cell per reward in the server's
// order. It only displays: the grants are made before it shows.
class CDKRewardWindow : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CDKRewardWindow>& f);

    // type[i] and count[i] pair by position into cell i; an entry whose type
    // has no icon or name, or that has no count, leaves its cell hidden.
    void Show(const std::vector<std::string>& type, const std::vector<std::string>& count);
    void Z_OnClickClose();

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    std::vector<engine::Handle<CDKRewardItem>> items;
    std::vector<engine::SpritePtr> sp_Icons;  // by reward type
    const std::vector<std::string> iconName = {"免广告卡", "金币", "体力",    "放大镜",
                                               "加时器",   "委托", "代购小人"};

private:
    void ShowParts(bool on);
};
