import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Schedule
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

// Which recurrence selector the programme form shows for each frequency and monthly mode.
Item {
    id: suite
    width: 900
    height: 1400

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: formComponent; ScheduleDetailsPage { anchors.fill: parent; record: undefined } }
    Component { id: listComponent; SchedulesDashboardPage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "ScheduleForm"
        when: windowShown

        function init() { Theme.dark = false; suite.width = 900; suite.height = 1400 }

        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }]
        }
        function shoot(name, tag) {
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/" + name + "-" + tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            suite.height = 900
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            const list = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.texts(list).indexOf("Culto de Celebração") >= 0, 10000)
            wait(800)
            shoot("schedule-grid", data.tag)
            mouseClick(Probe.find(list, "tableToggle"))
            wait(500)
            shoot("schedule-table", data.tag)
            list.destroy()
            for (const step of [["frequency-weekly"], ["frequency-monthly", "fixedWeek"], ["frequency-monthly", "fixedDay"]]) {
                const form = createTemporaryObject(formComponent, suite)
                tryVerify(() => Probe.find(form, "frequency-weekly") !== null)
                for (const name of step) tap(form, name)
                wait(400)
                shoot("schedule-form-" + step.join("-"), data.tag)
                form.destroy()
            }
        }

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

        // The weekday buttons stand centred under the fields, weekly and on a fixed week alike.
        function test_weekdaysCentred_data() {
            return [{ tag: "weekly", taps: ["frequency-weekly"] }, { tag: "fixed week", taps: ["frequency-monthly", "fixedWeek"] }]
        }
        function test_weekdaysCentred(data) {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "frequency-weekly") !== null)
            for (const name of data.taps) tap(page, name)
            const field = Probe.find(page, "titleField")
            const first = Probe.find(page, "weekday0")
            const last = Probe.find(page, "weekday6")
            tryVerify(() => Probe.laidOut(first) && first.visible)
            const left = first.mapToItem(field, 0, 0).x
            const right = field.width - last.mapToItem(field, last.width, 0).x
            verify(left > 0 && Math.abs(left - right) <= 1, "left " + left + ", right " + right)
        }

        // A new programme's help opens with its title over the text.
        function test_helpHasItsTitle() {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "helpButton") !== null)
            tap(page, "helpButton")
            tryVerify(() => Probe.texts(host).indexOf("Programação Semanal") >= 0, 3000)
            VModal.closeTop(null)
        }

        function test_saveShowsTheMessagesUnderTheirFields() {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "frequency-weekly") !== null)
            tap(page, "frequency-weekly")
            tap(page, "saveButton")
            tryVerify(() => Probe.texts(page).indexOf("Selecione um dia da semana.") >= 0)
            verify(Probe.texts(page).indexOf("Hora de início inválida. Por favor, selecione um horário.") >= 0)
            tap(page, "weekday1")
            compare(Probe.find(page, "weekday1").chosen, true)
            // The messages stay until the next "Salvar".
            verify(Probe.texts(page).indexOf("Selecione um dia da semana.") >= 0)
        }

        // Without a mouse: Enter on a time row opens the time picker (Escape closes it), and
        // Space on a weekday chooses it.
        function test_keysPickTheTimeAndTheDay() {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "frequency-weekly") !== null)
            tap(page, "frequency-weekly")
            const wheels = () => Probe.findAll(suite, o => o.visibleItemCount !== undefined && o.currentIndex !== undefined && Probe.shown(o))
            Keys.tabTo(tc, Probe.find(page, "titleField"), Probe.find(Probe.find(page, "startRow"), "timeKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => wheels().length === 2, 3000, "the time picker opens")
            keyClick(Qt.Key_Escape)
            tryVerify(() => wheels().length === 0, 3000, "Escape closes it")
            const day = Probe.find(page, "weekday2")
            Keys.tabTo(tc, Probe.find(page, "titleField"), Probe.find(day, "weekdayKeys"))
            keyClick(Qt.Key_Space)
            verify(day.chosen)
        }

        // Space on a frequency chip chooses it and the chip keeps the keys, so the next Tab goes
        // on to the weekdays instead of starting again at the title.
        function test_keysChooseTheFrequencyAndGoOn() {
            const page = createTemporaryObject(formComponent, suite)
            tryVerify(() => Probe.find(page, "frequency-weekly") !== null)
            const chip = Probe.find(page, "frequency-biweekly")
            Keys.tabTo(tc, Probe.find(page, "titleField"), Probe.find(chip, "chipKeys"))
            keyClick(Qt.Key_Space)
            tryVerify(() => Probe.find(page, "frequency-biweekly").selected)
            verify(Keys.holds(Probe.find(page, "frequency-biweekly")), "the chosen chip keeps the keys")
            keyClick(Qt.Key_Tab)
            verify(Keys.holds(Probe.find(page, "frequency-monthly")), "Tab goes on to the next chip")
        }
    }
}
