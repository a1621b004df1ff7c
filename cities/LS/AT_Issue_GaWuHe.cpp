/*
 * Keeps a row of words as a permutation: wordIdxs[p] is the word standing in slot p, and poss[p]
 * is that slot's position. InitTask records the slots and scrambles the row, taps exchange two
 * words, and CheckResult looks for the identity order.
 */
#include "cities/LS/AT_Issue_GaWuHe.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "level/NodeSteps.h"
#include "level/RandomArrayOrder.h"

void AT_Issue_GaWuHe::Describe(engine::Fields<AT_Issue_GaWuHe>& f) {
    using T = AT_Issue_GaWuHe;
    f.Base<AT_IssueTask>();
    f.Field("words", &T::words);
    f.Field("normalSPs", &T::normalSPs);
    f.Field("selectSPs", &T::selectSPs);
}

void AT_Issue_GaWuHe::ChangeOfPosition(std::vector<int>& list, engine::RandomGenerator& rng) {
    RandomArrayOrder(list, rng);
    const int n = static_cast<int>(list.size());
    // A swap needs j != list[i] and list[j] != i, so neither value lands in its own place. The
    // inner loop keeps swapping after the first exchange: 0,1,2 becomes 1,0,2 and then 2,0,1. A
    // list of one entry cannot be changed.
    for (int i = 0; i < n; ++i) {
        if (list[i] != i) continue;
        for (int j = 0; j < n; ++j)
            if (j != list[i] && list[j] != i) std::swap(list[i], list[j]);
    }
}

void AT_Issue_GaWuHe::InitTask() {
    AT_IssueTask::InitTask();
    poss.clear();
    wordIdxs.clear();
    // All positions are read before any word moves, because they define the slots. A missing word
    // still takes an entry, which keeps the indices aligned.
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        ::ElementContent* word = words[i].Get();
        poss.push_back(word ? word->GetNode()->LocalPosition() : engine::Vec3{});
        wordIdxs.push_back(i);
    }
    engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
    ChangeOfPosition(wordIdxs, rng);
    for (int p = 0; p < static_cast<int>(wordIdxs.size()); ++p) PlaceWord(wordIdxs[p], p);
}

// Moves only the node; the caller keeps wordIdxs in step.
void AT_Issue_GaWuHe::PlaceWord(int word, int slot) {
    ::ElementContent* w = nodesteps::At(words, word);
    if (w && slot >= 0 && slot < static_cast<int>(poss.size()))
        w->GetNode()->SetLocalPosition(poss[slot]);
}

int AT_Issue_GaWuHe::SlotOf(int word) const {
    for (int p = 0; p < static_cast<int>(wordIdxs.size()); ++p)
        if (wordIdxs[p] == word) return p;
    return -1;
}

void AT_Issue_GaWuHe::InitATItem() {
    AT_IssueTask::InitATItem();
    TriggerGame();
}

void AT_Issue_GaWuHe::TriggerGame() {
    for (int i = 0; i < static_cast<int>(words.size()); ++i)
        if (::ElementContent* word = words[i].Get())
            word->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickWordOfIndex(i); })));
}

void AT_Issue_GaWuHe::SetPicture(int word, const std::vector<engine::SpritePtr>& from) {
    ::ElementContent* w = nodesteps::At(words, word);
    engine::Node* n = w ? w->GetNode() : nullptr;
    if (!n || n->ChildCount() == 0 || word >= static_cast<int>(from.size())) return;
    if (auto* sr = n->GetChild(0)->GetComponent<engine::SpriteRenderer>()) sr->sprite = from[word];
}

void AT_Issue_GaWuHe::ClickWordOfIndex(int c) {
    if (isOver || c < 0 || c >= static_cast<int>(words.size())) return;
    if (seletIdx < 0) {
        seletIdx = c;
        SetPicture(c, selectSPs);
        return;
    }
    // The selection is cleared before the comparison, so a second tap on the same word just
    // deselects it.
    const int s = seletIdx;
    SetPicture(s, normalSPs);
    seletIdx = -1;
    if (c == s) return;
    // Both slots are looked up before wordIdxs changes. With 2,0,1, tapping word 0 and then word 2
    // finds slots 1 and 0 and leaves 0,2,1.
    const int slotC = SlotOf(c), slotS = SlotOf(s);
    if (slotC < 0 || slotS < 0) return;
    PlaceWord(c, slotS);
    PlaceWord(s, slotC);
    wordIdxs[slotS] = c;
    wordIdxs[slotC] = s;
    CheckResult();
}

void AT_Issue_GaWuHe::CheckResult() {
    for (int k = 0; k < static_cast<int>(wordIdxs.size()); ++k)
        if (wordIdxs[k] != k) return;
    isOver = true;
    CompleteTask({0, 0, 0});
}

void AT_Issue_GaWuHe::CloseTask() {
    AT_IssueTask::CloseTask();
    isOver = true;
}

QV_COMPONENT(AT_Issue_GaWuHe);
