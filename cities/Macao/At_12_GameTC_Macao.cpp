/*
 * Runs a swap puzzle over one permutation, _saveIds, which holds the person at each place.
 * InitPanel deals it and sets the portraits; OnClick keeps the first tapped place in _cacheIndexID
 * and hands a second one to ExChange. That swaps the two entries at once, slides the nodes, and
 * redraws and tests the order when the slide ends. _isCanChange shuts out taps between those two
 * moments.
 */
#include "cities/Macao/At_12_GameTC_Macao.h"

#include <algorithm>
#include <utility>

#include "cities/Macao/MacaoExtention.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/tasks/AT_IssueTask.h"

namespace tw = engine::tween;

void At_12_GameTC_Macao::Describe(engine::Fields<At_12_GameTC_Macao>& f) {
    using T = At_12_GameTC_Macao;
    f.Base<BaseGamePanel>();
    f.Field("_img_Heads", &T::_img_Heads);
    f.Field("_familyClickItems", &T::_familyClickItems);
    f.Field("_heads", &T::_heads);
    f.Field("_currectStr", &T::_currectStr);
    // This visit's draw, for the scripted runs that read it.
    f.Field("_saveIds", &T::_saveIds);
    f.Field("_task", &T::_task);
}

AT_TaskBase* At_12_GameTC_Macao::PanelTask() const {
    return _task.Get();
}

std::vector<int> At_12_GameTC_Macao::Deal(int places) {
    std::vector<int> ids;
    for (int i = 0; i < places; ++i) ids.push_back(i);
    MacaoExtention::RandomList(ids);
    // An empty list has neither a 0 to find nor a back() to swap with. Otherwise a shuffle of
    // 2,0,1 becomes 2,1,0.
    if (!ids.empty()) {
        auto zero = std::find(ids.begin(), ids.end(), 0);
        std::swap(*zero, ids.back());
    }
    return ids;
}

void At_12_GameTC_Macao::InitPanel() {
    BaseGamePanel::InitPanel();
    _cacheIndexID = -1;
    _isCanChange = true;
    _saveIds = Deal(static_cast<int>(_familyClickItems.size()));
    for (int p = 0; p < static_cast<int>(_saveIds.size()); ++p) SetItem(p);
    nodesteps::BindPresses(_familyClickItems, this, [this](int i) { OnClick(i); });
}

void At_12_GameTC_Macao::SetItem(int place) {
    engine::Image* head = nodesteps::At(_heads, place);
    const int person = _saveIds[static_cast<size_t>(place)];
    // A person without a portrait in _img_Heads leaves the sprite at this place as it was.
    if (head && person < static_cast<int>(_img_Heads.size()))
        head->SetOverrideSprite(_img_Heads[static_cast<size_t>(person)]);
}

void At_12_GameTC_Macao::Grow(int place, bool selected) {
    if (engine::Node* n = nodesteps::At(_familyClickItems, place)) {
        // Ends a scale still running from an earlier tap. ExChange calls Grow before it starts the
        // moves, so this kill comes too early to stop them.
        tw::KillTweens(n);
        tw::ScaleTo(n, selected ? 1.2f : 1.0f, 0.1f);
    }
}

void At_12_GameTC_Macao::OnClick(int index) {
    if (!_isCanChange || !TaskLive()) return;
    if (_cacheIndexID < 0) {
        Grow(index, true);
        _cacheIndexID = index;
    } else if (_cacheIndexID == index) {
        Grow(index, false);
        _cacheIndexID = -1;
    } else {
        ExChange(_cacheIndexID, index);
    }
}

void At_12_GameTC_Macao::ExChange(int a, int b) {
    if (!_isCanChange) return;
    _isCanChange = false;
    Grow(a, false);
    Grow(b, false);
    std::swap(_saveIds[static_cast<size_t>(a)], _saveIds[static_cast<size_t>(b)]);
    // The portraits change places: the places stay, the persons move.
    auto arrived = engine::Guard(this, [this, a, b] {
        SetItem(a);
        SetItem(b);
        _isCanChange = true;
        _cacheIndexID = -1;
        if (CheckResult()) OverGame(true);
    });
    engine::Node* na = nodesteps::At(_familyClickItems, a);
    engine::Node* nb = nodesteps::At(_familyClickItems, b);
    // Without both nodes there is nothing to slide, so the swap finishes at once.
    if (!na || !nb) {
        arrived();
        return;
    }
    const engine::Vec3 pa = na->LocalPosition(), pb = nb->LocalPosition();
    tw::LocalMoveTo(na, pb, kSwapSeconds);
    // The nodes only act out the swap: at the end each jumps back to its own place and SetItem
    // exchanges the sprites there. List index and screen place therefore stay matched for the next
    // tap.
    tw::LocalMoveTo(nb, pa, kSwapSeconds)
        .OnComplete([na = engine::Handle<engine::Node>(na), nb = engine::Handle<engine::Node>(nb),
                     pa, pb, arrived] {
            if (engine::Node* x = na.Get()) x->SetLocalPosition(pa);
            if (engine::Node* y = nb.Get()) y->SetLocalPosition(pb);
            arrived();
        });
}

// Persons 2,1,0 read as "210". No separator is written, so the accepted orders must be spelled the
// same way.
std::string At_12_GameTC_Macao::GetResultStr() const {
    std::string s;
    for (int id : _saveIds) s += std::to_string(id);
    return s;
}

bool At_12_GameTC_Macao::CheckResult() const {
    const std::string s = GetResultStr();
    return std::find(_currectStr.begin(), _currectStr.end(), s) != _currectStr.end();
}

void At_12_GameTC_Macao::OverGame(bool win) {
    // The task may have ended during the slide; then no result is reported and the panel is left
    // open.
    if (!TaskLive()) return;
    if (win)
        CompletePanelTask();
    else
        FailPanelTask();
    CloseWindow();
}

QV_COMPONENT(At_12_GameTC_Macao);
