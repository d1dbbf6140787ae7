#pragma once

namespace tinselfit {

// The host's classes by simple name; each host maps them to its own packages.
inline constexpr const char* kTinselfitClass = "Tinselfit";
inline constexpr const char* kAndroidJniClass = "AndroidJNI";
inline constexpr const char* kAnalyticsBridgeClass = "AnalyticsBridge";
inline constexpr const char* kEngineActivityClass = "EngineActivity";

/// A static method of a host class. In signatures, `LTinselfit;` stands for the host's
/// activity class, whatever its package.
struct HostMethod {
    const char* className;
    const char* name;
    const char* signature;
};

inline constexpr HostMethod kGetInstance{kTinselfitClass, "getInstance", "()LTinselfit;"};
inline constexpr HostMethod kShowMore{kTinselfitClass, "showMore", "()LTinselfit;"};
inline constexpr HostMethod kHideMore{kTinselfitClass, "hideMore", "()LTinselfit;"};
inline constexpr HostMethod kMainScreenTrue{kTinselfitClass, "mainScreenTrue", "()LTinselfit;"};
inline constexpr HostMethod kMainScreenFalse{kTinselfitClass, "mainScreenFalse", "()LTinselfit;"};
inline constexpr HostMethod kShowInterstitialAd{kEngineActivityClass, "showInterstitialAd", "()V"};
inline constexpr HostMethod kSaveImage{kAndroidJniClass, "SaveImageAndroidJNI",
                                       "(Ljava/lang/String;)V"};
inline constexpr HostMethod kSetTracker{kAnalyticsBridgeClass, "setTrackerWithTrackingId",
                                        "(Ljava/lang/String;)V"};
inline constexpr HostMethod kSendScreen{kAnalyticsBridgeClass, "sendScreen",
                                        "(Ljava/lang/String;)V"};

/// Every host method the game calls.
inline constexpr HostMethod kHostMethods[] = {
    kGetInstance,        kShowMore,  kHideMore,   kMainScreenTrue, kMainScreenFalse,
    kShowInterstitialAd, kSaveImage, kSetTracker, kSendScreen,
};

}  // namespace tinselfit
