#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The stone ring's entry, a task without a giver and without items: its
// scene element opens the stone ring panel at any time; the panel shows the
// souvenir when solved, and taking it fills a bar slot.
class AT_BaseTask_GHS_TT : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_GHS_TT>& f);

    static constexpr int kGameID = 2;

    void OnStart() override;

    engine::Handle<::ElementContent> entry_btn;
};
