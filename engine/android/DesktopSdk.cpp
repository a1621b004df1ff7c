/*
 * Matches each static Java call by class and method name, records it, and answers with JSON
 * messages handed to AndroidBridge::Send; the three getters also return their value directly. A
 * login needs an earlier successful init and a device id in the request. An ad goes through load,
 * show and a timed end: load looks at the head of the result queue, show takes it, and WatchAd
 * reposts itself to the engine's main-thread queue until the ad's real time is up. Analytics
 * events are masked and appended to a file kept under a size cap.
 */
#include "engine/android/DesktopSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/android/AndroidBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/json/JsonValue.h"
#include "engine/system/Application.h"
#include "engine/system/StoredId.h"

namespace engine {
namespace {

constexpr std::string_view kLogin = "qmv.wubo.LoginService";
constexpr std::string_view kNotice = "qmv.wubo.NoticeService";
constexpr std::string_view kAppUtils = "com.qmv.common.AppUtils";
constexpr std::string_view kRewardAd = "qmv.wubo.AD.RewardADService";
constexpr std::string_view kQuit = "qmv.wubo.Quit";

// The SDK's message: {"type", "msg"} and, for a successful login, "data".
std::string Message(std::string_view type, std::string_view msg, JsonValue data = nullptr) {
    JsonValue m = JsonValue::MakeObject();
    // Yes/no answers travel as text too: Message("AdIsReady", Flag(true)) has the string "true" as
    // its msg, not a JSON boolean.
    m.Set("type", type);
    m.Set("msg", msg);
    if (!data.IsNull()) m.Set("data", std::move(data));
    return m.Dump();
}

std::string_view Flag(bool ok) {
    return ok ? "true" : "false";
}

// An index past the end gives empty text, so a call with too few arguments still reaches its
// handler.
std::string ArgText(const std::vector<JavaArg>& args, size_t i) {
    return i < args.size() ? JavaArgText(args[i]) : std::string();
}

}  // namespace

DesktopSdk::DesktopSdk(std::filesystem::path dataFolder, FileSystem& fs)
    : DesktopSdk(std::move(dataFolder), fs, Options{}) {}

DesktopSdk::DesktopSdk(std::filesystem::path dataFolder, FileSystem& fs, Options options)
    : folder_(std::move(dataFolder)), fs_(fs), options_(std::move(options)) {}

// alive_ goes with the other members, which turns ad checks still waiting in the engine's queue
// into no-ops.
DesktopSdk::~DesktopSdk() = default;

std::string DesktopSdk::CallStatic(std::string_view javaClass, std::string_view method,
                                   const std::vector<JavaArg>& args) {
    Call call{std::string(javaClass), std::string(method), {}};
    for (const JavaArg& a : args) call.args.push_back(JavaArgText(a));
    // Recorded before dispatch, so refused, ignored and unknown calls also show up in Calls() and
    // CountCalls().
    calls_.push_back(std::move(call));

    if (javaClass == kLogin && method == "init") {
        Init();
    } else if (javaClass == kLogin && method == "signIn") {
        SignIn(ArgText(args, 0));
    } else if (javaClass == kNotice && method == "noticSDK") {
        // Consent is only taken note of; nothing answers it.
    } else if (javaClass == kAppUtils && method == "getChannelCode") {
        Answer(Message("CallBackType_getChannelId", options_.channelCode));
        return options_.channelCode;
    } else if (javaClass == kAppUtils && method == "getversionName") {
        Answer(Message("CallBackType_getVersionCode", options_.versionName));
        return options_.versionName;
    } else if (javaClass == kAppUtils && method == "getGameId") {
        Answer(Message("CallBackType_getGameId", options_.gameId));
        return options_.gameId;
    } else if (javaClass == kAppUtils && (method == "versionUpdate" || method == "mustUpdate")) {
        Log::Info("desktop SDK: " + std::string(method) +
                  " asked for; there is no package to install on desktop");
    } else if (javaClass == kAppUtils && method == "send_maidian") {
        SendEvent(ArgText(args, 0));
    } else if (javaClass == kRewardAd && method == "load") {
        LoadAd();
    } else if (javaClass == kRewardAd && method == "show") {
        ShowAd();
    } else if (javaClass == kQuit && method == "exit") {
        Application::Quit();
    } else {
        Log::Warning("desktop SDK: no Java method " + std::string(javaClass) + "." +
                     std::string(method) + "; call ignored");
    }
    return {};
}

void DesktopSdk::Answer(std::string message) {
    // The receiver is read at each send, so a change made through Settings() applies from the next
    // answer on.
    AndroidBridge::Send(options_.receiver, std::move(message));
}

void DesktopSdk::Init() {
    // A scripted failure leaves initialised_ as it was: after one good init, a failed repeat does
    // not block signIn.
    if (initFailures_ > 0) {
        --initFailures_;
        Answer(Message("CallBackType_SDK_INIT", Flag(false)));
        return;
    }
    initialised_ = true;
    Answer(Message("CallBackType_SDK_INIT", Flag(true)));
}

void DesktopSdk::SignIn(const std::string& request) {
    bool ok = true;
    // Scripted failures are spent before the init check, so FailLogin(1) followed by a signIn
    // without init uses up that failure.
    if (loginFailures_ > 0) {
        --loginFailures_;
        ok = false;
    } else if (!initialised_) {
        Log::Warning("desktop SDK: signIn before a successful init; login refused");
        ok = false;
    } else {
        // Each lookup passes a null on to the next, so unparsable text, a missing object and a
        // missing key all end in the same refusal below.
        auto parsed = JsonValue::Parse(request);
        const JsonValue* verification =
            parsed ? parsed.value.Find("GameLogin_Verification") : nullptr;
        const JsonValue* device = verification ? verification->Find("deviceID") : nullptr;
        if (!device || !device->IsString() || device->StringIf()->empty()) {
            // The request itself stays out of the log: it holds the device id.
            Log::Warning("desktop SDK: signIn request lacks GameLogin_Verification.deviceID");
            ok = false;
        }
    }
    if (!ok) {
        Answer(Message("CallBackType_Login", Flag(false)));
        return;
    }
    // The guest identity serves as both of the player's ids at the maker.
    JsonValue data = JsonValue::MakeObject();
    data.Set("uuid", GuestId());
    data.Set("playerID", GuestId());
    Answer(Message("CallBackType_Login", Flag(true), std::move(data)));
}

const std::string& DesktopSdk::GuestId() {
    // The file is consulted on the first accepted login; later ones take the cached id, so uuid
    // and playerID agree within a message and across logins.
    if (guestId_.empty()) guestId_ = StoredId::LoadOrCreate(folder_ / kGuestFile, fs_, "guest id");
    return guestId_;
}

void DesktopSdk::SendEvent(const std::string& event) {
    // Parsed rather than written through as received, because masking needs the field and Dump
    // gives the single-line form that the trimming in AppendEvent counts on.
    auto parsed = JsonValue::Parse(event);
    if (!parsed || !parsed.value.IsObject()) {
        Log::Warning("desktop SDK: analytics event is not a JSON object; dropped");
        return;
    }
    // The player's id stays out of the file as it stays out of the logs.
    if (const JsonValue* id = parsed.value.Find("playerID"); id && !id->IsNull())
        parsed.value.Set("playerID", Log::MaskId(id->ToText()));
    // Compact output has no line breaks, so one event is one line.
    AppendEvent(parsed.value.Dump() + '\n');
}

void DesktopSdk::AppendEvent(const std::string& line) {
    // The trimming below relies on this check: once the new line fits the cap by itself, dropping
    // older lines is enough to make room.
    if (line.size() > kEventsCapBytes) {
        Log::Warning("desktop SDK: analytics event of " + std::to_string(line.size()) +
                     " bytes is larger than the event log's cap; dropped");
        return;
    }
    const std::filesystem::path file = EventsFile();
    // Owner-only, like the save and the preferences.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("desktop SDK: analytics event could not be written: " +
                   std::string(std::strerror(errno)));
        return;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    // A log an older build made may be open to others.
    if (known && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    // Exactly reaching the cap still counts as fitting. When the size is unknown, the event takes
    // the read-and-replace path below instead.
    if (known && static_cast<uint64_t>(st.st_size) + line.size() <= kEventsCapBytes) {
        const char* p = line.data();
        size_t left = line.size();
        // One write may take just part of the line, so the loop moves on by what was accepted. An
        // interrupted call is repeated; any other error, or no progress, leaves `left` above 0 for
        // the report below.
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        // The close comes first in the condition so that it runs after a partial write too; with
        // the operands swapped, that case would leak the descriptor.
        if (::close(fd) != 0 || left > 0)
            Log::Error("desktop SDK: analytics event could not be written");
        return;
    }
    ::close(fd);
    // Past the cap: the oldest whole lines go, so the newest events fit.
    std::string text = fs_.ReadAll(file).value_or(std::string()) + line;
    size_t from = 0;
    if (text.size() > kEventsCapBytes) {
        // The new line alone fits, so a line starts at or after `need`.
        const size_t need = text.size() - kEventsCapBytes;
        // Searching from need - 1 lets a line that starts exactly at `need` be kept whole. With a
        // cap of 6 and "ab\ncd\nef\n" (9 bytes), need is 3, the break at index 2 is found, and
        // "cd\nef\n" stays. With a cap of 5, need is 4, the next break is at index 5, and "ef\n"
        // stays.
        from = text.find('\n', need - 1) + 1;
    }
    const auto dropped =
        std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(from), '\n');
    // `from` is a line start, or 0 when nothing has to go, so the replaced file begins with a
    // whole event.
    if (!fs_.Replace(file, std::string_view(text).substr(from))) {
        Log::Error("desktop SDK: analytics event log could not be cut to its cap");
        return;
    }
    Log::Info("desktop SDK: analytics event log at its cap; " + std::to_string(dropped) +
              " oldest events dropped");
}

