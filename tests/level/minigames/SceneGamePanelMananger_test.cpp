// The mini-game panel framework in a city level: the registry, a panel's
// open and close, and the level manager's panel calls.

#include "level/minigames/SceneGamePanelMananger.h"

#include <gtest/gtest.h>

#include <string>
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/minigames/BaseGamePanel.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace {

using levelhub::LevelHubTest;
namespace sb = qvtest::scene;

// A panel that counts its one-time set-ups.
class CountingPanel : public BaseGamePanel {
public:
    // Passes on the base's fields, so that a scene can set gameID, main, zhezhao and obj_Close on
    // a CountingPanel.
    static void Describe(engine::Fields<CountingPanel>& f) { f.Base<BaseGamePanel>(); }
    void InitPanel() override {
        BaseGamePanel::InitPanel();
        ++inits;
    }
    int inits = 0;
};

// Builds one panel whose node ids derive from gameID: 1 gives 11, 12 and 13, and 3 gives 31, 32
// and 33. Two panels built with the same gameID would therefore share ids and their references
// would clash. That is why A2 is built with 3 and gets id 1 only after loading. Without withClose
// the obj_Close field stays unset.
sb::Obj Panel(const std::string& name, int gameID, bool withClose, bool active = true) {
    const int mainId = gameID * 10 + 1, maskId = gameID * 10 + 2, closeId = gameID * 10 + 3;
    sb::Comp panel = sb::Comp("CountingPanel")
                         .Field("gameID", gameID)
                         .Field("main", sb::Ref(mainId))
                         .Field("zhezhao", sb::Ref(maskId));
    sb::Obj body = sb::Obj("main").Id(mainId).Child(sb::Obj("x"));
    if (withClose) {
        panel.Field("obj_Close", sb::Ref(closeId));
        body.Child(sb::Obj("close").Id(closeId));
    }
    return sb::Obj(name).Active(active).With(panel).Children({sb::Obj("zhezhao").Id(maskId), body});
}

// A city with the scene camera, the top chat layer and three panels: id 1
// with a close button, id 2 hidden in the scene and without one, and a
// second id 1 after them.
std::string City(bool isTestTC = false) {
    using sb::Comp, sb::Obj;
    // The authored state differs from what the level start should produce, so the start's work is
    // visible: the canvas stands at plane distance 100 and panel B is inactive. A2 sits inside
    // Group, one level deeper than the others, so a registry that looked only at direct children
    // would miss it.
    return sb::Scene{Obj("Main Camera")
                         .Position(0, 0, -10)
                         .With({Comp("Camera").Field("isMain", true).Field("orthographicSize", 8),
                                Comp("TouchInputController"), Comp("MobileTouchCamera"),
                                Comp("TouchElementContentController")}),
                     Obj("Canvas_Game_World_400").Active(false),
                     Obj("LevelMgr").With(Comp("LevelSceneMananger").Field("isTestTC", isTestTC)),
                     Obj("Canvas_Panels")
                         .With(Comp("Canvas").Field("planeDistance", 100))
                         .Child(Obj("Panels")
                                    .With(Comp("SceneGamePanelMananger"))
                                    .Children({Obj("gameZheZhao"), Panel("A", 1, true),
                                               Panel("B", 2, false, false),
                                               Obj("Group").Child(Panel("A2", 3, true))}))}
        .Text();
}

// The scene text names this type by string, so it has to be registered before a city with these
// panels loads.
QV_COMPONENT(CountingPanel);

class PanelFrameworkTest : public LevelHubTest {
protected:
    // Called by each test itself instead of from SetUp, because the layout flag has to be chosen
    // before the city loads.
    void Load(bool isTestTC = false) {
        LoadCity("SY", City(isTestTC));
        // Lets the level start run before the registry is read.
        StepFrames(2);
        panels_ = Level()->GamePanelMgr();
        ASSERT_TRUE(panels_);
        a_ = Get("A");
        b_ = Get("B");
        a2_ = Get("A2");
        // The third panel shares the first one's id.
        if (a2_) a2_->gameID = 1;
    }
    // The search takes in inactive nodes, which the test layout needs: there B is never switched
    // on.
    CountingPanel* Get(const std::string& name) {
        engine::Node* n = engine::Node::FindInScenes(name, true);
        return n ? n->GetComponent<CountingPanel>() : nullptr;
    }
    engine::Node* Mask() { return engine::Node::FindInScenes("Panels/gameZheZhao", true); }
    engine::Node* TopLayer() { return engine::Node::FindInScenes("/Canvas_Game_World_400", true); }
    MobileTouchCamera* Cam() {
        return engine::Node::FindInScenes("Main Camera", true)->GetComponent<MobileTouchCamera>();
    }
    // An unset handle counts as not shown. Only the node's own flag is read, so an inactive parent
    // goes unnoticed.
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }

    SceneGamePanelMananger* panels_ = nullptr;
    CountingPanel* a_ = nullptr;
    CountingPanel* b_ = nullptr;
    CountingPanel* a2_ = nullptr;
};

