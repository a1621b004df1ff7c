/*
 * Drives the guide's mask, finger, text and skip window frame by frame through the real scene
 * template. The fixture builds a small world with two registered targets. A test then composes
 * navs from the JSON helpers, loads them through LoadGuide, starts one by id and steps the engine
 * while scripted fingers tap. Results are read from the running step, the UI nodes, the log and
 * the save flags. LoadGuide has to come before UI and Showing, because both go through the manager
 * pointer it stores. Time matters throughout: a tap made before the hole has settled gives a
 * different result from one made after.
 */
#include "guide/NewGuideUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "data/DataManager.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideNavNode.h"
#include "guide/NewGuideSkipTC.h"
#include "platform/StatisticsMgr.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TestEngine.h"

namespace {

namespace sb = qvtest::scene;
using engine::JsonValue;
using engine::Node;
using engine::Vec2;

JsonValue Word(const std::string& text) {
    return sb::Members({{"contentStr", text}});
}
// With touch true the step waits for a tap in the target's hole; with false a tap is enough to
// move on and is not passed to the target. The name is the number a NewGuideNavNode was registered
// under.
JsonValue Target(int name, bool touch) {
    return sb::Members({{"nodeName", name}, {"isTouch", touch}, {"contentStr", "看这里"}});
}
// The steps become the component's navDataList in the order given, so the position in the list is
// the number that RunningStep reports, counted from 0.
JsonValue Nav(int id, JsonValue steps) {
    return sb::Obj("Nav_" + std::to_string(id))
        .With(sb::Comp("NewGuideNav").Field("navId", id).Field("navDataList", std::move(steps)))
        .Json();
}

constexpr int kButtonTarget = 1201;  // HALL_ORDER
constexpr int kSceneTarget = 1000;   // DH_MINER

// The authored guide root, with these navs in place of its own, over a
// small screen: a camera with the scene's touch input, a button on an
// overlay canvas and a scene object, both registered as targets.
class NewGuideUITest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterEngineComponents();
        // The screen size is fixed before the camera and canvases exist. The pixel values in the
        // tests, such as the 160 x 320 hole, hold for 720 x 1280 only.
        engine::Screen::SetSize(720, 1280);
        data_ = Node::Create("DataManager")->AddComponent<DataManager>();
        data_->GetNode()->AddComponent<StatisticsMgr>();  // events are logged without an SDK
        Node* cam = Node::Create("Main Camera");
        cam->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->isMain = true;
        // Half the visible height in world units: 16 units fill 1280 pixels, which gives 80 pixels
        // per unit.
        camera->orthographicSize = 8;
        input_ = cam->AddComponent<TouchInputController>();
        touchCam_ = cam->AddComponent<MobileTouchCamera>();
        Node* canvas = Node::Create("Hud");  // the level's screen, as its canvases are set
        auto* hud = canvas->AddComponent<engine::Canvas>();
        // With a camera canvas the button's place on the screen depends on that camera, so the
        // world camera is set here as well.
        hud->SetMode(engine::CanvasMode::ScreenCamera);
        hud->SetWorldCamera(camera);
        hud->SetSortingLayerName("UI");
        canvas->AddComponent<engine::UiRect>();
        Node* btn = Node::Create("Btn", canvas);
        auto* rect = btn->AddComponent<engine::UiRect>();
        rect->SetAnchoredPosition({-200, 300});
        rect->SetSizeDelta({160, 80});
        btn->AddComponent<engine::Image>()->SetRaycastTarget(true);
        // Counts taps that really arrive at the button, which lets a test tell a tap passed
        // through the hole from one the guide kept to itself.
        btn->AddComponent<engine::Button>()->Clicked().Add([this] { ++clicks_; });
        auto* node = btn->AddComponent<NewGuideNavNode>();
        node->guideName = static_cast<GuideNavNodeName>(kButtonTarget);
        // Registration is done by hand here, under the name set just before; a step finds its
        // target by that number.
        node->AddNavNodInToDic();
        node->Init();
        button_ = btn;
        Node* thing = Node::Create("Thing");
        thing->SetPosition({3, 2, 0});
        auto* sceneNode = thing->AddComponent<NewGuideNavNode>();
        sceneNode->guideName = static_cast<GuideNavNodeName>(kSceneTarget);
        sceneNode->guideType = NewGuideType::TouchGuide;
        // World units, not pixels: at 80 pixels per unit this becomes a hole of 160 x 320.
        sceneNode->guideAreaSize = {2, 4};
        sceneNode->AddNavNodInToDic();
        sceneNode->Init();
        StepFrames(1);
    }
    void TearDown() override {
        // The registry of targets is static and is not part of the fixture object, so it is
        // emptied before the nodes in it go away with the engine. Otherwise entries of one test
        // could be found by the next.
        NewGuideNavNode::ClearDic();
        EngineTest::TearDown();
    }

    // Parses the shipped template and swaps the children of its GuideData node for the given navs
    // before anything is instantiated, so the manager starts with the test's navs alone. The rest
    // of the UI stays as shipped. The navs are moved in, which relies on the root having a single
    // child of that name.
    NewGuideMgr* LoadGuide(JsonValue navs) {
        std::ifstream in(qvtest::RepoRoot() / "content/templates/NewGuide.json");
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = JsonValue::Parse(text.str());
        EXPECT_TRUE(parsed.ok) << parsed.error;
        JsonValue doc = std::move(parsed.value);
        for (JsonValue& child : *doc.Find("root")->Find("children")->ArrayIf())
            if (const std::string* n = child.Find("name")->StringIf(); n && *n == "GuideData")
                child.Set("children", std::move(navs));
        // The name given here is the first part of the path the phone bubble test searches by.
        engine::SceneFile::Instantiate(doc, nullptr, "NewGuide");
        StepFrames(1);
        guide_ = NewGuideMgr::Instance();
        EXPECT_NE(guide_, nullptr);
        return guide_;
    }

    NewGuideUI* UI() { return guide_->guideUi.Get(); }
    // Asks for the whole hierarchy, so the answer is also false when the manager's own node is
    // switched off, as after a skip.
    bool Showing() { return UI()->mask->GetNode()->ActiveInHierarchy(); }
    // The scripted input is made on first use, so a test that sends no touches never creates one.
    // It is kept for the rest of the test, which lets a press and its later release belong to the
    // same finger.
    engine::ScriptedInput& Fingers() {
        if (!fingers_) fingers_ = std::make_unique<engine::ScriptedInput>();
        return *fingers_;
    }
    // The press gets a frame of its own before the release, so that the engine sees a finger go
    // down and then up. The two frames afterwards let the guide react before the caller checks it.
    void TapAt(Vec2 p) {
        Fingers().Press(0, p);
        StepFrames(1);
        Fingers().Release(0);
        StepFrames(2);
    }
    // Dereferences the result without a check, so the node must have a place on the screen when
    // this is called.
    Vec2 On(Node* n) { return *engine::LocateOnScreen(n); }
    NewGuideDataAsset& Flags() { return data_->localSaveStruct.NewGuideDataAsset; }

    DataManager* data_ = nullptr;
    TouchInputController* input_ = nullptr;
    MobileTouchCamera* touchCam_ = nullptr;
    Node* button_ = nullptr;
    int clicks_ = 0;
    NewGuideMgr* guide_ = nullptr;
    std::unique_ptr<engine::ScriptedInput> fingers_;
};

