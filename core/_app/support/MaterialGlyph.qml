import QtQuick
import Velmar.Theme
import Velmar.Icons

// A glyph of the Material icon font by name, for the icons the icon table does not carry.
Text {
    id: root
    property string name
    property real size: 24
    readonly property var codes: ({
        "auto_awesome": "\ue65f", "send": "\ue163", "chat": "\ue0b7", "forum": "\ue0bf", "search": "\ue8b6",
        "chevron_right": "\ue5cc", "content_copy": "\ue14d", "volume_up": "\ue050", "pause": "\ue034",
        "play_arrow": "\ue037", "stop": "\ue047", "speed": "\ue9e4", "graphic_eq": "\ue1b8", "close": "\ue5cd",
        "arrow_back": "\ue5c4", "help_outline": "\ue8fd", "login": "\uea77", "psychology": "\uea4a",
        "smart_toy": "\uf06c", "question_answer": "\ue8af", "record_voice_over": "\ue91f"
    })
    text: codes[name] || ""
    color: Theme.onSurface
    font.family: Icons.materialFamily
    font.pixelSize: size
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
}
