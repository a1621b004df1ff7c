#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cities/TWG/TC_Game2_Room_TWG.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

// The kettle room (stage 0, gameID 1): open the kettle and pour it onto the
// right lotus. Each opening draws which side is right (0..2 right, 3..5
// left); after a wrong pour the other side is right. The side poured in a
// won room is kept in the city record's "Lotus" and shown on later visits.
class TC_Game2_L1_TWG : public TC_Game2_Room_TWG {
public:
    static void Describe(engine::Fields<TC_Game2_L1_TWG>& f);

    static constexpr int kFailTextID = 626, kAgainTextID = 625;
    static constexpr float kPourSeconds = 3.0f;

    void OnCreate() override;
    void ActiveKettle();
    // The stage was given: the kettle takes taps and the skip is offered.
    void OnTaskArmed(AT_TaskBase& task) override;
    void ClickKettle();
    void ClickRight() { Pour(true); }
    void ClickLeft() { Pour(false); }
    void GameAgain() override;
    void SkipGame() override;

    static std::optional<std::vector<std::string>> GetJson();
    static void InitAndSendJson(const std::string& s);

    engine::Handle<engine::Button> kettle;
    engine::Handle<engine::Button> left;
    engine::Handle<engine::Button> right;
    engine::SpritePtr startKettle;  // the kettle's picture before it opened
    engine::SpritePtr openKettle;
    engine::Handle<engine::UiGroup> leftKettle;
    engine::Handle<engine::UiGroup> rightKettle;
    engine::Handle<engine::Image> leftLotus;
    engine::Handle<engine::Image> rightLotus;
    engine::SpritePtr whiteSpr;
    engine::SpritePtr redSpr;
    int tempInt = 0;

protected:
    bool OnOpening() override;

private:
    void Pour(bool toRight);
    void Verdict(bool toRight);
    void SetButtons(bool on);
};
