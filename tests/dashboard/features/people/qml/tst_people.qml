import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.People
import Velmar.Test

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; PeopleListPage { anchors.fill: parent } }
    Component { id: homeComponent; PeopleHomePage { anchors.fill: parent } }
    Component { id: pendingComponent; UsersPendingPage { anchors.fill: parent } }
    Component { id: pickerComponent; SelectPeoplePage { anchors.fill: parent; record: ({ maxSelections: 3, returnType: "People", module: "GROUP", role: null }) } }
    Component { id: filtersComponent; FiltersPeopleScreen { anchors.fill: parent; values: ({}) } }
    Component { id: personComponent; UpdatePeoplePage { anchors.fill: parent; params: ({}); query: ({}); record: suite.person(0) } }
    Component { id: pendingPersonComponent; UpdatePeoplePage { anchors.fill: parent; params: ({}); query: ({}); record: suite.pendingPerson() } }
    Component { id: checkComponent; CheckUserExistsPage { anchors.fill: parent; params: ({}); query: ({}); record: undefined } }
    Component { id: inviteComponent; UserExistsPage { anchors.fill: parent; params: ({}); query: ({}); record: undefined } }
    Component { id: addComponent; AddPeoplePage { anchors.fill: parent; params: ({}); query: ({}); record: "529.982.247-25" } }
    Component { id: reviewComponent; ReviewAddPeoplePage { anchors.fill: parent; values: ({ name: "Carla Dias", documentNumber: "529.982.247-25", maritalStatus: "single", gender: "female", role: "member", email: "carla@exemplo.com", phone: "+5511988887777", birthday: "10/05/1990" }) } }

    function person(index) { return testSetup.sampleRecord("People", "peoples/v1/connections", index) }
    function pendingPerson() { return testSetup.sampleRecord("People", "peoples/v1/pending-users", 0) }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "People"
        when: windowShown

        function init() {
            resize(1280, 800)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_listOffersNothingWhileLoading() {
            const page = createTemporaryObject(listComponent, suite)
            verify(!Probe.shown(Probe.find(page, "addPersonButton")))
            verify(!Probe.shown(Probe.find(page, "refreshButton")))
            tryVerify(() => Probe.shown(Probe.find(page, "addPersonButton")), 10000)
            verify(Probe.shown(Probe.find(page, "filterButton")))
            compare(Probe.find(page, "countLine").text, "65 pessoas")
        }

        function test_gridAndTableSwitch() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "peopleGrid")), 10000)
            verify(!Probe.shown(Probe.find(page, "peopleTable")))
            mouseClick(Probe.find(page, "tableViewButton"))
            tryVerify(() => Probe.shown(Probe.find(page, "peopleTable")))
            verify(!Probe.shown(Probe.find(page, "peopleGrid")))
            mouseClick(Probe.find(page, "gridViewButton"))
            tryVerify(() => Probe.shown(Probe.find(page, "peopleGrid")))
        }

        function test_backShowsPeopleBeforeLeaving() {
            const home = createTemporaryObject(homeComponent, suite)
            const shell = Probe.find(home, "peopleShell")
            shell.controller.selectedIndex = 3
            verify(!home.backRequested())
            compare(shell.controller.selectedIndex, 0)
            verify(home.backRequested())
        }

        // The person route shows the page for the link's state; the flow's pages open clean.
        function test_personPagesOpen() {
            const detail = createTemporaryObject(personComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(detail, "peopleDetailPage")))
            verify(Probe.shown(Probe.find(detail, "cardsGrid")))
            verify(Probe.find(detail, "saveButton") !== null)
            const pending = createTemporaryObject(pendingPersonComponent, suite)
            tryVerify(() => Probe.find(pending, "peoplePendingPage") !== null || Probe.find(pending, "awaitingApprovalPage") !== null)
            for (const c of [checkComponent, inviteComponent, addComponent, reviewComponent])
                verify(createTemporaryObject(c, suite) !== null)
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const pages = [{ name: "home", c: homeComponent }, { name: "pending", c: pendingComponent },
                           { name: "picker", c: pickerComponent }, { name: "filters", c: filtersComponent },
                           { name: "person", c: personComponent }, { name: "pending-person", c: pendingPersonComponent },
                           { name: "check", c: checkComponent }, { name: "invite", c: inviteComponent },
                           { name: "add", c: addComponent }, { name: "review", c: reviewComponent }]
            const out = []
            for (const p of pages)
                for (const v of [{ t: "wide-light", w: 1280, dark: false }, { t: "narrow-dark", w: 480, dark: true },
                                 { t: "wide-dark", w: 1280, dark: true }, { t: "narrow-light", w: 480, dark: false }])
                    out.push({ tag: p.name + "-" + v.t, c: p.c, w: v.w, dark: v.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 800)
            Theme.dark = data.dark
            const page = createTemporaryObject(data.c, suite)
            wait(2500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/people-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
