/*
 * Decides between the loaded save and the server's copy and returns the answer; nothing here
 * writes a save. The reply passes three gates in order: the keep-or-take rule, the presence of a
 * copy, and a reading of that copy without errors. A failure at the last gate ends in Refuse.
 */
#include "platform/CloudSaveDecision.h"

#include <string>

#include "data/SaveJson.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "foundation/PXUtils.h"
#include "platform/SDKTools.h"

using engine::JsonValue;
using engine::Log;

namespace {

// Parser messages quote the text they stopped at, which is the player's save.
std::string Shortened(const std::string& s) {
    constexpr size_t kShown = 80;
    return s.size() > kShown ? s.substr(0, kShown) + "..." : s;
}

CloudSaveDecision Refuse(const LocalSaveState& local) {
    CloudSaveDecision d;
    if (!local.isNewPhone) {
        Log::Warning("云存档不可用，保留本地存档");
        d.choice = CloudSaveChoice::Keep;
    } else {
        d.choice = CloudSaveChoice::Retry;
    }
    return d;
}

}  // namespace

CloudSaveDecision DecideCloudSave(std::string_view replyText, const LocalSaveState& local) {
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(replyText);
    // This points into parsed, as do infoCfg and info below, so parsed must outlive them all.
    const JsonValue* reply = parsed && parsed.value.IsObject() ? &parsed.value : nullptr;
    if (!reply) {
        Log::Warning("云存档回复不是JSON对象:" +
                     (parsed ? std::string("not an object") : Shortened(parsed.error)));
    }
    const JsonValue* infoCfg = reply ? SDKTools::DicToDic(*reply, "infoCfg") : nullptr;
    const bool isUseNetData = infoCfg && SDKTools::DicToBool(*infoCfg, "isUseNetData", false);
    const int64_t saveTime = infoCfg ? PXUtils::DicToLong(*infoCfg, "saveTime", 0) : 0;

    // A true flag skips the stamps. Otherwise a new phone goes for the server's copy, and a
    // stamped device keeps its own only when strictly newer: server 100 against local 101 keeps,
    // 100 against 100 takes the server's.
    if (!isUseNetData) {
        Log::Info("服务器时间：" + std::to_string(saveTime) + "本地时间：" +
                  std::to_string(local.time));
        if (local.isNewPhone) {
            Log::Info("老用户新手机读取服务器数据！");
        } else if (saveTime < local.time) {
            Log::Info("使用本地数据!");
            return {};
        } else {
            Log::Info("使用服务器数据");
        }
    }

    // The rule takes the server's copy: only now is it read.
    const JsonValue* info = reply ? reply->Find("info") : nullptr;
    // An object without a copy keeps the loaded save even on a new phone, so it never leads to the
    // retry box.
    if (reply && (!info || info->IsNull())) {
        Log::Info("服务器没有存档，保留本地存档");
        return {};
    }
    CloudSaveDecision d;
    engine::FieldErrors errors;
    if (info) {
        errors = ReadSaveValue(*info, d.copy);
    } else {
        // Without this entry the error list would be empty and the blank copy would be adopted.
        errors.Add({{}, engine::FieldError::Kind::Unreadable, "no reply object"});
    }
    if (errors.Empty()) {
        d.choice = CloudSaveChoice::Adopt;
        return d;
    }
    Log::Error("云存档数据有误，不予采用: " + errors.Text());
    // Refuse builds a new decision, so a half-read copy never leaves this function.
    return Refuse(local);
}
