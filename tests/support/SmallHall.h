#pragma once

// A hall of the tests' own for tests that pass through it: a canvas with
// the real top bar's gold and stamina texts at the game hall's paths
// ("Canvas/PlayerInfo/Gold/txt_Gold", "Canvas/PlayerInfo/Stamina/txt_Count")
// under the bar's service. Copying the game's hall would bring its windows,
// pictures and pages into every such test.

#include <string>

#include "tests/support/SceneBuilder.h"

namespace qvtest {

inline std::string SmallHallScene() {
    namespace sb = qvtest::scene;
    constexpr int kGold = 1;
    constexpr int kStamina = 2;
    sb::Obj bar = sb::Ui("PlayerInfo", {sb::Comp("PlayerInfoService")
                                            .Field("_goldCount", sb::Ref(kGold))
                                            .Field("_physicalStrengthCount", sb::Ref(kStamina))});
    bar.Child(sb::Ui("Gold").Child(sb::Ui("txt_Gold", {sb::Comp("Text").Id(kGold)})));
    bar.Child(sb::Ui("Stamina").Child(sb::Ui("txt_Count", {sb::Comp("Text").Id(kStamina)})));
    sb::Obj canvas = sb::Obj("Canvas").With({sb::Comp("Canvas"), sb::Comp("UiRect")}).Child(bar);
    return sb::Scene{canvas}.Text();
}

}  // namespace qvtest
