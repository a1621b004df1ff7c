/*
 * Maps gold, stamina and sign-in progress to JSON, with lower limits on the numbers that need
 * them.
 */
#include "data/PlayerDataAsset.h"

void PlayerDataAsset::Describe(engine::Fields<PlayerDataAsset>& f) {
    using P = PlayerDataAsset;
    f.Field("goldCount", &P::goldCount, engine::Count());
    f.Field("physicalStrengthCount", &P::physicalStrengthCount, engine::Count());
    // Seconds per restored point: the lower limit keeps a zero or negative pace from being loaded.
    f.Field("physicalStrengthRestoreInterval", &P::physicalStrengthRestoreInterval,
            engine::AtLeast(1));
    // Minus one means no stamp and must survive loading; as a count it would read as 0, which
    // looks like a moment long past.
    f.Field("nextTimephysicalStrengthTimeStamp", &P::nextTimephysicalStrengthTimeStamp,
            engine::AtLeast<int64_t>(-1));
    f.Field("physicalStrengthIsCooling", &P::physicalStrengthIsCooling);
    f.Field("actualPhysicalStrengthCount", &P::actualPhysicalStrengthCount, engine::Count());
    f.Field("lastLogInTime", &P::lastLogInTime);
    f.Field("lastSignInTime", &P::lastSignInTime);
    f.Field("isCanSignIn_Daily", &P::isCanSignIn_Daily);
    f.Field("signInToTalDays", &P::signInToTalDays, engine::Count());
    f.Field("signInDays", &P::signInDays, engine::Count());
    f.Field("continueSignInDays", &P::continueSignInDays, engine::Count());
    // Starts as seven false flags, but no rule here holds a loaded list to that length.
    f.Field("contineSignInIsGetReward", &P::contineSignInIsGetReward);
    f.Field("contineSignInBetInfo", &P::contineSignInBetInfo);
    f.Field("todayEnterLevelCount", &P::todayEnterLevelCount, engine::Count());
    f.Field("lastSignInResult", &P::lastSignInResult);
}
