import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Journey
import Velmar.Test
import "../../steps/UserSteps.js" as Steps

// A journey as its manager builds it: a new track, a track renamed or removed, a stage added.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: newTrack; JourneyTrackAddPage { anchors.fill: parent } }
    Component { id: trackPage; JourneyTrackDetailsPage { anchors.fill: parent } }
    Component { id: newStage; JourneyStageAddPage { anchors.fill: parent } }

    function track() { return testSetup.sampleRecord("JourneyTrack", "journey_tracks/v1/dashboard-list", 0) }

    TestCase {
        id: tc
        name: "JourneyPaths"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            testSetup.serveSampleData()
            Steps.clearSent()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // The track's title typed on the new-track page and on a stored track's "Detalhes".
        function test_trackSaved_data() {
            return [{ tag: "new", page: newTrack, path: "journey_tracks/v1/insert", method: "POST" },
                    { tag: "stored", page: trackPage, record: true, path: "journey_tracks/v1/update", method: "PUT", id: "jt-000" }]
        }
        function test_trackSaved(data) {
            const page = createTemporaryObject(data.page, suite, data.record ? { record: track() } : {})
            let title = null
            tryVerify(() => (title = Probe.find(page, "titleField")) !== null && Probe.shown(title), 5000)
            Steps.type(tc, title, title, "Lideranca")
            Steps.type(tc, page, "descriptionField", "Formacao de lideres")
            Steps.tap(tc, page, "saveButton")
            const request = Steps.lastSent(tc, data.path)
            compare(request.method, data.method)
            compare(request.body.title, "Lideranca")
            compare(request.body.description, "Formacao de lideres")
            compare(request.body.id, data.id)
        }

        function test_trackRemovedAfterTheQuestion() {
            const page = createTemporaryObject(trackPage, suite, { record: track() })
            tryVerify(() => Probe.find(page, "deleteTrackButton") !== null, 5000)
            Steps.tap(tc, page, "deleteTrackButton")
            Steps.answer(tc, host, "Sim, remover")
            compare(Steps.lastSent(tc, "journey_tracks/v1/delete").query.id, "jt-000")
        }

        // "Adicionar Etapa" opens the new-stage page of this track; its save sends the stage under it.
        function test_stageAdded() {
            const page = createTemporaryObject(trackPage, suite, { record: track() })
            tryVerify(() => Probe.find(page, "trackScaffold") !== null, 5000)
            Probe.find(page, "trackScaffold").selectDestination(1)
            let add = null
            tryVerify(() => (add = Probe.find(page, "addStageButton")) !== null && Probe.shown(add), 5000)
            Steps.tap(tc, page, add)
            tryVerify(() => String(Router.current.path).endsWith("/journey/jt-000/stage/new"), 5000, String(Router.current.path))
            const form = createTemporaryObject(newStage, suite, { record: track() })
            Steps.type(tc, form, "titleField", "Acolhida")
            Steps.type(tc, form, "descriptionField", "Primeiro contato")
            Steps.tap(tc, form, "saveButton")
            const body = Steps.lastSent(tc, "journey_stages/v1/insert").body
            compare(body.title, "Acolhida")
            compare(body.description, "Primeiro contato")
            compare(body.track, "jt-000")
        }
    }
}
