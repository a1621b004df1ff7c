#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/JavaArg.h"

namespace engine {
class JsonValue;
}

// Outgoing calls to the Android SDK and the lenient readers of its answers.
// The runtime behind the bridge supplies the current activity as the first
// argument and keeps the Java class handles, so neither is held here.
class SDKTools {
public:
    // Logs the class and method (never the arguments: they can carry the
    // device id) and calls the static Java method; no result is read.
    static void InvokeSDKMethod(std::string_view className, std::string_view methodName,
                                std::vector<engine::JavaArg> args = {});

    // Readers of a parsed dictionary: a missing key or a null value gives the
    // default; a value that does not convert logs a warning and gives the
    // default. Nothing is raised.
    static std::string DicToString(const engine::JsonValue& dic, std::string_view key,
                                   std::string defaultValue = "");
    static int DicToInt(const engine::JsonValue& dic, std::string_view key, int defaultValue = 0);
    static bool DicToBool(const engine::JsonValue& dic, std::string_view key,
                          bool defaultValue = false);
    // The member when it is an object; points into `dic`.
    static const engine::JsonValue* DicToDic(const engine::JsonValue& dic, std::string_view key);

    // A server's reply as a log line shows it: its first kLoggedReplyBytes
    // (cut at a character), and the whole size when it was longer.
    static constexpr size_t kLoggedReplyBytes = 2048;
    static std::string ReplyForLog(std::string_view reply);

    // True exactly for "1", "true" and "True".
    static bool StringToBool(std::string_view str);
    // 0 for the empty text; a decimal 32-bit integer otherwise, 0 (and a
    // warning) when the text is not one.
    static int StringToInt(std::string_view str);
};
