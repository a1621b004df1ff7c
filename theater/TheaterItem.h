#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/TheaterCFG.h"
#include "data/TheaterDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One card of the hall's theater page. It holds the saved state itself, so
// every change it makes lands in the save model. Its parts are found by name
// when it is initialised.
class TheaterItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterItem>&) {}

    // The card pictures live in the hall's theater atlas, a floor above; the
    // hall installs the lookup. Unset or a missing name: no picture.
    using SpriteSource = std::function<engine::SpritePtr(std::string_view iconName)>;
    static void SetSpriteSource(SpriteSource source) { spriteSource_ = std::move(source); }

    TheaterItem();

    // Stores the three, wires the button, refreshes and shows the card; the
    // state after the refresh.
    std::pair<TheaterItem*, TheaterCityState> Init(TheaterState* state, const TheaterCFG* cfg,
                                                   int orderCount);
    // An UnLock card only: true when the count now opens it.
    bool Flash(int orderCount);
    void FlashTheaterItem();
    void OnLoclization() {}
    // After the game was in the background: a resting card takes the true
    // remaining rest, or opens on the next frame.
    void FlashColdingTime();
    void OnBtnClick();
    void OnUpdate() override;

    // The countdown value as the card shows it: h:mm:ss, hours unpadded.
    static std::string FormatRest(int seconds);

    TheaterState* state = nullptr;
    const TheaterCFG* cfg = nullptr;
    int orderCount = 0;

    engine::Handle<engine::Image> img_TheaterIconDi;
    engine::Handle<engine::Image> img_TheaterIcon;
    engine::Handle<engine::Node> obj_Shadow;
    engine::Handle<engine::Image> img_TitleDi;
    engine::Handle<engine::Button> btn_OnClick;
    engine::Handle<engine::Text> txt_TheaterName;
    engine::Handle<engine::Text> txt_StateName;
    engine::Handle<engine::Text> txt_TitleInfoName;
    engine::Handle<engine::Text> txt_TitleValue;

    std::array<std::string, 4> stateInfo;
    std::string countFinishOrderStr;
    std::string nextCanEnterStr;
    std::string notOpenStr;

    float coldingTime = 0;
    bool isTheaterRest = false;
    int h = 0;
    int min = 0;
    int s = 0;

private:
    void FindParts();
    void FlashTheaterState();
    void FlashComponenttate();
    // Seconds since the last entry; a clock behind the entry counts none.
    int64_t Elapsed() const;
    void SetTexts(const std::string& info, const std::string& value);

    static inline SpriteSource spriteSource_;
};
