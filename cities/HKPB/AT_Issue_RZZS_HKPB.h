#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The height ordering, in the scene: five items each tell a height when
// tapped. A tag marks the next of five places; tapping it opens a row of
// five options, and option i sends item i to the marked place. With all
// five placed the order is compared with 4, 2, 0, 1, 3: right wins, wrong
// loses (texts 2214, 2213) and its retry puts every item back.
class AT_Issue_RZZS_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_RZZS_HKPB>& f);

    static constexpr int kPlaces = 5;
    static constexpr int kFirstLine = 2208;
    static constexpr int kReasonText = 2214;
    static constexpr int kAgainText = 2213;
    static constexpr float kOptionScale = 3;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kShrinkScale = 0.3f;
    static constexpr float kShrinkSeconds = 0.2f;
    static constexpr float kPlacedScale = 0.4f;

    // The first place where `queue` differs from `right` (-1: none; a queue
    // shorter than five differs at its end).
    static int FirstDifference(const std::vector<int>& queue, const std::array<int, 5>& right);

    void InitATItem() override;
    // An item tap only tells its line again.
    void ClickAchieveItem(int idx) override;
    void ShowItemChat(int idx);
    void ClickTag();
    void ChoosePosition(int idx);
    void UpdateTagPosition();
    void InitGame();

    engine::Handle<::ElementContent> locationP;
    engine::Handle<engine::Node> option_obj;
    engine::Handle<engine::Node> text_obj;
    std::vector<engine::SpritePtr> tag_sps;
    std::array<engine::Vec3, kPlaces> poss{{{-0.1f, 7.57f, 0},
                                            {0.85f, 7.57f, 0},
                                            {1.9f, 7.57f, 0},
                                            {2.9f, 7.58f, 0},
                                            {3.8f, 7.64f, 0}}};
    std::array<engine::Vec3, kPlaces> tag_poss{
        {{-0.1f, 7.02f, 0}, {0.85f, 7.0f, 0}, {1.9f, 7.0f, 0}, {2.9f, 7.0f, 0}, {3.8f, 7.05f, 0}}};
    std::vector<std::string> chats{"7.2米", "7.9米", "6.7米", "8.2米", "9米"};
    std::array<int, kPlaces> right_poss{4, 2, 0, 1, 3};
    std::vector<engine::Vec3> original_poss;
    int tag_idx = 0;
    std::vector<int> queues;

private:
    engine::Node* Child(const engine::Handle<engine::Node>& row, int i) const;
    void Placed(int idx);
    // Options and tag answer only while the task runs.
    bool Live() const { return isTaskTrigger && !IsTaskOver(); }
};
