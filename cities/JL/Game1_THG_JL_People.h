#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// A court lady's place in the lineup: `id` is where she belongs, `nowPos`
// where she stands; odd and even places show her two pictures.
class Game1_THG_JL_People : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_THG_JL_People>& f);

    static constexpr float kStep = 10;  // a step back or forward, canvas units

    // Stands on place `pos`.
    void ChangePos(int pos);
    // Steps back (selected) or forward again.
    void BackOff();
    void MoveForward();

    int id = 0;
    int nowPos = 0;
    std::vector<engine::Handle<engine::Node>> allPos;
    std::vector<engine::SpritePtr> peopleSpites;  // 0 odd places, 1 even ones
    engine::Handle<engine::Image> peopleSpi;

private:
    void StepY(float dy);
};
