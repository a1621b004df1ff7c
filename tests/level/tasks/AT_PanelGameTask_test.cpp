#include "level/tasks/AT_PanelGameTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "level/bar/PassCollectBox.h"
#include "level/minigames/SkipHostPanel.h"
#include "tests/level/tasks/OneGiverFixture.h"

// The giver task of a game played in panel "Panel"; the rule for a refused
// souvenir as the panel-game task gives it.
class PanelGame_Test : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<PanelGame_Test>& f) {
        f.Base<AT_PanelGameTask>();
        f.Field("panel", &PanelGame_Test::gamePanel);
    }
};

// The same, holding the panel shut over a refused souvenir, its close
// button hidden while locked.
class PanelGameHolds_Test : public PanelGame_Test {
public:
    static void Describe(engine::Fields<PanelGameHolds_Test>& f) { f.Base<PanelGame_Test>(); }
    PanelGameHolds_Test() {
        refusedSouvenir = RefusedSouvenir::Holds;
        hidesCloseWhileLocked = true;
    }
};

// A skip-only host that counts what its task tells it.
class PanelGame_Host : public SkipHostPanel {
public:
    static void Describe(engine::Fields<PanelGame_Host>& f) { DescribeHost(f, "task"); }
    void OnTaskArmed(AT_TaskBase& /*task*/) override { ++armed; }
    void OnTaskTimeOut() override { ++timeOuts; }
    int armed = 0;
    int timeOuts = 0;
};

QV_COMPONENT(PanelGame_Test);
QV_COMPONENT(PanelGameHolds_Test);
QV_COMPONENT(PanelGame_Host);

namespace {

namespace sb = qvtest::scene;

class PanelGameTaskTest : public onegiver::OneGiverTest {
protected:
    // The task of `type` (slot 0) with its host panel; task 1 ("Other")
    // stands by to take bar slots.
    void Start(const std::string& type = "PanelGame_Test", int barSlots = 3) {
        using sb::Comp, sb::Obj, sb::Ui;
        std::vector<Obj> objects =
            onegiver::GiverTask(type, "AT_TaskItem", {}, sb::Members({{"panel", sb::Ref(30)}}));
        const Comp host = Comp("PanelGame_Host")
                              .Id(30)
                              .Field("main", sb::Ref(31))
                              .Field("zhezhao", sb::Ref(32))
                              .Field("obj_Close", sb::Ref(33))
                              .Field("skipButton", sb::Ref(34))
                              .Field("task", sb::Ref(10));
        objects.push_back(
            Ui("Panel", {host})
                .Children(
                    {Ui("main").Id(31).Child(Ui("btn_Skip", {Comp("Button")}).Id(34).Active(false)),
                     Ui("zhezhao").Id(32), Ui("btn_Close", {Comp("Button")}).Id(33)}));
        objects.push_back(Obj("Other").With(Comp("AT_TaskBase").Field("achievementID", 1)));
        Load(objects, barSlots);
        game_ = dynamic_cast<AT_PanelGameTask*>(task_);
        host_ = Get<PanelGame_Host>("Panel");
        ASSERT_TRUE(game_ && host_);
        skip_ = host_->skipButton.Get();
        close_ = host_->obj_Close.Get();
    }
    void Give() {
        Tap(giver_);
        StepSeconds(0.5);
    }
    // The host opened and its pop-in over.
    void Open() {
        host_->OpenGameWindow({});
        StepSeconds(BaseGamePanel::kPopSeconds + 0.05);
    }

    AT_PanelGameTask* game_ = nullptr;
    PanelGame_Host* host_ = nullptr;
    engine::Node* skip_ = nullptr;
    engine::Node* close_ = nullptr;
};

TEST_F(PanelGameTaskTest, TheAcceptedRequestArmsTheGameOnceAndItsHostOffersTheSkip) {
    Start();
    Open();
    EXPECT_FALSE(skip_->ActiveSelf()) << "nothing to skip before the task is given";
    host_->CloseWindow();
    StepSeconds(1);
    Give();
    EXPECT_TRUE(game_->isTriggerTask);
    EXPECT_TRUE(game_->IsGameLive());
    EXPECT_EQ(host_->armed, 1);
    Give();
    EXPECT_EQ(host_->armed, 1) << "a replayed request arms nothing again";
    Open();
    EXPECT_TRUE(skip_->ActiveSelf());

    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    host_->OnClickSkipButton();
    EXPECT_TRUE(game_->isTaskEnd) << "the skip completes the task";
    EXPECT_FALSE(game_->isTriggerTask);
    EXPECT_FALSE(skip_->ActiveSelf());
    EXPECT_TRUE(host_->IsCloseLocked());
}

struct SouvenirCase {
    const char* type;
    bool refused;  // a full bar refuses the souvenir
    bool lockedAfter;
    bool closeShownWhileLocked;
};

class PanelGameSouvenir : public PanelGameTaskTest,
                          public ::testing::WithParamInterface<SouvenirCase> {};

TEST_P(PanelGameSouvenir, ThePanelStaysShutFromTheCompletionToTheTakingOfTheSouvenir) {
    const SouvenirCase& c = GetParam();
    Start(c.type, 1);
    if (c.refused) {
        // Task 1 holds the only slot: task 0 completes without one.
        ASSERT_TRUE(Level()->CollectBox()->ClickATTask(Get<AT_TaskBase>("Other"), "0/1"));
    } else {
        Give();
    }
    Open();
    game_->CompleteTask({0, 0, 0});
    EXPECT_TRUE(host_->IsCloseLocked());
    EXPECT_EQ(close_->ActiveSelf(), c.closeShownWhileLocked);
    host_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(host_->IsOpen()) << "the souvenir waits over the panel";

    game_->AchieveTaskFinish();
    EXPECT_EQ(game_->isTaskGet, !c.refused);
    EXPECT_EQ(host_->IsCloseLocked(), c.lockedAfter);
    EXPECT_EQ(close_->ActiveSelf(), !c.lockedAfter || c.closeShownWhileLocked);
}

// A refused souvenir releases the panel by default, so that the player can
// leave and free a slot; the Holds rule keeps it shut.
INSTANTIATE_TEST_SUITE_P(ReleasesOrHolds, PanelGameSouvenir,
                         ::testing::Values(SouvenirCase{"PanelGame_Test", false, false, true},
                                           SouvenirCase{"PanelGame_Test", true, false, true},
                                           SouvenirCase{"PanelGameHolds_Test", false, false, false},
                                           SouvenirCase{"PanelGameHolds_Test", true, true, false}));

TEST_F(PanelGameTaskTest, ACompletionAfterTheEndLocksNothingAndTheTimeOutTellsThePanel) {
    Start();
    Give();
    game_->TaskTimeOut();
    EXPECT_EQ(host_->timeOuts, 1);
    EXPECT_FALSE(game_->isTriggerTask);
    EXPECT_FALSE(game_->IsGameLive());
    game_->CompleteTask({0, 0, 0});
    EXPECT_FALSE(host_->IsCloseLocked()) << "no souvenir would unlock it";
    Open();
    EXPECT_FALSE(skip_->ActiveSelf());
}

}  // namespace
