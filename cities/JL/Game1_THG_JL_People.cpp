/*
 * Puts a node on one of its listed places and steps it along y from there; whether the place is
 * odd or even picks both the picture and the direction of the step.
 */
#include "cities/JL/Game1_THG_JL_People.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void Game1_THG_JL_People::Describe(engine::Fields<Game1_THG_JL_People>& f) {
    using T = Game1_THG_JL_People;
    f.Field("id", &T::id);
    f.Field("nowPos", &T::nowPos);
    f.Field("allPos", &T::allPos);
    f.Field("peopleSpites", &T::peopleSpites);
    f.Field("peopleSpi", &T::peopleSpi);
}

void Game1_THG_JL_People::ChangePos(int pos) {
    if (pos < 0 || pos >= static_cast<int>(allPos.size()) || !allPos[static_cast<size_t>(pos)]) {
        engine::Log::Error("Game1_THG_JL_People: 没有位置" + std::to_string(pos));
        return;
    }
    // Place 3 gives picture 0 and place 4 picture 1; with too few pictures the old one stays, but
    // the move still happens.
    const size_t look = pos % 2 == 1 ? 0 : 1;
    if (engine::Image* img = peopleSpi.Get(); img && look < peopleSpites.size())
        img->SetSprite(peopleSpites[look]);
    GetNode()->SetLocalPosition(allPos[static_cast<size_t>(pos)]->LocalPosition());
    nowPos = pos;
}

void Game1_THG_JL_People::StepY(float dy) {
    engine::Vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({p.x, p.y + dy, p.z});
}

void Game1_THG_JL_People::BackOff() {
    // At an odd place this adds 10 to y, at an even one it subtracts 10. MoveForward does the
    // opposite, so a pair cancels out while nowPos is unchanged; repeated calls add up.
    StepY(nowPos % 2 == 1 ? kStep : -kStep);
}

void Game1_THG_JL_People::MoveForward() {
    StepY(nowPos % 2 == 1 ? -kStep : kStep);
}

QV_COMPONENT(Game1_THG_JL_People);
