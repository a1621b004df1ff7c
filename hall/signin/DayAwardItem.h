/*
 * Declares a reward cell and the states it can be in. InitState has to run before a tap means
 * anything, as a new cell starts at None with no callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

// InitState casts a plain int to this type, so the numbers are part of its contract with callers
// and must not be reordered.
enum class AwardState : int { None = 0, UnFinish = 1, Got = 2, UnGet = 3 };

// One milestone reward of the sign-in cycle: collected once, by a tap,
// after its milestone is reached.
class DayAwardItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DayAwardItem>& f);

    void InitState(int state, int _index, const std::string& days, engine::SpritePtr icon,
                   const std::string& typeName, const std::string& count,
                   std::function<void(int)> _callBack);
    void BtnClick();
    // Reached and not collected.
    void SetCanGetState();
    void SetFont(const std::string& font);

    AwardState state = AwardState::None;
    // Handed back through callBack, so the owner can tell which cell was tapped; -1 until
    // InitState.
    int index = -1;
    std::function<void(int)> callBack;
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Text> txt_Type;
    engine::Handle<engine::Text> txt_Count;
    // Every label here gets the same day text and font.
    std::vector<engine::Handle<engine::Text>> txt_Days;
    engine::Handle<engine::Node> obj_RedPoint;
    engine::Handle<engine::Node> obj_Glow;
    engine::Handle<engine::Node> obj_Tick;

private:
    void SetGotState();
    void Look(float alpha, bool tick, bool glow);
};
