#pragma once

#include <vector>

#include "cities/GD/MusicWindow_GD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"

class AT_Task04_YYJB_GD;
class Game3_BeiZIItem_GD;

// The music room's cup window: five cups, each press lifting one and
// playing its sound; the five in the order of their `index` complete the
// task 0.2 s after the fifth tap, any other order offers a retry.
class Game3_BeiZiTC_GD : public MusicWindow_GD {
public:
    static void Describe(engine::Fields<Game3_BeiZiTC_GD>& f);

    static constexpr int kTaps = 5;
    static constexpr float kJudgeDelay = 0.2f;
    static constexpr const char* kAgainText = "打开音量，仔细听听。";

    void ClickBeizi(int i);

    engine::Handle<AT_Task04_YYJB_GD> task;
    std::vector<engine::Handle<Game3_BeiZIItem_GD>> beizis;
    bool isInit = false;
    int clickCount = 0;
    bool isSuc = true;

protected:
    // The cups listen, once until a retry.
    void InitGame() override;

private:
    void Judge();
};
