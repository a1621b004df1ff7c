/*
 * Serves a few JSON endpoints and a content folder over HTTP on the loopback address. Start
 * registers the routes, binds the port and runs the accept loop on a thread of its own. Requests
 * pass through Impl::Serve, which applies the script's override around the endpoint's method; that
 * method returns a Reply, so sending and logging happen in one place. httplib runs handlers on
 * several threads, so they can overlap. Stop raises a flag that ends scripted waits, then stops
 * the server and joins the thread.
 */
#include "tools/devserver/DevServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "tools/devserver/DevFiles.h"
#include "tools/devserver/GiftCodes.h"
#include "tools/devserver/ReplyScript.h"
#include "tools/devserver/SaveStore.h"

namespace qvdev {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// 16,777,216 bytes. Start gives this limit to httplib, which refuses a longer body itself.
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;

// The texts the game shows when a code is refused.
constexpr const char* kCodeUnknown = "兑换码无效";
constexpr const char* kCodeUsed = "兑换码已使用";

// Compact output. Invalid UTF-8, which a file name or an exception text can carry, is replaced
// instead of making dump() throw.
std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// What an endpoint method hands to Serve; the defaults describe a successful JSON answer, so a
// method sets only what differs.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string note;  // for the log line; never a save or a whole id
};

// The same text goes to the client and into the log line, so callers mask ids before passing it.
Reply Error(int status, std::string why) {
    Reply r;
    r.status = status;
    r.body = Dump(Json{{"error", why}});
    r.note = std::move(why);
    return r;
}

// A scripted reply stays below what the game takes (16 MiB).
constexpr size_t kMaxRepeatedBytes = size_t{15} << 20;

// Each string member named in `times` becomes its text that many times over.
void Repeat(Json& body, const Json& times) {
    for (const auto& [member, n] : times.items()) {
        auto it = body.find(member);
        if (it == body.end() || !it->is_string()) continue;
        const std::string piece = it->get<std::string>();
        // The inner max avoids a division by zero for an empty text. A text of 4 bytes is capped
        // at 15,728,640 / 4 = 3,932,160 copies.
        const size_t count =
            std::min(n.get<size_t>(), kMaxRepeatedBytes / std::max<size_t>(piece.size(), 1));
        std::string out;
        out.reserve(piece.size() * count);
        for (size_t i = 0; i < count; ++i) out += piece;
        *it = std::move(out);
    }
}

bool IsJsonType(const std::string& contentType) {
    // The prefix is 16 characters long, so index 16 is the first one after it: "application/json;
    // charset=utf-8" passes, "application/jsonp" does not.
    return contentType.rfind("application/json", 0) == 0 &&
           (contentType.size() == 16 || contentType[16] == ';' || contentType[16] == ' ');
}

// Members the game must send as strings; names the first that is not.
bool RequireStrings(const Json& obj, std::initializer_list<const char*> names, std::string& why) {
    // Only presence and type are checked; an empty string passes, and a caller that cannot use one
    // must test for it.
    for (const char* n : names) {
        auto it = obj.find(n);
        if (it == obj.end() || !it->is_string()) {
            why = std::string("\"") + n + "\" missing or not a string";
            return false;
        }
    }
    return true;
}

// True when `p` lies strictly below `base`; both canonical.
bool Inside(const fs::path& base, const fs::path& p) {
    // Compares whole path components, so /a/content2 is not inside /a/content although the text
    // begins the same. Equal paths give false as well.
    auto pi = p.begin();
    for (auto bi = base.begin(); bi != base.end(); ++bi, ++pi)
        if (pi == p.end() || *pi != *bi) return false;
    return pi != p.end();
}

