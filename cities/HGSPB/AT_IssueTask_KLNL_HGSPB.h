#pragma once

#include <array>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The bird and its feather: every 10 to 29 s the bird flies, by turns one of
// its two left-side flights (drawn) and "bird3" back. The feather (task item
// 7) sits out of reach; a first tap fetches it down, and only a tap after
// that counts it as found.
class AT_IssueTask_KLNL_HGSPB : public AT_IssueTask {
public:
    static constexpr int kFeatherItem = 7;
    static constexpr int kMinFlight = 10;                  // seconds, whole
    static constexpr int kMaxFlight = 30;                  // excluded
    static constexpr engine::Vec3 kFetchedAt{5, 5.6f, 0};  // the feather's local place
    static constexpr const char* kBackFlight = "bird3";

    static void Describe(engine::Fields<AT_IssueTask_KLNL_HGSPB>& f);

    void OnStart() override;
    void OnUpdate() override;
    void ClickAchieveItem(int k) override;
    void PlayAnim();
    // Brings the feather down within reach.
    void ShowYuMao();

    engine::Handle<engine::ClipPlayer> anim;  // the bird
    engine::Handle<AT_TaskItem> at_taskItem;  // the feather
    bool isAtLeft = true;
    std::array<std::string, 2> animNames{"bird1", "bird2"};
    float total_time = 10;  // seconds until the next flight
    float d_t = 0;          // seconds since the last flight
    bool isShow = false;    // the feather has been fetched

private:
    static float DrawFlight();
};
