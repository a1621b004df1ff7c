#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// Slot 1: ele_SJGL opens the dial panel (gameID 1) at any time; the grant
// makes its dials answer, the time-out stops them; from the win until the
// souvenir is taken the panel cannot be closed.
class AT_Task1_SJGL_TW : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_Task1_SJGL_TW>& f);

    static constexpr int kSlot = 1;
    static constexpr int kGameID = 1;

    void OnCreate() override;
    void EnterScene();

    engine::Handle<::ElementContent> ele_SJGL;
};
