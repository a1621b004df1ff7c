// A message of the Android SDK, {"type", "msg", "data"}, delivered to the
// receiver "SDKMananger" as the Java side sends it.
#include <string>

#include "data/DataManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/SDKFlowManager.h"
#include "platform/SDKMananger.h"
#include "platform/SDKRecieveData.h"

namespace {

// What a message can change, member by member.
struct State {
    std::string version, playerID, uuid, save;
    int gameID, chanelID, nowFlow;
    bool isADReady;

    static State Of(SDKMananger& s, DataManager& dm) {
        return {s.version, s.playerID, s.uuid,           dm.GetAllDataJson(),
                s.gameID,  s.chanelID, s.flows->nowFlow, s.isADReady};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    const std::string message(qvfuzz::Text(data, size));

    // A new run's "App" side: the save model, then the bridge; the start-up
    // chain has not started, so no flow waits for an answer.
    qvfuzz::GameRun run;
    DataManager* dm = engine::Node::Create("DataManager")->AddComponent<DataManager>();
    SDKMananger* sdk = engine::Node::Create("SDKMananger")->AddComponent<SDKMananger>();
    const State before = State::Of(*sdk, *dm);

    engine::AndroidBridge::Send(SDKMananger::kReceiverName, message);
    run.Frames(2);
    FUZZ_CHECK(SDKMananger::Instance() == sdk, "the bridge went away");
    State after = State::Of(*sdk, *dm);

    // Only the member the message's type names may change.
    engine::JsonResult<engine::JsonValue> parsed = engine::JsonValue::Parse(message);
    const engine::JsonValue* type =
        parsed && parsed.value.IsObject() ? parsed.value.Find("type") : nullptr;
    const std::string t = type && type->StringIf() ? *type->StringIf() : std::string();
    if (t == SDKRecieveData::versionIDData) after.version = before.version;
    if (t == SDKRecieveData::gameIDData) after.gameID = before.gameID;
    if (t == SDKRecieveData::channelData) after.chanelID = before.chanelID;
    if (t == SDKRecieveData::adIsReadyData) after.isADReady = before.isADReady;
    FUZZ_CHECK(after.version == before.version && after.playerID == before.playerID &&
                   after.uuid == before.uuid && after.save == before.save &&
                   after.gameID == before.gameID && after.chanelID == before.chanelID &&
                   after.nowFlow == before.nowFlow && after.isADReady == before.isADReady,
               "a message changed what its type does not name");
    return 0;
}
