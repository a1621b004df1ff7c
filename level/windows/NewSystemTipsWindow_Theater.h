#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/content/FieldKinds.h"
#include "level/windows/NewSystemTipsWindow.h"

// The notice of a newly available theater place: the feature notice with a
// template of its own.
class NewSystemTipsWindow_Theater : public NewSystemTipsWindow {
public:
    static void Describe(engine::Fields<NewSystemTipsWindow_Theater>& f);

    void OpenNewSystemTipsWindow_Theater(const std::string& tipsStr,
                                         std::function<void()> confirmAction) {
        OpenNewSystemTipsWindow(tipsStr, std::move(confirmAction));
    }
};
