#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The catch game's task, without a giver: its element, tapped, hides and
// opens panel 2 (for the rest of the visit); the won game shows the
// souvenir in the scene.
class AT_TaskBase_BQLJS_HZ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_BQLJS_HZ>& f);

    static constexpr int kGameID = 2;

    void OnCreate() override;

    engine::Handle<::ElementContent> elementContent;

private:
    void Open();
};
