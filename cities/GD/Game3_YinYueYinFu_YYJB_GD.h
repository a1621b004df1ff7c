#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// A music note that rises once the dials are solved, playing its sound; a
// press then shakes it and plays the sound again.
class Game3_YinYueYinFu_YYJB_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_YinYueYinFu_YYJB_GD>& f);

    // Clear, white.
    void Fade();
    void Show();

    engine::Handle<engine::Button> btn_Yinfu;
    std::string audioName;  // the clip's name in the city's sound holder

private:
    void Play() const;
};
