import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Schedule
import Velmar.Dashboard.Group
import Velmar.Dashboard.Ministry
import Velmar.Dashboard.Canteen
import Velmar.Test
import "../../steps/UserSteps.js" as Steps

// The forms of a church's programmes, groups, ministries and canteens share one shape: a stored
// record renamed and saved reaches the gateway as its update, and the bin asks before it removes.
Item {
    id: suite
    width: 1280
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: scheduleForm; ScheduleDetailsPage { anchors.fill: parent } }
    Component { id: groupForm; GroupDetailsPage { anchors.fill: parent } }
    Component { id: ministryForm; MinistryDetailsPage { anchors.fill: parent } }
    Component { id: canteenForm; CanteenDetailsPage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "ChurchAreaForms"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 900
            testSetup.serveSampleData()
            Steps.clearSent()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // remove: the form's bin, none where the form has no removal.
        function forms() {
            return [{ tag: "schedule", form: scheduleForm, type: "Schedule", service: "schedule", id: "sch-1", remove: "removeButton" },
                    { tag: "group", form: groupForm, type: "Group", service: "group", id: "gr-001" },
                    { tag: "ministry", form: ministryForm, type: "Ministry", service: "ministry", id: "mi-001", remove: "deleteMinistryButton" },
                    { tag: "canteen", form: canteenForm, type: "Canteen", service: "canteen", id: "cnt-1", remove: "removeButton" }]
        }
        function open(data) {
            const record = testSetup.sampleRecord(data.type, data.service + "/v1/dashboard-list", 0)
            const page = createTemporaryObject(data.form, suite, { record: record })
            verify(page !== null)
            tryVerify(() => Probe.find(page, "titleField") !== null && Probe.find(page, "titleField").text !== "", 5000,
                      "the stored title shows")
            return page
        }

        function test_renameAndSave_data() { return forms() }
        function test_renameAndSave(data) {
            const page = open(data)
            Steps.type(tc, page, "titleField", "Novo nome")
            Steps.tap(tc, page, "saveButton")
            const request = Steps.lastSent(tc, data.service + "/v1/update")
            compare(request.method, "PUT")
            compare(request.body.title, "Novo nome")
            compare(request.body.id, data.id)
        }

        function test_removeAfterTheQuestion_data() { return forms().filter(f => f.remove) }
        function test_removeAfterTheQuestion(data) {
            const page = open(data)
            Steps.tap(tc, page, data.remove)
            Steps.answer(tc, host, "Não, manter")
            tryCompare(host.modals, "length", 0)
            Steps.tap(tc, page, data.remove)
            Steps.answer(tc, host, "Sim, remover")
            const request = Steps.lastSent(tc, data.service + "/v1/delete")
            compare(request.method, "DELETE")
            compare(request.query.id, data.id)
            compare(Steps.sent(tc, data.service + "/v1/delete").length, 1)
        }

        // A group's people: "Adicionar" opens the people picker, a chip's cross drops that person
        // from the next save.
        function test_groupPeople() {
            Router.go("/igreja/ibe-001/groups")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/groups")
            const page = open(forms()[1])
            const leaders = Steps.item(tc, page, "leaderChips")
            Steps.tap(tc, leaders, "addPeopleChip")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/manager/peoples/select", 5000, String(Router.current.path))
            Router.pop()
            const participants = Steps.item(tc, page, "participantChips")
            const before = participants.people.length
            verify(before > 1, "the sample group has participants")
            const dropped = participants.people[0].id
            const cross = Probe.find(participants, o => o.contentItem && o.contentItem.name === "close")
            Steps.tap(tc, participants, cross)
            tryCompare(participants.people, "length", before - 1)
            Steps.tap(tc, page, "saveButton")
            const body = Steps.lastSent(tc, "group/v1/update").body
            compare(body.participants.map(p => p.id), participants.people.map(p => p.id))
            verify(body.participants.every(p => p.id !== dropped), dropped + " left the group")
        }

        // A new weekly programme: its title and text, a weekday, and the start and end from the time picker.
        function test_newWeeklyProgramme() {
            const page = createTemporaryObject(scheduleForm, suite, { record: undefined })
            Steps.type(tc, page, "titleField", "Culto jovem")
            Steps.type(tc, page, "descriptionField", "Louvor e palavra para os jovens")
            Steps.tap(tc, page, "frequency-weekly")
            Steps.tap(tc, page, "weekday5")
            Steps.tap(tc, page, "startRow")
            Steps.pickTime(tc, page, 19, 30)
            Steps.tap(tc, page, "endRow")
            Steps.pickTime(tc, page, 21, 0)
            tryVerify(() => Probe.texts(page).indexOf("19:30") >= 0, 5000, "the start shows")
            Steps.tap(tc, page, "saveButton")
            const body = Steps.lastSent(tc, "schedule/v1/insert").body
            compare(body.title, "Culto jovem")
            compare(body.frequency, "weekly")
            compare(body.dayOfWeek, 6)  // the sixth chip, Friday, counted from Sunday as 1
            compare(body.startTime, "19:30")
            compare(body.endTime, "21:00")
            compare(body.church, "ibe-001")
        }
    }
}
