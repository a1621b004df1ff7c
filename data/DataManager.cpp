#include "data/DataManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/JsonConversion.h"
#include "data/SaveJson.h"
#include "data/UserFileData.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/SceneProcesser.h"

using engine::Log;

namespace {

constexpr const char* kClassName = "DataManager";

// The save file keeps a value only up to its first "#" for older readers.
// In JSON a "#" can only stand inside a string, where "\u0023" is the same
// character, so the saved text holds none and reads back unchanged.
std::string WithoutHash(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    for (char c : json) {
        if (c == '#')
            out += "\\u0023";
        else
            out += c;
    }
    return out;
}

}  // namespace

void DataManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The foundation reads the save only through these; they look the live
    // manager up on every call, so a later manager serves them too.
    AudioSourceManager::SetSavedVolumesSource([]() -> std::optional<std::pair<float, float>> {
        DataManager* data = Instance();
        if (!data) return std::nullopt;
        const HallDataAsset& hall = data->localSaveStruct.HallDataAsset;
        return std::make_pair(hall.volumeSize, hall.soundSize);
    });
    SceneProcesser::SetFirstCityPendingSource([] {
        DataManager* data = Instance();
        return data && !data->localSaveStruct.NewGuideDataAsset.isEnterDHFirst;
    });
    // A duplicate neither loads nor writes: its model would overwrite the
    // live one's save at the next pause.
    if (Instance() != this) return;
    localSaveStruct = GetLocalData("");
    isNewPhone = localSaveStruct.PlayerBasicDataAsset.time == 0;
}

void DataManager::OnStart() {
    if (Instance() != this) return;
    const HallDataAsset& hall = localSaveStruct.HallDataAsset;
    AudioSourceManager::Instance()->SetMusicSound(hall.volumeSize, hall.soundSize);
}

LocalSaveStruct DataManager::GetLocalData(std::string_view info) {
    (void)info;
    std::string text = UserFileData::GetInstance().GetStringForKey(LocalSaveStruct::kClassName, "");
    if (text.empty()) {
        InitAndSetAllGameData("");
        return localSaveStruct;
    }
    LocalSaveStruct model;
    const engine::FieldErrors errors = ReadSaveJson(text, model);
    if (errors.Unreadable()) {
        const std::string why = errors.Text();
        Log::Warning(why);
        Log::Error(std::string(kClassName) + ": the save could not be read: " + why);
        // Keep the unreadable save before a fresh one can replace it.
        UserFileData::GetInstance().KeepFileAside("unreadable");
        return LocalSaveStruct();
    }
    if (!errors.Empty()) {
        // The copy is taken now, while the file still holds what was read.
        std::optional<std::string> aside = UserFileData::GetInstance().CopyFileAside("damaged");
        Log::Error(std::string(kClassName) + ": the save read with " +
                   std::to_string(errors.count) + " member error(s) (" +
                   (aside ? "copied aside as " + *aside : std::string("not yet copied aside")) +
                   "; the members that read are kept): " + errors.Text());
        if (errors.Has(engine::FieldError::Kind::Negative)) {
            Log::Warning(std::string(kClassName) + ": negative values read as 0: " +
                         errors.Text(engine::FieldError::Kind::Negative));
        }
    }
    return model;
}

std::string DataManager::GetAllDataJson() const {
    return JsonConversion::GetClassToJson(localSaveStruct);
}

bool DataManager::InitAndSetAllGameData(std::string_view jsonStr) {
    LocalSaveStruct model;
    if (!jsonStr.empty()) {
        if (engine::JsonStatus s = JsonConversion::JsonToClass(jsonStr, model); !s) {
            Log::Error(std::string(kClassName) + ": the save model was not replaced: " + s.error);
            return false;
        }
    }
    InitAndSetAllGameData(std::move(model));
    return true;
}

void DataManager::InitAndSetAllGameData(LocalSaveStruct model) {
    localSaveStruct = std::move(model);
    localSaveStruct.PlayerBasicDataAsset.version = "1.0.0";
}

bool DataManager::Save() {
    UserFileData& store = UserFileData::GetInstance();
    store.SetStringForKey(LocalSaveStruct::kClassName, WithoutHash(GetAllDataJson()));
    return store.SaveFile();
}

void DataManager::StampTime() {
    localSaveStruct.PlayerBasicDataAsset.SetTime(HallTimeService::Instance()->GetCurTimeStamp());
}

bool DataManager::WritesOnPauseAndQuit() const {
    if (IsLive()) return true;
    // A duplicate is silent; the held model says why the file stays as it is.
    if (Instance() == this)
        Log::Info(std::string(kClassName) + ": start-up has not settled the save; nothing written");
    return false;
}

void DataManager::OnApplicationQuit() {
    if (!WritesOnPauseAndQuit()) return;
    Log::Info("Quit");
    StampTime();
    if (!Save()) return;
    Log::Info(std::string("<color=#F08080>") + kClassName + ": ========================>QuiteSave" +
              "</color>");
}

void DataManager::OnApplicationPause(bool paused) {
    if (!paused || !WritesOnPauseAndQuit()) return;
    Log::Info("Pause");
    StampTime();
    if (!Save()) return;
    Log::Info(std::string("<color=#F08080>") + kClassName + ": ========================>PauseSave" +
              "True" + "</color>");
}

LevelDataPtr DataManager::BaseIDGetLevelData(int cityID) {
    return localSaveStruct.LevelDataAsset.GetLevelDataForID(cityID);
}

std::vector<std::string> DataManager::GetAllKey() {
    return UserFileData::GetInstance().GetAllKey();
}

void DataManager::DeleteAll() {
    UserFileData::GetInstance().DeleteFile();
}

void DataManager::SetUploadAddressSource(std::function<std::string()> source) {
    uploadAddressSource_ = std::move(source);
}

std::string DataManager::UploadAddress() {
    return uploadAddressSource_ ? uploadAddressSource_() : std::string();
}

void DataManager::SendPlayerData() {
    StartRoutine(UploadRoutine());
}

engine::Routine DataManager::UploadRoutine() {
    const std::string url = UploadAddress();
    if (url.empty()) {
        Log::Info("无数据发送URL不发送数据！");
        co_return;
    }
    std::string body = GetAllDataJson();
    engine::HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}};
    options.connectTimeoutSeconds = kUploadTimeoutSeconds;
    options.timeoutSeconds = kUploadTimeoutSeconds;
    Log::Info("数据发送！");
    // The save holds account data, so only its size is logged.
    Log::Info("save upload: " + std::to_string(body.size()) + " bytes");
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpPost(url, std::move(body), std::move(options));
    co_await request;
    if (request->Succeeded())
        Log::Info("发送数据————Suc!");
    else
        Log::Warning("发送数据————Fail!");
}

QV_COMPONENT(DataManager);
