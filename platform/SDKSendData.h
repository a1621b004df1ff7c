/*
 * Names Java entry points as text: a class constant goes together with one of the method constants
 * beside it to SDKTools::InvokeSDKMethod, as UpdateGameFlow does for updating and quitting. The
 * C++ compiler cannot check these strings against the Java side, so a rename there has to be
 * repeated here.
 */
#pragma once

// The Java classes and methods of the maker's Android SDK that the game calls.
class SDKSendData {
public:
    static constexpr const char* InitSDKClass = "qmv.wubo.LoginService";
    static constexpr const char* InitSDKMethod = "init";

    static constexpr const char* sdkClass = "com.qmv.common.AppUtils";
    static constexpr const char* channelMethod = "getChannelCode";
    static constexpr const char* versionMethod = "getversionName";
    static constexpr const char* gameMethod = "getGameId";

    // Same text as sdkClass and pointClass; if that Java class moves, all three constants have to
    // change.
    static constexpr const char* packageUpdateClass = "com.qmv.common.AppUtils";
    static constexpr const char* packageUpdateMethod = "versionUpdate";
    // Used for a forced update, packageUpdateMethod for an offered one; both get the download
    // address as their single argument.
    static constexpr const char* packageMustUpdateMethod = "mustUpdate";

    static constexpr const char* AdDClass = "qmv.wubo.AD.RewardADService";
    static constexpr const char* loadADMethod = "load";
    static constexpr const char* showADMethod = "show";

    static constexpr const char* pointClass = "com.qmv.common.AppUtils";
    static constexpr const char* pointMethod = "send_maidian";

    static constexpr const char* gameLoginInClass = "qmv.wubo.LoginService";
    static constexpr const char* gameLoginInMethod = "signIn";

    static constexpr const char* agreePrivacyClass = "qmv.wubo.NoticeService";
    static constexpr const char* agreePrivacyMethod = "noticSDK";

    static constexpr const char* quitGameClass = "qmv.wubo.Quit";
    static constexpr const char* quitGameMethod = "exit";
};
