/*
 * Runs a swap puzzle on two things that must stay in step: where a piece's node stands and its
 * `index`, the number of the place it now covers. A first tap stores the piece in `lastBox` and
 * lays the frame over it; a second tap exchanges position and index with that piece, or just drops
 * the selection if it is the same one. IsGameOver reads only the numbers: list entry i must carry
 * index i. SkipGame derives the solved layout from where the pieces lie now.
 */
#include "cities/LN/TC_Game2_ZSH_LN.h"

#include <utility>

#include "cities/LN/AT_IssueTask_ZSH_LN.h"
#include "cities/LN/AT_TaskItem_ZSH_LN.h"
#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"

void TC_Game2_ZSH_LN::Describe(engine::Fields<TC_Game2_ZSH_LN>& f) {
    using T = TC_Game2_ZSH_LN;
    f.Base<GamePanel_LN>();
    f.Field("aT_IssueTask_ZSH_LN", &T::aT_IssueTask_ZSH_LN);
    f.Field("aT_TaskItem_ZSH_LN", &T::aT_TaskItem_ZSH_LN);
    f.Field("kuang", &T::kuang);
    f.Method("IsGameOver", &T::IsGameOver);
}

using nodesteps::SetShown;

AT_IssueTask* TC_Game2_ZSH_LN::Task() const {
    return aT_IssueTask_ZSH_LN.Get();
}

void TC_Game2_ZSH_LN::OnCreate() {
    for (const auto& h : aT_TaskItem_ZSH_LN) {
        // Each listener keeps its own handle, so a piece that no longer exists arrives as null and
        // Z_ClickBtn ignores it.
        engine::Handle<AT_TaskItem_ZSH_LN> piece = h;
        if (AT_TaskItem_ZSH_LN* p = piece.Get())
            lnsteps::BindButton(*this, p->GetNode(),
                                engine::Guard(this, [this, piece] { Z_ClickBtn(piece.Get()); }));
    }
}

void TC_Game2_ZSH_LN::OpenGameWindow(std::function<void()> action) {
    GamePanel_LN::OpenGameWindow(std::move(action));
    // One place a piece, once: a list grown at every opening would only
    // hold more unused places.
    if (pos.size() < aT_TaskItem_ZSH_LN.size()) pos.resize(aT_TaskItem_ZSH_LN.size());
}

void TC_Game2_ZSH_LN::Z_ClickBtn(AT_TaskItem_ZSH_LN* piece) {
    if (!piece) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    AT_TaskItem_ZSH_LN* selected = lastBox.Get();
    if (!selected) {
        lastBox = piece;
        if (engine::Node* frame = kuang.Get()) {
            frame->SetPosition(piece->GetNode()->Position());
            frame->SetActive(true);
        }
        return;
    }
    if (selected != piece) {
        // Numbers and nodes are exchanged together: pieces with index 2 and 0 become 0 and 2 as
        // their nodes trade positions.
        std::swap(selected->index, piece->index);
        engine::Node* a = selected->GetNode();
        engine::Node* b = piece->GetNode();
        const engine::Vec3 at = a->Position();
        a->SetPosition(b->Position());
        b->SetPosition(at);
    }
    SetShown(kuang, false);
    lastBox = nullptr;
}

void TC_Game2_ZSH_LN::IsGameOver() {
    if (!Runs() || decided) {
        engine::Log::Info("TC_Game2_ZSH_LN: 任务未进行，不判定");
        return;
    }
    // A missing piece is passed over and does not stand in the way of a win.
    for (int i = 0; i < static_cast<int>(aT_TaskItem_ZSH_LN.size()); ++i) {
        AT_TaskItem_ZSH_LN* piece = aT_TaskItem_ZSH_LN[i].Get();
        if (piece && piece->index != i) {
            Lose(kLossText, kRetryText);
            return;
        }
    }
    Win();
}

void TC_Game2_ZSH_LN::SkipGame() {
    const size_t n = aT_TaskItem_ZSH_LN.size();
    if (pos.size() < n) pos.resize(n);
    // All places are read before the next loop moves a node, or a position already changed would
    // be stored. For example, if entry 0 has index 2, its position goes into pos[2], and entry 2
    // is moved there afterwards.
    for (const auto& h : aT_TaskItem_ZSH_LN)
        if (AT_TaskItem_ZSH_LN* piece = h.Get())
            if (piece->index >= 0 && static_cast<size_t>(piece->index) < n)
                pos[piece->index] = piece->GetNode()->Position();
    for (size_t i = 0; i < n; ++i)
        if (AT_TaskItem_ZSH_LN* piece = aT_TaskItem_ZSH_LN[i].Get()) {
            piece->GetNode()->SetPosition(pos[i]);
            // Home in the numbers too, so the pieces and their places agree.
            piece->index = static_cast<int>(i);
        }
    // A selection left standing would turn the next tap into a swap.
    SetShown(kuang, false);
    lastBox = nullptr;
    Win();
}

QV_COMPONENT(TC_Game2_ZSH_LN);
