#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

// The frog chorus: items 0..5 are six frogs. Once the task is given, after
// 3 s of silence the frogs croak one at a time in a freshly shuffled order,
// 3 s each. The one tap that wins is on the fourth croaker while it croaks
// (12 to 15 s after the giver tap); any other frog tap fails at once with
// the failure pop-up (text 908, no retry), and so does letting the sixth
// croak pass. The chorus stops when the task ends, its slot's time-out
// included, and takes no tap after that.
class AT_IssueTask_JC_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JC_HGSPB>& f);

    static constexpr int kSlot = 12;
    static constexpr int kFrogs = 6;
    static constexpr int kRightCroak = 4;  // 1-based: the croak whose frog wins
    static constexpr float kSilenceSeconds = 3;
    static constexpr float kCroakSeconds = 3;
    static constexpr int kFailText = 908;
    static constexpr const char* kCroakSound = "Audio_QingWaJiao_HGSPB";

    // The task is given: the frogs answer taps, the order is shuffled and the
    // chorus starts after the silence.
    void InitATItem() override;
    // A tap on frog k: the win or the loss, whenever it comes.
    void ClickAchieveItem(int k) override;
    // Time-out and giving up: the chorus stops.
    void CloseTask() override;

    // Croak idx (0-based) of the order; idx 6 is the chorus's end, a loss.
    void ShowChat(int idx);

    std::vector<engine::SpritePtr> sprites1;          // quiet looks, by frog
    std::vector<engine::SpritePtr> sprites2;          // croaking looks, by frog
    std::vector<engine::Handle<engine::Node>> chats;  // croak bubbles, by frog
    // The croak order: entry i is the frog that croaks i-th.
    std::vector<int> forgIdxs{0, 1, 2, 3, 4, 5};
    int currentIdx = 0;  // position in forgIdxs of the latest croak
    int whichOne = 0;    // croaks begun so far
    bool isOver = false;
    bool isClick = false;
    engine::Tween tween;  // the silence, then the running croak

    // The frog croaking now; -1 between croaks and once the chorus stopped.
    int CroakingFrog() const { return croaking_; }

private:
    void CheckOrder();
    void SetLook(int frog, const std::vector<engine::SpritePtr>& looks);
    void SetBubble(int frog, bool shown);
    // Ends the running croak: the frog goes quiet and its bubble hides.
    void Hush();

    int croaking_ = -1;
};
