/*
 * Shows one digit object out of a wheel's list and compares a row of wheels with a code. shown_ is
 * what counts: Turn and SetTo update it even when a digit object is missing, and Reads looks at
 * nothing else.
 */
#include "level/minigames/DigitWheel.h"

#include <string>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

DigitWheel::DigitWheel(std::vector<engine::Handle<engine::Node>> digits)
    : digits_(std::move(digits)) {
    if (digits_.size() != static_cast<size_t>(kDigits))
        engine::Log::Error("DigitWheel: 转轮应有10个数字，实际" + std::to_string(digits_.size()));
    // The scene may have several digits active. Turn hides just the current one, so it relies on
    // this full reset.
    SetTo(0);
}

engine::Node* DigitWheel::DigitNode(int d) const {
    if (d < 0 || static_cast<size_t>(d) >= digits_.size()) return nullptr;
    return digits_[d].Get();
}

void DigitWheel::ShowDigit(int d, bool shown) const {
    if (engine::Node* n = DigitNode(d)) n->SetActive(shown);
}

void DigitWheel::Turn() {
    ShowDigit(shown_, false);
    // From 8 the wheel goes to 9; at 9 the test 9 >= 10 - 1 holds and it goes to 0.
    shown_ = shown_ >= kDigits - 1 ? 0 : shown_ + 1;
    ShowDigit(shown_, true);
}

void DigitWheel::SetTo(int d) {
    if (d < 0 || d >= kDigits) {
        engine::Log::Error("DigitWheel: 无效数字 " + std::to_string(d));
        return;
    }
    for (int i = 0; i < static_cast<int>(digits_.size()); ++i) ShowDigit(i, false);
    shown_ = d;
    ShowDigit(d, true);
}

bool DigitWheel::Reads(std::span<const DigitWheel> wheels, std::span<const int> code) {
    // Lists of different length never match, while two empty ones do.
    if (wheels.size() != code.size()) return false;
    for (size_t k = 0; k < wheels.size(); ++k)
        if (wheels[k].Shown() != code[k]) return false;
    return true;
}

void DigitWheel::BindTurns(const std::vector<engine::Handle<engine::Button>>& buttons,
                           const engine::Object* owner, std::function<void(int)> turn) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i].Get();
        if (!b) {
            engine::Log::Error("DigitWheel: 没有设置第" + std::to_string(i) + "个转轮按钮");
            // Skipping keeps the numbering: without button 1, button 2 still calls turn(2).
            continue;
        }
        const int k = static_cast<int>(i);
        b->Clicked().Add(engine::Guard(owner, [turn, k] { turn(k); }));
    }
}
