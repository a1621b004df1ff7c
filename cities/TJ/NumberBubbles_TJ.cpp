/*
 * Puts a round's numbers on the bubbles and turns a press into one of two reactions. The growing
 * and shrinking is left to a ChoiceBubbles_TJ, which calls back SetButtons to switch the taps. The
 * right index and the reactions are the owner's fields, reached by reference, so the owner must
 * outlive this set.
 */
#include "cities/TJ/NumberBubbles_TJ.h"

#include <string>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

NumberBubbles_TJ::NumberBubbles_TJ(const engine::Object& owner,
                                   std::vector<engine::Handle<engine::Node>>& paopao,
                                   std::vector<engine::Handle<engine::Button>>& paopaoBtn,
                                   std::vector<engine::Handle<engine::Text>>& paopaoNums,
                                   bool& showing, int& rightID, std::function<void()>& winAc,
                                   std::function<void()>& failAc)
    : owner_(owner),
      buttons_(paopaoBtn),
      nums_(paopaoNums),
      rightID_(rightID),
      winAc_(winAc),
      failAc_(failAc),
      set_(owner, paopao, showing, kHidden, kShown, [this](bool on) { SetButtons(on); }) {}

void NumberBubbles_TJ::InitPaopaoNums(const std::vector<int>& numbers, int rightIndex,
                                      std::function<void()> winAction,
                                      std::function<void()> failAction) {
    winAc_ = nullptr;
    failAc_ = nullptr;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
        // A bubble without a number gets an empty text: with the numbers 3 and 5 and three
        // buttons, the third is blank.
        if (engine::Text* t = i < static_cast<int>(nums_.size()) ? nums_[i].Get() : nullptr)
            t->SetText(i < static_cast<int>(numbers.size()) ? std::to_string(numbers[i]) : "");
        // Replaced, not added, since this runs for each round: with added listeners a press in
        // round 3 would call ClickPaopao three times.
        if (engine::Button* b = buttons_[i].Get())
            b->ReplaceClickListeners(engine::Guard(&owner_, [this, i] { ClickPaopao(i); }));
    }
    rightID_ = rightIndex;
    winAc_ = std::move(winAction);
    failAc_ = std::move(failAction);
}

void NumberBubbles_TJ::ClickPaopao(int index) {
    engine::Log::Info("ClickPaopao");
    // Closed before the reaction, so the showing flag is already false and a reaction can open the
    // set again.
    set_.Close();
    // A copy, because a reaction may set up the next round and so overwrite winAc_ and failAc_
    // while it is still running.
    std::function<void()> reaction = index == rightID_ ? winAc_ : failAc_;
    if (reaction) reaction();
}

void NumberBubbles_TJ::SetButtons(bool on) {
    for (const auto& b : buttons_)
        if (engine::Button* button = b.Get())
            if (auto* image = button->GetNode()->GetComponent<engine::Image>())
                image->SetRaycastTarget(on);
}