TEST_F(NewGuideUITest, TheMasksFrameTheHoleAndTheFingerPointsFromItsSide) {
    LoadGuide(sb::List(Nav(1, sb::List(Word("")))));
    NewGuideUI* ui = UI();
    ui->screenWidth = 720;
    ui->screenHight = 1280;
    ui->centerMask->SetAnchoredPosition({100, 200});
    ui->centerMask->SetSizeDelta({200, 100});
    // The four masks must fill the screen around the hole. Vertically 390 + 100 + 790 = 1280, and
    // horizontally 160 + 200 + 360 = 720. The side masks are as tall as the hole and share its y,
    // so they neither overlap the upper and lower masks nor leave gaps.
    ui->FollowCenter();
    EXPECT_EQ(ui->upMask->SizeDelta(), (Vec2{0, 640 - 200 - 50}));
    EXPECT_EQ(ui->bottomMask->SizeDelta(), (Vec2{0, 640 + 200 - 50}));
    EXPECT_EQ(ui->rightMask->SizeDelta(), (Vec2{360 - 100 - 100, 100}));
    EXPECT_EQ(ui->leftMask->SizeDelta(), (Vec2{360 + 100 - 100, 100}));
    EXPECT_EQ(ui->leftMask->AnchoredPosition(), (Vec2{0, 200}));

    struct Case {
        NewGuideFingerPos pos;
        bool scene;
        Vec2 at;
        float rotation;
        bool mirrored;
    };
    // With centre x 10 and width 100, the side cases agree with half the width plus the last
    // argument, 80: 10 - 50 - 80 = -120 on the left and 10 + 50 + 80 = 140 on the right. Top and
    // bottom cases give different places for UI and scene targets, so both kinds are listed.
    const Vec2 c{10, 20}, wh{100, 60};
    for (const Case& k : {Case{NewGuideFingerPos::Left, false, {-120, 5}, 0, true},
                          Case{NewGuideFingerPos::Right, true, {140, 5}, 0, false},
                          Case{NewGuideFingerPos::Top, false, {60, 170}, 90, false},
                          Case{NewGuideFingerPos::Top, true, {60, 140}, 90, false},
                          Case{NewGuideFingerPos::Buttom, false, {-40, -130}, -90, false},
                          Case{NewGuideFingerPos::Buttom, true, {-55, -100}, -90, false}}) {
        const auto place = NewGuideUI::FingerPlacement(k.pos, c, wh, k.scene, 150, 80);
        EXPECT_EQ(place.position, k.at) << static_cast<int>(k.pos) << " scene " << k.scene;
        EXPECT_EQ(place.rotation, k.rotation);
        EXPECT_EQ(place.mirrored, k.mirrored);
    }
    // A 2 x 4 world box under an orthographic size of 8 on a 720 x 1280 screen.
    EXPECT_EQ(NewGuideUI::SceneHoleSize({2, 4}, 8, 720.0f / 1280, 720, 1280), (Vec2{160, 320}));
}

