#include "foundation/OpenWin.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void OpenWin::Z_Open() {
    if (engine::Node* n = openWin.Get()) PXUtils::Show(n);
    if (engine::Node* n = closeWin.Get()) PXUtils::Hide(n);
}

void OpenWin::Z_Close() {
    if (engine::Node* n = openWin.Get()) PXUtils::Hide(n);
    if (engine::Node* n = closeWin.Get()) PXUtils::Show(n);
}

QV_COMPONENT(OpenWin);
