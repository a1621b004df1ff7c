/*
 * Runs a puzzle whose state is isInJu, one flag per tourist, and currentMaoMaoIndex, the cat's
 * place. OnStart() draws a start that does not win and binds the tourists and the camera;
 * InitATItem() opens the taps, raises the camera and binds the cat. Taps then change the state
 * through ShowLook() and PlaceCat(), which keep the scene in step with it, and the camera tap
 * tests it. A miss leads through the pop-up to GameAgain() or to failure, and CloseTask() puts the
 * scene away.
 */
#include "cities/FHGZ/AT_IssueTask_YKZ_FHGZ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_YKZ_FHGZ::Describe(engine::Fields<AT_IssueTask_YKZ_FHGZ>& f) {
    using T = AT_IssueTask_YKZ_FHGZ;
    f.Base<AT_IssueTask>();
    f.Field("youke", &T::youke);
    f.Field("maomao", &T::maomao);
    f.Field("maomaoTranPos", &T::maomaoTranPos);
    f.Field("paopao", &T::paopao);
    f.Field("elementContents", &T::elementContents);
}

// The one winning pattern is {false, true, false, true, false}, where true means the first look is
// showing.
bool AT_IssueTask_YKZ_FHGZ::IsWinningLooks(const std::array<bool, kTourists>& firstLook) {
    return !firstLook[0] && firstLook[1] && !firstLook[2] && firstLook[3] && !firstLook[4];
}

bool AT_IssueTask_YKZ_FHGZ::IsWinning() const {
    return IsWinningLooks(isInJu) && currentMaoMaoIndex == kWinningPlace;
}

::ElementContent* AT_IssueTask_YKZ_FHGZ::CameraTap() const {
    engine::Node* camera = paopao.Get();
    return camera ? camera->GetComponentInChildren<::ElementContent>(true) : nullptr;
}

void AT_IssueTask_YKZ_FHGZ::OnStart() {
    AT_IssueTask::OnStart();
    const int places = static_cast<int>(maomaoTranPos.size());
    if (places <= kWinningPlace + 1) engine::Log::Error("AT_IssueTask_YKZ_FHGZ: 猫的位置不足五个");
    // The cat never starts on the winning place.
    int start = places > 0 ? engine::Random::Int(0, places) : 0;
    // With five places a draw of 1 becomes 2, so place 2 comes up twice as often as 0, 3 or 4.
    // With just two places the cat goes to 0 instead.
    if (start == kWinningPlace) start = kWinningPlace + 1 < places ? kWinningPlace + 1 : 0;
    currentMaoMaoIndex = start;
    PlaceCat();
    if (static_cast<int>(youke.size()) != 2 * kTourists)
        engine::Log::Error("AT_IssueTask_YKZ_FHGZ: 游客的样子不是十个");
    for (int i = 0; i < kTourists; ++i)
        for (int j = 0; j < 2; ++j) {
            // Flattens the pair index: tourist 3's second look is youke[2 * 3 + 1], that is
            // youke[7]. A short list leaves empty handles, which ShowLook() skips.
            const size_t k = static_cast<size_t>(2 * i + j);
            _youke[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                k < youke.size() ? youke[k] : engine::Handle<engine::Node>();
        }
    if (engine::Node* cat = maomao.Get()) maoamoChatEle = cat->GetComponent<ChatElement>();
    if (!maoamoChatEle) engine::Log::Error("AT_IssueTask_YKZ_FHGZ: 猫不会说话");
    if (::ElementContent* shutter = CameraTap())
        shutter->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_YKZ_FHGZ::ClickXiangJi));
    else
        engine::Log::Error("AT_IssueTask_YKZ_FHGZ: 没有相机");
    for (size_t i = 0; i < elementContents.size(); ++i)
        if (::ElementContent* tap = elementContents[i].Get()) {
            // Copied per pass, so each closure keeps its own tourist number.
            const int tourist = static_cast<int>(i);
            tap->SetL_ClickAction(engine::Action::From(
                engine::Guard(this, [this, tourist] { Z_ClickYouKe(tourist); })));
        }
    PXUtils::TimeTween(kLooksDelay, {}, engine::Guard(this, [this] { DrawLooks(); }))
        .SetTarget(this);
}

// Shows exactly one of the two looks and records which. Looks should change only through here,
// since the win test reads isInJu and not the nodes.
void AT_IssueTask_YKZ_FHGZ::ShowLook(int tourist, bool first) {
    const auto& looks = _youke[static_cast<size_t>(tourist)];
    if (engine::Node* a = looks[0].Get()) a->SetActive(first);
    if (engine::Node* b = looks[1].Get()) b->SetActive(!first);
    isInJu[static_cast<size_t>(tourist)] = first;
}

