import QtQuick
import Sorvell

Rectangle {
    id: root

    required property PhotoViewer view

    objectName: "photoViewer"
    color: Theme.photoGround

    TouchShield {}

    Picture {
        objectName: "viewerPhoto"
        anchors.centerIn: parent
        width: 0.9 * root.width
        height: root.height - 2 * Theme.gap
        radius: Theme.radius
        image: root.view.picture.image
    }

    Item {
        objectName: "viewerClose"
        anchors.right: parent.right
        width: 0.1 * root.width + 2 * Theme.gap
        height: width

        SheetImage {
            anchors.fill: parent
            anchors.margins: Theme.gap
            name: "Close_up"
        }

        TapArea {
            radius: width / 2
            onClicked: root.view.cancel()
        }
    }
}
