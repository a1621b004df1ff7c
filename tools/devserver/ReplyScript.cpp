/*
 * Turns the script file into an Override for each request. Take rereads the file under the lock,
 * resets its bookkeeping if the text changed, picks one entry by endpoint or endpoint/path, and
 * copies the members that pass their checks. Bad members are collected into a single warning while
 * the good ones still apply.
 */
#include "tools/devserver/ReplyScript.h"

#include <nlohmann/json.hpp>

#include "tools/devserver/DevFiles.h"

namespace qvdev {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDelayMs = 60000;
constexpr long kMaxRepeat = 1000000;
// Must fit in an int, since Take reads the checked value with get<int>().
constexpr long kMaxBytesPerSecond = 1 << 30;

// The type test comes first because get<long>() throws on a string or object; 1.5 and "5" both
// give false.
bool IntIn(const Json& v, long lo, long hi) {
    return v.is_number_integer() && v.get<long>() >= lo && v.get<long>() <= hi;
}

}  // namespace

ReplyScript::ReplyScript(std::filesystem::path file) : file_(std::move(file)) {}

ReplyScript::Override ReplyScript::Take(std::string_view endpoint, std::string& warning,
                                        std::string_view path) {
    // Held to the end, so two simultaneous requests can't both use up the last of "times".
    std::lock_guard lock(mutex_);
    std::string text = ReadWholeFile(file_).value_or("");
    // Any change of text, even whitespace, restarts the counts and allows a new warning. An empty
    // or unreadable file counts as a change too, if a request sees it.
    if (text != text_) {
        text_ = text;
        used_.clear();
        warned_ = false;
    }
    Override o;
    if (text.empty()) return o;

    std::string problems;
    // With exceptions off, damaged JSON yields a discarded value, which is_object() rejects below.
    Json doc = Json::parse(text, nullptr, false);
    std::string key(endpoint);
    if (!path.empty() && doc.is_object() && doc.contains(key + "/" + std::string(path)))
        key += "/" + std::string(path);
    auto entry = doc.is_object() ? doc.find(key) : doc.end();
    if (!doc.is_object()) {
        problems = "is not a JSON object";
    } else if (entry != doc.end()) {
        const Json& e = *entry;
        if (!e.is_object()) {
            problems = "\"" + key + "\" is not an object";
        } else {
            auto bad = [&](const char* member) {
                problems += std::string(problems.empty() ? "" : ", ") + "\"" + key + "\"." + member;
            };
            int times = 0;  // 0: every request
            if (e.contains("times")) {
                if (IntIn(e["times"], 1, 1000000))
                    times = e["times"].get<int>();
                else
                    bad("times");
            }
            // Counted under the chosen key, so "content/PATH" and "content" have separate counts.
            // With "times": 1 the first request sees 0 < 1 and is scripted; the second sees 1 < 1
            // and gets the default Override.
            int& used = used_[key];
            if (times == 0 || used < times) {
                ++used;
                if (e.contains("status")) {
                    if (IntIn(e["status"], 100, 599))
                        o.status = e["status"].get<int>();
                    else
                        bad("status");
                }
                if (e.contains("delayMs")) {
                    if (IntIn(e["delayMs"], 0, kMaxDelayMs))
                        o.delayMs = e["delayMs"].get<int>();
                    else
                        bad("delayMs");
                }
                if (e.contains("bytesPerSecond")) {
                    if (IntIn(e["bytesPerSecond"], 1, kMaxBytesPerSecond))
                        o.bytesPerSecond = e["bytesPerSecond"].get<int>();
                    else
                        bad("bytesPerSecond");
                }
                if (e.contains("body")) {
                    if (e["body"].is_string())
                        o.body = e["body"].get<std::string>();
                    else
                        bad("body");
                }
                if (e.contains("repeat")) {
                    const Json& rep = e["repeat"];
                    bool ok = rep.is_object();
                    // One count outside the range rejects the whole "repeat" member, not just that
                    // name.
                    for (const auto& [member, n] : rep.items()) ok = ok && IntIn(n, 1, kMaxRepeat);
                    if (ok)
                        o.repeat = rep.dump();
                    else
                        bad("repeat");
                }
                if (e.contains("merge")) {
                    if (e["merge"].is_object())
                        o.merge = e["merge"].dump();
                    else
                        bad("merge");
                }
            }
        }
    }
    // Only the first request that meets a problem reports it; later ones leave `warning` untouched
    // until the text changes.
    if (!problems.empty() && !warned_) {
        warned_ = true;
        warning = "reply script " + file_.string() + ": " + problems + "; ignored";
    }
    return o;
}

}  // namespace qvdev