TEST_F(NewGuideUITest, AWordStepEndsAtAnyTapAndTheLastTapEndsTheNav) {
    NewGuideMgr* g = LoadGuide(sb::List(Nav(1, sb::List(Word("你好"), Word("再见")))));
    int ends = 0;
    g->StartGuide(1, [&] { ++ends; });
    StepFrames(2);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(UI()->txt->GetText(), "你好");
    EXPECT_TRUE(log_.Contains("1///0"));
    // The two taps are in opposite corners to show that a word step does not care where it is
    // tapped.
    TapAt({600, 100});
    StepFrames(2);
    EXPECT_EQ(g->RunningStep(), 1);
    TapAt({100, 1200});
    // Counting instead of setting a flag also catches a callback that runs twice.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Showing());
}

TEST_F(NewGuideUITest, AUiTargetTakesOnlyTheTapInItsHoleAndPassesItOn) {
    // The first two steps share one target and differ only in isTouch, so any difference in the
    // click count comes from that flag. The closing word step keeps the nav running, which leaves
    // step 2 to be read at the end.
    NewGuideMgr* g = LoadGuide(sb::List(
        Nav(2, sb::List(Target(kButtonTarget, true), Target(kButtonTarget, false), Word("完")))));
    g->StartGuide(2, nullptr);
    StepFrames(2);
    TapAt(On(button_));  // the shade is up while the hole moves
    EXPECT_EQ(g->RunningStep(), 0);
    EXPECT_EQ(clicks_, 0);
    // Gives the hole time to reach the button; from here on taps are judged by where they land.
    StepSeconds(0.3);
    TapAt({600, 100});  // a dark mask
    EXPECT_EQ(g->RunningStep(), 0);
    TapAt(On(button_));
    EXPECT_EQ(clicks_, 1) << "the tap reaches the button under the hole";
    StepFrames(2);
    EXPECT_EQ(g->RunningStep(), 1);
    // Without isTouch any tap goes on, and the target is not tapped.
    StepSeconds(0.3);
    TapAt(On(button_));
    StepFrames(2);
    // Still 1 from the step before: the same tap in the same place moved the guide on without
    // clicking the button.
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(g->RunningStep(), 2);
}