void AT_IssueTask_YKZ_FHGZ::DrawLooks() {
    for (int i = 0; i < kTourists; ++i) {
        // The look drawn is hidden; the other shows.
        const int hidden = engine::Random::Int(0, 2);
        // Drawing 0 hides the first look, so the flag is false; drawing 1 hides the second and the
        // flag is true.
        ShowLook(i, hidden == 1);
    }
    // One change is enough to break the winning pattern, because tourist 0 needs its second look
    // there.
    if (IsWinningLooks(isInJu)) ShowLook(0, true);
}

void AT_IssueTask_YKZ_FHGZ::PlaceCat() {
    engine::Node* cat = maomao.Get();
    if (!cat || currentMaoMaoIndex < 0 ||
        currentMaoMaoIndex >= static_cast<int>(maomaoTranPos.size()))
        return;
    if (engine::Node* place = maomaoTranPos[static_cast<size_t>(currentMaoMaoIndex)].Get())
        cat->SetPosition(place->Position());
}

void AT_IssueTask_YKZ_FHGZ::SetTouristTaps(bool shown) {
    for (const auto& h : elementContents)
        if (::ElementContent* tap = h.Get()) tap->GetNode()->SetActive(shown);
}

// Only moves and scales the camera. After a photo the node is inactive, so GameAgain() has to
// switch it on as well.
void AT_IssueTask_YKZ_FHGZ::RaiseCamera() {
    engine::Node* camera = paopao.Get();
    if (!camera) return;
    engine::tween::LocalMoveY(camera, kRaisedY, kRaiseSeconds);
    engine::tween::ScaleTo(camera, kRaisedScale, kRaiseSeconds);
}

void AT_IssueTask_YKZ_FHGZ::BindCat() {
    ChatElement* cat = maoamoChatEle.Get();
    ::ElementContent* tap = cat ? cat->ElementContent() : nullptr;
    if (!tap) return;
    // Replaces the cat's own tap action, so during the game a tap moves the cat instead of making
    // it talk.
    tap->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_YKZ_FHGZ::ClickMaoMao));
    tap->SetBoxState(true);
}

void AT_IssueTask_YKZ_FHGZ::InitATItem() {
    SetTouristTaps(true);
    RaiseCamera();
    BindCat();
}

void AT_IssueTask_YKZ_FHGZ::Z_ClickYouKe(int index) {
    // Taps count only between the grant and the end of the task; the index check protects the
    // fixed arrays of five.
    if (index < 0 || index >= kTourists || !isTaskTrigger || IsTaskOver()) return;
    ShowLook(index, !isInJu[static_cast<size_t>(index)]);
}

void AT_IssueTask_YKZ_FHGZ::ClickMaoMao() {
    const int places = static_cast<int>(maomaoTranPos.size());
    if (places == 0 || !isTaskTrigger || IsTaskOver()) return;
    // Wraps around: with five places, the step from place 4 gives (4 + 1) % 5 = 0. The test for
    // zero places above keeps the remainder defined.
    currentMaoMaoIndex = (currentMaoMaoIndex + 1) % places;
    PlaceCat();
}

void AT_IssueTask_YKZ_FHGZ::ClickXiangJi() {
    engine::Node* camera = paopao.Get();
    // One photo per raising of the camera.
    if (!camera || !camera->ActiveSelf() || !isTaskTrigger || IsTaskOver()) return;
    // Switching the camera off also works as the latch: the ActiveSelf() test above turns down
    // further taps until GameAgain() switches it on.
    camera->SetActive(false);
    engine::tween::LocalMoveY(camera, 0, kLowerSeconds);
    engine::tween::ScaleTo(camera, 0.0f, kLowerSeconds);
    if (IsWinning()) {
        SetTouristTaps(false);
        CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

// Looks and cat place are left alone, so the player goes on correcting the same arrangement.
void AT_IssueTask_YKZ_FHGZ::GameAgain() {
    if (IsTaskOver()) return;
    if (engine::Node* camera = paopao.Get()) camera->SetActive(true);
    RaiseCamera();
    BindCat();
}

void AT_IssueTask_YKZ_FHGZ::CloseTask() {
    // Tested before the base call, so a task that is already over is not put away a second time.
    if (IsTaskOver()) return;
    AT_IssueTask::CloseTask();
    SetTouristTaps(false);
    if (engine::Node* camera = paopao.Get()) {
        camera->SetActive(false);
        engine::tween::ScaleTo(camera, 0.0f, kLowerSeconds);
    }
    if (ChatElement* cat = maoamoChatEle.Get()) cat->Init_Chat(false, "");
}

QV_COMPONENT(AT_IssueTask_YKZ_FHGZ);
