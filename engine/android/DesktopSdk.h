#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/JavaRuntime.h"

namespace engine {

class FileSystem;

// How the desktop stand-in's next rewarded ad ends.
enum class AdResult {
    Completed,  // watched to the reward
    Skipped,    // closed before the reward
    Failed,     // playback broke off
    NotReady,   // no ad could be loaded
};

// Stand-in for the maker's Android SDK on desktop and in headless runs. It
// answers the Java calls the game makes the way the real SDK does, with JSON
// messages {"type", "msg", "data"} sent through AndroidBridge::Send, so every
// answer arrives on a later frame. Tests and the headless driver script its
// answers and read the calls made. Main thread only.
//
//   qmv.wubo.LoginService      init, signIn(login JSON)
//   qmv.wubo.NoticeService     noticSDK
//   com.qmv.common.AppUtils    getChannelCode, getversionName, getGameId,
//                              versionUpdate(url), mustUpdate(url),
//                              send_maidian(event JSON)
//   qmv.wubo.AD.RewardADService  load, show
//   qmv.wubo.Quit              exit
class DesktopSdk final : public JavaRuntime {
public:
    // In the data folder: the guest login's id, and one analytics event per
    // line as compact JSON with the player's id masked (Log::MaskId). The
    // event log is the owner's alone and keeps its newest kEventsCapBytes:
    // an event that would pass the cap drops the oldest whole lines.
    static constexpr const char* kGuestFile = "desktop_sdk_guest.txt";
    static constexpr const char* kEventsFile = "desktop_sdk_events.jsonl";
    static constexpr size_t kEventsCapBytes = size_t{1} << 20;

    struct Options {
        // The object the real SDK addresses its messages to.
        std::string receiver = "SDKMananger";
        std::string channelCode = "0";
        std::string versionName = "1.0.0";
        std::string gameId = "5";
        // Real seconds an ad plays before it ends; ads keep running while
        // the game's time scale is 0.
        double adSeconds = 2.0;
        // The end of every ad nothing was queued for.
        AdResult adResult = AdResult::Completed;
    };

    struct Call {
        std::string javaClass;
        std::string method;
        std::vector<std::string> args;  // as text; the activity is implied
    };

    // `dataFolder` must exist; `fs` must outlive the stand-in.
    DesktopSdk(std::filesystem::path dataFolder, FileSystem& fs);
    DesktopSdk(std::filesystem::path dataFolder, FileSystem& fs, Options options);
    ~DesktopSdk() override;

    std::string CallStatic(std::string_view javaClass, std::string_view method,
                           const std::vector<JavaArg>& args) override;

    Options& Settings() { return options_; }

    // Scripting. Queued ad results are taken in order, one per shown ad.
    // NotReady is taken by the next load, which then reports no ad; queued
    // while an ad is loaded, that ad is withdrawn at once.
    void QueueAdResult(AdResult result);
    // The next `times` init or signIn calls answer failure.
    void FailInit(int times = 1);
    void FailLogin(int times = 1);

    // Reading back.
    const std::vector<Call>& Calls() const { return calls_; }
    int CountCalls(std::string_view method) const;
    bool AdLoaded() const { return adLoaded_; }
    bool AdPlaying() const { return adPlaying_; }
    std::filesystem::path EventsFile() const { return folder_ / kEventsFile; }

    // Words of the headless driver: completed, skipped (or closed), failed,
    // notready (or not-ready).
    static std::optional<AdResult> ParseAdResult(std::string_view word);
    static std::string_view AdResultName(AdResult result);

private:
    void Answer(std::string message);
    void Init();
    void SignIn(const std::string& request);
    void SendEvent(const std::string& event);
    void AppendEvent(const std::string& line);
    void LoadAd();
    void ShowAd();
    void WithdrawIfNotReady();
    void WatchAd();
    void EndAd();
    const std::string& GuestId();

    std::filesystem::path folder_;
    FileSystem& fs_;
    Options options_;
    std::vector<Call> calls_;
    std::deque<AdResult> adQueue_;
    int initFailures_ = 0;
    int loginFailures_ = 0;
    bool initialised_ = false;
    bool adLoaded_ = false;
    bool adPlaying_ = false;
    AdResult playingResult_ = AdResult::Completed;
    double adEndsAt_ = 0;  // real time
    std::string guestId_;
    // Posted checks hold a weak copy and do nothing once the stand-in is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
