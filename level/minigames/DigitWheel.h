#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

// A digit wheel of a code panel: ten digit objects, entry d showing digit d,
// exactly one of them shown. A turn moves it on by one, 9 going round to 0.
// The panel keeps the objects (scene data); the wheel only shows and hides
// them and remembers the digit shown.
class DigitWheel {
public:
    static constexpr int kDigits = 10;

    DigitWheel() = default;
    // Shows digit 0. A list of another length is logged; missing digit
    // objects are skipped when shown or hidden.
    explicit DigitWheel(std::vector<engine::Handle<engine::Node>> digits);

    int Shown() const { return shown_; }
    // The next digit, 0 after 9.
    void Turn();
    // Every digit object hidden, then digit d shown (d outside 0..9 is
    // ignored with a log line).
    void SetTo(int d);
    // The object of digit d; null when absent.
    engine::Node* DigitNode(int d) const;

    using Digits = std::vector<engine::Handle<engine::Node>>;
    // A panel's four wheels over its four lists of digit objects, in order.
    static std::array<DigitWheel, 4> FourOf(const Digits& a, const Digits& b, const Digits& c,
                                            const Digits& d) {
        return {DigitWheel(a), DigitWheel(b), DigitWheel(c), DigitWheel(d)};
    }
    // The scene fields of a four-wheel panel: nums1..nums4, ten digit
    // objects each, and the wheels' buttons.
    template <class Panel>
    static void DescribeFour(engine::Fields<Panel>& f) {
        f.Field("nums1", &Panel::nums1);
        f.Field("nums2", &Panel::nums2);
        f.Field("nums3", &Panel::nums3);
        f.Field("nums4", &Panel::nums4);
        f.Field("buttons", &Panel::buttons);
    }

    // Every wheel shows its digit of `code` (as many digits as wheels).
    static bool Reads(std::span<const DigitWheel> wheels, std::span<const int> code);
    // Scene calls carry no argument: button k is bound here to turn(k).
    // The calls stop with `owner`.
    static void BindTurns(const std::vector<engine::Handle<engine::Button>>& buttons,
                          const engine::Object* owner, std::function<void(int)> turn);

private:
    void ShowDigit(int d, bool shown) const;

    std::vector<engine::Handle<engine::Node>> digits_;
    int shown_ = 0;
};