TEST_F(NewGuideUITest, ASceneTargetMovesTheCameraAndLocksOnlyTheDragsOfTheHole) {
    NewGuideMgr* g = LoadGuide(sb::List(Nav(3, sb::List(Target(kSceneTarget, true), Word("完")))));
    g->StartGuide(3, nullptr);
    // Long enough for the camera to travel to the object at (3, 2) and for the shade to be lifted,
    // both of which are checked below.
    StepSeconds(0.5);
    Node* cam = engine::Camera::Main()->GetNode();
    EXPECT_NEAR(cam->Position().x, 3, 0.01);
    EXPECT_NEAR(cam->Position().y, 2, 0.01);
    EXPECT_TRUE(log_.Contains("shadefalse"));
    EXPECT_EQ(UI()->centerMask->SizeDelta(), (Vec2{160, 320}));
    const Vec2 hole = On(UI()->centerMask->GetNode());
    // The hole is 160 pixels wide, so 300 to the right of its centre is well past its edge at 80.
    // With the camera centred on the target the hole is at x 360, and 660 is still on the 720 wide
    // screen.
    Fingers().Press(0, {hole.x + 300, hole.y});  // on a mask
    StepFrames(1);
    // The lock state is read while the finger is down, because it describes the touch in progress.
    EXPECT_TRUE(input_->IsInputOnLockedArea());
    Fingers().Release(0);
    StepFrames(3);
    EXPECT_EQ(g->RunningStep(), 0) << "a mask tap does not end a touch step";
    Fingers().Press(0, hole);
    StepFrames(1);
    EXPECT_FALSE(input_->IsInputOnLockedArea());
    // In the hole a click must get through to the scene object, while drag and pinch stay locked
    // so that the camera cannot be moved off the target.
    EXPECT_FALSE(input_->IsInputLockClick());
    EXPECT_TRUE(input_->IsInputLockDrag());
    EXPECT_TRUE(input_->IsInputLockPinch());
    Fingers().Release(0);
    StepFrames(3);
    EXPECT_EQ(g->RunningStep(), 1);
}

TEST_F(NewGuideUITest, AnUnregisteredTargetIsAGuideError) {
    // SetUp registers 1201 and 1000, so 1232 has no node behind it.
    NewGuideMgr* g = LoadGuide(sb::List(Nav(4, sb::List(Target(1232, true)))));
    bool ended = false;
    g->StartGuide(4, [&] { ended = true; });
    StepFrames(2);
    EXPECT_TRUE(log_.Contains("guideError"));
    EXPECT_FALSE(Showing());
    // A failed start is not an end: the callback stays unused and the running nav goes back to -1,
    // so a caller cannot take the error for a finished guide.
    EXPECT_FALSE(ended);
    EXPECT_EQ(g->RunningNav(), -1);
}

TEST_F(NewGuideUITest, TheBlackScreenEndsTheStepAfterTwoSecondsAndSavesItsFlag) {
    JsonValue black = Word("");
    black.Set("isShowBlackScreen", true);
    NewGuideMgr* g = LoadGuide(sb::List(Nav(16, sb::List(black))));
    g->StartGuide(16, nullptr);
    // Just short of the two seconds; the next wait brings the total to 2.2, so the pair brackets
    // the moment the step ends without any tap.
    StepSeconds(1.9);
    EXPECT_TRUE(UI()->blackScreen->ActiveInHierarchy());
    EXPECT_FALSE(Flags().isShowBlackScreen);
    StepSeconds(0.3);
    EXPECT_TRUE(Flags().isShowBlackScreen);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(UI()->isStartNavNode);
}

TEST_F(NewGuideUITest, FromNav14Step10TheDarkeningStaysBetweenSteps) {
    JsonValue steps = JsonValue::MakeArray();
    // Twelve steps leave step 11 after the one under test. Had step 10 been the last, its tap
    // would end the nav and nothing would show what stays up between steps.
    for (int i = 0; i < 12; ++i) steps.Push(Word("第" + std::to_string(i) + "步"));
    NewGuideMgr* g = LoadGuide(sb::List(Nav(14, std::move(steps))));
    g->StartGuide(14, nullptr);
    StepFrames(2);
    TapAt({360, 640});
    StepFrames(1);
    // Either sign of clearing is enough, a hidden tip or a text that has begun to fade, since both
    // may be under way one frame later.
    EXPECT_FALSE(UI()->tipImg->GetNode()->ActiveInHierarchy() && UI()->contentCG->Alpha() > 0.99f)
        << "a cleared step fades its text";
    // Nine more taps after the first one bring the guide to step 10. The two frames before each
    // tap let the new step come up first.
    for (int i = 1; i < 10; ++i) {
        StepFrames(2);
        TapAt({360, 640});
    }
    StepSeconds(0.3);
    // Stops the test here if the count is off, because the checks below apply to this step and
    // would mislead on another.
    ASSERT_EQ(g->RunningStep(), 10);
    TapAt({360, 640});
    EXPECT_TRUE(UI()->shade->ActiveInHierarchy() || Showing());
    EXPECT_FALSE(UI()->isHideBlack);
    EXPECT_TRUE(UI()->contentCG->Alpha() > 0.99f) << "the text stays until the next step";
}

