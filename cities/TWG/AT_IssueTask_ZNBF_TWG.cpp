/*
 * Runs a puzzle in which the player picks the right pair of plaques for each stage in turn.
 * ClickPaiBian collects two taps through lastItem, ImaMove slides their highlights together, and
 * then CorrectAction or ErrorAction takes over. `count` is the stage and selects the pair, the
 * hint and the error picture. busy_ and the plaques' boxes hold off taps while a pair is being
 * judged. A right pair leads to the next stage or completes the task; a wrong one fails it.
 */
#include "cities/TWG/AT_IssueTask_ZNBF_TWG.h"

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_ZNBF_TWG::Describe(engine::Fields<AT_IssueTask_ZNBF_TWG>& f) {
    using T = AT_IssueTask_ZNBF_TWG;
    f.Base<AT_IssueTask>();
    f.Field("startIma", &T::startIma);
    f.Field("yellowIma", &T::yellowIma);
    f.Field("correctIma", &T::correctIma);
    f.Field("errorIma", &T::errorIma);
}

using engine::Node;
using engine::SpriteRenderer;

namespace {

struct Stage {
    int a, b, sum;
};
// Each row holds two plaque indices and their sum. IsRightPair relies on sum being a + b, so
// change all three together.
constexpr Stage kPairs[AT_IssueTask_ZNBF_TWG::kStages] = {{4, 5, 9}, {2, 3, 5}, {0, 1, 1}};

}  // namespace

// Checking the second index is enough, because the sum then fixes the first. In stage 0 both 4, 5
// and 5, 4 pass, while 3, 6 also makes 9 but fails since 6 is neither 4 nor 5.
bool AT_IssueTask_ZNBF_TWG::IsRightPair(int stage, int first, int second) {
    if (stage < 0 || stage >= kStages) return false;
    const Stage& s = kPairs[stage];
    return first + second == s.sum && (second == s.a || second == s.b);
}

// Null for an item of another type as well; the loops over the items skip it.
AT_TaskItem_ZNBF_TWG* AT_IssueTask_ZNBF_TWG::Plaque(int i) const {
    return dynamic_cast<AT_TaskItem_ZNBF_TWG*>(ItemAt(i));
}

SpriteRenderer* AT_IssueTask_ZNBF_TWG::At(const std::vector<engine::Handle<SpriteRenderer>>& v,
                                          int i) const {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i].Get() : nullptr;
}

Node* AT_IssueTask_ZNBF_TWG::Highlight(int plaqueIndex) const {
    if (plaqueIndex < 0 || plaqueIndex >= static_cast<int>(yellowIma.size())) return nullptr;
    return yellowIma[plaqueIndex].Get();
}

// Black is how a used plaque is remembered: ChangeIma writes exact zeros and ActiveIma reads them
// here. A plaque without a picture counts as unused.
bool AT_IssueTask_ZNBF_TWG::IsBlack(int plaqueIndex) const {
    const SpriteRenderer* sr = At(startIma, plaqueIndex);
    return sr && sr->color.r == 0 && sr->color.g == 0 && sr->color.b == 0;
}

// With no fade-in the pulse starts at once; otherwise the hint rises from alpha 0 to 1 first. The
// pulse loops without end, so whoever hides or fades the hint must kill its tweens beforehand.
void AT_IssueTask_ZNBF_TWG::ShowHint(float fadeIn) {
    SpriteRenderer* hint = At(correctIma, count);
    if (!hint) return;
    hint->GetNode()->SetActive(true);
    engine::tween::KillTweens(hint);
    engine::Handle<SpriteRenderer> h(hint);
    auto pulse = [h] {
        if (SpriteRenderer* s = h.Get())
            twgpuzzle::FadeSprite(s, 0.2f, 2)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopMode::Yoyo);
    };
    if (fadeIn <= 0) {
        pulse();
        return;
    }
    twgpuzzle::SetAlpha(hint, 0);
    twgpuzzle::FadeSprite(hint, 1, fadeIn).OnComplete(pulse);
}

void AT_IssueTask_ZNBF_TWG::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_ZNBF_TWG* p = Plaque(i);
        if (!p) continue;
        p->GetNode()->SetActive(true);
        twgpuzzle::SetBox(p, true);
        if (::ElementContent* c = p->ElementContent()) {
            engine::Handle<AT_TaskItem_ZNBF_TWG> ph(p);
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, ph] { ClickPaiBian(ph.Get()); })));
        }
    }
    ShowHint(0);
}

void AT_IssueTask_ZNBF_TWG::ClickPaiBian(AT_TaskItem_ZNBF_TWG* p) {
    if (!p || busy_ || IsTaskOver()) return;
    twgpuzzle::PlayItemClick();
    if (Node* h = Highlight(p->index)) {
        h->SetActive(true);
        // Puts the highlight on the tapped plaque, because an earlier move may have left it
        // elsewhere; the slide in ImaMove starts from here.
        h->SetPosition(p->GetNode()->Position());
    }
    AT_TaskItem_ZNBF_TWG* last = lastItem.Get();
    if (!last) {
        lastItem = p;
        return;
    }
    if (last == p) {
        if (Node* h = Highlight(p->index)) h->SetActive(false);
        lastItem = {};
        return;
    }
    ImaMove(p, IsRightPair(count, last->index, p->index));
}

