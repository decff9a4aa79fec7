/*
 * Gathers the plug-in names as compile-time constants, so that code on either side of a channel
 * refers to one definition instead of repeating the text. A plug-in also uses its constant when it
 * turns down a method it does not know, as LocalAuthPlugin::handle does with kLocalAuth.
 */
#pragma once

// The fixed names under which the host registers the native plug-ins; each is also the name
// of the plug-in's method channel. App and the host both read them from here.
namespace velmar::plugins::names {
// Each value must differ from all the others, since it identifies one channel. The values are
// plain ASCII, which lets callers wrap them in QLatin1String. Compare them by content, not by
// pointer. Renaming a constant is caught by the compiler, but changing its text is not: a copy of
// the old text written elsewhere would silently stop matching.
inline constexpr const char* kAppSettings = "app_settings";
inline constexpr const char* kAudioSession = "audio_session";
inline constexpr const char* kNetworkStatus = "network_status";
inline constexpr const char* kFileDrop = "file_drop";
inline constexpr const char* kDeviceInfo = "device_info";
inline constexpr const char* kDynamicColor = "dynamic_color";
inline constexpr const char* kFilePicker = "file_picker";
inline constexpr const char* kFileSelector = "file_selector";
inline constexpr const char* kCloudAnalytics = "cloud_analytics";
inline constexpr const char* kCloudCore = "cloud_core";
inline constexpr const char* kCrashReporting = "crash_reporting";
inline constexpr const char* kPushMessaging = "push_messaging";
inline constexpr const char* kWebView = "web_view";
inline constexpr const char* kSecureStore = "secure_store";
inline constexpr const char* kTextToSpeech = "text_to_speech";
inline constexpr const char* kGeolocation = "geolocation";
inline constexpr const char* kAudioPlayback = "audio_playback";
inline constexpr const char* kLocalAuth = "local_auth";
inline constexpr const char* kMicrophoneStream = "microphone_stream";
inline constexpr const char* kCodeScanner = "code_scanner";
inline constexpr const char* kAppInfo = "app_info";
inline constexpr const char* kStandardPaths = "standard_paths";
inline constexpr const char* kPdfRenderer = "pdf_renderer";
inline constexpr const char* kAudioRecording = "audio_recording";
inline constexpr const char* kShareSheet = "share_sheet";
inline constexpr const char* kPreferences = "preferences";
inline constexpr const char* kSqlite = "sqlite";
inline constexpr const char* kLinkOpener = "link_opener";
inline constexpr const char* kVideoPlayback = "video_playback";
inline constexpr const char* kKeepAwake = "keep_awake";
}  // namespace velmar::plugins::names
