/*
 * Posts the client's version, game and channel to the server and spreads the reply over the
 * records that later flows read. CheckCert does this as a routine on the bridge: it builds the
 * body, waits, tests the answer with IsUsableReply, sets the game clock and has ReadReply fill the
 * settings, update state and addresses. A failed request or an unusable reply leaves those records
 * alone and ends in a box whose retry starts the check again. UpdateGameFlow and SetDataFlow
 * depend on what is written here.
 */
#include "platform/VersionCheckFlow.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Application.h"
#include "engine/ui/RichText.h"
#include "foundation/HallTimeService.h"
#include "foundation/PXUtils.h"
#include "platform/AdressMsg.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKMananger.h"
#include "platform/SDKTools.h"
#include "platform/ServerAddress.h"
#include "platform/UpdateMsg.h"

using engine::JsonValue;
using engine::Log;

namespace {

// The reply's members are all optional: a missing one takes its default with
// a warning, as an unconvertible one does in the readers.
class ReplyReader {
public:
    // Keeps a reference to dic, not a copy, so the dictionary must outlive the reader. The prefix
    // only labels warnings: "open_map." with "mapcount" is logged as open_map.mapcount.
    ReplyReader(const JsonValue& dic, std::string prefix) : dic_(dic), prefix_(std::move(prefix)) {}

    // An explicit null counts as missing, with the same warning and default.
    bool Present(std::string_view key) const {
        const JsonValue* v = dic_.Find(key);
        if (v && !v->IsNull()) return true;
        Log::Warning("版本信息缺少字段:" + prefix_ + std::string(key));
        return false;
    }
    // Present goes first because the SDKTools reader returns its default for a missing key without
    // logging; the other typed readers follow the same pattern.
    int Int(std::string_view key) const {
        return Present(key) ? SDKTools::DicToInt(dic_, key, 0) : 0;
    }
    bool Bool(std::string_view key) const {
        return Present(key) && SDKTools::DicToBool(dic_, key, false);
    }
    std::string String(std::string_view key) const {
        return Present(key) ? SDKTools::DicToString(dic_, key, "") : std::string();
    }
    // 64-bit, from a number or a numeric text: a time past 2038 stays whole.
    int64_t Long(std::string_view key) const {
        return Present(key) ? PXUtils::DicToLong(dic_, key, 0) : 0;
    }
    // An endpoint address; refused (and left empty) unless https or loopback http.
    std::string Address(std::string_view key) const {
        std::string url = String(key);
        // Returns before the address rule, so an address that was not sent is not also logged as
        // refused.
        if (url.empty()) return url;
        std::string why;
        if (ServerAddress::IsAllowed(url, why)) return url;
        // Logs the key and the reason but not the address itself.
        Log::Error("版本信息地址被拒绝:" + std::string(key) + "（" + why + "）");
        return {};
    }

private:
    const JsonValue& dic_;
    std::string prefix_;
};

}  // namespace

void VersionCheckFlow::OnFlowProcess() {
    Log::Info("开始版本校验流程");
    Progress(0, "版本校验中");
    if (SDKMananger* bridge = Bridge()) bridge->StartRoutine(CheckCert());
}

void VersionCheckFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) OnNextFlow();
}

// Builds {"VersionCheck":{"versionID":..,"gameId":..,"channelId":..}}; without a bridge the fixed
// texts fill the same three keys.
std::string VersionCheckFlow::GetVersionCheckInfo() const {
    JsonValue check = JsonValue::MakeObject();
    SDKMananger* bridge = sdk.Get();
    check.Set("versionID", bridge ? bridge->GetVersionID() : std::string("1.0.0"));
    check.Set("gameId", bridge ? bridge->GetGameID() : std::string("5"));
    check.Set("channelId", bridge ? bridge->GetChanelID() : std::string("0"));
    JsonValue body = JsonValue::MakeObject();
    body.Set("VersionCheck", std::move(check));
    std::string text = body.Dump();
    Log::Info("==============>版本信息校验" + text);
    return text;
}

