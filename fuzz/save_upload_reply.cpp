// The save upload's reply. The game ignores it: whatever the server answers,
// the model and the save file stay as they were.
#include <chrono>
#include <string>
#include <thread>

#include "data/DataManager.h"
#include "data/UserFileData.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "fuzz/support/FuzzSupport.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// One server and one run for every input: only the reply differs.
struct Run {
    qvfuzz::DataFolder folder;
    qvtest::LocalHttpServer server;
    engine::HeadlessDriver driver;
    DataManager* dm = nullptr;
    std::string saveFile;
    int finished = 0;
    qvtest::LocalHttpServer::Reply reply;

    Run() {
        server.On("/save", [this](const qvtest::LocalHttpServer::Request&) { return reply; });
        FUZZ_CHECK(server.Start(), "no loopback server");
        DataManager::SetUploadAddressSource([this] { return server.Url("/save"); });
        engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
            if (line == "发送数据————Suc!" || line == "发送数据————Fail!") ++finished;
        });
        dm = engine::Node::Create("DataManager")->AddComponent<DataManager>();
        dm->localSaveStruct.PlayerDataAsset.goldCount = 1234;
        FUZZ_CHECK(dm->Save(), "the save was not written");
        saveFile = folder.Read(UserFileData::kFileName).value_or("");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    static Run* run = new Run();  // kept for the whole process, like the server
    // The first byte picks the status, the rest is the body.
    static constexpr int kStatus[] = {200, 201, 204, 301, 400, 404, 500, 503};
    run->reply.status = size ? kStatus[data[0] % 8] : 200;
    run->reply.body = std::string(qvfuzz::Text(data, size).substr(size ? 1 : 0));
    run->reply.contentType = "application/json";

    const std::string before = run->dm->GetAllDataJson();
    const int finished = run->finished;
    run->dm->SendPlayerData();
    for (int i = 0; i < 20000 && run->finished == finished; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        run->driver.Frames(1);
    }
    FUZZ_CHECK(run->finished == finished + 1, "the upload did not end");
    const auto received = run->server.Received();
    run->server.ClearReceived();
    FUZZ_CHECK(received.size() == 1 && received[0].body == before, "the model was not sent");
    FUZZ_CHECK(run->dm->GetAllDataJson() == before, "the reply changed the model");
    FUZZ_CHECK(run->folder.Read(UserFileData::kFileName) == run->saveFile,
               "the reply changed the save file");
    return 0;
}
