import QtQuick
import QtMultimedia
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Presenter.Components

// Plays the field's audio or shows its video over a black backdrop. A YouTube address opens
// in the browser instead: it is a page, not a media file.
Rectangle {
    id: root
    property string source
    property bool video: false
    signal closeRequested()
    color: "black"
    readonly property bool youtube: /youtube\.com\/watch|youtu\.be\//.test(source)

    MediaPlayer {
        id: player
        source: root.youtube ? "" : root.source
        audioOutput: AudioOutput {}
        videoOutput: output.videoSink
        Component.onCompleted: if (!root.youtube) play()
    }
    VideoSurface { id: output; anchors.fill: parent; visible: root.video && !root.youtube }
    Column {
        anchors.centerIn: parent
        spacing: 16
        visible: !root.video || root.youtube
        KitGlyph { anchors.horizontalCenter: parent.horizontalCenter; size: 64; color: "white"
                   name: root.video ? "EvaIcons.videoOutline" : "EvaIcons.music" }
        VText { anchors.horizontalCenter: parent.horizontalCenter; color: "white"
                text: root.youtube ? "Vídeo do YouTube" : player.playbackState === MediaPlayer.PlayingState ? "Reproduzindo..." : "Pausado" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        visible: !root.youtube
        GlyphButton { color: "white"; icon: player.playbackState === MediaPlayer.PlayingState ? "EvaIcons.pauseCircle" : "EvaIcons.playCircle"
                      onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play() }
    }
    GlyphButton { x: 16; y: 16; color: "white"; icon: "EvaIcons.close"; onClicked: { player.stop(); root.closeRequested() } }
}
