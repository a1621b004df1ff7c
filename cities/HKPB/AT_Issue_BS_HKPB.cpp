/*
 * Runs a task whose taps move stones and water directly in the scene. InitATItem gives each item a
 * tap that leads to SelectedItemOfIdx, which raises the water for items 1 and up and starts the
 * closing slide for item 0. The end of that slide calls Filled, which swaps the jars and completes
 * the task.
 */
#include "cities/HKPB/AT_Issue_BS_HKPB.h"

#include <string>

#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_Issue_BS_HKPB::Describe(engine::Fields<AT_Issue_BS_HKPB>& f) {
    using T = AT_Issue_BS_HKPB;
    f.Base<AT_IssueTask>();
    f.Field("items", &T::items);
    f.Field("glassJars", &T::glassJars);
    f.Field("mask", &T::mask);
}

void AT_Issue_BS_HKPB::TriggerTask() {
    AT_IssueTask::TriggerTask();
    nodesteps::SetShown(mask, true);
}

void AT_Issue_BS_HKPB::InitATItem() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        AT_TaskItem* item = items[static_cast<size_t>(i)].Get();
        ::ElementContent* content = item ? item->ElementContent() : nullptr;
        if (!content) continue;
        // The index is captured by value, so each tap keeps its own slot; skipped items do not
        // shift the later ones.
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, i] { SelectedItemOfIdx(i); })));
        const engine::Vec3 at = item->GetNode()->LocalPosition();
        PXUtils::DLog("(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                      std::to_string(at.z) + ")");
    }
}

void AT_Issue_BS_HKPB::SelectedItemOfIdx(int idx) {
    // An ended task (its time ran out) takes no more drops.
    if (isOver || IsTaskOver()) return;
    AT_TaskItem* item = nodesteps::At(items, idx);
    if (!item) return;
    item->isShowTipsEffect = false;
    engine::Node* n = item->GetNode();
    if (idx != 0) {
        if (engine::Node* water = mask.Get()) {
            // The rise is added to the current height, so two stones lift the water 0.14, while
            // item 0 sets a fixed height.
            engine::Vec3 p = water->LocalPosition();
            water->SetLocalPosition({p.x, p.y + kRise, p.z});
        }
        // Item 1 takes stonePoss[0] and item 5 takes stonePoss[4]; an item past the table stays in
        // place but still raises the water.
        if (idx - 1 < static_cast<int>(stonePoss.size()))
            n->SetLocalPosition(stonePoss[static_cast<size_t>(idx - 1)]);
        if (::ElementContent* content = item->ElementContent()) {
            // Item 1 gets order 28 and item 5 gets 24, so a lower index is drawn in front.
            if (engine::SpriteRenderer* sr = content->SprteR()) sr->sortingOrder = kTopOrder - idx;
            content->SetBoxState(false);
        }
        return;
    }
    n->SetLocalPosition(kLastFrom);
    if (engine::Node* water = mask.Get()) water->SetLocalPosition(kFullWater);
    // Set before the slide, not in Filled, so that taps during its half second can neither move
    // the water nor start a second slide.
    isOver = true;
    engine::tween::LocalMoveX(n, kLastToX, kLastSeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this] { Filled(); }));
}

void AT_Issue_BS_HKPB::Filled() {
    nodesteps::SetShown(nodesteps::At(glassJars, 0), false);
    nodesteps::SetShown(nodesteps::At(glassJars, 1), true);
    if (AT_TaskItem* last = nodesteps::At(items, 0)) last->GetNode()->SetActive(false);
    CompleteTask({0, 0, 0});
}

QV_COMPONENT(AT_Issue_BS_HKPB);
