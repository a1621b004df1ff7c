#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// One product slot of the recommend box: the product's picture, its info
// button and a count badge.
//
// Children: "img_di/img_Special" (Image), "btn_techanIcon" (Button), "geshu"
// (UiGroup, the badge) with "geshu/txt_CountShow" (Text); a UiGroup on the
// slot itself.
class RecommendItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecommendItem>& f);

    static constexpr float kFirstX = 5;
    static constexpr float kUpY = 7;
    static constexpr float kUpSeconds = 0.25f;
    static constexpr float kBadgeSeconds = 0.2f;
    static constexpr float kRollSeconds = 0.1f;

    void OnCreate() override;
    void OnStart() override;

    // `speacialID` is the absolute product id.
    void InitItem(int speacialID, engine::SpritePtr sprite);
    // Rises to y 7, then the badge shows `count`.
    void UpItem(std::string count);
    // The count rolls down to `count`.
    void FlashItem(int count);
    void FadeAndCloseItem(float time, std::function<void()> callback);
    void MoveLeft(float time);
    void MoveToTarget(int index, float time);
    void ClickShowSpecialInfo();

    float onceMoveCount = 73;  // slot spacing in pixels
    int speacialID = -1;       // absolute product id
    engine::Handle<engine::Image> img_Special;
    engine::Handle<engine::Button> btn_Info;
    engine::Handle<engine::UiGroup> txtGroup;
    engine::Handle<engine::Text> txt_Count;
    engine::Handle<engine::UiGroup> group;

private:
    // The fading group is the item's own, added when missing.
    void EnsureGroup();
    engine::UiRect* Rect();
};
