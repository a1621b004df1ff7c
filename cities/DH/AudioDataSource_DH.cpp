#include "cities/DH/AudioDataSource_DH.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AudioDataSource_DH);
