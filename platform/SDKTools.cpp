/*
 * Forwards static calls to Java through the engine's bridge and turns loosely typed text into
 * usable values. The dictionary readers pass straight on to PXUtils, while the two text converters
 * and the log shortener do their work here. No state is kept between calls.
 */
#include "platform/SDKTools.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/android/AndroidBridge.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "foundation/PXUtils.h"

void SDKTools::InvokeSDKMethod(std::string_view className, std::string_view methodName,
                               std::vector<engine::JavaArg> args) {
    engine::Log::Info("向后端发送类:" + std::string(className) + "方法:" + std::string(methodName));
    engine::AndroidBridge::CallStatic(className, methodName, std::move(args));
}

std::string SDKTools::DicToString(const engine::JsonValue& dic, std::string_view key,
                                  std::string defaultValue) {
    return PXUtils::DicToString(dic, key, std::move(defaultValue));
}

int SDKTools::DicToInt(const engine::JsonValue& dic, std::string_view key, int defaultValue) {
    return PXUtils::DicToInt(dic, key, defaultValue);
}

bool SDKTools::DicToBool(const engine::JsonValue& dic, std::string_view key, bool defaultValue) {
    return PXUtils::DicToBool(dic, key, defaultValue);
}

const engine::JsonValue* SDKTools::DicToDic(const engine::JsonValue& dic, std::string_view key) {
    return PXUtils::DicToDic(dic, key);
}

std::string SDKTools::ReplyForLog(std::string_view reply) {
    if (reply.size() <= kLoggedReplyBytes) return std::string(reply);
    // Index of the first byte left out, readable because the reply is longer than the limit. If a
    // three-byte character starts at 2047, byte 2048 is a continuation, so end steps back to 2047
    // and the whole character is dropped.
    size_t end = kLoggedReplyBytes;
    // Back to the start of a UTF-8 character (at most three bytes: a
    // character has no more), so the line stays valid text.
    for (int k = 0; k < 3 && (static_cast<unsigned char>(reply[end]) & 0xC0) == 0x80; ++k) --end;
    return std::string(reply.substr(0, end)) + "…(" + std::to_string(reply.size()) + " bytes)";
}

bool SDKTools::StringToBool(std::string_view str) {
    return str == "1" || str == "true" || str == "True";
}

int SDKTools::StringToInt(std::string_view str) {
    if (str.empty()) return 0;
    int32_t value = 0;
    const char* begin = str.data();
    const char* end = str.data() + str.size();
    // from_chars takes no leading '+', which a decimal integer may have.
    if (*begin == '+' && str.size() > 1 && begin[1] != '-') ++begin;
    // Both results need testing: ec reports missing digits and overflow, such as 2147483648, while
    // ptr short of end reveals trailing text, so "12a" gives 0 and not 12. "+5" gives 5, but "+-5"
    // still has its plus here and fails.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) {
        engine::Log::Warning("convert error:\"" + std::string(str) +
                             "\" is not a 32-bit decimal integer");
        return 0;
    }
    return value;
}
