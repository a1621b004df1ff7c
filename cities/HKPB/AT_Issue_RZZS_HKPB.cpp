/*
 * Runs an ordering puzzle in which items are assigned, one after another, to five marked places.
 * InitATItem wires the taps; from then on a tap on the tag goes to ClickTag, which opens the
 * options, and an option goes to ChoosePosition, which records the item and shrinks it. When the
 * shrink ends, Placed moves the tag on or, at the last place, judges the order. queues holds the
 * choices in order and tag_idx the next free place, so the two grow together and InitGame resets
 * both.
 */
#include "cities/HKPB/AT_Issue_RZZS_HKPB.h"

#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Issue_RZZS_HKPB::Describe(engine::Fields<AT_Issue_RZZS_HKPB>& f) {
    using T = AT_Issue_RZZS_HKPB;
    f.Base<AT_IssueTask>();
    f.Field("locationP", &T::locationP);
    f.Field("option_obj", &T::option_obj);
    f.Field("text_obj", &T::text_obj);
    f.Field("tag_sps", &T::tag_sps);
    f.Field("chats", &T::chats);
}

using engine::Node;

// The index of the first mismatch: {4, 2, 1, 0, 3} against {4, 2, 0, 1, 3} gives 2, and an empty
// queue gives 0. Entries of the queue past the fifth are not looked at.
int AT_Issue_RZZS_HKPB::FirstDifference(const std::vector<int>& queue,
                                        const std::array<int, 5>& right) {
    for (size_t i = 0; i < right.size(); ++i)
        if (i >= queue.size() || queue[i] != right[i]) return static_cast<int>(i);
    return -1;
}

// Null for a missing row or an index outside it, so callers can pass the result on after one null
// check.
Node* AT_Issue_RZZS_HKPB::Child(const engine::Handle<Node>& row, int i) const {
    Node* n = row.Get();
    return n && i >= 0 && i < n->ChildCount() ? n->GetChild(i) : nullptr;
}

void AT_Issue_RZZS_HKPB::InitATItem() {
    AT_IssueTask::InitATItem();
    // The lines are loaded before the loop below, because ShowItemChat reads them from chats.
    givertask::LoadTexts(chats, kFirstLine);
    original_poss.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        // A missing item still gets an entry, so that original_poss[i] stays matched to item i
        // when InitGame puts the items back.
        original_poss.push_back(item ? item->GetNode()->LocalPosition() : engine::Vec3{});
        ShowItemChat(i);
    }
    if (::ElementContent* tag = locationP.Get())
        tag->SetL_ClickAction(engine::Action::Bind(this, &AT_Issue_RZZS_HKPB::ClickTag));
    // Each listener captures its own copy of i, which ties option i to item i for good.
    for (int i = 0; i < kPlaces; ++i) {
        Node* option = Child(option_obj, i);
        if (auto* content = option ? option->GetComponent<::ElementContent>() : nullptr)
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ChoosePosition(i); })));
    }
}

void AT_Issue_RZZS_HKPB::ClickAchieveItem(int idx) {
    ShowItemChat(idx);
}

// An index without a line in chats shows nothing.
void AT_Issue_RZZS_HKPB::ShowItemChat(int idx) {
    if (idx < 0 || idx >= static_cast<int>(chats.size())) return;
    hkpbsteps::Say(ItemAt(idx), chats[static_cast<size_t>(idx)], false);
}

// Opens both rows from zero size. The labels are a separate row, so they are first moved onto the
// options; the two then grow to different scales (3 and 1) in the same half second.
void AT_Issue_RZZS_HKPB::ClickTag() {
    if (!Live()) return;
    Node* options = option_obj.Get();
    Node* labels = text_obj.Get();
    if (!options || !labels) return;
    options->SetLocalScale({0, 0, 0});
    labels->SetLocalScale({0, 0, 0});
    labels->SetPosition(options->Position());
    engine::tween::ScaleTo(options, kOptionScale, kOpenSeconds).SetTarget(this);
    engine::tween::ScaleTo(labels, 1.0f, kOpenSeconds).SetTarget(this);
}

