/*
 * Drives a city's shipped scene the way a player would and reads back what it shows. Finished and
 * SetRecord prepare the saved level data, LoadShipped then loads the scene and lets it settle, and
 * the tap, press and reward helpers step the engine between actions. Most lookups go by node path,
 * built from the slot number by the small name functions. Many helpers use ASSERT, which leaves
 * only the helper itself, so a test that must stop as well has to check HasFatalFailure.
 * ShippedCitySceneTest adds the shipped configuration and texts on top.
 */
#include "tests/support/level/CitySceneFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Camera.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/ElementContent.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/data/CFGTestContent.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/RepoRoot.h"

namespace cityscene {

namespace {

void CollectTargets(engine::Node* n, std::vector<engine::Node*>& out) {
    // Leaves out the whole subtree of CollectMgr and of anything with a UiRect, so only targets in
    // the world are gathered.
    if (n->Name() == "CollectMgr" || n->GetComponent<engine::UiRect>()) return;
    if (n->GetComponent<::ElementContent>()) out.push_back(n);
    for (int i = 0; i < n->ChildCount(); ++i) CollectTargets(n->GetChild(i), out);
}

}  // namespace

CitySceneTest::CitySceneTest(std::string code, int cityID, bool sounds)
    : code_(std::move(code)), cityID_(cityID), sounds_(sounds) {}

void CitySceneTest::WriteContent() {
    PopupTest::WriteContent();
    PutShipped("sprites/" + code_);
    if (sounds_) PutShipped("audio/" + code_);
    PutShipped("templates/LevelCommonRes.json");
}

void CitySceneTest::Finished(std::initializer_list<int> slots) {
    auto& flags = data_->BaseIDGetLevelData(cityID_)->souvenirIsGet;
    // Clears all fifteen slots first, so flags from an earlier call do not linger; slots run from
    // 0 to 14.
    flags.assign(15, false);
    for (int s : slots) flags.at(s) = true;
}

void CitySceneTest::LoadShipped(uint64_t seed, const std::function<void()>& started) {
    const std::string text =
        qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes" / (code_ + ".json"));
    ASSERT_FALSE(text.empty());
    // Seeded before the load, so random draws made while the scene starts are repeatable.
    engine::Random::SetSeed(seed);
    LoadCity(code_, text);
    // `started` runs after the load but before the frames stepped here, for changes that must be
    // in place by then.
    if (started) started();
    StepFrames(5);
    StepSeconds(2.1);
    // The box is fetched only after the settling time, and a level without one fails the test.
    bar_ = Level()->CollectBox();
    ASSERT_TRUE(bar_);
}

void CitySceneTest::Visit(std::initializer_list<int> finished, const std::string& record,
                          uint64_t seed) {
    // The saved flags and record are written before the load, so the level starts from them.
    Finished(finished);
    SetRecord(record);
    LoadShipped(seed);
}

std::string CitySceneTest::Record() const {
    return data_->BaseIDGetLevelData(cityID_)->levelInfo;
}

void CitySceneTest::SetRecord(const std::string& record) {
    data_->BaseIDGetLevelData(cityID_)->levelInfo = record;
}

std::vector<std::string> CitySceneTest::BubbleLines(bool top) {
    std::vector<std::string> out;
    engine::Node* layer = top ? Level()->ChatModelTopTran() : Level()->ChatModelMidTran();
    for (int i = 0; layer && i < layer->ChildCount(); ++i) {
        engine::Node* n = layer->GetChild(i);
        NormalChatModel* b = n->GetComponent<NormalChatModel>();
        if (!b || !n->ActiveInHierarchy() || !b->txt_Content) continue;
        std::string line = b->txt_Content->GetText();
        // Line breaks are removed, not replaced: "one\ntwo" becomes "onetwo". Lines given to
        // Saying must be written without breaks to match.
        std::erase(line, '\n');
        out.push_back(line);
    }
    return out;
}

int CitySceneTest::Saying(const std::string& line, bool top) {
    const std::vector<std::string> all = BubbleLines(top);
    return static_cast<int>(std::count(all.begin(), all.end(), line));
}

bool CitySceneTest::Taken(int slot) {
    return data_->BaseIDGetLevelData(cityID_)->souvenirIsGet.at(slot);
}

engine::Node* CitySceneTest::At(const std::string& path) {
    return engine::Node::FindInScenes(path, true);
}

bool CitySceneTest::ShownAt(const std::string& path) {
    engine::Node* n = At(path);
    return n && n->ActiveInHierarchy();
}

bool CitySceneTest::PanelOpen(const std::string& type) {
    auto* p = PanelOf<BaseGamePanel>(type);
    return p && p->IsOpen();
}

std::string CitySceneTest::Toast() {
    TipsMgr* tips = TipsMgr::Instance();
    TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
    // Reads the text only; it does not tell whether the toast is visible.
    return toast && toast->content ? toast->content->GetText() : std::string();
}

bool CitySceneTest::MarkShown(const std::string& giver, const std::string& mark) {
    engine::Node* n = At(giver + "/main/taskIconPos/" + mark);
    // Judged by scale and not by the active flag: a mark at scale 0 counts as hidden, one at 1 as
    // shown.
    return n && n->LocalScale().x > 0.5f;
}

bool CitySceneTest::StepUntil(const std::function<bool()>& done, double limit) {
    // Checks before each step, so a condition that already holds costs no time. With limit 0 the
    // loop is skipped and `done` is asked once, which means "must hold now". A state shorter than
    // 0.05 s can fall between two checks.
    for (double t = 0; t < limit; t += 0.05) {
        if (done()) return true;
        StepSeconds(0.05);
    }
    return done();
}

std::string CitySceneTest::TaskPath(int slot) {
    return "task_" + std::to_string(slot);
}
std::string CitySceneTest::Giver(int slot) {
    return "giver_" + std::to_string(slot);
}
std::string CitySceneTest::Souvenir(int slot) {
    return "souvenir_" + std::to_string(slot);
}
std::string CitySceneTest::Item(int slot, int i) {
    return "item_" + std::to_string(slot) + "_" + std::to_string(i);
}
std::string CitySceneTest::TaskGiver(int slot) {
    return TaskPath(slot) + "/" + Giver(slot);
}
std::string CitySceneTest::TaskItem(int slot, int i) {
    // TaskItem(3, 1) gives "task_3/item_3_1".
    return TaskPath(slot) + "/" + Item(slot, i);
}

std::string CitySceneTest::Text(int id) {
    CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetDynamicText(id).text : std::string();
}

void CitySceneTest::Tap(const std::string& element) {
    engine::Node* content = At(element + "/main/content");
    // Elements without the main/content layout carry the ElementContent on their own node.
    if (!content) content = At(element);
    ASSERT_TRUE(content) << element;
    ::ElementContent* e = content->GetComponent<::ElementContent>();
    ASSERT_TRUE(e) << element;
    // Calls the element directly, without a hit test, so it works even when the box is off; TapOn
    // checks the box first.
    e->Click(false);
}

bool CitySceneTest::BoxOn(const std::string& element) {
    engine::Node* n = At(element + "/main/content");
    auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->Enabled() && n->ActiveInHierarchy();
}

bool CitySceneTest::TapOn(const std::string& element) {
    // Returns false instead of failing, so a test can also expect that an element cannot be
    // tapped.
    if (!BoxOn(element)) return false;
    Tap(element);
    return true;
}

bool CitySceneTest::PressAt(const std::string& path) {
    engine::Node* n = At(path);
    engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr;
    // Checks the button and its node only; PressButton also looks at the image and the size.
    if (!b || !b->IsInteractable() || !n->ActiveInHierarchy()) return false;
    engine::PointerData pd;
    b->OnClick(pd);
    return true;
}

void CitySceneTest::PressTimes(const std::string& path, int times) {
    for (int i = 0; i < times; ++i) PressAt(path);
}

bool CitySceneTest::Sized(const std::string& path) {
    engine::Node* n = At(path);
    if (!n) return false;
    const engine::Vec3 s = n->LossyScale();
    // A scale of zero on either axis, its own or inherited from a parent, leaves nothing to hit.
    return std::abs(s.x) > 1e-5f && std::abs(s.y) > 1e-5f;
}

bool CitySceneTest::PressButton(const std::string& path) {
    engine::Node* n = At(path);
    auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
    // A button without an Image passes; one whose image ignores raycasts does not, as a pointer
    // would miss it.
    if (!n || !n->ActiveInHierarchy() || (image && !image->RaycastTarget()) || !Sized(path))
        return false;
    return PressAt(path);
}

bool CitySceneTest::TapScreen(const std::string& path) {
    engine::Node* n = At(path);
    std::optional<engine::Vec2> at = n ? engine::LocateOnScreen(n) : std::nullopt;
    if (!at) return false;
    engine::ScriptedInput input;
    input.Press(1, *at);
    // Press and release fall in different frames, so the input code sees the finger down before it
    // goes up.
    StepFrames(1);
    input.Release(1);
    StepFrames(2);
    return true;
}

void CitySceneTest::Ask(const std::string& giver, double wait) {
    Tap(giver);
    StepSeconds(wait);
}

void CitySceneTest::TakeReward(const std::string& giver, const std::string& souvenir, double wait) {
    // The wait comes before the first tap, to let the finished task settle; the giver is tapped
    // before its souvenir.
    StepSeconds(wait);
    Tap(giver);
    StepSeconds(0.5);
    Tap(souvenir);
    StepSeconds(0.5);
}

bool CitySceneTest::TakeReward(const std::string& giver, AT_TaskBase& task, double wait,
                               double gap) {
    StepSeconds(wait);
    Tap(giver);
    StepSeconds(gap);
    // Goes through the task's own finishElement instead of a path, and reports a souvenir that is
    // absent or inactive as false.
    if (!TakeSouvenir(task)) return false;
    StepSeconds(0.5);
    // The saved flag decides, not the tap: true means the level data holds the souvenir.
    return Taken(task.achievementID);
}

bool CitySceneTest::TakeSouvenir(AT_TaskBase& task) {
    AT_CollectElement* s = task.finishElement.Get();
    ::ElementContent* e = s ? s->ElementContent() : nullptr;
    if (!e || !e->GetNode()->ActiveInHierarchy()) return false;
    e->Click(false);
    return true;
}

std::string CitySceneTest::CloseFailure(double openWithin, double againWithin, double settle) {
    std::string reason;
    // ASSERT leaves only a function without a value: the steps stop at the first.
    [&] {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, openWithin))
            << "no failure pop-up";
        // Read while the pop-up is still open. If it never opened, the returned reason is empty.
        reason = FailureReason();
        StepSeconds(2.1);
        Failure()->CloseWindw();
        // With kNoRetry the try-again pop-up is not awaited and only `settle` passes; otherwise
        // `settle` is unused.
        if (againWithin == kNoRetry) {
            StepSeconds(settle);
            return;
        }
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, againWithin))
            << "no try-again pop-up";
    }();
    return reason;
}

