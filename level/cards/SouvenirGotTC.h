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

// The souvenir-taken pop-up: a backing circle pops in, a light turns behind
// the souvenir, then the gold line and (VIP share) line type in; it pays a
// VIP's extra share of the souvenir's gold. It can be closed once the gold
// line has typed in (1.8 s); closing runs the caller's action, then the
// level's StartSCTSGuide.
//
// Template: <root> SouvenirGotTC; children "shade" (shadeObj), "main"
// (mainObj) with "main/show" (showObj), "main/show/circle" (diCircleRTran),
// "main/show/light" (diLightRTran), "main/show/img" (showImage),
// "main/show/title" (titleText), "main/show/gold" (goldText), "main/show/vip"
// (ewaiVIPText), "main/close" (closeButtonObj, a Button bound to CloseWindw)
// and "main/closeHint" (objImg_Close).
class SouvenirGotTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SouvenirGotTC>& f);

    static constexpr float kCircleSeconds = 0.75f;
    static constexpr float kLightAt = 0.7f;
    static constexpr float kLightSeconds = 0.3f;
    static constexpr float kLightTurnSeconds = 1.5f;
    static constexpr float kLinesAt = 1.0f;
    static constexpr float kTypeSeconds = 0.8f;
    static constexpr float kCloseAfter = kLinesAt + kTypeSeconds;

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
    engine::Handle<engine::Node> diCircleRTran;
    engine::Handle<engine::Node> diLightRTran;
    bool isCanClose = false;
    std::function<void()> closeCallBack;
    std::array<std::string, 2> info{"VIP额外奖励：", "金币奖励："};
    std::array<std::string, 2> info1{"额外奖励", "金币+"};
    engine::Sequence amSeq;

private:
    void StopAnimations();
    engine::Tween lightTurn_;  // endless; lives outside the sequence
};
