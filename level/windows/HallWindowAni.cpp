/*
 * Gives hall windows the item animation interface without any motion: showing and going back only
 * run their callback, before the call returns.
 */
#include "level/windows/HallWindowAni.h"

#include "engine/content/ComponentTypes.h"

void HallWindowAni::Describe(engine::Fields<HallWindowAni>& f) {
    f.Field("_windowbase", &HallWindowAni::_windowbase);
    f.Field("_mainTran", &HallWindowAni::_mainTran);
}

// References set by the template win. The order matters, as the main node is taken from the window
// found one line earlier.
void HallWindowAni::OnCreate() {
    if (!_windowbase) _windowbase = GetComponent<HallWindowBase>();
    if (!_mainTran && _windowbase) _mainTran = _windowbase->_mainObj;
}

void HallWindowAni::Bron() {
    if (engine::Node* main = _mainTran.Get()) main->SetLocalScale({1, 1, 1});
}

void HallWindowAni::PlayShow(Action callback) {
    if (callback) callback();
}

void HallWindowAni::PlayBack(Action callback) {
    if (callback) callback();
}

QV_COMPONENT(HallWindowAni);
