#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LocalSaveStruct.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

// Owns the run's save model. Loads it from the save file when created,
// writes it when the application pauses or quits (once live, see IsLive),
// and uploads it on request.
// Every feature reads and changes `localSaveStruct` in memory.
class DataManager : public MonoSingleton<DataManager> {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The model stored in the save file under its class name; a fresh model
    // (version "1.0.0") when nothing is stored. A stored text that does not
    // read is logged and kept aside, and gives a fresh model (version
    // "0.0.0"). A text that reads with member errors (a value of the wrong
    // kind or out of range, a missing asset, an unknown member) is copied
    // aside and logged in one line; what read is kept, the rest keeps its
    // defaults. `info` is not used.
    LocalSaveStruct GetLocalData(std::string_view info);
    std::string GetAllDataJson() const;
    // Replaces the model by the given JSON (empty text: a fresh model) and
    // sets the version to "1.0.0". Text that does not read is logged, leaves
    // the model as it was and gives false.
    bool InitAndSetAllGameData(std::string_view jsonStr);
    // The same with a model already read (the server's checked copy).
    void InitAndSetAllGameData(LocalSaveStruct model);
    // Stores the model's JSON in the save file and writes the file; false
    // when the file could not be written (the previous save is kept).
    bool Save();
    // Uploads the whole model across frames; without an upload address it
    // logs and sends nothing.
    void SendPlayerData();
    // The city's progress, created on demand.
    LevelDataPtr BaseIDGetLevelData(int cityID);
    virtual std::vector<std::string> GetAllKey();
    // Deletes the save file; the model in memory stays and is written again
    // at the next pause.
    virtual void DeleteAll();

    // Where uploads go: the version check's save-upload address. Start-up
    // installs the source once the version check has answered; until then
    // there is no address and uploads are skipped.
    static void SetUploadAddressSource(std::function<std::string()> source);

    static constexpr float kUploadTimeoutSeconds = 3;

    // The run's model: the registered manager, once start-up has settled
    // which save the run plays. Only the live model is written on pause and
    // quit.
    bool IsLive() const { return Instance() == this && !startUpHold_; }
    // The start-up flows hold the model from their start until they end,
    // the server's copy weighed against it: a pause or quit in between
    // writes nothing, for its time stamp would make an unchecked save look
    // newer than the server's copy at the next start.
    void HoldUntilStartUpEnds() { startUpHold_ = true; }
    void StartUpEnded() { startUpHold_ = false; }

    LocalSaveStruct localSaveStruct;
    // True when the loaded model was never stamped on this device.
    bool isNewPhone = false;

private:
    bool WritesOnPauseAndQuit() const;
    static std::string UploadAddress();
    engine::Routine UploadRoutine();
    void StampTime();

    static inline std::function<std::string()> uploadAddressSource_;
    bool startUpHold_ = false;
};
