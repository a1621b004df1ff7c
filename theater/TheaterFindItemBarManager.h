#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "foundation/touch/DUIScrollRect.h"
#include "theater/TheaterFindItem.h"

// The theater's find bar at the bottom of the screen: one item per target.
// Seven items fit; from eight on the strip widens and scrolls to the item
// just found.
class TheaterFindItemBarManager : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterFindItemBarManager>& f);

    static constexpr float kItemWidth = 102;
    static constexpr int kVisibleItems = 7;

    // Any of the three may be empty: that kind is then not shown.
    void Init(int gridCount, const std::vector<engine::SpritePtr>& sprites,
              const std::vector<std::string>& names, const std::vector<std::string>& nums);
    void SetItemBar(int gridCount);
    void SetScrollbarValue(int index);
    void MoveUpBar();
    TheaterFindItem* ItemAt(int i) const;

    std::vector<engine::Handle<TheaterFindItem>> theaterFindItems;
    engine::Handle<engine::UiRect> content;
    engine::Handle<engine::Node> theaterFindItemObj;
    engine::Handle<DUIScrollRect> _scrollRect;
    engine::Tween _tween;
};
