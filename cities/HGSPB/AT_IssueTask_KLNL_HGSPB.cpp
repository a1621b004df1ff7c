/*
 * Runs two independent things: a timer in OnUpdate that makes the bird fly at random intervals,
 * and a feather that must be fetched before it can be found. The feather can be fetched by its own
 * added tap action or by ClickAchieveItem, and both test isShow so that it happens once.
 */
#include "cities/HGSPB/AT_IssueTask_KLNL_HGSPB.h"

#include "cities/HGSPB/VillageSteps_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"

void AT_IssueTask_KLNL_HGSPB::Describe(engine::Fields<AT_IssueTask_KLNL_HGSPB>& f) {
    using T = AT_IssueTask_KLNL_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("anim", &T::anim);
    f.Field("at_taskItem", &T::at_taskItem);
}

// The upper bound is excluded, so the draw is a whole number from 10 to 29.
float AT_IssueTask_KLNL_HGSPB::DrawFlight() {
    return static_cast<float>(engine::Random::Int(kMinFlight, kMaxFlight));
}

void AT_IssueTask_KLNL_HGSPB::OnStart() {
    AT_IssueTask::OnStart();
    total_time = DrawFlight();
    hgspbvillage::AfterLevelLoad(this, [this] {
        ::ElementContent* content = at_taskItem.Get() ? at_taskItem->ElementContent() : nullptr;
        if (!content) {
            engine::Log::Error("黄果树: 鸟羽任务没有配置羽毛");
            return;
        }
        // Beside the feather's own line: fetching it works before the task too.
        content->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            if (!isShow) ShowYuMao();
        })));
    });
}

// The next wait is drawn as the flight starts, so the interval runs from start to start. With a
// draw of 12 the bird flies on the first frame past 12 s.
void AT_IssueTask_KLNL_HGSPB::OnUpdate() {
    AT_IssueTask::OnUpdate();
    d_t += engine::Time::DeltaTime();
    if (d_t <= total_time) return;
    total_time = DrawFlight();
    d_t = 0;
    PlayAnim();
}

void AT_IssueTask_KLNL_HGSPB::PlayAnim() {
    engine::ClipPlayer* bird = anim.Get();
    if (bird) {
        // Int(0, 2) gives 0 or 1, an index into animNames. The flights alternate, for example
        // bird2, bird3, bird1, bird3.
        if (isAtLeft)
            bird->Play(animNames[static_cast<size_t>(engine::Random::Int(0, 2))]);
        else
            bird->Play(kBackFlight);
    }
    isAtLeft = !isAtLeft;
}

void AT_IssueTask_KLNL_HGSPB::ShowYuMao() {
    if (AT_TaskItem* feather = at_taskItem.Get()) feather->GetNode()->SetLocalPosition(kFetchedAt);
    isShow = true;
}

void AT_IssueTask_KLNL_HGSPB::ClickAchieveItem(int k) {
    // The fetching tap ends here without reaching the base, so it does not count as a find.
    if (k == kFeatherItem && !isShow) {
        ShowYuMao();
        return;
    }
    AT_IssueTask::ClickAchieveItem(k);
}

QV_COMPONENT(AT_IssueTask_KLNL_HGSPB);
