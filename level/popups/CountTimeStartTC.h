#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The countdown in front of a timed mini-game: `waitTime` seconds after it
// opens it shows its count pictures one second each, the last first, each
// dropping into place and growing while it fades; past the first picture it
// runs the callback and hides. With four pictures the callback runs
// waitTime + 4 s after the call.
//
// Template: <root> CountTimeStartTC; child "mainObj" holding the count
// pictures (trans_Count, authored).
class CountTimeStartTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CountTimeStartTC>& f);

    static constexpr float kStartY = 15.0f;
    static constexpr float kStartScale = 3.0f;

    void OnCreate() override;

    void OpenWindow(float waitTime, std::function<void()> callBcak);
    void CloseWindw();

    std::vector<engine::Handle<engine::Image>> trans_Count;
    engine::Handle<engine::Node> mainObj;
    std::function<void()> callBcak;
    engine::Sequence sequence;
    int timeCount = 4;  // index of the next picture plus one

private:
    void NextCount();

    engine::Tween wait_;
};
