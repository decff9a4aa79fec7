import QtQuick
import QtQuick.Pdf

// The pages of one local PDF file, scrolled through one after another.
Item {
    id: root
    property url source
    signal opened(int pageCount)
    signal failed()

    PdfDocument {
        id: document
        source: root.source
        onStatusChanged: {
            if (status === PdfDocument.Ready) root.opened(pageCount)
            else if (status === PdfDocument.Error) root.failed()
        }
    }
    PdfMultiPageView {
        objectName: "pdfView"
        anchors.fill: parent
        document: document
    }
}