TEST_F(PanelFrameworkTest, TheLevelStartRegistersEveryPanelBelowPresentButInvisible) {
    Load();
    // The registry follows scene order, A, B, then A2 in its group. GetGame and the level's open
    // call depend on that order when two panels share an id.
    ASSERT_EQ(panels_->games.size(), 3u);
    EXPECT_EQ(panels_->games[0].Get(), a_);
    EXPECT_EQ(panels_->games[1].Get(), b_);
    EXPECT_EQ(panels_->games[2].Get(), a2_);
    for (CountingPanel* p : {a_, b_, a2_}) {
        // B was authored inactive, so the start has switched its node on; what keeps a panel out
        // of sight is its main and zhezhao being off.
        EXPECT_TRUE(p->GetNode()->ActiveSelf());
        EXPECT_FALSE(Shown(p->main));
        EXPECT_FALSE(Shown(p->zhezhao));
    }
    EXPECT_EQ(panels_->gameZheZhao.Get(), Mask());
    EXPECT_FALSE(panels_->GetIsHaveTcOpen());
    EXPECT_EQ(panels_->cam.Get(), Cam());
    EXPECT_FLOAT_EQ(engine::Node::FindInScenes("Canvas_Panels", true)
                        ->GetComponent<engine::Canvas>()
                        ->PlaneDistance(),
                    10.0f);
}

// Here the start registers nothing and leaves B inactive, the reverse of the normal start.
TEST_F(PanelFrameworkTest, TheTestLayoutOnlyShowsTheMask) {
    Load(true);
    EXPECT_TRUE(panels_->games.empty());
    EXPECT_TRUE(Mask()->ActiveSelf());
    EXPECT_FALSE(b_->GetNode()->ActiveSelf()) << "panels keep their authored state";
}

TEST_F(PanelFrameworkTest, APanelPopsInAndOutUnderTheMaskAndSetsItselfUpOnce) {
    Load();
    Level()->Click_OpenGamePanel(1);
    EXPECT_TRUE(panels_->GetIsHaveTcOpen());
    EXPECT_TRUE(TopLayer()->ActiveSelf());
    EXPECT_TRUE(Shown(a_->main));
    EXPECT_TRUE(Shown(a_->zhezhao));
    EXPECT_FALSE(Shown(a_->obj_Close));
    EXPECT_EQ(a_->inits, 1);
    // A and A2 both have id 1 here, and the earlier one in the registry wins.
    EXPECT_FALSE(Shown(a2_->main)) << "the first panel with the id opens";
    StepSeconds(0.3);
    EXPECT_FALSE(Shown(a_->obj_Close));
    StepSeconds(0.1);
    EXPECT_TRUE(Shown(a_->obj_Close));
    EXPECT_FLOAT_EQ(a_->main->LocalScale().x, 1.0f);
    // The target zoom lies 15% of the way from 4 to 12: 4 + 0.15 × 8 = 5.2.
    EXPECT_NEAR(Cam()->CamZoom(), 4 + 0.15f * (12 - 4), 0.01f);

    // Closing has two stages. The top layer and the close button go at once, while the panel stays
    // shown and counts as open until its scale-out ends, between 0.3 and 0.4 s later.
    a_->CloseWindow();
    EXPECT_FALSE(TopLayer()->ActiveSelf()) << "the level drops its top layer at once";
    EXPECT_FALSE(Shown(a_->obj_Close));
    StepSeconds(0.3);
    EXPECT_TRUE(panels_->GetIsHaveTcOpen());
    EXPECT_TRUE(Shown(a_->main));
    StepSeconds(0.1);
    EXPECT_FALSE(panels_->GetIsHaveTcOpen());
    EXPECT_FALSE(Shown(a_->main));
    EXPECT_FALSE(Shown(a_->zhezhao));

    Level()->Click_OpenGamePanel(1);
    EXPECT_EQ(a_->inits, 1) << "InitPanel runs at the first opening only";
}

