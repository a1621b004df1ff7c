/*
 * Switches a pair of nodes in opposite directions; each handle is checked on its own, so an empty
 * one does not stop the other node from being switched.
 */
#include "foundation/OpenWin.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"

void OpenWin::Describe(engine::Fields<OpenWin>& f) {
    f.Field("openWin", &OpenWin::openWin);
    f.Field("closeWin", &OpenWin::closeWin);
    f.Method("Z_Open", &OpenWin::Z_Open);
    f.Method("Z_Close", &OpenWin::Z_Close);
}

void OpenWin::Z_Open() {
    if (engine::Node* n = openWin.Get()) PXUtils::Show(n);
    if (engine::Node* n = closeWin.Get()) PXUtils::Hide(n);
}

void OpenWin::Z_Close() {
    if (engine::Node* n = openWin.Get()) PXUtils::Hide(n);
    if (engine::Node* n = closeWin.Get()) PXUtils::Show(n);
}

QV_COMPONENT(OpenWin);
