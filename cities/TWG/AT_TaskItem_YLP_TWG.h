#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_TaskItem.h"

// A plaque of the sorting puzzle: `index` is the number of the picture it
// shows, `ima` the renderer that shows it.
class AT_TaskItem_YLP_TWG : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_YLP_TWG>& f);

    // Shows picture `newIndex`, back at its normal size.
    void SetImage(int newIndex, const engine::SpritePtr& picture);

    int index = 0;
    engine::Handle<engine::SpriteRenderer> ima;
};
