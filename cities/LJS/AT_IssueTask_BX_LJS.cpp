/*
 * Runs a paint-mixing task on scene objects. Bucket taps collect in clickIndex, the static mix
 * functions turn them into a Picture (a list and an index), and roundNum decides when the mix is
 * judged: at the second pick in rounds 1 and 2, at the third from round 3 on. A right mix in the
 * first two rounds brings out the reset sign, whose tap moves on to the next round. A wrong mix
 * goes through Fail, and from there either Continue returns to round 1 or TaskManualFail ends the
 * attempt.
 */
#include "cities/LJS/AT_IssueTask_BX_LJS.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_BX_LJS::Describe(engine::Fields<AT_IssueTask_BX_LJS>& f) {
    using T = AT_IssueTask_BX_LJS;
    f.Base<AT_IssueTask>();
    f.Field("elementContents_youqitong", &T::elementContents_youqitong);
    f.Field("sanyuanse", &T::sanyuanse);
    f.Field("taijitu", &T::taijitu);
    f.Field("taijitu2", &T::taijitu2);
    f.Field("ele_Reset", &T::ele_Reset);
    f.Field("failString", &T::failString);
    f.Field("chatStr", &T::chatStr);
}

using Picture = AT_IssueTask_BX_LJS::Picture;
using Look = AT_IssueTask_BX_LJS::Look;

// ---- the mixing table ---------------------------------------------------------

Picture AT_IssueTask_BX_LJS::TwoPaintMix(int a, int b) {
    // Matches the pair in either order: picks 2 then 1 and picks 1 then 2 both give taijitu[0].
    auto has = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    if (has(0, 1)) return {Look::Taijitu, 2};
    if (has(0, 2)) return {Look::Taijitu, 1};
    if (has(1, 2)) return {Look::Taijitu, 0};
    // Two equal paints end here: 1 and 1 give the pure picture 1.
    return {Look::Sanyuanse, a};
}

Picture AT_IssueTask_BX_LJS::ThreePaintMix(int a, int b, int c) {
    // Only the count of each paint matters, not the order of the picks. A value outside 0..2 is
    // not counted, so the sum below falls short of 3 and the result is pure paint 0.
    std::array<int, kPaints> n{};
    for (int p : {a, b, c})
        if (p >= 0 && p < kPaints) ++n[p];
    if (n[0] + n[1] + n[2] != 3) return {Look::Sanyuanse, 0};  // not three paints
    // The sum is 3, so one of paint 0 and one of paint 1 leave exactly one of paint 2.
    if (n[0] == 1 && n[1] == 1) return {Look::Taijitu, 3};
    for (int p = 0; p < kPaints; ++p)
        if (n[p] == 3) return {Look::Sanyuanse, p};
    // Two of one paint and one of another, in the order 0+1, 0+2, 1+2, the
    // paint that is twice first.
    const int pair = n[2] == 0 ? 0 : n[1] == 0 ? 1 : 2;
    // The lower paint of the pair. Each pair owns two neighbouring entries of taijitu2, the first
    // for the lower paint twice, the second for the higher one twice. Picks 2, 1, 2 count as {0,
    // 1, 2}: pair 2, low 1, and since paint 1 came once the index is 2 * 2 + 1 = 5. Picks 0, 0, 1
    // give index 0.
    const int low = pair == 2 ? 1 : 0;
    return {Look::Taijitu2, 2 * pair + (n[low] == 2 ? 0 : 1)};
}

// Rounds past 2 return true without looking at the mix, because two picks cannot settle them;
// Y_ClickYanLiao compares the three-paint mix itself.
bool AT_IssueTask_BX_LJS::AnswersRequest(int round, int a, int b) {
    const Picture mix = TwoPaintMix(a, b);
    if (round == 1) return mix == Picture{Look::Taijitu, 0};
    if (round == 2) return mix == Picture{Look::Taijitu, 1};
    return true;
}

std::vector<std::string> AT_IssueTask_BX_LJS::BuiltInLines() {
    return {"啧啧啧，这绿色不好看，换成紫色试试呢？", "算了算了，这也不好看，还是用原来的黑色吧！",
            "想来点创新，把这个太极涂成绿色的！"};
}

// ---- the scene ----------------------------------------------------------------

void AT_IssueTask_BX_LJS::OnCreate() {
    AT_IssueTask::OnCreate();
    // A bucket switches itself off as it is picked: once per request.
    for (int i = 0; i < static_cast<int>(elementContents_youqitong.size()); ++i)
        if (::ElementContent* bucket = elementContents_youqitong[i].Get())
            bucket->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this, i] {
                // The tapped bucket shuts before its pick is counted, so whatever Y_ClickYanLiao
                // then does to the buckets has the last word.
                Z_ClickYouQiTong(i);
                Y_ClickYanLiao(i);
            })));
    if (::ElementContent* reset = ele_Reset.Get())
        reset->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_BX_LJS::Reset));
}

void AT_IssueTask_BX_LJS::OnStart() {
    AT_IssueTask::OnStart();
    // The sign and the buckets start shut; OnTriggerGranted opens the buckets, and a right mix in
    // round 1 or 2 shows the sign.
    SetResetShown(false);
    SetBuckets(false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* lv = LevelSceneMananger::Instance();
            if (lv && lv->BaseIDGetAchieveIsComplete(achievementID)) Show({Look::Taijitu, 3}, true);
        }));
}

