#include "cities/EMS/AT_BaseTask_SFPX_EMS.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "tests/cities/EMS/EMSSceneFixture.h"

namespace {

using emsscene::EMSSceneTest;

class BuddhaLightTest : public EMSSceneTest {
protected:
    AT_BaseTask_SFPX_EMS* Light() { return Get<AT_BaseTask_SFPX_EMS>("task_8"); }
    engine::AudioSource* Loop() { return AudioSourceManager::Instance()->audioSource[2].Get(); }
};

// The loop channel is shared: the light leaving the scene stops only its own sound.
TEST_F(BuddhaLightTest, LeavingTheSceneStopsTheLoopOnlyWhenTheLightHoldsIt) {
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        Finished({});
        LoadEMS();
        AT_BaseTask_SFPX_EMS* light = Light();
        ASSERT_TRUE(light && !light->isComplete);
        if (lit) {
            ASSERT_TRUE(StepUntil([&] { return light->IsLit(); }, 60));
        } else {
            // Another loop holds the channel while the light is dark.
            LevelSceneMananger::Instance()->PlayLoopAudio(AT_BaseTask_SFPX_EMS::kSound, 1, true);
        }
        ASSERT_TRUE(Loop() && Loop()->IsPlaying());
        engine::DestroyImmediate(light->GetNode());
        EXPECT_EQ(Loop()->IsPlaying(), !lit);
        AudioSourceManager::Instance()->StopLoopMusic();
    }
}

}  // namespace
