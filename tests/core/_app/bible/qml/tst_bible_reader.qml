import QtQuick
import QtTest
import Velmar.App.Bible
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 700

    Component { id: reader; BiblePage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "BibleReader"
        when: windowShown

        function test_navigationHidesWhileReadingWithTheBarOpen() {
            const page = createTemporaryObject(reader, suite)
            tryVerify(() => named(page, "verse0") !== null && Probe.shown(named(page, "verse0")), 5000)
            const nav = named(page, "navigationRow")
            verify(Probe.shown(nav))
            verify(Probe.shown(named(page, "assistantChip")))  // a member is signed in

            mouseClick(named(page, "listenAction"))
            tryVerify(() => Probe.shown(named(page, "playerBar")))
            verify(Probe.shown(nav))  // open, not reading

            mouseClick(named(page, "playPause"))
            tryVerify(() => !Probe.shown(nav))
            verify(Probe.shown(named(page, "speedSlider")))
            compare(testSetup.spokenTexts()[0].indexOf("1. "), 0)

            mouseClick(named(page, "openClosePlayer"))  // compact: reading goes on
            tryVerify(() => Probe.shown(nav))
            verify(!Probe.shown(named(page, "speedSlider")))
            verify(Probe.shown(named(page, "playerBar")))

            // The chapter read to its end closes the bar.
            for (let i = 0; i < 5; ++i) { testSetup.finishSpeech(); wait(20) }
            tryVerify(() => !Probe.shown(named(page, "playerBar")))
            verify(Probe.shown(nav))
        }
    }
}