void AT_IssueTask_BX_LJS::OnTriggerGranted() {
    // The texts only replace lines that exist, and every line is said.
    if (chatStr.size() < kLines) {
        engine::Log::Warning("AT_IssueTask_BX_LJS: 台词只配置了" + std::to_string(chatStr.size()) +
                             "句，其余用默认台词");
        const std::vector<std::string> builtIn = BuiltInLines();
        chatStr.insert(chatStr.end(), builtIn.begin() + static_cast<long>(chatStr.size()),
                       builtIn.end());
    }
    // Surplus lines are dropped, so exactly three remain and the later chatStr.at() calls with 0,
    // 1 and 2 find their line.
    chatStr.resize(kLines);
    givertask::LoadTexts(chatStr, kFirstLineTextID);
    failString = nodesteps::TextOr(kFailTextID, failString);
    SetBuckets(true);
}

void AT_IssueTask_BX_LJS::Z_ClickYouQiTong(int i) {
    if (i >= 0 && i < static_cast<int>(elementContents_youqitong.size()))
        if (::ElementContent* bucket = elementContents_youqitong[i].Get())
            bucket->SetBoxState(false);
}

void AT_IssueTask_BX_LJS::Y_ClickYanLiao(int i) {
    // A fourth pick is ignored until Reset or Continue empties clickIndex.
    if (i < 0 || i >= kPaints || clickIndex.size() >= 3) return;
    clickIndex.push_back(i);
    const std::vector<int>& k = clickIndex;
    if (k.size() == 1) {
        Show({Look::Sanyuanse, i}, true);
        return;
    }
    if (k.size() == 2) {
        // The first pick's picture must go before the mix comes. For two equal paints both are the
        // same object, and the reverse order would leave nothing shown.
        Show({Look::Sanyuanse, k[0]}, false);
        Show(TwoPaintMix(k[0], k[1]), true);
        if (roundNum > 2) return;  // the black request is judged at its third pick
        // Two picks settle this round, so the remaining bucket shuts as well, whether the mix is
        // right or wrong.
        SetBuckets(false);
        if (!AnswersRequest(roundNum, k[0], k[1])) {
            Fail();
            return;
        }
        SetResetShown(true);
        Say(chatStr.at(roundNum - 1));
        return;
    }
    const Picture mix = ThreePaintMix(k[0], k[1], k[2]);
    const bool black = mix == Picture{Look::Taijitu, 3};
    if (!black) Fail();
    // Clears the two-paint picture before the final one shows: picks 0, 1, 2 hide taijitu[2] and
    // then show taijitu[3]. The clearing has to come first, since the black taiji is in the same
    // list. taijitu2 is left alone, as only a third pick shows it and Continue hides it.
    HideAll(taijitu);
    HideAll(sanyuanse);
    Show(mix, true);
    if (black) {
        CompleteTask({0, 0, 0});
        SetResetShown(false);
    }
}

void AT_IssueTask_BX_LJS::Reset() {
    ++roundNum;
    SetBuckets(true);
    // Without this the two old picks would stay, and the next tap would count as a third.
    clickIndex.clear();
    SetResetShown(false);
    HideAll(taijitu);
    HideAll(sanyuanse);
}

// ---- failure ------------------------------------------------------------------

void AT_IssueTask_BX_LJS::Fail() {
    // The two callbacks are the two ways out of the pop-ups: Continue for another try,
    // TaskManualFail to give up.
    ShowPanelLoseFlow(failString, kAgainTextID, achievementID,
                      engine::Guard(this, [this] { Continue(); }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_BX_LJS::Continue() {
    if (isTaskEnd) return;  // timed out while the pop-ups showed
    Say(chatStr.at(2));
    SetBuckets(true);
    // The failure may have come at the second or the third pick, so all three lists are cleared,
    // not just the two that Reset handles.
    HideAll(taijitu);
    HideAll(taijitu2);
    HideAll(sanyuanse);
    SetResetShown(false);
    roundNum = 1;
    clickIndex.clear();
}

void AT_IssueTask_BX_LJS::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    SetResetShown(false);
}

void AT_IssueTask_BX_LJS::TaskTimeOut() {
    // The base ends the task first; then every bucket shuts, including those not yet picked in
    // this round.
    AT_IssueTask::TaskTimeOut();
    SetBuckets(false);
    SetResetShown(false);
}

// ---- helpers ------------------------------------------------------------------

void AT_IssueTask_BX_LJS::SetBuckets(bool on) {
    for (const auto& h : elementContents_youqitong)
        if (::ElementContent* bucket = h.Get()) bucket->SetBoxState(on);
}

void AT_IssueTask_BX_LJS::SetResetShown(bool shown) {
    if (::ElementContent* reset = ele_Reset.Get()) reset->GetNode()->SetActive(shown);
}

void AT_IssueTask_BX_LJS::Show(Picture p, bool shown) {
    const auto& list = p.list == Look::Sanyuanse ? sanyuanse
                       : p.list == Look::Taijitu ? taijitu
                                                 : taijitu2;
    // An index outside the list or an empty handle changes nothing, so a list configured too short
    // only leaves a picture out.
    if (p.index >= 0 && p.index < static_cast<int>(list.size()))
        if (engine::Node* n = list[p.index].Get()) n->SetActive(shown);
}

void AT_IssueTask_BX_LJS::HideAll(const std::vector<engine::Handle<engine::Node>>& list) {
    for (const auto& h : list)
        if (engine::Node* n = h.Get(); n && n->ActiveSelf()) n->SetActive(false);
}

void AT_IssueTask_BX_LJS::Say(const std::string& line) {
    AT_TriggerElement* giver = triggerEle.Get();
    ATTriggerChatModel* bubble = chatModel.Get();
    // Without a bubble or a giver the line goes through the shared helper, which is handed the
    // giver even when it is null.
    if (!bubble || !giver) {
        givertask::Say(giver, line);
        return;
    }
    bubble->ShowChat(givertask::ChatAnchor(giver), line, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), CutsTriggerChat(),
                     ChatOffset::mid);
}

QV_COMPONENT(AT_IssueTask_BX_LJS);