engine::Routine VersionCheckFlow::CheckCert() {
    std::string body = GetVersionCheckInfo();
    SDKMananger* bridge = Bridge();
    if (!bridge) co_return;
    engine::HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}};
    options.connectTimeoutSeconds = kTimeoutSeconds;
    options.timeoutSeconds = kTimeoutSeconds;
    std::shared_ptr<engine::HttpRequest> request = engine::HttpPost(
        bridge->GetGameSelfData()->versionCheckURL, std::move(body), std::move(options));
    co_await request;

    if (!request->Succeeded()) {
        PXUtils::ELog(request->ErrorText());
        ShowRetryBox();
        co_return;
    }
    // The bridge may have gone during the wait, so the pointer from before co_await is not used
    // again; its records are reached through a newly fetched one.
    bridge = Bridge();
    if (!bridge) co_return;
    const std::string& text = request->Body();
    Log::Info("版本更新数据检验信息:" + SDKTools::ReplyForLog(text));
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    const JsonValue reply = parsed ? std::move(parsed.value) : JsonValue();
    // A reply the check cannot go on with is a failed check, as a lost one
    // is: the records keep what they held and the player may try again.
    std::string why = parsed ? std::string() : "not JSON: " + parsed.error;
    // A parse failure is tested first, so the parser's message stays in why; IsUsableReply would
    // replace it with its own.
    if (!parsed || !IsUsableReply(reply, why)) {
        PXUtils::ELog("版本信息不可用:" + SDKTools::ReplyForLog(why));
        ShowRetryBox();
        co_return;
    }

    // The clock first: everything after this reads the server's day.
    const int64_t time = ReplyReader(reply, "").Long("time");
    // 0 is what a missing or unreadable time gives; the clock is then left as it was.
    if (time != 0) HallTimeService::Instance()->SetStartTime(time);
    Log::Info("更新信息:" + SDKTools::ReplyForLog(PXUtils::DicToString(reply, "updateMesg", "")));
    // Fills the bridge's own records in place. OnVersionChecked and the next flow come afterwards,
    // so they find the new values there.
    ReadReply(reply, *bridge->GetGameSelfData(), *bridge->GetUpdateMsg(), *bridge->GetAdressMsg());
    bridge->OnVersionChecked();
    OnFlowCallBack(true);
}

void VersionCheckFlow::ShowRetryBox() {
    ShowMessageBox(
        "提示", kFailedText, "重试", "退出", [this] { OnFlowProcess(); },
        [] { engine::Application::Quit(); });
}

bool VersionCheckFlow::IsUsableReply(const JsonValue& reply, std::string& why) {
    if (!reply.IsObject()) {
        why = "not a JSON object";
        return false;
    }
    // Without the entry gate the client cannot tell a refusal from a pass.
    const JsonValue* gate = reply.Find("canin");
    // Numbers and text pass as well, because the later Bool read converts them; null, arrays and
    // objects do not. Text that cannot be converted reads as false, which refuses entry.
    if (!gate || !(gate->IsBool() || gate->IsNumber() || gate->IsString())) {
        why = gate ? "\"canin\" is not a boolean" : "no \"canin\"";
        return false;
    }
    return true;
}

// Tests the reply again itself, so even when called directly it returns false before it writes to
// a record. Past that test each field below is overwritten, a missing one with 0, false or empty
// text, so nothing from an earlier reply survives in them.
bool VersionCheckFlow::ReadReply(const JsonValue& reply, GameSelfDataCFG& gamedata,
                                 UpdateMsg& updateMsg, AdressMsg& adressMsg) {
    std::string why;
    if (!IsUsableReply(reply, why)) return false;
    // Static because the reader m keeps a reference to it. When open_map is missing or not an
    // object, m reads from this empty one, so its six settings are each logged as missing and
    // become 0 or false.
    static const JsonValue kEmpty = JsonValue::MakeObject();
    const JsonValue& dic = reply;
    ReplyReader r(dic, "");

    const JsonValue* openMap =
        r.Present("open_map") ? SDKTools::DicToDic(dic, "open_map") : nullptr;
    ReplyReader m(openMap ? *openMap : kEmpty, "open_map.");
    gamedata.showLevelCount = m.Int("mapcount");
    gamedata.maxSeeAdCount = m.Int("maxplayad");
    gamedata.isOpenOppMoreBtn = m.Bool("morewonderful");
    gamedata.isShowConversionBtn = m.Bool("exchangecode");
    gamedata.isOpenChangeLanguageBtn = m.Bool("language");
    gamedata.isOpenDelegetFlashBtn = m.Bool("isOpenDelegetFlashBtn");

    updateMsg.isCanEnterGame = r.Bool("canin");
    // The two texts the boxes show are the server's: shown as plain text.
    updateMsg.isCanEnterGameMsg = engine::RichText::PlainText(r.String("inReason"));
    updateMsg.isMustUpdate = r.Bool("isMust");
    updateMsg.isHaveUpdate = r.Bool("ishaveupdate");
    updateMsg.updateMsg = engine::RichText::PlainText(r.String("updateMesg"));

    // Addresses go through the checked reader, and a refused one is stored as empty text. For
    // findPlayerDataURL, SetDataFlow takes that as having no server copy to ask for and goes on
    // with the local save.
    adressMsg.updateSourceURL = r.Address("updateUrl");
    adressMsg.findPlayerDataURL = r.Address("getuserdataUrl");
    adressMsg.snedPlayerDataURL = r.Address("dataassetUrl");
    adressMsg.maidianPointURL = r.Address("maidianUrl");
    adressMsg.CDKURL = r.Address("exchangecodeurl");
    adressMsg.apkDownLoadMsg = r.Address("apkdownloadurl");
    return true;
}
