/*
 * Gives each plug-in name its registrar and binds it in one of three ways: a plug-in class of its
 * own, a library loaded on the first call, or the shared UnavailablePlugin. MainWindow calls it
 * after attaching the view and before the event loop runs, so with ViewController as the registry
 * the names are registered before the queued launch runs App.
 */
#include "host/register_generated_plugins.h"

#include "host/plugin_loader.h"

#include "plugins/cloud_analytics/cloud_analytics_plugin.h"
#include "plugins/cloud_core/cloud_core_plugin.h"
#include "plugins/common/plugin_base.h"
#include "plugins/crash_reporting/crash_reporting_plugin.h"
#include "plugins/plugin_names.h"
#include "plugins/app_info/app_info_plugin.h"
#include "plugins/file_drop/file_drop_plugin.h"
#include "plugins/file_picker/file_picker_plugin.h"
#include "plugins/file_selector/file_selector_plugin.h"
#include "plugins/device_info/device_info_plugin.h"
#include "plugins/keep_awake/keep_awake_plugin.h"
#include "plugins/link_opener/link_opener_plugin.h"
#include "plugins/network_status/network_status_plugin.h"
#include "plugins/preferences/preferences_plugin.h"
#include "plugins/push_messaging/push_messaging_plugin.h"
#include "plugins/sqlite/sqlite_plugin.h"
#include "plugins/standard_paths/standard_paths_plugin.h"
#include "plugins/share_sheet/share_sheet_plugin.h"

namespace velmar::host {

using namespace velmar::plugins;

// Speech, audio playback and recording, the code scanner, the device password and the secure
// store load their libraries (media, speech, PAM, the keychain client) on first use; see
// plugin_loader.h.
void RegisterGeneratedPlugins(embedding::PluginRegistry* registry) {
    // The registry makes and owns the registrar; the pointer is only borrowed here. A name used
    // twice would get the same registrar back from ViewController, and so the same channel.
    auto r = [registry](const char* name) { return registry->registrarForPlugin(QLatin1String(name)); };
    // One class serves several names, yet each has its own registrar and channel. Asking for the
    // registrar is also what lists the name in ViewController's registeredPlugins().
    UnavailablePlugin::registerWithRegistrar(r(names::kAppSettings));
    UnavailablePlugin::registerWithRegistrar(r(names::kAudioSession));
    NetworkStatusPlugin::registerWithRegistrar(r(names::kNetworkStatus));
    // The registrar must already carry the window here, as a plug-in that listens to it finds it
    // through window().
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
    // The name also forms the library's file name, libvelmar_plugin_ plus the name plus .so, so
    // changing the constant means renaming the library too.
    registerOnFirstUse(r(names::kSecureStore));
    registerOnFirstUse(r(names::kTextToSpeech));
    UnavailablePlugin::registerWithRegistrar(r(names::kGeolocation));
    registerOnFirstUse(r(names::kAudioPlayback));
    registerOnFirstUse(r(names::kLocalAuth));
    registerOnFirstUse(r(names::kMicrophoneStream));
    registerOnFirstUse(r(names::kCodeScanner));
    AppInfoPlugin::registerWithRegistrar(r(names::kAppInfo));
    StandardPathsPlugin::registerWithRegistrar(r(names::kStandardPaths));
    UnavailablePlugin::registerWithRegistrar(r(names::kPdfRenderer));
    registerOnFirstUse(r(names::kAudioRecording));
    ShareSheetPlugin::registerWithRegistrar(r(names::kShareSheet));
    PreferencesPlugin::registerWithRegistrar(r(names::kPreferences));
    SqlitePlugin::registerWithRegistrar(r(names::kSqlite));
    LinkOpenerPlugin::registerWithRegistrar(r(names::kLinkOpener));
    UnavailablePlugin::registerWithRegistrar(r(names::kVideoPlayback));
    // The order of these calls is the order registeredPlugins() reports with ViewController.
    KeepAwakePlugin::registerWithRegistrar(r(names::kKeepAwake));
}

}  // namespace velmar::host
