/*
 * Binds the loading bar's slider to its field name, so that scene data can supply it.
 */
#include "foundation/startup/LoadingSceneProgressUpdater.h"

#include "engine/content/ComponentTypes.h"

void LoadingSceneProgressUpdater::Describe(engine::Fields<LoadingSceneProgressUpdater>& f) {
    f.Field("_slider_Process", &LoadingSceneProgressUpdater::_slider_Process);
}

QV_COMPONENT(LoadingSceneProgressUpdater);
