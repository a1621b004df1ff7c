#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "data/DataManager.h"
#include "data/JsonConversion.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/DesktopSdk.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "platform/AdressMsg.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/MessageBox.h"
#include "platform/SDKFlowManager.h"
#include "platform/SDKMananger.h"
#include "platform/UpdateMsg.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tools/devserver/DevServer.h"

namespace sdktest {

using qvtest::RepoRoot;

// A fresh run of the "App" scene's platform side: a private data folder, the
// shipped templates, the save model, the desktop stand-in SDK, and the local
// API server stand-in on a free loopback port, which the version check uses.
class SdkTest : public qvtest::EngineTest {
protected:
    SdkTest() {
        engine::Content().SetContentRoot(RepoRoot() / "content");
        HallTimeService::ReleaseInstance();
    }
    ~SdkTest() override {
        MessageBox::Dispose();
        DataManager::SetUploadAddressSource({});
        SDKMananger::SetServerBase(SDKMananger::kDefaultServerBase);
        HallTimeService::ReleaseInstance();
        AudioSourceManager::ReleaseInstance();
        server_.reset();
    }

    bool StartServer() {
        qvdev::DevServerOptions options;
        options.root = serverRoot_;
        options.log = [](const std::string&) {};
        server_ = std::make_unique<qvdev::DevServer>(options);
        std::string why;
        if (!server_->Start(why)) {
            ADD_FAILURE() << "devserver: " << why;
            return false;
        }
        SDKMananger::SetServerBase(server_->Origin());
        return true;
    }
    std::string Api(std::string_view endpoint) const {
        return server_->Origin() + qvdev::DevServer::kApiPrefix + std::string(endpoint);
    }
    // Scripted odd replies of the stand-in (its script.json).
    void Script(std::string_view json) {
        std::ofstream(serverRoot_ / "script.json", std::ios::binary | std::ios::trunc) << json;
    }
    // A save the stand-in holds for `playerId`.
    void ServerSave(const std::string& playerId, const LocalSaveStruct& save) {
        std::filesystem::create_directories(serverRoot_ / "saves");
        std::ofstream(serverRoot_ / "saves" / (playerId + ".json"), std::ios::binary)
            << JsonConversion::GetClassToJson(save);
    }

    // The objects of the "App" scene this side needs, created as the scene
    // file would: the save first, then the bridge.
    SDKMananger* StartApp() {
        dm_ = engine::Node::Create("DataManager")->AddComponent<DataManager>();
        canvas_ = engine::Node::Create("AppBg");
        canvas_->AddComponent<engine::Canvas>();
        engine::Node* btn = engine::Node::Create("_Btn_EnterGame", canvas_);
        btn->AddComponent<engine::Image>();
        loginBtn_ = btn->AddComponent<engine::Button>();
        sdk_ = engine::Node::Create("SDKMananger")->AddComponent<SDKMananger>();
        return sdk_;
    }
    // OnStart as the game root calls it.
    void RunChain() {
        sdk_->OnStart(
            loginBtn_,
            [this] {
                ++flowEnds_;
                loadsAtEnd_ = Sdk().CountCalls("load");
            },
            [this](float v, std::string text) {
                progress_.push_back({v, std::move(text)});
            });
    }

    engine::DesktopSdk& Sdk() { return *engine::AndroidBridge::Get().StandIn(); }
    SDKFlowManager& Chain() { return *sdk_->flows; }

    // Frames with a short real pause, for answers that come over sockets.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2500) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            StepFrames(1);
        }
        return done();
    }
    bool StepUntilFlow(int index) {
        return StepUntil([&] { return Chain().nowFlow == index; });
    }

    // A tap on the object's screen point, as a finger would make it.
    bool Tap(engine::Node* node) {
        if (!node) return false;
        std::optional<engine::Vec2> at = engine::LocateOnScreen(node);
        if (!at) return false;
        engine::ScriptedInput input;
        input.Press(1, *at);
        StepFrames(1);
        input.Release(1);
        StepFrames(2);
        return true;
    }
    // The box on screen with this message, or null.
    static std::shared_ptr<MessageBox> BoxSaying(std::string_view content) {
        for (const auto& box : MessageBox::Showed()) {
            auto* text = box->GetComponent<engine::Text>(MessageBox::kContentPath);
            if (text && text->GetText() == content) return box;
        }
        return nullptr;
    }
    static std::string Caption(const std::shared_ptr<MessageBox>& box, const char* path) {
        auto* text = box->GetComponent<engine::Text>(path);
        return text ? text->GetText() : std::string("<none>");
    }
    static engine::Node* BoxButton(const std::shared_ptr<MessageBox>& box, const char* path) {
        return box && box->gameObject ? box->gameObject->Find(path) : nullptr;
    }

    struct Progress {
        float value;
        std::string text;
    };

    savetest::SaveFolder folder_;
    qvtest::TempFolder serverRoot_{"devroot"};
    std::unique_ptr<qvdev::DevServer> server_;
    DataManager* dm_ = nullptr;
    SDKMananger* sdk_ = nullptr;
    engine::Node* canvas_ = nullptr;
    engine::Button* loginBtn_ = nullptr;
    int flowEnds_ = 0;
    int loadsAtEnd_ = -1;  // ad loads asked for when the chain's end reached the caller
    std::vector<Progress> progress_;
};

}  // namespace sdktest
