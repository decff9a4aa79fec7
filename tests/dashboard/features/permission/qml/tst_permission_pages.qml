import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Test

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component {
        id: usersComponent
        UsersByModulePage { anchors.fill: parent }
    }

    TestCase {
        name: "PermissionPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/^(?!GET \/.* failed|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_reviewBarFollowsTheChanges() {
            const row = testSetup.sampleRecord("PermissionItem", "permission/v1/list-modules-by-church", 0)
            const page = createTemporaryObject(usersComponent, suite, { record: row })
            const bar = Probe.find(page, "reviewBar")
            tryVerify(() => Probe.find(page, "chipCriar") !== null, 10000)
            verify(!Probe.shown(bar))
            const chip = Probe.find(page, "chipCriar")
            mouseClick(chip)
            tryVerify(() => Probe.shown(bar), 3000)
            mouseClick(Probe.find(page, "chipCriar"))
            tryVerify(() => !Probe.shown(bar), 3000)
        }
    }
}
