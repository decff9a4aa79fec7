import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Profile
import Velmar.Test

// The church profile frame over the sample church: three sections, the details open first,
// each section built when chosen and kept.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: frameComponent; EditChurchPage { anchors.fill: parent } }

    TestCase {
        name: "EditChurchPage"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_detailsFirstThenComplementary() {
            const frame = createTemporaryObject(frameComponent, suite)
            const details = Probe.find(frame, "editChurchDetailsPage")
            verify(details !== null)
            compare(details.controller.name, "Igreja Batista Esperança")
            compare(details.controller.phone, "+551932345678")
            verify(Probe.shown(Probe.find(frame, "saveDetails")))
            verify(Probe.find(frame, "editComplementarDataPage") === null, "built only when chosen")

            frame.state.selectedIndex = 1
            tryVerify(() => Probe.find(frame, "editComplementarDataPage") !== null)
            const extras = Probe.find(frame, "editComplementarDataPage")
            tryVerify(() => Probe.shown(extras))
            compare(extras.controller.category, "baptist")
            compare(extras.controller.features, ["parking"])  // the sample's other two are no member

            frame.state.selectedIndex = 0
            compare(Probe.find(frame, "editChurchDetailsPage"), details, "the details page is kept")
        }
    }
}