void CitySceneTest::CloseFailureSaying(int reasonID, int againID, double openWithin) {
    // A negative `againID` means no try-again pop-up is awaited; otherwise it has 2 s to open.
    EXPECT_EQ(CloseFailure(openWithin, againID < 0 ? kNoRetry : 2), Text(reasonID));
    // CloseFailure has already reported a pop-up that did not open, so its text is compared only
    // when it is there.
    if (againID >= 0 && Again()->IsOpen())
        EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(againID));
}

std::string CitySceneTest::FailureReason() {
    ChallangeFailTC* f = Failure();
    return f && f->txt_reason ? f->txt_reason->GetText() : std::string();
}

void CitySceneTest::AnswerAgain(bool retry, double settle) {
    if (retry) {
        // The ad's result is set before the click, so it is ready when the button asks for the ad.
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
    } else {
        Again()->Z_BtnClick_CLoseWindow();
    }
    StepSeconds(settle);
}

void CitySceneTest::CloseFailureAndAnswer(bool retry) {
    // openWithin 0 requires the failure pop-up to be open already; the try-again one gets 0.5 s
    // and is checked below.
    CloseFailure(0, kNoRetry, 0.5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Again()->IsOpen());
    AnswerAgain(retry);
}

int CitySceneTest::FailCount(int slot) const {
    const std::vector<std::string> all = Events();
    // Events number the slots through all cities, fifteen each: slot 3 of city 2 is 3 + 15 * 2 =
    // 33.
    const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * cityID_);
    return static_cast<int>(std::count(all.begin(), all.end(), want));
}

