/*
 * Plays a dice walk in which the task's giver moves round a loop of squares. InitTask restores the
 * stored square, and a tap on the die starts Rote, which rolls, chooses the face, stores the
 * result and starts the tween in PlayerMove. When the tween ends, IsGameOver completes the task or
 * offers a retry. The tap turns the die's box off and GameAgain turns it on, which keeps throws
 * from overlapping.
 */
#include "cities/LN/AT_IssueTask_CM_LN.h"

#include <algorithm>
#include <string>

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_CM_LN::Describe(engine::Fields<AT_IssueTask_CM_LN>& f) {
    using T = AT_IssueTask_CM_LN;
    f.Base<AT_IssueTask>();
    f.Field("pos", &T::pos);
    f.Field("dot", &T::dot);
    f.Field("spriteRenderer", &T::spriteRenderer);
    f.Field("player", &T::player);
    f.Field("startPlayer", &T::startPlayer);
}

using engine::Log;

namespace {

int CityID() {
    return LevelSceneMananger::CurrentLevelID();
}

}  // namespace

void AT_IssueTask_CM_LN::OnCreate() {
    AT_IssueTask::OnCreate();
    lnsteps::ExpectCount(*this, "pos", pos.size(), kSquares);
    lnsteps::ExpectCount(*this, "dot", dot.size(), kFaces);
}

// ---- the stored walk ----------------------------------------------------------------

int AT_IssueTask_CM_LN::GetData() {
    // The text is read first to tell an empty record, which is a normal start, from one that is no
    // number and deserves a warning.
    const std::string text = LevelInfoStore::Get(CityID(), kPosKey);
    if (text.empty()) return 0;
    const std::optional<int> value = LevelInfoStore::GetInt(CityID(), kPosKey);
    if (!value) {
        Log::Warning("convert error: \"pos\" is " + text);
        return 0;
    }
    // Only squares 0 to 9 exist; anything else starts the walk afresh.
    if (*value < 0 || *value / 10 > kLast) {
        Log::Warning("AT_IssueTask_CM_LN: \"pos\" " + text + " 不是有效的位置，从头开始");
        return 0;
    }
    return *value;
}

void AT_IssueTask_CM_LN::SetData(int value) {
    LevelInfoStore::Set(CityID(), kPosKey, std::to_string(value));
}

// ---- the task ------------------------------------------------------------------------

void AT_IssueTask_CM_LN::InitTask() {
    // A stored 73 puts the giver on square 7 with 3 rounds walked.
    const int stored = GetData();
    posIndex = stored / 10;
    roundCount = stored % 10;
    // A winning throw decided before the visit ended: the walk begins anew.
    if (posIndex == kLast) posIndex = roundCount = 0;
    SetGiverLook(player);
    if (AT_TriggerElement* giver = triggerEle.Get())
        if (engine::Node* square =
                posIndex < static_cast<int>(pos.size()) ? pos[posIndex].Get() : nullptr)
            giver->GetNode()->SetLocalPosition(square->LocalPosition());
    AT_IssueTask::InitTask();
}

void AT_IssueTask_CM_LN::SetGiverLook(const engine::SpritePtr& look) {
    AT_TriggerElement* giver = triggerEle.Get();
    ::ElementContent* content = giver ? giver->ElementContent() : nullptr;
    if (engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr) sr->sprite = look;
}

void AT_IssueTask_CM_LN::SetDieBox(bool on) {
    if (AT_TaskItem* die = ItemAt(0))
        if (::ElementContent* content = die->ElementContent()) content->SetBoxState(on);
}

void AT_IssueTask_CM_LN::ShowFace(int v) {
    engine::SpriteRenderer* face = spriteRenderer.Get();
    // Faces count from 1 and dot from 0; a value outside the list leaves the last face showing.
    if (face && v >= 1 && v <= static_cast<int>(dot.size())) face->sprite = dot[v - 1];
}

void AT_IssueTask_CM_LN::ClickAchieveItem(int /*index*/) {
    if (!lnsteps::TaskRuns(this)) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    SetDieBox(false);
    StartRoutine(Rote(), "Rote");
}

