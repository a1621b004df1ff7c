#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The view (slot 8): a plain find task whose element opens panel 8, a view
// without a game, from the scene's start; its completion tells the view
// (onCompleted), which then holds open until the souvenir is taken.
class AT_8_HHL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_8_HHL>& f);

    static constexpr int kGameID = 8;

    void OnStart() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<::ElementContent> ele;
    // Set by the view: told once the task completes.
    std::function<void()> onCompleted;
};
