#pragma once

// Header only and free of GoogleTest, so benchmarks build their levels the
// way the tests do.

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "platform/ADMgr.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"

namespace qvtest {

struct GameRoot {
    DataManager* data = nullptr;
    CFGMananger* cfg = nullptr;
};

// The persistent game root as the "App" scene holds it (sounds, save model,
// configuration, toasts, ads, analytics) and the SDK manager beside it; the
// caller hands the configuration its tables.
inline GameRoot MakeGameRoot() {
    engine::Node* root = engine::Node::Create("GameConfig");
    for (int i = 0; i < 3; ++i) root->AddComponent<engine::AudioSource>();
    AudioSourceManager::RegisterGameRoot(root);
    GameRoot parts;
    parts.data = root->AddComponent<DataManager>();
    parts.cfg = root->AddComponent<CFGMananger>();
    auto* tips = root->AddComponent<TipsMgr>();
    tips->tipsCanvasPref = "TipsCanvas/TipsCanvas";
    tips->tipsFcPref = "TipsFc/TipsFc";
    root->AddComponent<ADMgr>();
    root->AddComponent<StatisticsMgr>();
    engine::MarkPersistent(root);
    engine::Node* sdk = engine::Node::Create("SDKMananger");
    sdk->AddComponent<SDKMananger>();
    engine::MarkPersistent(sdk);
    return parts;
}

}  // namespace qvtest
