#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// "In progress" with dots that come and go, over and over.
class TaskIngAni : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskIngAni>& f);

    static constexpr int kFirstText = 20053;  // four ids, one per frame
    static constexpr float kCycle = 2;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Handle<engine::Text> _text;
    std::vector<std::string> frames{"任务中", "任务中.", "任务中..", "任务中..."};
    int currentFrame = 0;
    int lastFrame = -1;

private:
    void Show(int frame);
    engine::Tween loop_;
};
