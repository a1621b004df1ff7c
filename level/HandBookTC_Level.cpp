/*
 * Shows the window at full scale together with its mask, skipping either when unset.
 */
#include "level/HandBookTC_Level.h"

#include "foundation/PXUtils.h"

void HandBookTC_Level::OpenWindow() {
    if (engine::Node* window = main.Get()) {
        window->SetLocalScale({1, 1, 1});
        PXUtils::Show(window);
    }
    if (engine::Node* mask = zhezhao.Get()) PXUtils::Show(mask);
}
