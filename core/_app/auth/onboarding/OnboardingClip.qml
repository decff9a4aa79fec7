import QtQuick
import QtMultimedia
import Velmar.Presenter.Components

// A card's muted clip. Loaded only once the card asks for it, so the media stack starts when
// the first clip is wanted, not with the page.
Item {
    id: clip
    property url source
    // A card out of sight (its page under another one) lets its clip go.
    property bool playing: true
    property QtObject controller: null
    property int cardIndex: 0
    readonly property bool showing: video.visible

    VideoSurface {
        id: video
        anchors.fill: parent
        fillMode: VideoSurface.PreserveAspectFit
        visible: player.error === MediaPlayer.NoError && hasFrame
    }
    MediaPlayer {
        id: player
        source: clip.playing ? clip.source : ""
        videoOutput: video.videoSink
        // No audio output at all: the clips play muted (and carry no sound).
        loops: 1
        onSourceChanged: () => { if (player.source.toString() !== "") player.play() }
    }
    Connections {
        target: clip.controller
        function onVideoRestart(index) {
            if (index !== clip.cardIndex) return
            player.position = 0
            player.play()
        }
    }
}
