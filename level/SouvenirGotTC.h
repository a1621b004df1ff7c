#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The souvenir-taken pop-up. Least form for now: it shows the souvenir, its
// title and gold, pays a VIP's extra share, and can be closed once its lines
// would have typed in (1.8 s); closing runs the caller's action, then the
// level's StartSCTSGuide. The circle, light and typing animations come with
// the full pop-up.
//
// Template: <root> SouvenirGotTC; children "shade" (shadeObj), "main"
// (mainObj) with "main/show" (showObj), "main/show/img" (showImage),
// "main/show/title" (titleText), "main/show/gold" (goldText), "main/show/vip"
// (ewaiVIPText), "main/close" (closeButtonObj, a Button bound to CloseWindw)
// and "main/closeHint" (objImg_Close).
class SouvenirGotTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SouvenirGotTC>& f) {
        f.Field("shadeObj", &SouvenirGotTC::shadeObj);
        f.Field("mainObj", &SouvenirGotTC::mainObj);
        f.Field("showObj", &SouvenirGotTC::showObj);
        f.Field("closeButtonObj", &SouvenirGotTC::closeButtonObj);
        f.Field("objImg_Close", &SouvenirGotTC::objImg_Close);
        f.Field("ewaiVIPText", &SouvenirGotTC::ewaiVIPText);
        f.Field("goldText", &SouvenirGotTC::goldText);
        f.Field("titleText", &SouvenirGotTC::titleText);
        f.Field("showImage", &SouvenirGotTC::showImage);
    }

    static constexpr float kCloseAfter = 1.8f;

    void OnCreate() override;

    // `obj` runs when the pop-up closes.
    void OpenWindow(engine::SpritePtr sprite, std::string title, int getMoney,
                    std::function<void()> obj);
    // Ignored until closing is allowed.
    void CloseWindw();
    bool IsOpen() const;

    engine::Handle<engine::Node> shadeObj;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::Node> showObj;
    engine::Handle<engine::Node> closeButtonObj;
    engine::Handle<engine::Node> objImg_Close;
    engine::Handle<engine::Text> ewaiVIPText;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Image> showImage;
    bool isCanClose = false;
    std::function<void()> closeCallBack;
    std::array<std::string, 2> info{"VIP额外奖励：", "金币奖励："};
    std::array<std::string, 2> info1{"额外奖励", "金币+"};
    engine::Tween amSeq;
};