void AT_Issue_RZZS_HKPB::ChoosePosition(int idx) {
    // Once tag_idx is 5 no place is left; refusing here keeps place within poss and tag_poss.
    if (!Live() || tag_idx >= kPlaces) return;
    // The chosen option and its label go away, so the next opening offers just the items not yet
    // placed. Both rows then shrink to zero until the tag is tapped again.
    nodesteps::SetShown(Child(option_obj, idx), false);
    nodesteps::SetShown(Child(text_obj, idx), false);
    if (Node* options = option_obj.Get()) options->SetLocalScale({0, 0, 0});
    if (Node* labels = text_obj.Get()) labels->SetLocalScale({0, 0, 0});
    // The place is taken at once, so a quick second choice takes the next one.
    const int place = tag_idx;
    queues.push_back(idx);
    ++tag_idx;
    AT_TaskItem* item = ItemAt(idx);
    if (!item) {
        // Without an item there is nothing to animate, but the place still counts, or the fifth
        // choice could never lead to a verdict.
        Placed(place);
        return;
    }
    // The item is looked up again when the tween ends; if it is gone by then, the move is skipped
    // and the place is still reported.
    engine::Handle<AT_TaskItem> h(item);
    engine::tween::ScaleTo(item->GetNode(), kShrinkScale, kShrinkSeconds)
        .SetTarget(item)
        .OnComplete(engine::Guard(this, [this, h, place] {
            if (AT_TaskItem* i = h.Get()) {
                i->GetNode()->SetLocalPosition(poss[static_cast<size_t>(place)]);
                i->GetNode()->SetLocalScale({kPlacedScale, kPlacedScale, kPlacedScale});
            }
            Placed(place);
        }));
}

void AT_Issue_RZZS_HKPB::Placed(int place) {
    // The shrink can end after the task has, and then neither the tag nor a verdict may appear.
    if (IsTaskOver()) return;
    if (place + 1 < kPlaces) {
        // The tag shows the next free place (a later choice may have taken it).
        if (place + 1 == tag_idx) UpdateTagPosition();
        return;
    }
    // Reached with place 4, the last one. Any index from 0 up is a mismatch; -1 means the order is
    // right.
    if (FirstDifference(queues, right_poss) >= 0) {
        hkpbsteps::Lose(kReasonText, kAgainText, engine::Guard(this, [this] { InitGame(); }),
                        engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    nodesteps::SetShown(locationP, false);
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({0, 0, 0}); }));
}

void AT_Issue_RZZS_HKPB::UpdateTagPosition() {
    ::ElementContent* tag = locationP.Get();
    // tag_idx is 5 after the last choice, one past the end of tag_poss, so the tag then stays
    // where it is.
    if (!tag || tag_idx < 0 || tag_idx >= kPlaces) return;
    Node* n = tag->GetNode();
    n->SetLocalPosition(tag_poss[static_cast<size_t>(tag_idx)]);
    // The picture sits on the tag's first child. Without that child, or without a sprite for this
    // place, the tag has moved but keeps its look.
    if (n->ChildCount() == 0) return;
    auto* sr = n->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    if (sr && tag_idx < static_cast<int>(tag_sps.size()))
        sr->sprite = tag_sps[static_cast<size_t>(tag_idx)];
}

// The retry after a wrong order. The options come back one by one, but their rows stay at zero
// scale until the tag is tapped.
void AT_Issue_RZZS_HKPB::InitGame() {
    if (IsTaskOver()) return;
    nodesteps::SetShown(locationP, true);
    for (int i = 0; i < kPlaces; ++i) {
        nodesteps::SetShown(Child(option_obj, i), true);
        nodesteps::SetShown(Child(text_obj, i), true);
    }
    for (size_t i = 0; i < original_poss.size(); ++i)
        if (AT_TaskItem* item = ItemAt(static_cast<int>(i)))
            item->GetNode()->SetLocalPosition(original_poss[i]);
    queues.clear();
    // Must be reset before UpdateTagPosition, which reads it to put the tag back at the first
    // place.
    tag_idx = 0;
    UpdateTagPosition();
}

QV_COMPONENT(AT_Issue_RZZS_HKPB);