// Needs a non-null p, which ClickPaiBian has checked. A selected plaque that has gone gives index
// -1, for which Highlight returns null.
void AT_IssueTask_ZNBF_TWG::ImaMove(AT_TaskItem_ZNBF_TWG* p, bool right) {
    AT_TaskItem_ZNBF_TWG* last = lastItem.Get();
    const int first = last ? last->index : -1;
    const int second = p->index;
    busy_ = true;
    // The boxes stay shut until ActiveIma opens them for the next stage; after a wrong pair or the
    // last stage they are not reopened here.
    CloseIma();
    auto result = engine::Guard(this, [this, right, first, second] {
        busy_ = false;
        if (right)
            CorrectAction(first, second);
        else
            ErrorAction(first, second);
    });
    if (Node* h = Highlight(first))
        engine::tween::LocalMoveTo(h, {0, 0, 0}, kMoveSeconds).SetEase(engine::Ease::InOutQuad);
    Node* mine = Highlight(second);
    // With no highlight there is no tween to wait for, so the result runs directly; without this
    // busy_ would stay true and block further taps. Only the second highlight's tween carries the
    // result, so it runs once per pair.
    if (!mine) {
        result();
        return;
    }
    engine::tween::LocalMoveTo(mine, {0, 0, 0}, kMoveSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(result);
}

void AT_IssueTask_ZNBF_TWG::HideHighlights(int first, int second) {
    for (int k : {first, second})
        if (Node* h = Highlight(k)) h->SetActive(false);
}

void AT_IssueTask_ZNBF_TWG::ChangeIma(int first, int second) {
    for (int k : {first, second})
        if (SpriteRenderer* sr = At(startIma, k)) sr->color = {0, 0, 0, sr->color.a};
}

// Opens the boxes of plaques not yet used. The item list is walked by position, but pictures are
// looked up by the plaque's own index, and the two need not match.
void AT_IssueTask_ZNBF_TWG::ActiveIma() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_ZNBF_TWG* p = Plaque(i)) twgpuzzle::SetBox(p, !IsBlack(p->index));
}

void AT_IssueTask_ZNBF_TWG::CloseIma() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        twgpuzzle::SetBox(ItemAt(i), false);
}

// The plaque nodes vanish at once, while their startIma pictures fade out over one second.
void AT_IssueTask_ZNBF_TWG::FadeOutPlaques() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem_ZNBF_TWG* p = Plaque(i);
        if (!p) continue;
        p->GetNode()->SetActive(false);
        if (SpriteRenderer* sr = At(startIma, p->index)) twgpuzzle::FadeSprite(sr, 0, 1);
    }
}

// The pair is blackened first because ActiveIma decides by colour which plaques may be tapped
// again.
void AT_IssueTask_ZNBF_TWG::CorrectAction(int first, int second) {
    ChangeIma(first, second);
    HideHighlights(first, second);
    lastItem = {};
    SpriteRenderer* hint = At(correctIma, count);
    if (count < kStages - 1) {
        if (hint) {
            // The old hint has to be stopped and hidden before count goes up, since correctIma is
            // then read at the next stage.
            engine::tween::KillTweens(hint);
            hint->GetNode()->SetActive(false);
        }
        ++count;
        ShowHint(1);
        ActiveIma();
        return;
    }
    // count is not raised at the last stage, so it still names the last hint when this runs.
    auto finish = engine::Guard(this, [this] {
        FadeOutPlaques();
        CompleteTask({0, 0, 0});
        if (SpriteRenderer* h = At(correctIma, count)) h->GetNode()->SetActive(false);
    });
    if (!hint) {
        finish();
        return;
    }
    engine::tween::KillTweens(hint);
    twgpuzzle::FadeSprite(hint, 0, 1).OnComplete(finish);
}

void AT_IssueTask_ZNBF_TWG::ErrorAction(int first, int second) {
    HideHighlights(first, second);
    lastItem = {};
    SpriteRenderer* error = At(errorIma, count);
    if (error) {
        // The fade below leaves the picture at alpha 0, so it is made opaque again before each
        // showing.
        twgpuzzle::SetAlpha(error, 1);
        error->GetNode()->SetActive(true);
    }
    engine::Handle<SpriteRenderer> errorH(error);
    // The error picture stands for 0.5 s, then fades for one second while the plaques disappear
    // and the fail notice comes up.
    PXUtils::TimeTween(0.5f, {},
                       engine::Guard(this,
                                     [this, errorH] {
                                         if (SpriteRenderer* hint = At(correctIma, count)) {
                                             // The endless pulse must stop first, or it would go
                                             // on changing the alpha set on the next step.
                                             engine::tween::KillTweens(hint);
                                             twgpuzzle::SetAlpha(hint, 0);
                                             hint->GetNode()->SetActive(false);
                                         }
                                         if (SpriteRenderer* e = errorH.Get())
                                             twgpuzzle::FadeSprite(e, 0, 1).OnComplete([errorH] {
                                                 if (SpriteRenderer* s = errorH.Get())
                                                     s->GetNode()->SetActive(false);
                                             });
                                         FadeOutPlaques();
                                         // The task is failed from the notice's callback, not at
                                         // the moment of the wrong pair.
                                         twgpuzzle::ShowFail(
                                             "", achievementID,
                                             engine::Guard(this, [this] { TaskManualFail(); }));
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_ZNBF_TWG);
