/*
 * Keeps what a page switch needs between calls: the content rectangle cached by OnCreate, the
 * current index, and the running slide, so that the next switch can stop it.
 */
#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

// Switches the purchasing window's pages and lights the current page mark.
class PurchasingCityScrollViewHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PurchasingCityScrollViewHelper>& f);

    void OnCreate() override;
    void FlashCurIndex(int _indexTo);

    engine::Handle<engine::ScrollView> _scrollbar;
    engine::Handle<engine::UiRect> _scrollRec;
    std::vector<engine::Handle<engine::Node>> _tips;  // page marks
    int _curIndex = 0;
    // Distance between neighbouring pages, in the units of the content's position.
    float _screenWidth = 1080;

private:
    engine::Tween move_;
};
