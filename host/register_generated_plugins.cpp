#include "host/register_generated_plugins.h"

#include "cloud_analytics/cloud_analytics_plugin.h"
#include "cloud_core/cloud_core_plugin.h"
#include "code_scanner/code_scanner_plugin.h"
#include "common/plugin_base.h"
#include "crash_reporting/crash_reporting_plugin.h"
#include "local_auth/local_auth_plugin.h"
#include "plugin_names.h"
#include "app_info/app_info_plugin.h"
#include "audio_playback/audio_playback_plugin.h"
#include "audio_recording/audio_recording_plugin.h"
#include "file_drop/file_drop_plugin.h"
#include "file_picker/file_picker_plugin.h"
#include "file_selector/file_selector_plugin.h"
#include "device_info/device_info_plugin.h"
#include "keep_awake/keep_awake_plugin.h"
#include "link_opener/link_opener_plugin.h"
#include "network_status/network_status_plugin.h"
#include "preferences/preferences_plugin.h"
#include "push_messaging/push_messaging_plugin.h"
#include "secure_store/secure_store_plugin.h"
#include "sqlite/sqlite_plugin.h"
#include "standard_paths/standard_paths_plugin.h"
#include "share_sheet/share_sheet_plugin.h"
#include "text_to_speech/text_to_speech_plugin.h"

namespace velmar::host {

using namespace velmar::plugins;

void RegisterGeneratedPlugins(embedding::PluginRegistry* registry) {
    auto r = [registry](const char* name) { return registry->registrarForPlugin(QLatin1String(name)); };
    UnavailablePlugin::registerWithRegistrar(r(names::kAppSettings));
    UnavailablePlugin::registerWithRegistrar(r(names::kAudioSession));
    NetworkStatusPlugin::registerWithRegistrar(r(names::kNetworkStatus));
    FileDropPlugin::registerWithRegistrar(r(names::kFileDrop));
    DeviceInfoPlugin::registerWithRegistrar(r(names::kDeviceInfo));
    UnavailablePlugin::registerWithRegistrar(r(names::kDynamicColor));
    FilePickerPlugin::registerWithRegistrar(r(names::kFilePicker));
    FileSelectorPlugin::registerWithRegistrar(r(names::kFileSelector));
    CloudAnalyticsPlugin::registerWithRegistrar(r(names::kCloudAnalytics));
    CloudCorePlugin::registerWithRegistrar(r(names::kCloudCore));
    CrashReportingPlugin::registerWithRegistrar(r(names::kCrashReporting));
    PushMessagingPlugin::registerWithRegistrar(r(names::kPushMessaging));
    UnavailablePlugin::registerWithRegistrar(r(names::kWebView));
    SecureStorePlugin::registerWithRegistrar(r(names::kSecureStore));
    TextToSpeechPlugin::registerWithRegistrar(r(names::kTextToSpeech));
    UnavailablePlugin::registerWithRegistrar(r(names::kGeolocation));
    AudioPlaybackPlugin::registerWithRegistrar(r(names::kAudioPlayback));
    LocalAuthPlugin::registerWithRegistrar(r(names::kLocalAuth));
    UnavailablePlugin::registerWithRegistrar(r(names::kMicrophoneStream));
    CodeScannerPlugin::registerWithRegistrar(r(names::kCodeScanner));
    AppInfoPlugin::registerWithRegistrar(r(names::kAppInfo));
    StandardPathsPlugin::registerWithRegistrar(r(names::kStandardPaths));
    UnavailablePlugin::registerWithRegistrar(r(names::kPdfRenderer));
    AudioRecordingPlugin::registerWithRegistrar(r(names::kAudioRecording));
    ShareSheetPlugin::registerWithRegistrar(r(names::kShareSheet));
    PreferencesPlugin::registerWithRegistrar(r(names::kPreferences));
    SqlitePlugin::registerWithRegistrar(r(names::kSqlite));
    LinkOpenerPlugin::registerWithRegistrar(r(names::kLinkOpener));
    UnavailablePlugin::registerWithRegistrar(r(names::kVideoPlayback));
    KeepAwakePlugin::registerWithRegistrar(r(names::kKeepAwake));
}

}  // namespace velmar::host