void CitySceneTest::ExpectTapTargetsInReach(size_t atLeast) {
    auto* cam = Get<MobileTouchCamera>("Main Camera");
    engine::Camera* c = engine::Camera::Main();
    ASSERT_TRUE(cam && c);
    std::vector<engine::Node*> targets;
    for (engine::Node* root : engine::Engine::Get().Scenes().ActiveScene()->Roots())
        CollectTargets(root, targets);
    // Without a minimum, a scene where no target was found would pass the loop unchecked.
    ASSERT_GE(targets.size(), atLeast);
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    constexpr float kEdge = 40;
    for (engine::Node* n : targets) {
        const engine::Vec3 p = n->Position();
        // The camera goes as near to the target as its boundaries allow, and must do so before the
        // screen point is taken.
        cam->MoveCamTo(cam->GetClampToBoundaries(p, true));
        const engine::Vec3 s = c->WorldToScreenPoint(p);
        std::string name = n->Name();
        for (engine::Node* up = n->Parent(); up; up = up->Parent()) name = up->Name() + "/" + name;
        // A target must rest 40 pixels inside the left, right and top edges and above the lowest
        // fifth: on a 1000 pixel high screen, y from 200 to 960.
        EXPECT_TRUE(s.x >= kEdge && s.x <= w - kEdge && s.y >= 0.2f * h && s.y <= h - kEdge)
            << name << " at (" << p.x << ", " << p.y << ") rests at screen (" << s.x << ", " << s.y
            << ")";
    }
}

