import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Test
import "../../steps/UserSteps.js" as Steps

// A module's rights changed by a chip, reviewed in the sheet and saved.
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
        id: tc
        name: "PermissionPaths"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            testSetup.serveSampleData()
            Steps.clearSent()
            failOnWarning(/^(?!GET \/.* failed|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_chipReviewedAndSaved() {
            const row = testSetup.sampleRecord("PermissionItem", "permission/v1/list-modules-by-church", 0)
            const page = createTemporaryObject(usersComponent, suite, { record: row })
            tryVerify(() => Probe.find(page, "chipCriar") !== null, 10000)
            Steps.tap(tc, page, "chipCriar")
            tryVerify(() => Probe.shown(Probe.find(page, "reviewBar")), 3000)
            Steps.tapText(tc, Probe.find(page, "reviewBar"), "Revisar alterações")
            tryVerify(() => Probe.find(host, "saveChanges") !== null, 5000, "the review sheet")
            compare(Probe.find(host, "reviewCount_changed").text, "1")
            Steps.tap(tc, host, "saveChanges")
            const body = Steps.lastSent(tc, "permission/v1/update-by-module").body
            compare(body.churchId, "ibe-001")
            // Every row goes, the changed one first: Ana lost "Criar", the others kept theirs.
            compare(body.users.map(u => u.userId), ["user-ana", "u-002", "u-001"])
            compare(body.users[0].permissions, { create: false, delete: true, read: true, update: true })
            compare(body.users[2].permissions, { create: false, delete: false, read: true, update: false })
        }
    }
}
