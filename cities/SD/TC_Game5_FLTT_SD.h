#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FLTT_SD;

// The water pouring: buckets of 10, 5 and 6 start with 5, 0 and 6 units.
// A bucket picked up and another tapped pours until the target is full or
// the source empty (2 s, the buckets untappable meanwhile); 8 units in the
// first bucket win, and the won buckets take no more taps. Each bucket's
// level mark moves 0.219 of local height a unit.
class TC_Game5_FLTT_SD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game5_FLTT_SD>& f);

    static constexpr std::array<int, 3> kCapacity{10, 5, 6};
    static constexpr std::array<int, 3> kStart{5, 0, 6};
    static constexpr int kTarget = 8;
    static constexpr float kUnitHeight = 0.219f;
    static constexpr float kLift = 15;
    static constexpr float kPourSeconds = 2;
    static constexpr std::array<float, 3> kSolvedMarks{0.64f, 0.116f, -0.696f};

    // The bucket number its object's name gives ("tong1" 0, "tong2" 1,
    // "tong3" 2; -1 for any other name).
    static int BucketOf(std::string_view name);
    // One pour of `from` into `to` on `values`: what moved (0 when the target
    // is full or the source empty).
    static int Pour(std::vector<int>& values, int from, int to);

    // Keeps the buckets' places, fills them, binds their taps.
    void OnStart() override;
    void ClickTong(engine::Node* bucket);
    void IsGameOver();
    void SkipGame() override;

    std::vector<engine::Handle<ElementContent>> tong;
    std::vector<int> values;
    std::vector<engine::Vec3> startPos;
    std::vector<engine::Handle<engine::Node>> arrow;
    std::vector<engine::Handle<engine::Node>> liu;
    std::vector<engine::Handle<engine::Node>> endPos;
    engine::Handle<engine::Node> lastClick;
    int lastIndex = -1;
    engine::Handle<engine::BoxCollider2D> winTrigger;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_FLTT_SD> aT_IssueTask;
    bool isWon = false;
    bool isPouring = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isWon && BaseGamePanel::CanSkip(); }

private:
    engine::Node* Bucket(int i) const;
    void SetBuckets(bool on);
    void MoveMark(int i, float by);
    void EndPour(int s);
};