TEST_F(NewGuideUITest, PhoneBubblesComeOneEveryHalfSecond) {
    JsonValue phone = Word("消息");
    phone.Set("isNeedShowPhoneMessage", true);
    NewGuideMgr* g = LoadGuide(sb::List(Nav(5, sb::List(phone))));
    g->StartGuide(5, nullptr);
    StepFrames(2);
    Node* bubbles = Find("NewGuide/Guide/guideUI/Mask/phoneMessage/content");
    ASSERT_NE(bubbles, nullptr);
    // Counts the bubbles' own active flags, so the number does not depend on whether the parents
    // are visible.
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < bubbles->ChildCount(); ++i) n += bubbles->GetChild(i)->ActiveSelf();
        return n;
    };
    EXPECT_EQ(shown(), 1);
    StepSeconds(0.5);
    EXPECT_EQ(shown(), 2);
    StepSeconds(0.5);
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(UI()->isHideBlack);
}

TEST_F(NewGuideUITest, TheSkipOfferSetsTheTwentyOneFlagsAndHidesTheGuide) {
    NewGuideMgr* g = LoadGuide(sb::List(Nav(10, sb::List(Word("欢迎"), Word("下一步")))));
    NewGuideSkipTC* skip = g->_newGuideSkipTc.Get();
    ASSERT_NE(skip, nullptr);
    bool ended = false;
    g->StartGuide(10, [&] { ended = true; });
    StepFrames(2);
    EXPECT_TRUE(skip->bg->ActiveInHierarchy()) << "offered with the first step";
    // Hands the window its own current action, so the opening changes nothing except for a
    // possible second binding of the buttons.
    skip->OpenWindow(skip->confirmAction);  // a second opening binds each button once
    int resumes = 0;
    // Replaces the action while the window is open. Cancelling must not run it: both lambdas add
    // to the same counter, which has to be 1 at the end.
    skip->confirmAction = engine::Action::From([&] { ++resumes; });

    skip->ClickCancleBtn();
    EXPECT_FALSE(skip->bg->ActiveInHierarchy());
    EXPECT_TRUE(log_.Contains("newguide_noskip"));
    EXPECT_EQ(g->RunningNav(), 10) << "cancel: the guide goes on";

    skip->OpenWindow(engine::Action::From([&] { ++resumes; }));
    skip->confirmBtn->Clicked().Invoke();
    // By now the window has been opened three times. Listeners that piled up would run the action
    // more than once for this single click.
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(log_.Contains("跳过All新手指引"));
    EXPECT_TRUE(log_.Contains("newguide_skip"));
    EXPECT_FALSE(g->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(NewGuideMgr::Instance(), g) << "the manager stays registered";
    // Skipping hides the guide without finishing the nav, so the end callback does not run.
    EXPECT_FALSE(ended);

    NewGuideDataAsset expected;
    expected.SkipAll();
    // Compares the complete flag set as text, so a flag set in one place and not in the other
    // shows up whichever it is.
    EXPECT_EQ(engine::ToJson(Flags()), engine::ToJson(expected));
    int set = 0;
    for (bool f : {expected.isFirstEnterNewScene, expected.isCompleteNewGuideBase1,
                   expected.isCompleteNewGuideBase2, expected._isIn_IntroduceTheaterUnlock})
        set += f;
    EXPECT_EQ(set, 0) << "the tutorial's flags and the theater's running flag stay";
    const std::string json = engine::ToJson(expected);
    size_t trues = 0;
    // Counts the word in the JSON text. A field whose name contained it would be counted too, so
    // keep that in mind when adding flags.
    for (size_t at = json.find("true"); at != std::string::npos; at = json.find("true", at + 1))
        ++trues;
    EXPECT_EQ(trues, 21u);
}

}  // namespace
