/*
 * Holds text constants and no state. A value counts only if it equals the text the SDK sends, so
 * one changed here alone no longer matches its message.
 */
#pragma once

// The "type" values of the SDK's callback messages.
class SDKRecieveData {
public:
    static constexpr const char* initCallBackData = "CallBackType_SDK_INIT";
    static constexpr const char* channelData = "CallBackType_getChannelId";
    static constexpr const char* gameIDData = "CallBackType_getGameId";
    static constexpr const char* versionIDData = "CallBackType_getVersionCode";
    static constexpr const char* sdkLoginCallBcakData = "CallBackType_Login";
    static constexpr const char* adIsReadyData = "AdIsReady";
    static constexpr const char* adPlayEnd = "AdPlayEnd";
};
