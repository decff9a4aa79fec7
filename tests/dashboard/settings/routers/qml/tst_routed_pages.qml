import QtQuick
import QtTest

// Every page a route opens compiles: a misspelt property or a missing type in one page would
// otherwise show only as a blank window when a user reaches it.
TestCase {
    name: "RoutedPages"

    function test_everyRoutedPageCompiles() {
        const pages = testSetup.routedPages()
        verify(pages.length > 50)
        const broken = []
        for (const url of pages) {
            const component = Qt.createComponent(url, Component.PreferSynchronous)
            if (component.status !== Component.Ready) broken.push(url + ": " + component.errorString())
        }
        compare(broken, [])
    }
}