// A content path as requested (already percent-decoded): plain segments
// only, so "..", "." and empty segments never reach the file system.
bool IsPlainContentPath(const std::string& rel) {
    if (rel.empty()) return false;
    size_t start = 0;
    // The `<=` lets a trailing slash be seen: for "a/" the second round starts at 2, the size,
    // finds an empty segment and refuses the path.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        std::string_view seg(rel.data() + start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// The state behind a DevServer, shared by the handlers on httplib's threads and by the thread that
// calls Start and Stop.
struct DevServer::Impl {
    // Must stay the first member: members are initialised in declaration order, and the stores
    // below take their paths from options.root.
    DevServerOptions options;
    SaveStore saves;
    GiftCodes codes;
    ReplyScript script;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // 0 before Start, then the bound port, or -1 when binding failed.
    int port = 0;

    // Guards `stopping`; stopCv wakes the waits in Delay when it changes.
    std::mutex mutex;
    std::condition_variable stopCv;
    bool stopping = false;

    explicit Impl(DevServerOptions o)
        : options(std::move(o)),
          saves(options.root / "saves"),
          codes(options.root / "giftcodes.json", options.root / "giftcodes-used.json"),
          script(options.root / "script.json") {}

    // Runs on whichever thread handles the request, so a callback in options.log can be entered by
    // several at once. Text past 300 bytes is cut and marked with "...".
    void Log(std::string line) {
        // Lines carry bits of requests; a control character could forge a line.
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        if (line.size() > 300) line = line.substr(0, 300) + "...";
        if (options.log) {
            options.log(line);
        } else {
            std::fprintf(stderr, "devserver: %s\n", line.c_str());
        }
    }

    // Holds a usable address only once Start has bound the port.
    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::string Api(const char* name) const { return Origin() + kApiPrefix + name; }

    // Waits out a scripted delay; false when the server is stopping.
    bool Delay(int ms) {
        std::unique_lock lock(mutex);
        // wait_for returns the predicate's value: true if stopping was set, false if the time ran
        // out. Testing the flag also covers a stop raised before the wait began, and spurious
        // wake-ups.
        return !stopCv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return stopping; });
    }

    // Sends `body` at about `bytesPerSecond`, a piece every tenth of a second,
    // until the client hangs up or the server stops.
    void SendThrottled(httplib::Response& res, std::string body, const std::string& type,
                       int bytesPerSecond) {
        // httplib calls the provider after the handler has returned, so the bytes are held by a
        // shared pointer that the lambda copies.
        auto bytes = std::make_shared<const std::string>(std::move(body));
        // At 1000 bytes per second a piece is 100 bytes and the gap 100 ms. At 5 the division
        // gives 0, so the piece is raised to 1 byte and the gap becomes 200 ms. The rate must be
        // above zero, which Serve checks before calling.
        const size_t piece = static_cast<size_t>(std::max(1, bytesPerSecond / 10));
        const int gapMs = std::max(1, static_cast<int>(piece * 1000 / bytesPerSecond));
        res.set_content_provider(
            bytes->size(), type,
            [this, bytes, piece, gapMs](size_t offset, size_t length, httplib::DataSink& sink) {
                // Returning false makes httplib abandon the transfer, so a slow download does not
                // hold up Stop.
                if (!Delay(gapMs)) return false;
                return sink.write(bytes->data() + offset, std::min(piece, length));
            });
    }

    // Runs one endpoint with the script's override for it around `handle`;
    // `path` names the content file asked for.
    void Serve(const char* endpoint, const httplib::Request& req, httplib::Response& res,
               const std::function<Reply(const httplib::Request&)>& handle,
               std::string_view path = {}) {
        std::string warning;
        ReplyScript::Override o = script.Take(endpoint, warning, path);
        if (!warning.empty()) Log(warning);
        const bool scripted = o.status != 0 || o.delayMs > 0 || o.bytesPerSecond > 0 || o.body ||
                              !o.merge.empty() || !o.repeat.empty();
        // The delay comes before any work. If the server stops meanwhile, the request ends with
        // 503 and its handler never runs, so nothing is stored or redeemed.
        if (o.delayMs > 0 && !Delay(o.delayMs)) {
            res.status = 503;
            return;
        }
        Reply r;
        // A scripted failure or body stands in for the server's work: nothing
        // is stored or redeemed.
        if (o.body || o.status >= 400) {
            // A scripted body without a status is sent as 200, and a failing status without a body
            // gets a generic error object. A scripted status below 400 with no body does not come
            // here: the handler runs and only its status is replaced further down.
            r.status = o.status != 0 ? o.status : 200;
            r.body = o.body ? *o.body : Dump(Json{{"error", "scripted failure"}});
            if (std::string_view(endpoint) == "content") r.contentType = "application/octet-stream";
        } else {
            try {
                // An exception becomes a 500 reply here, so it is still logged and sent like the
                // others.
                r = handle(req);
            } catch (const std::exception& e) {
                r = Error(500, std::string("internal error: ") + e.what());
            }
            if (!o.merge.empty() || !o.repeat.empty()) {
                // Parsing without exceptions yields a non-object for other data, and such a reply
                // passes unchanged. Error objects from the handler are patched too.
                Json body = Json::parse(r.body, nullptr, false);
                if (body.is_object()) {
                    // A merge patch replaces members, adds new ones and removes those given as
                    // null: {"inReason": null} drops "inReason". It runs before Repeat, so a text
                    // it brings in can be repeated.
                    if (!o.merge.empty()) body.merge_patch(Json::parse(o.merge));
                    if (!o.repeat.empty()) Repeat(body, Json::parse(o.repeat));
                    r.body = Dump(body);
                }
            }
            if (o.status != 0) r.status = o.status;
        }
        res.status = r.status;
        if (o.bytesPerSecond > 0)
            SendThrottled(res, std::move(r.body), r.contentType, o.bytesPerSecond);
        else
            res.set_content(r.body, r.contentType.c_str());
        // A full line reads like "GetUserData 200 player pl*(7): no save at 1000 B/s (scripted)".
        // With throttling it is written before the body has gone out.
        Log(std::string(endpoint) + " " + std::to_string(r.status) +
            (r.note.empty() ? "" : " " + r.note) +
            (o.bytesPerSecond > 0 ? " at " + std::to_string(o.bytesPerSecond) + " B/s" : "") +
            (scripted ? " (scripted)" : ""));
    }

    // The JSON object a POST carries, or an error reply.
    std::optional<Reply> ParseBody(const httplib::Request& req, Json& out) {
        // An empty optional means success with `out` filled; callers return the contained reply
        // otherwise.
        if (!IsJsonType(req.get_header_value("Content-Type")))
            return Error(415, "Content-Type must be application/json");
        // Malformed text gives a discarded value, which is not an object, so one test covers both
        // bad JSON and a valid array or number.
        out = Json::parse(req.body, nullptr, false);
        if (!out.is_object()) return Error(400, "the body is not a JSON object");
        return std::nullopt;
    }

    // The three ids must be present but only reach the log; they do not change the answer. What
    // the reply mainly does is send the client to this server's other endpoints.
    Reply VersionCheck(const httplib::Request& req) {
        Json body;
        if (auto bad = ParseBody(req, body)) return *bad;
        auto vc = body.find("VersionCheck");
        std::string why;
        if (vc == body.end() || !vc->is_object())
            return Error(400, "\"VersionCheck\" missing or not an object");
        if (!RequireStrings(*vc, {"versionID", "gameId", "channelId"}, why)) return Error(400, why);

        // Whole seconds since the Unix epoch.
        const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        Json reply;
        reply["time"] = now;
        reply["open_map"] = {{"mapcount", 34},        {"maxplayad", 100},
                             {"morewonderful", true}, {"exchangecode", true},
                             {"language", true},      {"isOpenDelegetFlashBtn", true}};
        reply["canin"] = true;
        reply["inReason"] = "";
        reply["isMust"] = false;
        reply["ishaveupdate"] = false;
        reply["updateMesg"] = "";
        // Addresses are built from the port actually bound, so they also hold when the system
        // picked it.
        reply["updateUrl"] = Origin() + "/content";
        reply["getuserdataUrl"] = Api("GetUserData");
        reply["dataassetUrl"] = Api("UploadUserData");
        reply["maidianUrl"] = "";
        reply["exchangecodeurl"] = Api("ExchangeCode");
        reply["apkdownloadurl"] = "";
        Reply r;
        r.body = Dump(reply);
        r.note = "version " + (*vc)["versionID"].get<std::string>() + ", game " +
                 (*vc)["gameId"].get<std::string>() + ", channel " +
                 (*vc)["channelId"].get<std::string>();
        return r;
    }

    Reply GetUserData(const httplib::Request& req) {
        Json body;
        if (auto bad = ParseBody(req, body)) return *bad;
        std::string why;
        if (!RequireStrings(body, {"playerId", "gameId", "channelId"}, why)) return Error(400, why);
        const std::string id = body["playerId"].get<std::string>();
        // The id is checked before the store sees it, here and in UploadUserData, so keep the
        // check ahead of Load and Store.
        if (!SaveStore::IsValidPlayerId(id)) return Error(400, "invalid player id");

        Json reply;
        // A player without a save is a normal case, answered with 200 and no "info" member.
        std::optional<std::string> text = saves.Load(id);
        if (!text) {
            // No copy here: nothing to adopt and a time stamp that never wins.
            reply["infoCfg"] = {{"isUseNetData", false}, {"saveTime", 0}};
            Reply r;
            r.body = Dump(reply);
            r.note = "player " + MaskId(id) + ": no save";
            return r;
        }
        // A save that no longer parses gives a 500, not the "no save" answer, so the client can
        // tell the two apart.
        Json save = Json::parse(*text, nullptr, false);
        if (!save.is_object())
            return Error(500, "the stored save of player " + MaskId(id) + " is damaged");
        // Stays 0 when the save has no "PlayerBasicDataAsset" object or its "time" is not an
        // integer.
        std::int64_t saveTime = 0;
        if (auto pb = save.find("PlayerBasicDataAsset"); pb != save.end() && pb->is_object()) {
            auto t = pb->find("time");
            if (t != pb->end() && t->is_number_integer()) saveTime = t->get<std::int64_t>();
        }
        reply["infoCfg"] = {{"isUseNetData", false}, {"saveTime", saveTime}};
        reply["info"] = std::move(save);
        Reply r;
        r.body = Dump(reply);
        // `save` has been moved from by now, so the size comes from the stored text.
        r.note = "player " + MaskId(id) + ": save of " + std::to_string(text->size()) + " bytes";
        return r;
    }

    Reply UploadUserData(const httplib::Request& req) {
        Json body;
        if (auto bad = ParseBody(req, body)) return *bad;
        auto pb = body.find("PlayerBasicDataAsset");
        if (pb == body.end() || !pb->is_object())
            return Error(400, "\"PlayerBasicDataAsset\" missing or not an object");
        std::string why;
        if (!RequireStrings(*pb, {"playerId"}, why)) return Error(400, why);
        const std::string id = (*pb)["playerId"].get<std::string>();
        if (!SaveStore::IsValidPlayerId(id)) return Error(400, "invalid player id");
        // The body is stored exactly as received, not written out again from the parsed JSON, so
        // number formats and spacing survive. Parsing served only to find the player id.
        if (!saves.Store(id, req.body, why))
            return Error(500, "cannot keep the save of player " + MaskId(id) + ": " + why);
        Reply r;
        r.body = Dump(Json{{"ok", true}});
        r.note = "player " + MaskId(id) + ": kept " + std::to_string(req.body.size()) + " bytes";
        return r;
    }

    Reply ExchangeCode(const httplib::Request& req) {
        Json body;
        if (auto bad = ParseBody(req, body)) return *bad;
        std::string why;
        // Member names are case-sensitive, and these end in "ID" where the other endpoints expect
        // "gameId" and "channelId".
        if (!RequireStrings(body, {"cdkCode", "deviceID", "gameID", "channelID"}, why))
            return Error(400, why);
        const std::string code = body["cdkCode"].get<std::string>();
        const std::string device = body["deviceID"].get<std::string>();
        // Codes are counted per device: an empty id would make one of all.
        if (device.empty()) return Error(400, "empty \"deviceID\"");

        GiftCodes::Result g = codes.Redeem(code, device);
        if (!g.why.empty()) Log(g.why);
        // Only a failure of the stores is an HTTP error. An unknown or used code is answered with
        // 200, "isCanGetReward" false and a text in "errorMsg"; its reward texts are empty.
        if (g.outcome == GiftCodes::Outcome::Failed) return Error(500, "gift codes unavailable");
        const bool ok = g.outcome == GiftCodes::Outcome::Accepted;
        Json reply;
        reply["isCanGetReward"] = ok;
        reply["errorMsg"] = ok                                      ? ""
                            : g.outcome == GiftCodes::Outcome::Used ? kCodeUsed
                                                                    : kCodeUnknown;
        reply["rewardType"] = g.rewardType;
        reply["rewardCount"] = g.rewardCount;
        Reply r;
        r.body = Dump(reply);
        r.note = "code " + MaskId(code) + " device " + MaskId(device) + ": " +
                 (ok                                      ? "accepted"
                  : g.outcome == GiftCodes::Outcome::Used ? "already used"
                                                          : "unknown");
        return r;
    }

    Reply Content(const httplib::Request& req) {
        Reply r;
        r.contentType = "application/octet-stream";
        // The route's capture group: for /content/a/b.bin it is "a/b.bin".
        const std::string rel = req.matches[1].str();
        if (!IsPlainContentPath(rel)) {
            r.status = 400;
            r.note = "refused a content path that is not plain";
            return r;
        }
        std::error_code ec;
        // The base is made canonical as well, since Inside compares component by component and a
        // link in the root's own path would spoil the match. With no content folder `ec` is set,
        // and the request ends as 404.
        fs::path base = fs::canonical(options.root / "content", ec);
        fs::path file = ec ? fs::path() : fs::canonical(base / rel, ec);
        // canonical() resolves links, so a link that leads out is caught here.
        if (ec || !Inside(base, file) || !fs::is_regular_file(file, ec)) {
            r.status = 404;
            r.note = "no content file there";
            return r;
        }
        std::optional<std::string> bytes = ReadWholeFile(file);
        // The file can vanish or be unreadable even after the checks above, which gives 500
        // instead of 404.
        if (!bytes) {
            r.status = 500;
            r.note = "content file unreadable";
            return r;
        }
        r.body = std::move(*bytes);
        r.note = rel + " (" + std::to_string(r.body.size()) + " bytes)";
        return r;
    }
};

