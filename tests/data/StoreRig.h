#pragma once

#include <memory>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/core/Node.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/TestEngine.h"

namespace storetest {

// A fresh save and an editable configuration over a private data folder: the
// two singletons the economy and hall records read.
class StoreTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        root_ = engine::Node::Create("GameConfig");
        engine::MarkPersistent(root_);
        data_ = root_->AddComponent<DataManager>();
        cfgMgr_ = root_->AddComponent<CFGMananger>();
        cfgMgr_->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        cfg_ = std::make_shared<WCFGDataAsset>();
        cfgMgr_->SetWCFGDataAsset(cfg_);
        StepFrames(1);
        log_.Clear();
    }

    LocalSaveStruct& Save() { return data_->localSaveStruct; }

    savetest::SaveFolder folder_;
    engine::Node* root_ = nullptr;
    DataManager* data_ = nullptr;
    CFGMananger* cfgMgr_ = nullptr;
    // Shared with the holder, so a test may change rows after setting it.
    std::shared_ptr<WCFGDataAsset> cfg_;
};

}  // namespace storetest