// Leaves four of the six faces. Random::Int excludes its upper bound, so squares 0 to 5 lose 1 and
// either 2 or 3. The face that would land on square 9 is never among those taken out: from square
// 6 that is 3, and only 1 and one of 4 to 6 go.
std::vector<int> AT_IssueTask_CM_LN::FacesFrom(int p) {
    std::vector<int> faces = {1, 2, 3, 4, 5, 6};
    auto takeOut = [&faces](int v) {
        if (auto it = std::find(faces.begin(), faces.end(), v); it != faces.end()) faces.erase(it);
    };
    if (p <= 5) {
        takeOut(1);
        takeOut(engine::Random::Int(2, 4));
    } else if (p == 6) {
        takeOut(1);
        takeOut(engine::Random::Int(4, 7));
    } else {
        takeOut(engine::Random::Int(3, 5));
        takeOut(engine::Random::Int(5, 7));
    }
    return faces;
}

int AT_IssueTask_CM_LN::Face(int p, int rounds, const std::vector<int>& faces) {
    // From square 4 in round 3 the distance is 5, so the die shows 5; from square 2 it is 7, more
    // than a die can show, and the face is drawn.
    const int d = kLast - p;
    if (rounds >= kExactRound && d <= kFaces) return d;
    if (faces.empty()) return 1;
    return faces[engine::Random::Int(0, static_cast<int>(faces.size()))];
}

engine::Routine AT_IssueTask_CM_LN::Rote() {
    sortValue = {1, 2, 3, 4, 5, 6};
    ShowFace(1);
    // Each face at its time from the start, so that frames do not add up.
    const double start = engine::Time::Now();
    // The wait is what is left until the step's due time, so a late frame shortens the next wait.
    auto until = [start](int step) {
        return engine::WaitSeconds{
            static_cast<float>(start + step * kRollStep - engine::Time::Now())};
    };
    for (int i = 1; i <= 9; ++i) {
        co_await until(i);
        // Face 1 is already up, so the roll runs 2 to 6, then 1 to 4, before the chosen face comes
        // at step 10.
        ShowFace(i % kFaces + 1);
    }
    co_await until(10);
    const int p = posIndex;
    sortValue = FacesFrom(p);
    const int v = Face(p, roundCount, sortValue);
    ShowFace(v);
    PlayerMove(p, v);
    // From square 7 a throw of 5 gives 12: square 2, and one more round.
    const int e = p + v;
    posIndex = e % kSquares;
    roundCount += e / kSquares;
    // Stored at once, before the walk has ended.
    SetData(posIndex * 10 + roundCount);
}

// Passing square 9 does not win, since only the landing square in posIndex is checked at the end.
// From square 8 three steps visit 9, 0 and 1.
void AT_IssueTask_CM_LN::PlayerMove(int start, int steps) {
    seq.Kill();
    seq = engine::tween::NewSequence().SetTarget(this);
    engine::Node* walker = triggerEle ? triggerEle->GetNode() : nullptr;
    for (int k = 1; k <= steps; ++k) {
        const int square = (start + k) % kSquares;
        engine::Node* to = square < static_cast<int>(pos.size()) ? pos[square].Get() : nullptr;
        if (walker && to)
            seq.Append(engine::tween::LocalMoveTo(walker, to->LocalPosition(), kStepSeconds));
        else
            seq.AppendInterval(kStepSeconds);
    }
    seq.OnComplete(engine::Guard(this, [this] { IsGameOver(); }));
}

void AT_IssueTask_CM_LN::IsGameOver() {
    // A walk that ends after the task did (its time ran out) decides nothing.
    if (!lnsteps::TaskRuns(this)) return;
    // Rote sets posIndex right after starting the walk, without waiting in between, so it already
    // holds the landing square here.
    if (posIndex == kLast) {
        SetGiverLook(startPlayer);
        CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(kLossText, kRetryText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void AT_IssueTask_CM_LN::GameAgain() {
    // Only the die comes back: the next throw starts from the square just reached, with the rounds
    // kept.
    SetDieBox(true);
}

void AT_IssueTask_CM_LN::CloseGame() {
    TaskManualFail();
}

QV_COMPONENT(AT_IssueTask_CM_LN);