DevServer::DevServer(DevServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

// Joining first matters twice: destroying a joinable std::thread ends the process, and the
// handlers use the Impl that is about to be freed.
DevServer::~DevServer() {
    Stop();
}

bool DevServer::Start(std::string& why) {
    // The server object stays set after Stop and after a failed bind, so one DevServer starts
    // once; another run needs a new object.
    if (impl_->server) {
        why = "already started";
        return false;
    }
    std::error_code ec;
    fs::create_directories(impl_->options.root / "saves", ec);
    if (ec) {
        why = "cannot create " + (impl_->options.root / "saves").string() + ": " + ec.message();
        return false;
    }
    impl_->server = std::make_unique<httplib::Server>();
    httplib::Server& svr = *impl_->server;
    // httplib's default adds SO_REUSEPORT, which would let a second server
    // share a fixed port with a stale one; a restart needs only SO_REUSEADDR.
    svr.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    svr.set_payload_max_length(kMaxBodyBytes);
    // An idle kept-alive connection is dropped after one second; a read or write that stalls gets
    // ten.
    svr.set_keep_alive_timeout(1);
    svr.set_read_timeout(10, 0);
    svr.set_write_timeout(10, 0);
    // The handlers keep this raw pointer, which stays valid because the destructor joins the
    // serving thread before impl_ goes.
    Impl* impl = impl_.get();
    // `name` is both the end of the route and the key under which the script looks up its
    // override. It is kept as a pointer, so pass string literals.
    auto post = [&](const char* name, Reply (Impl::*fn)(const httplib::Request&)) {
        svr.Post(std::string(kApiPrefix) + name,
                 [impl, name, fn](const httplib::Request& req, httplib::Response& res) {
                     impl->Serve(name, req, res,
                                 [impl, fn](const httplib::Request& r) { return (impl->*fn)(r); });
                 });
    };
    post("VersionCheck", &Impl::VersionCheck);
    post("GetUserData", &Impl::GetUserData);
    post("UploadUserData", &Impl::UploadUserData);
    post("ExchangeCode", &Impl::ExchangeCode);
    // The captured path is also handed to Serve, so an override can be tied to one content file.
    // The temporary string lives until Serve returns, which covers the view taken of it.
    svr.Get("/content/(.*)", [impl](const httplib::Request& req, httplib::Response& res) {
        impl->Serve(
            "content", req, res, [impl](const httplib::Request& r) { return impl->Content(r); },
            req.matches[1].str());
    });

    const int wanted = impl_->options.port;
    if (wanted < 0 || wanted > 65535) {
        why = "port out of range";
        return false;
    }
    // Port 0 lets the system choose a free port. Both branches leave -1 on failure, so one test
    // below serves for both.
    if (wanted == 0) {
        impl_->port = svr.bind_to_any_port("127.0.0.1");
    } else {
        impl_->port = svr.bind_to_port("127.0.0.1", wanted) ? wanted : -1;
    }
    if (impl_->port <= 0) {
        why = "cannot listen on 127.0.0.1" + (wanted ? ":" + std::to_string(wanted) : "");
        return false;
    }
    // Binding is already done, so the port is known and bind errors were reported before this
    // thread exists.
    impl_->thread = std::thread([&svr] { svr.listen_after_bind(); });
    // A stop() before the loop runs would be lost, so wait until it does.
    for (int i = 0; i < 5000 && !svr.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above waits at least 1 ms up to 5000 times, so about five seconds pass before
    // giving up. Stop then joins the thread, which would otherwise still be joinable.
    if (!svr.is_running()) {
        why = "the server did not start";
        Stop();
        return false;
    }
    return true;
}

void DevServer::Stop() {
    {
        // The flag is set under the mutex so that a Delay between testing it and going to sleep
        // cannot miss the notification.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopCv.notify_all();
    if (!impl_->server) return;
    // Comes after the flag: the join below waits for handlers still running, and one in a scripted
    // delay would hold it up for the full time.
    impl_->server->stop();
    // After the first join the thread is no longer joinable, so a second Stop passes through.
    if (impl_->thread.joinable()) impl_->thread.join();
}

bool DevServer::Running() const {
    return impl_->server && impl_->server->is_running();
}

int DevServer::Port() const {
    return impl_->port;
}

std::string DevServer::Origin() const {
    return impl_->Origin();
}

}  // namespace qvdev