void DesktopSdk::QueueAdResult(AdResult result) {
    adQueue_.push_back(result);
    WithdrawIfNotReady();
}

void DesktopSdk::FailInit(int times) {
    // Sets the count rather than adding to it; 0 or a negative number cancels failures still
    // pending.
    initFailures_ = times > 0 ? times : 0;
}

void DesktopSdk::FailLogin(int times) {
    loginFailures_ = times > 0 ? times : 0;
}

void DesktopSdk::WithdrawIfNotReady() {
    // Acts just on the head of the queue. With an ad loaded and Completed queued before NotReady,
    // the loaded ad stays and plays to Completed, and the NotReady waits for the following load.
    if (!adLoaded_ || adQueue_.empty() || adQueue_.front() != AdResult::NotReady) return;
    adQueue_.pop_front();
    adLoaded_ = false;
    Answer(Message("AdIsReady", Flag(false)));
}

void DesktopSdk::LoadAd() {
    const bool queued = !adQueue_.empty();
    // Load only peeks at the result: NotReady is used up here, while any other stays queued for
    // ShowAd to take. A queue of Failed thus reports the ad as ready, and the failure comes at the
    // end of the show.
    if ((queued ? adQueue_.front() : options_.adResult) == AdResult::NotReady) {
        if (queued) adQueue_.pop_front();
        adLoaded_ = false;
        Answer(Message("AdIsReady", Flag(false)));
        return;
    }
    adLoaded_ = true;
    Answer(Message("AdIsReady", Flag(true)));
}

