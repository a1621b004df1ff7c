// The version check's reply: remote switches, update state and the address
// of every other endpoint.
#include <string>

#include "engine/json/JsonValue.h"
#include "engine/ui/Text.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/AdressMsg.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/ServerAddress.h"
#include "platform/UpdateMsg.h"
#include "platform/VersionCheckFlow.h"

namespace {

// One reply's worth of results, so that two readings can be compared as a whole.
struct Records {
    GameSelfDataCFG game;
    UpdateMsg update;
    AdressMsg address;
};

// Each reading starts from default records with the check address preset, so a difference from
// that state came out of ReadReply. `usable` may be null, as in the repeat reading below.
Records Read(const engine::JsonValue& reply, bool* usable = nullptr) {
    Records r;
    r.game.versionCheckURL = "https://check.example/API/morvadel2/VersionCheck";
    const bool read = VersionCheckFlow::ReadReply(reply, r.game, r.update, r.address);
    if (usable) *usable = read;
    return r;
}

// Flattens the listed fields into one comparable text. A field that is not listed here takes no
// part in the comparisons below.
std::string Text(const Records& r) {
    const GameSelfDataCFG& g = r.game;
    const UpdateMsg& u = r.update;
    const AdressMsg& a = r.address;
    std::string out;
    for (int v :
         {g.maxSeeAdCount, g.showLevelCount, int(g.isOpenOppMoreBtn), int(g.isShowConversionBtn),
          int(g.isOpenChangeLanguageBtn), int(g.isOpenDelegetFlashBtn), int(u.isCanEnterGame),
          int(u.isMustUpdate), int(u.isHaveUpdate)})
        out += std::to_string(v) + ",";
    // Dumped as JSON strings so that a comma inside a text cannot pass for a separator: joined
    // raw, "a," then "b" and "a" then ",b" would both give "a,,b,".
    for (const std::string* s :
         {&g.privacyURL, &g.versionCheckURL, &u.isCanEnterGameMsg, &u.updateMsg, &a.updateSourceURL,
          &a.findPlayerDataURL, &a.snedPlayerDataURL, &a.maidianPointURL, &a.CDKURL,
          &a.apkDownLoadMsg})
        out += engine::JsonValue(*s).Dump() + ",";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    engine::JsonResult<engine::JsonValue> parsed =
        engine::JsonValue::Parse(qvfuzz::Text(data, size));
    // Input that does not parse still goes through all the checks, as a default JsonValue.
    const engine::JsonValue reply = parsed ? std::move(parsed.value) : engine::JsonValue();
    bool usable = false;
    const Records r = Read(reply, &usable);

    FUZZ_CHECK(r.game.versionCheckURL == "https://check.example/API/morvadel2/VersionCheck",
               "the reply moved the version check's own address");
    const AdressMsg& a = r.address;
    // An empty text counts as no address and passes without asking IsAllowed.
    for (const std::string* url : {&a.updateSourceURL, &a.findPlayerDataURL, &a.snedPlayerDataURL,
                                   &a.maidianPointURL, &a.CDKURL, &a.apkDownLoadMsg}) {
        std::string why;
        FUZZ_CHECK(url->empty() || ServerAddress::IsAllowed(*url, why),
                   "an address that is not allowed was kept: " + *url);
    }
    // A reply the start-up cannot go on with is a failed check that stores
    // nothing; one it can has its shown texts as plain text.
    std::string why;
    // ReadReply's result and the separate judgement must agree in both directions.
    FUZZ_CHECK(usable == VersionCheckFlow::IsUsableReply(reply, why),
               "the reply was read though unusable, or the other way round");
    if (!usable) {
        Records fresh;
        // Read presets this address, so without the copy even an untouched record would differ
        // from the fresh one.
        fresh.game.versionCheckURL = r.game.versionCheckURL;
        FUZZ_CHECK(Text(r) == Text(fresh), "an unusable reply changed something");
    }
    for (const std::string* shown : {&r.update.isCanEnterGameMsg, &r.update.updateMsg})
        FUZZ_CHECK(engine::Text::StripTags(*shown) == *shown, "markup reached a box: " + *shown);
    // The second reading gets new records, so it must not depend on anything left by the first.
    FUZZ_CHECK(Text(Read(reply)) == Text(r), "reading the same reply twice differs");
    return 0;
}
