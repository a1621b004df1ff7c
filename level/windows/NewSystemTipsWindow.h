#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

// The notice of a newly available feature (a delegation slot). It closes
// through its back button or a button its template wires to
// BtnClick_CloseWindow; the closing runs the notice's action once.
class NewSystemTipsWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<NewSystemTipsWindow>& f);

    // confirmAction may be empty; it replaces any close callback set before.
    void OpenNewSystemTipsWindow(const std::string& tipsStr, std::function<void()> confirmAction);

    engine::Handle<engine::Text> _tipsContentText;
};
