import QtQuick
import Sorvell

Rectangle {
    id: root

    required property StageWindow view

    color: Theme.page

    ViewHost {
        anchors.fill: parent
        view: root.view.root
        focus: true
    }

    Repeater {
        model: root.view.overlays

        ViewHost {
            width: Theme.width
            height: Theme.height
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.page
        visible: launchImage.hasImage

        Picture {
            id: launchImage

            objectName: "launchImage"
            anchors.fill: parent
            image: root.view.launchImage
        }
    }
}
