#pragma once

// The first city's small tasks in a scene of their own: a level manager that
// records the sounds it is asked to play, the task manager, a collection bar
// and the bubble pools, with the common resources loading as in the game.
// Tests add their objects as scene roots.

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/level/tasks/TaskSceneFixture.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace dhsmall {

class RecordingLevel_DH : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<RecordingLevel_DH>& f) { f.Base<LevelSceneMananger>(); }
    void PlayLevelAudio(std::string clipName) override { played.push_back(std::move(clipName)); }
    std::vector<std::string> played;
};

// Registered by each test source that includes this header; registering
// again is harmless.
QV_COMPONENT(RecordingLevel_DH);

class DHSmallTest : public levelhub::LevelHubTest {
protected:
    // The city "DH" with `objects` added as scene roots.
    void LoadDH(const std::vector<qvtest::scene::Obj>& objects, int barSlots = 3) {
        using qvtest::scene::Comp, qvtest::scene::Obj;
        qvtest::scene::Scene scene{
            Obj("LevelMgr").With({Comp("RecordingLevel_DH"), Comp("ChatMananger")}),
            Obj("ATMgr").With(Comp("ATBaseMananger").Id(2))};
        scene.Add(tasktest::BarAndBubbles(barSlots)).Add(objects);
        LoadCity("DH", scene);
        level_ = static_cast<RecordingLevel_DH*>(LevelSceneMananger::Instance());
        ASSERT_TRUE(level_);
        bar_ = level_->CollectBox();
        ASSERT_TRUE(bar_);
    }

    template <class T>
    static T* Get(const std::string& node) {
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static engine::Node* NodeAt(const std::string& path) {
        return engine::Node::FindInScenes(path, true);
    }
    std::vector<bool>& Flags() { return level_->GetATAchieveIsCompleteInfo(); }

    RecordingLevel_DH* level_ = nullptr;
    PassCollectBox* bar_ = nullptr;
};

}  // namespace dhsmall
