#pragma once

// The shipped Harbin scene, played through the kings, the pigeon, the ice
// fisher, the club chain and the small find tasks.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HRB/HRBSceneFixture.h"

namespace hrbtasksb {

class HRBTasksBTest : public hrbscene::HRBSceneTest {
protected:
    // With the city's sounds: the pigeon's is heard.
    HRBTasksBTest() { sounds_ = true; }

    void Visit(uint64_t seed = 1) {
        Finished({});
        LoadHRB(seed);
    }
    void TapWait(const std::string& element, double seconds = 0.5) {
        Tap(element);
        StepSeconds(seconds);
    }
    // Starts a giver's task and waits out its first bubble.
    void Trigger(const std::string& giver, AT_TaskBase& task) {
        TapWait(giver, 3);
        ASSERT_TRUE(task.isTaskTrigger) << giver;
    }
    static size_t Plays(std::string_view clip) {
        size_t n = 0;
        for (const auto& e : engine::AudioSystem::Get().Recorder()->Entries())
            if (e.kind == engine::SilentAudioBackend::Entry::Kind::Play && e.clip == clip) ++n;
        return n;
    }
    bool Failed() const { return log_.Contains("手动使任务失败！"); }
};

}  // namespace hrbtasksb
