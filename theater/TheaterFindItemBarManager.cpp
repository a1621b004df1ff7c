/*
 * Builds a strip of find items from a template and moves it. Init sizes the strip, clones the
 * template once per grid place and keeps the items in order, so that ItemAt and SetScrollbarValue
 * can address them by index. Scrolling starts only with more items than fit, by the same limit
 * that SetItemBar uses for widening.
 */
#include "theater/TheaterFindItemBarManager.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"

void TheaterFindItemBarManager::Describe(engine::Fields<TheaterFindItemBarManager>& f) {
    using F = TheaterFindItemBarManager;
    f.Field("content", &F::content);
    f.Field("theaterFindItemObj", &F::theaterFindItemObj);
    f.Field("_scrollRect", &F::_scrollRect);
}

namespace tw = engine::tween;

namespace {

template <class T>
const T& At(const std::vector<T>& v, int i) {
    // Static, so the returned reference outlives the call. A list shorter than gridCount yields an
    // empty value, which InitItem takes as nothing to show.
    static const T none{};
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : none;
}

}  // namespace

void TheaterFindItemBarManager::Init(int gridCount, const std::vector<engine::SpritePtr>& sprites,
                                     const std::vector<std::string>& names,
                                     const std::vector<std::string>& nums) {
    SetItemBar(gridCount);
    engine::Node* tpl = theaterFindItemObj.Get();
    // Without a content rect the items go under the bar's own node.
    engine::Node* parent = content ? content->GetNode() : GetNode();
    for (int i = 0; i < gridCount && tpl; ++i) {
        engine::Node* n = engine::SceneFile::Clone(tpl, parent);
        if (!n) continue;
        n->SetName(tpl->Name() + "_" + std::to_string(i));  // one name per item, for scripts
        n->SetActive(true);
        n->SetLocalScale({1, 1, 1});
        auto* item = n->GetComponent<TheaterFindItem>();
        if (!item) continue;
        item->InitItem(At(sprites, i), At(names, i), At(nums, i));
        // Appended without emptying the list first. An item's index equals i only on a first call
        // in which each clone has the component.
        theaterFindItems.emplace_back(item);
    }
}

void TheaterFindItemBarManager::SetItemBar(int gridCount) {
    if (gridCount < kVisibleItems + 1 || !content) return;
    // Only the items beyond the visible seven count: 10 items give 3 * 102 = 306, used as both x
    // position and width delta. Up to seven items leave the strip as it was laid out.
    const float w = static_cast<float>(gridCount - kVisibleItems) * kItemWidth;
    content->SetAnchoredPosition({w, content->AnchoredPosition().y});
    content->SetSizeDelta({w, content->SizeDelta().y});
}

void TheaterFindItemBarManager::SetScrollbarValue(int index) {
    const int count = static_cast<int>(theaterFindItems.size());
    DUIScrollRect* scroll = _scrollRect.Get();
    if (count < kVisibleItems + 1 || !scroll) return;
    // Ends a scroll still under way, so that two tweens do not pull at the same position.
    _tween.Kill();
    // Dividing by count never reaches 1, so the last item is set to the far end by hand: of 10
    // items, index 4 goes to 0.4 and index 9 to 1 instead of 0.9.
    const float x =
        index == count - 1 ? 1.f : static_cast<float>(index) / static_cast<float>(count);
    _tween = tw::To(
        scroll, [](DUIScrollRect& s) { return s.NormalizedPosition(); },
        [](DUIScrollRect& s, engine::Vec2 v) { s.SetNormalizedPosition(v); }, engine::Vec2{x, 0.5f},
        0.2f);
}

void TheaterFindItemBarManager::MoveUpBar() {
    // A UI rect is moved by its anchored position, a plain node by its local one. The move is
    // relative, so each call lifts the bar another 100.
    if (auto* rect = GetNode()->GetComponent<engine::UiRect>())
        tw::AnchoredYTo(rect, rect->AnchoredPosition().y + 100, 0.25f)
            .SetEase(engine::Ease::Linear);
    else
        tw::LocalMoveAdd(GetNode(), {0, 100, 0}, 0.25f).SetEase(engine::Ease::Linear);
}

// Null for an index outside the list, which callers have to test.
TheaterFindItem* TheaterFindItemBarManager::ItemAt(int i) const {
    return i >= 0 && i < static_cast<int>(theaterFindItems.size())
               ? theaterFindItems[static_cast<size_t>(i)].Get()
               : nullptr;
}

QV_COMPONENT(TheaterFindItemBarManager);
