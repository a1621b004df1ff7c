/*
 * Lets scene calls open a panel by number through the current level. Only the forwarders are
 * registered by name; Z_Open does the work, and without a level it does nothing.
 */
#include "cities/SD/OpenTC_SD.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void OpenTC_SD::Describe(engine::Fields<OpenTC_SD>& f) {
    using T = OpenTC_SD;
    f.Method("Z_Open0", &T::Z_Open0);
    f.Method("Z_Open1", &T::Z_Open1);
    f.Method("Z_Open2", &T::Z_Open2);
    f.Method("Z_Open3", &T::Z_Open3);
    f.Method("Z_Open4", &T::Z_Open4);
    f.Method("Z_Open5", &T::Z_Open5);
}

void OpenTC_SD::Z_Open(int index) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(index);
}

QV_COMPONENT(OpenTC_SD);
