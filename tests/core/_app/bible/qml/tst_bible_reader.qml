import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.Bible
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 700

    Component { id: reader; BiblePage { anchors.fill: parent } }
    Component { id: bookCard; CardBookOfBible { width: 400; bookIndex: 0 } }
    Component { id: picker; BottomSheetOptionsText { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }
    function within(item, root) { for (let i = item; i; i = i.parent) if (i === root) return true; return false }

    TestCase {
        name: "BibleReader"
        when: windowShown

        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_chapterCountAgreesWithTheNumber_data() {
            return [{ tag: "one", count: 1, text: "1 capítulo" }, { tag: "two", count: 2, text: "2 capítulos" },
                    { tag: "many", count: 150, text: "150 capítulos" }]
        }
        function test_chapterCountAgreesWithTheNumber(data) {
            const card = createTemporaryObject(bookCard, suite, { book: { name: "Livro", abbrev: "Lv", chapterCount: data.count } })
            compare(named(card, "chapterCount").text, data.text)
        }

        // Every book's name and count start just right of its badge, and its arrow stands at
        // the card's right edge, whatever the name's length.
        function test_bookRowsLineUp() {
            const edges = []
            for (const name of ["Gênesis", "Rute", "Deuteronômio"]) {
                const card = createTemporaryObject(bookCard, suite, { book: { name: name, abbrev: "Lv", chapterCount: 2 } })
                const title = Probe.find(card, i => i.text === name)
                const count = named(card, "chapterCount")
                const arrow = Probe.find(card, i => i.name === "EvaIcons.chevronDownOutline")
                tryVerify(() => title.width > 0)
                edges.push({ title: title.mapToItem(card, 0, 0).x, count: count.mapToItem(card, 0, 0).x,
                             arrow: arrow.mapToItem(card, arrow.width, 0).x })
            }
            for (const e of edges) {
                compare(e.title, 25 + 50 + 15)
                compare(e.count, e.title)
                compare(e.arrow, 400 - 25)
            }
        }

        // The picker is one sheet: between its bar and its first book the page behind does
        // not show.
        function test_pickerHasNoGapUnderItsBar() {
            const sheet = createTemporaryObject(picker, suite, { books: [{ name: "Gênesis", abbrev: "GN", chapterCount: 50 }] })
            tryVerify(() => named(sheet, "book0") !== null && named(sheet, "book0").width > 0, 3000)
            const first = named(sheet, "book0").mapToItem(sheet, 0, 0)
            verify(first.y > 4, "the list leaves room above its first book")
            const shot = grabImage(sheet)
            const gap = shot.pixel(sheet.width / 2, first.y - 4)
            verify(Qt.colorEqual(gap, Theme.surface), "the room above the first book is the sheet's: " + gap)
        }

        // The keyboard alone picks a book and a chapter: Tab reaches the book, Enter opens its
        // chapters, Tab and Enter choose one, and the reader turns to it.
        function test_keyboardPicksBookAndChapter() {
            const page = createTemporaryObject(reader, suite)
            tryVerify(() => named(page, "verse0") !== null && Probe.shown(named(page, "verse0")), 5000)
            page.showBookChapterOptions()
            tryVerify(() => host.modals.length === 1 && named(host, "book2") !== null && named(host, "book2").width > 0, 3000)
            const book = named(host, "book2")
            const title = book.book.name
            for (let i = 0; i < 12 && !within(suite.Window.activeFocusItem, book); ++i) keyClick(Qt.Key_Tab)
            verify(within(suite.Window.activeFocusItem, book), "Tab reaches " + title)
            keyClick(Qt.Key_Return)
            tryVerify(() => book.expanded)
            keyClick(Qt.Key_Tab)
            verify(within(suite.Window.activeFocusItem, named(book, "chapter0")), "Tab goes on to the first chapter")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Space)
            tryVerify(() => host.modals.length === 0, 3000)
            tryCompare(Probe.find(named(page, "bookChapterButton"), i => i.text !== undefined && i.text !== ""), "text", title + " 2")
        }

        // On the first chapter the way back is drawn transparent: Tab passes it by (it reached a
        // stop nobody could see), and reaches the way forward.
        function test_tabPassesTheHiddenWayBack() {
            const page = createTemporaryObject(reader, suite)
            tryVerify(() => named(page, "verse0") !== null && Probe.shown(named(page, "verse0")), 5000)
            // The first book's first chapter (an earlier test may have left the reader elsewhere).
            page.showBookChapterOptions()
            tryVerify(() => host.modals.length === 1 && named(host, "book0") !== null && named(host, "book0").width > 0, 3000)
            const book = named(host, "book0")
            mouseClick(book)
            tryVerify(() => book.expanded && named(book, "chapter0") !== null && Probe.shown(named(book, "chapter0")))
            mouseClick(named(book, "chapter0"))
            tryVerify(() => host.modals.length === 0, 3000)
            const back = named(page, "previousChapter"), forward = named(page, "nextChapter")
            tryCompare(back, "opacity", 0)
            page.forceActiveFocus()
            const met = []
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab)
                const now = suite.Window.activeFocusItem
                if (within(now, back)) met.push("back")
                if (within(now, forward)) met.push("forward")
            }
            verify(met.indexOf("forward") >= 0, "Tab reaches the way forward")
            verify(met.indexOf("back") < 0, "Tab stopped on the hidden way back")
        }

        // Pictures for looking at the picker (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            return [{ tag: "wide-light", w: 900, dark: false }, { tag: "wide-dark", w: 900, dark: true },
                    { tag: "narrow-light", w: 400, dark: false }, { tag: "narrow-dark", w: 400, dark: true }]
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            Theme.dark = data.dark
            const sheet = createTemporaryObject(picker, suite, { books: [{ name: "Gênesis", abbrev: "GN", chapterCount: 50 },
                                                                        { name: "Obadias", abbrev: "OB", chapterCount: 1 },
                                                                        { name: "Judas", abbrev: "JD", chapterCount: 1 }] })
            tryVerify(() => named(sheet, "book1") !== null && named(sheet, "book1").width > 0, 3000)
            mouseClick(named(sheet, "book1"), 40, 30)
            wait(500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/bible-picker-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.dark = false
            suite.width = 900
        }

        // This desktop's share sheet copies the verses: the reader says so, and the
        // selection ends.
        function test_sharingSelectedVersesSaysTheyWereCopied() {
            const page = createTemporaryObject(reader, suite)
            tryVerify(() => named(page, "verse2") !== null && Probe.shown(named(page, "verse2")), 5000)
            mouseClick(named(page, "verse2"))
            const share = named(page, "shareAction")
            tryVerify(() => Probe.shown(share) && share.x > 0)  // the bar has laid its new actions out
            mouseClick(share)
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Copiado para a área de transferência"), 3000)
            verify(!Probe.shown(named(page, "shareAction")))
        }

        // The bar's actions, reached by Tab, show that they hold the keys and Enter presses them.
        function test_barActionsTakeTheKeys_data() {
            return ["listenAction", "copyAction", "shareAction", "cancelAction"].map(name => ({ tag: name, name: name }))
        }
        function test_barActionsTakeTheKeys(data) {
            const page = createTemporaryObject(reader, suite)
            tryVerify(() => named(page, "verse2") !== null && Probe.shown(named(page, "verse2")), 5000)
            mouseClick(named(page, "verse2"))
            const action = named(page, data.name)
            tryVerify(() => Probe.shown(action) && named(page, "cancelAction").x > 0)  // the bar has laid its new actions out
            const pressed = createTemporaryObject(spyComponent, suite, { target: action })
            action.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(action, "focusRing")
            verify(ring !== null && ring.shown, "the action wears the focus mark")
            keyClick(Qt.Key_Return)
            compare(pressed.count, 1)
        }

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