TEST_F(PanelFrameworkTest, ALockedPanelStaysOpenUntilUnlocked) {
    Load();
    // The built panels carry no button, so one is added on the close node for the lock to act on.
    auto* button = a_->obj_Close->AddComponent<engine::Button>();
    Level()->Click_OpenGamePanel(1);
    StepSeconds(0.4);
    a_->SetCloseLocked(true);
    EXPECT_FALSE(button->Interactable());
    a_->CloseWindow();
    // As long as a normal close takes, so a close that had started in spite of the lock would be
    // finished by now.
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(a_->main));
    EXPECT_TRUE(panels_->GetIsHaveTcOpen());
    a_->SetCloseLocked(false);
    EXPECT_TRUE(button->Interactable());
    // The refused close was not kept for later: unlocking alone closes nothing, and a new call is
    // needed.
    a_->CloseWindow();
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(a_->main));
}

// B has no obj_Close, so both the opening and the closing have to run to their end without one.
TEST_F(PanelFrameworkTest, APanelWithoutACloseButtonOpensAndClosesNormally) {
    Load();
    Level()->Click_OpenGamePanel(2);
    EXPECT_TRUE(b_->GetNode()->ActiveInHierarchy());
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(b_->main->LocalScale().x, 1.0f);
    b_->CloseWindow();
    StepSeconds(0.4);
    EXPECT_FALSE(Shown(b_->main));
    EXPECT_FALSE(panels_->GetIsHaveTcOpen());
}

TEST_F(PanelFrameworkTest, AnUnknownIdOpensNothingAndLeavesNoMaskZoomOrTopLayer) {
    Load();
    // Read before the call, so that the comparison below shows any zoom the failed opening had
    // begun.
    const float zoom = Cam()->CamZoom();
    Level()->Click_OpenGamePanel(9);
    // Longer than a normal opening, so a late mask or zoom would show too.
    StepSeconds(0.5);
    EXPECT_TRUE(log_.Contains("SceneGamePanelMananger: 未找到GameID:9"));
    EXPECT_FALSE(panels_->GetIsHaveTcOpen());
    EXPECT_FALSE(TopLayer()->ActiveSelf());
    EXPECT_FLOAT_EQ(Cam()->CamZoom(), zoom);
    EXPECT_EQ(panels_->GetGame(9), nullptr);
}

TEST_F(PanelFrameworkTest, CloseAllClosesEveryPanelAndRerunsTheirStoredActions) {
    Load();
    int closed = 0;
    // Opened on the panel directly, since the level's call takes only an id and no closing action.
    a_->OpenGameWindow([&] { ++closed; });
    StepSeconds(0.4);
    panels_->CloseAllGame();
    StepSeconds(0.4);
    EXPECT_EQ(closed, 1);
    for (CountingPanel* p : {a_, b_, a2_}) EXPECT_FALSE(Shown(p->main));
    // Nothing open: every panel still closes, and runs its stored action.
    panels_->CloseAllGame();
    StepSeconds(0.4);
    // The action stays stored after it has run, so the second round runs it again, from 1 to 2. A
    // closing action must therefore bear being repeated.
    EXPECT_EQ(closed, 2);
}

TEST_F(PanelFrameworkTest, TheCloseButtonIsWiredToCloseWindow) {
    Load();
    Level()->Click_OpenGamePanel(1);
    StepSeconds(0.4);
    // Calls the method by its name, as a button set up in a scene does, so the name is part of the
    // contract with the scenes.
    EXPECT_TRUE(engine::AuthoredMethods::Call(*a_, "CloseWindow"));
    StepSeconds(0.4);
    EXPECT_FALSE(panels_->GetIsHaveTcOpen());
}

}  // namespace
