#include "foundation/startup/LoadingSceneProgressUpdater.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(LoadingSceneProgressUpdater);
