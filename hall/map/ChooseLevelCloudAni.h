#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "foundation/ItemAni.h"

// The three clouds at the top of the city map: they part (left, right and
// up, each by its own size) when the map is scrolled to its top, and close
// again elsewhere. A request while the other motion runs is ignored.
class ChooseLevelCloudAni : public ItemAni {
public:
    static void Describe(engine::Fields<ChooseLevelCloudAni>& f);

    using ItemAni::PlayBack;
    using ItemAni::PlayShow;

    // Every cloud at its rest position, closed.
    void Bron() override;
    void PlayShow(Action action) override;
    void PlayBack(Action action) override;

    engine::Vec3 _cloud1StartPos;
    engine::Vec3 _cloud2StartPos;
    engine::Vec3 _cloud3StartPos;
    engine::Handle<engine::UiRect> _cloud1Tran;
    engine::Handle<engine::UiRect> _cloud2Tran;
    engine::Handle<engine::UiRect> _cloud3Tran;
    // A parting has started and no closing has finished since.
    bool _isshow = false;
    // Closed, or a closing or reset happened and no parting has finished since.
    bool _isclose = true;
};
