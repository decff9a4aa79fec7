import QtQuick
import Velmar.Dashboard.Cloud
import Velmar.Dashboard.Album

// New photos for the album: the cloud drive's folder uploader aimed at the album's folder.
FileUploaderInFolder {
    id: page
    objectName: "photoInsertPage"
    PhotoHomePageController { id: albumOf; album: page.record }
    type: "photo"
    typeProfile: "church"
    isPrivate: false
    category: "image"
    maxFiles: 20
    folderId: albumOf.folderId
}
