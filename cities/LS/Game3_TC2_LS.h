#pragma once

#include <vector>

#include "cities/LS/Game3_TC_LS.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// Choice window 2 of the train scene: answer 2 (from 0) goes on, every
// other fails the attempt.
class Game3_TC2_LS : public Game3_TC_LS {
public:
    static void Describe(engine::Fields<Game3_TC2_LS>& f);

    static constexpr int kRight = 2;

    void InitTC(TC_Game3_WZJQ_LS& panel) override;

    std::vector<engine::Handle<engine::Button>> select_btns;
};
