import QtQuick
import QtQuick.Pdf

// The pages of one local PDF file, scrolled through one after another; opened(pageCount) or
// failed() once the file has been read.
Item {
    id: root
    required property url source
    signal opened(int pageCount)
    signal failed()

    PdfDocument {
        id: document
        source: root.source
        onStatusChanged: () => {
            // Reported after this change has settled, so the viewer's state may change freely.
            if (status === PdfDocument.Ready) Qt.callLater(root.opened, pageCount)
            else if (status === PdfDocument.Error) Qt.callLater(root.failed)
        }
    }
    PdfMultiPageView {
        objectName: "pdfView"
        anchors.fill: parent
        document: document
    }
}
