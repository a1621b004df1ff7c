#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"

class OrderWindow;
class OrderWindowItem;

// One good of an order cell: its picture, held/asked in green or red, and
// a bubble with the good's name and city that closes by itself.
class OrderWantItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderWantItem>& f);

    static constexpr float kBubbleSeconds = 0.25f;
    static constexpr float kBubbleHold = 3;

    void Init(OrderWindowItem* item);
    void SetData(int wantitemid, const std::string& sche, bool complete);
    void ShowItem();
    void HideItem();
    void ShowSelectImg();
    void HideSelectImg();
    void Btn_Click();
    void PlayShow();
    void PlayBack(float delayTime);
    void FlashHorizontal();

    engine::Handle<engine::Image> _sourceImg;
    engine::Handle<engine::Image> _selectImg;
    engine::Handle<engine::Text> _schedule;
    // The label whose outline colour tells held from missing.
    engine::Handle<engine::Text> _NicerOutline;
    int _woodID = -1;  // -1: the slot holds no good
    engine::Handle<engine::Button> _clickButton;
    bool _isCompleted = false;
    engine::Handle<OrderWindow> _orderWindow;
    engine::Handle<engine::Text> _introductionInfo;
    engine::Handle<engine::Node> _introductionTrna;
    engine::Handle<engine::RowLayout> _Horizontal;
    engine::Handle<OrderWindowItem> _WindowItem;
    bool _iscnaShow = false;
    bool _is_show = false;
    bool _is_close = true;
    engine::Sequence _showTween;
    engine::Tween _hideTween;

private:
    void Closed();
};