void CitySceneTest::ExpectPlainFindPlays(int slot) {
    auto* task = TaskAt<AT_IssueTask>(slot);
    ASSERT_TRUE(task) << "slot " << slot;
    // Plays a find task from start to end: the giver starts it, two items are tapped a second
    // apart, and only then may the reward be taken.
    Ask(slot, 2.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(TapOn(Item(slot, i))) << i;
        StepSeconds(1);
    }
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(slot);
    EXPECT_TRUE(Taken(slot));
}

LevelCommonEffectMgr* CitySceneTest::Popups() {
    return LevelCommonEffectMgr::Instance();
}
ChallangeSucTC* CitySceneTest::Success() {
    return Popups()->GetChallangeSucTC_YJTc();
}
ChallangeFailTC* CitySceneTest::Failure() {
    return Popups()->GetChallangeFailTC_YJTc();
}
GameAgainTC* CitySceneTest::Again() {
    return Popups()->GetGameAgainTC_YJTc();
}

ShippedCitySceneTest::ShippedCitySceneTest(std::string code, int cityID, std::string taskManager)
    : CitySceneTest(std::move(code), cityID), taskManager_(std::move(taskManager)) {}

void ShippedCitySceneTest::SetUp() {
    // The base set-up must come first, as the configuration below is put into the CFGMananger
    // instance that has to exist by then.
    CitySceneTest::SetUp();
    CFGMananger* cfg = CFGMananger::Instance();
    ASSERT_TRUE(cfg);
    // The current asset is dropped before the shipped one is set, here for the texts and below for
    // the level rows.
    cfg->localLizationData.reset();
    cfg->SetWLocalizationDataAsset(cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData"));
    cfg->cfg.reset();
    cfg->SetWCFGDataAsset(cfgtest::LoadConfig<WCFGDataAsset>("DataConfig"));
}

ATBaseMananger* ShippedCitySceneTest::Tasks() const {
    return Get<ATBaseMananger>(taskManager_);
}

}  // namespace cityscene