void DesktopSdk::ShowAd() {
    // Checked before adLoaded_, since the next ad may be loaded during a play: this show then
    // neither uses up that ad nor sends an AdPlayEnd of its own.
    if (adPlaying_) {
        Log::Warning("desktop SDK: show while an ad is playing; ignored");
        return;
    }
    if (!adLoaded_) {
        Log::Warning("desktop SDK: show with no ad loaded");
        Answer(Message("AdPlayEnd", Flag(false)));
        return;
    }
    // One load pays for one show; another show needs a new load first.
    adLoaded_ = false;
    // The result is fixed now: a result queued during the play is for the
    // ad after this one.
    playingResult_ = options_.adResult;
    if (!adQueue_.empty()) {
        playingResult_ = adQueue_.front();
        adQueue_.pop_front();
    }
    adPlaying_ = true;
    // Shown at 10.0 with adSeconds 2.0, the ad ends at the first check made at 12.0 or later.
    // Changing adSeconds during the play does not move this end.
    adEndsAt_ = Time::RealtimeSinceStartup() + options_.adSeconds;
    WatchAd();
}

void DesktopSdk::WatchAd() {
    Engine* engine = Engine::Current();
    // Without an engine there is no queue to wait on, so the ad ends within the show call whatever
    // adSeconds says.
    if (!engine) {
        EndAd();
        return;
    }
    engine->MainThread().Post([this, alive = std::weak_ptr<int>(alive_)] {
        // The order matters: adPlaying_ is a member, so it may be read only after the weak copy
        // has shown that the object still exists.
        if (alive.expired() || !adPlaying_) return;
        if (Time::RealtimeSinceStartup() < adEndsAt_) {
            WatchAd();
            return;
        }
        EndAd();
    });
}

void DesktopSdk::EndAd() {
    // Cleared before the answer goes out, so a show made in response is not turned away as
    // overlapping. NotReady can get here when Settings() changes the default result between load
    // and show; it is then reported as Failed.
    adPlaying_ = false;
    // A queued NotReady for the ad that was last shown meant nothing loads.
    const AdResult result =
        playingResult_ == AdResult::NotReady ? AdResult::Failed : playingResult_;
    Log::Info("desktop SDK: ad ended (" + std::string(AdResultName(result)) + ")");
    Answer(Message("AdPlayEnd", Flag(result == AdResult::Completed)));
}

int DesktopSdk::CountCalls(std::string_view method) const {
    int n = 0;
    // Compares the method name alone, so calls to equally named methods of different classes are
    // added together.
    for (const Call& c : calls_) n += c.method == method ? 1 : 0;
    return n;
}

// Matching is exact and case-sensitive; any other word gives nullopt and leaves the choice to the
// caller.
std::optional<AdResult> DesktopSdk::ParseAdResult(std::string_view word) {
    if (word == "completed") return AdResult::Completed;
    if (word == "skipped" || word == "closed") return AdResult::Skipped;
    if (word == "failed") return AdResult::Failed;
    if (word == "notready" || word == "not-ready") return AdResult::NotReady;
    return std::nullopt;
}

std::string_view DesktopSdk::AdResultName(AdResult result) {
    // Each name returned here is one ParseAdResult accepts, so a result survives the round trip;
    // "closed" comes back as "skipped".
    switch (result) {
        case AdResult::Completed:
            return "completed";
        case AdResult::Skipped:
            return "skipped";
        case AdResult::Failed:
            return "failed";
        case AdResult::NotReady:
            return "notready";
    }
    return "completed";
}

}  // namespace engine
