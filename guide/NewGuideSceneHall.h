#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// The two entries of the tutorial scene: each opens its panel and starts the
// guide's explanation of that game.
class NewGuideSceneHall : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideSceneHall>& f);

    static constexpr int kGame0 = 0;
    static constexpr int kGame1 = 1;

    // Replaces the entries' tap actions.
    void OnStart() override;

    void ClickEntry(bool isGame0);

    engine::Handle<::ElementContent> entry_game0;
    engine::Handle<::ElementContent> entry_game1;
};
