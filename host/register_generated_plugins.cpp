#include "host/register_generated_plugins.h"

#include "code_scanner/code_scanner_plugin.h"
#include "common/plugin_base.h"
#include "plugin_names.h"
#include "preferences/preferences_plugin.h"
#include "text_to_speech/text_to_speech_plugin.h"

namespace velmar::host {

using namespace velmar::plugins;

void RegisterGeneratedPlugins(embedding::PluginRegistry* registry) {
    auto r = [registry](const char* name) { return registry->registrarForPlugin(QLatin1String(name)); };
    UnavailablePlugin::registerWithRegistrar(r(names::kAppSettings));
    UnavailablePlugin::registerWithRegistrar(r(names::kAudioSession));
    UnavailablePlugin::registerWithRegistrar(r(names::kNetworkStatus));
    UnavailablePlugin::registerWithRegistrar(r(names::kFileDrop));
    UnavailablePlugin::registerWithRegistrar(r(names::kDeviceInfo));
    UnavailablePlugin::registerWithRegistrar(r(names::kDynamicColor));
    UnavailablePlugin::registerWithRegistrar(r(names::kFilePicker));
    UnavailablePlugin::registerWithRegistrar(r(names::kFileSelector));
    UnavailablePlugin::registerWithRegistrar(r(names::kCloudAnalytics));
    UnavailablePlugin::registerWithRegistrar(r(names::kCloudCore));
    UnavailablePlugin::registerWithRegistrar(r(names::kCrashReporting));
    UnavailablePlugin::registerWithRegistrar(r(names::kPushMessaging));
    UnavailablePlugin::registerWithRegistrar(r(names::kWebView));
    UnavailablePlugin::registerWithRegistrar(r(names::kSecureStore));
    TextToSpeechPlugin::registerWithRegistrar(r(names::kTextToSpeech));
    UnavailablePlugin::registerWithRegistrar(r(names::kGeolocation));
    UnavailablePlugin::registerWithRegistrar(r(names::kAudioPlayback));
    UnavailablePlugin::registerWithRegistrar(r(names::kLocalAuth));
    UnavailablePlugin::registerWithRegistrar(r(names::kMicrophoneStream));
    CodeScannerPlugin::registerWithRegistrar(r(names::kCodeScanner));
    UnavailablePlugin::registerWithRegistrar(r(names::kAppInfo));
    UnavailablePlugin::registerWithRegistrar(r(names::kStandardPaths));
    UnavailablePlugin::registerWithRegistrar(r(names::kPdfRenderer));
    UnavailablePlugin::registerWithRegistrar(r(names::kAudioRecording));
    UnavailablePlugin::registerWithRegistrar(r(names::kShareSheet));
    PreferencesPlugin::registerWithRegistrar(r(names::kPreferences));
    UnavailablePlugin::registerWithRegistrar(r(names::kSqlite));
    UnavailablePlugin::registerWithRegistrar(r(names::kLinkOpener));
    UnavailablePlugin::registerWithRegistrar(r(names::kVideoPlayback));
    UnavailablePlugin::registerWithRegistrar(r(names::kKeepAwake));
}

}  // namespace velmar::host
