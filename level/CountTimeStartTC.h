#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The 3-2-1 countdown in front of a timed mini-game. Least form for now: it
// shows its body and, one second per count picture after `waitTime`, runs
// the callback and hides; the pictures' drop-and-fade comes with the full
// pop-up.
//
// Template: <root> CountTimeStartTC; child "mainObj" holding the count
// pictures (trans_Count, shown from the last to the first).
class CountTimeStartTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CountTimeStartTC>& f) {
        f.Field("trans_Count", &CountTimeStartTC::trans_Count);
        f.Field("mainObj", &CountTimeStartTC::mainObj);
    }

    void OnCreate() override;

    void OpenWindow(float waitTime, std::function<void()> callBcak);
    void CloseWindw();

    std::vector<engine::Handle<engine::Image>> trans_Count;
    engine::Handle<engine::Node> mainObj;
    std::function<void()> callBcak;
    engine::Tween sequence;
    int timeCount = 4;

private:
    void NextCount();
};
