import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Schedule
import Velmar.Test

// Which recurrence selector the programme form shows for each frequency and monthly mode.
Item {
    id: suite
    width: 900
    height: 1400

    Component { id: formComponent; ScheduleDetailsPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }

    TestCase {
        name: "ScheduleForm"
        when: windowShown

        function init() { Theme.dark = false }

        function tap(page, name) {
            const item = Probe.find(page, name)
            verify(item !== null, name)
            mouseClick(item)
        }
        function shows(page, name) { return Probe.shown(Probe.find(page, name)) }

        function test_selectorsFollowTheFrequency_data() {
            return [{ tag: "daily", taps: ["frequency-daily"], weekdays: false, monthly: false, day: false, week: false },
                    { tag: "weekly", taps: ["frequency-weekly"], weekdays: true, monthly: false, day: false, week: false },
                    { tag: "biweekly", taps: ["frequency-biweekly"], weekdays: true, monthly: false, day: false, week: false },
                    { tag: "monthly", taps: ["frequency-monthly"], weekdays: false, monthly: true, day: false, week: false },
                    { tag: "fixed day", taps: ["frequency-monthly", "fixedDay"], weekdays: false, monthly: true, day: true, week: false },
                    { tag: "fixed week", taps: ["frequency-monthly", "fixedWeek"], weekdays: true, monthly: true, day: false, week: true },
                    { tag: "back to weekly", taps: ["frequency-monthly", "fixedDay", "frequency-weekly"], weekdays: true,
                      monthly: false, day: false, week: false }]
        }
        function test_selectorsFollowTheFrequency(data) {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "frequency-weekly") !== null)
            for (const name of data.taps) tap(page, name)
            tryCompare(Probe.find(page, "weekdaySelector"), "visible", data.weekdays)
            compare(Probe.find(page, "monthlySelector").visible, data.monthly)
            compare(Probe.find(page, "dayOfMonthField").visible, data.day)
            compare(Probe.find(page, "weekOfMonthField").visible, data.week)
        }

        function test_saveShowsTheMessagesUnderTheirFields() {
            const page = createTemporaryObject(formComponent, suite)
            tap(page, "frequency-weekly")
            tap(page, "saveButton")
            tryVerify(() => Probe.texts(page).indexOf("Selecione um dia da semana.") >= 0)
            verify(Probe.texts(page).indexOf("Hora de início inválida. Por favor, selecione um horário.") >= 0)
            tap(page, "weekday1")
            compare(Probe.find(page, "weekday1").chosen, true)
            // The messages stay until the next "Salvar".
            verify(Probe.texts(page).indexOf("Selecione um dia da semana.") >= 0)
        }
    }
}
