import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Permission
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; PermissionsHomePage { anchors.fill: parent } }
    Component { id: pickerComponent; SelectUserPage { anchors.fill: parent; record: "mod-events" } }
    Component {
        id: usersComponent
        UsersByModulePage { anchors.fill: parent }
    }

    TestCase {
        id: tc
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

        // Without a mouse: Tab reaches a module and Enter opens the people who hold it, and on
        // that page Tab reaches a right and Space toggles it.
        function test_keysOpenAModuleAndToggleARight() {
            const home = createTemporaryObject(homeComponent, suite)
            const firstRow = () => Probe.find(home, o => o.objectName === "rowKeys" && Probe.shown(o))
            tryVerify(() => firstRow() !== null, 10000)
            const depth = Router.depth
            Keys.tabTo(tc, home, firstRow())
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf("/manager/permissions/modules/") >= 0, Router.current.location)
            Router.pop()

            const row = testSetup.sampleRecord("PermissionItem", "permission/v1/list-modules-by-church", 0)
            const page = createTemporaryObject(usersComponent, suite, { record: row })
            tryVerify(() => Probe.find(page, "chipCriar") !== null, 10000)
            Keys.tabTo(tc, page, Probe.find(Probe.find(page, "chipCriar"), "chipKeys"))
            keyClick(Qt.Key_Space)
            tryVerify(() => Probe.shown(Probe.find(page, "reviewBar")), 3000)
        }
    
        // The person's row whose box Tab reaches wears the focus ring, not only the box's faint halo.
        function test_pickerRowShowsTheFocus() {
            const page = createTemporaryObject(pickerComponent, suite)
            const shown = (o) => o !== null && Probe.shown(o)
            tryVerify(() => shown(Probe.find(page, "userRow0")), 10000)
            const row = Probe.find(page, "userRow0")
            verify(!shown(Probe.find(row, "focusRing")), "no mark before the keyboard")
            Keys.tabTo(tc, page, row)
            tryVerify(() => shown(Probe.find(row, "focusRing")), 2000, "the row shows the focus mark")
        }

        // The help of a module's page and the review sheet's close and help are buttons the
        // keys reach: Enter opens the support page, or closes the sheet.
        function test_keysReachTheHelpAndTheSheetsClose() {
            const row = testSetup.sampleRecord("PermissionItem", "permission/v1/list-modules-by-church", 0)
            const page = createTemporaryObject(usersComponent, suite, { record: row })
            tryVerify(() => Probe.find(page, "chipCriar") !== null, 10000)
            const depth = Router.depth
            Keys.tabTo(tc, page, Probe.find(page, "moduleHelp"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            compare(Router.current.location, "/suporte/home")
            Router.pop()

            mouseClick(Probe.find(page, "chipCriar"))
            const review = () => Probe.find(Probe.find(page, "reviewBar"), o => o.label === "Revisar alterações" && Probe.shown(o))
            tryVerify(() => review() !== null, 3000)
            mouseClick(review())
            tryVerify(() => Probe.find(host, "closeReview") !== null, 5000, "the review sheet")
            Keys.tabTo(tc, Probe.find(host, "closeReview").parent, Probe.find(host, "reviewHelp"))
            Keys.tabTo(tc, Probe.find(host, "reviewHelp").parent, Probe.find(host, "closeReview"))
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 0, 5000, "the sheet closes")
        }
    }
}
