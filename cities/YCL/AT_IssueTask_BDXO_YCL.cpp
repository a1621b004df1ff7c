/*
 * Runs a swap puzzle by moving the lantern nodes and keeping a matching index record. InitTask has
 * RandDengLong draw a permutation into correctIndex and then resets clickIndex to 0, 1, 2 and so
 * on. Taps go through ClickAchieveItem to ClickDengLong, which swaps both the positions and the
 * clickIndex entries, so the two must change together. isGameOver judges by the indices alone and
 * never compares positions.
 */
#include "cities/YCL/AT_IssueTask_BDXO_YCL.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"

void AT_IssueTask_BDXO_YCL::Describe(engine::Fields<AT_IssueTask_BDXO_YCL>& f) {
    using T = AT_IssueTask_BDXO_YCL;
    f.Base<AT_IssueTask>();
    f.Field("denglongPos", &T::denglongPos);
    f.Field("denglongStartSpr", &T::denglongStartSpr);
    f.Field("denglongClickSpr", &T::denglongClickSpr);
}

using engine::Log;

namespace {

bool SamePlace(const engine::Vec3& a, const engine::Vec3& b) {
    constexpr float kEps = 1e-4f;
    return std::fabs(a.x - b.x) < kEps && std::fabs(a.y - b.y) < kEps &&
           std::fabs(a.z - b.z) < kEps;
}

}  // namespace

void AT_IssueTask_BDXO_YCL::InitTask() {
    AT_IssueTask::InitTask();
    lastDengLong = nullptr;
    lastItemIndex = -1;
    RandDengLong();
    clickIndex.clear();
    for (int i = 0; i < Count(); ++i) clickIndex.push_back(i);
}

void AT_IssueTask_BDXO_YCL::RandDengLong() {
    const int n = Count();
    // Checked before anything moves, because the loops below dereference each handle without a
    // test.
    for (int i = 0; i < n; ++i)
        if (!denglongPos[i].Get()) {
            Log::Error("AT_IssueTask_BDXO_YCL: 灯笼 " + std::to_string(i) + " 不存在");
            return;
        }
    if (n < 2) {
        Log::Error("AT_IssueTask_BDXO_YCL: 灯笼不足两个，无法打乱");
        return;
    }
    for (int attempt = 0; attempt < kMaxShuffles; ++attempt) {
        correctIndex.clear();
        startDengLongPos.clear();
        std::vector<bool> drawn(static_cast<size_t>(n), false);
        while (static_cast<int>(correctIndex.size()) < n) {
            const int r = engine::Random::Int(0, n);
            // Redraws numbers already taken, so correctIndex ends as a permutation of 0 to n-1.
            if (drawn[r]) continue;
            drawn[r] = true;
            correctIndex.push_back(r);
        }
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            startDengLongPos.push_back(denglongPos[correctIndex[i]]->LocalPosition());
            // Compares places, not indices: lanterns sharing the same coordinates can trade
            // indices without any visible change.
            if (!SamePlace(startDengLongPos[i], denglongPos[i]->LocalPosition())) moved = true;
        }
        if (!moved) continue;
        // Positions are written only after all have been read; moving lanterns in the loop above
        // would make later reads return shuffled places instead of homes.
        for (int i = 0; i < n; ++i) denglongPos[i]->SetLocalPosition(startDengLongPos[i]);
        return;
    }
    Log::Error("AT_IssueTask_BDXO_YCL: 灯笼位置相同，无法打乱");
    correctIndex.clear();
    startDengLongPos.clear();
    // The lanterns have not moved here, so the identity order keeps the record true to where they
    // stand.
    for (int i = 0; i < n; ++i) correctIndex.push_back(i);
}

void AT_IssueTask_BDXO_YCL::ClickAchieveItem(int k) {
    if (k < 0 || k >= Count() || IsTaskOver()) return;
    ClickDengLong(denglongPos[k].Get(), k);
}

void AT_IssueTask_BDXO_YCL::ShowLook(int i, bool selected) {
    const std::vector<engine::SpritePtr>& looks = selected ? denglongClickSpr : denglongStartSpr;
    AT_TaskItem* item = ItemAt(i);
    if (item && i < static_cast<int>(looks.size())) item->SetElementSprite(looks[i]);
}

void AT_IssueTask_BDXO_YCL::ClickDengLong(engine::Node* lantern, int index) {
    if (!lantern || index < 0 || index >= Count()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    engine::Node* selected = lastDengLong.Get();
    if (!selected) {
        ShowLook(index, true);
        lastDengLong = lantern;
        lastItemIndex = index;
        return;
    }
    const int j = lastItemIndex;
    lastDengLong = nullptr;
    lastItemIndex = -1;
    if (selected == lantern) {
        ShowLook(index, false);
        return;
    }
    const engine::Vec3 here = lantern->LocalPosition();
    lantern->SetLocalPosition(selected->LocalPosition());
    selected->SetLocalPosition(here);
    if (j >= 0 && j < static_cast<int>(clickIndex.size()) &&
        index < static_cast<int>(clickIndex.size()))
        std::swap(clickIndex[j], clickIndex[index]);
    // Only the first lantern tapped was given the selected look, so only that one is set back.
    ShowLook(j, false);
    if (!isGameOver()) return;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
    CompleteTask({0, 0, 0});
}

bool AT_IssueTask_BDXO_YCL::isGameOver() const {
    const int n = Count();
    if (n == 0 || static_cast<int>(clickIndex.size()) != n ||
        static_cast<int>(correctIndex.size()) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        const int c = clickIndex[i];
        // With correctIndex {1, 2, 0}, swapping lanterns 0 and 2 makes clickIndex {2, 1, 0}:
        // lantern 0 is home, but lantern 1 gives correctIndex[1] = 2. Swapping 1 and 2 makes it
        // {2, 0, 1}, and every lantern matches.
        if (c < 0 || c >= n || correctIndex[c] != i) return false;
    }
    return true;
}

QV_COMPONENT(AT_IssueTask_BDXO_YCL);
