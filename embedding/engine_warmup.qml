// Never created: loading it asynchronously registers Qt Quick's own types, which every view
// of App imports, on the engine's loading thread while App's library is still being loaded.
import QtQuick
import QtQuick.Templates as T

QtObject {}
