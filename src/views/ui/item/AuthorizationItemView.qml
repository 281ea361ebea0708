import QtQuick
import Sorvell

Rectangle {
    id: root

    required property AuthorizationItem view

    objectName: "authorised " + view.label
    radius: 0.75 * Theme.radius
    color: view.selected ? Theme.pickedPanel : Theme.panel
    border.color: Theme.deepTeal
    border.width: view.selected ? 3 * Theme.hairline : 0

    Avatar {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.06 * root.height
        width: Math.min(0.9 * root.width, 0.5 * root.height)
        image: root.view.picture.image
    }

    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        width: 0.94 * root.width
        height: 0.42 * root.height
        text: root.view.label
        bold: true
        size: 0.15 * root.height
        fits: true
        wrapMode: Text.Wrap
        lineHeight: 0.82
        horizontalAlignment: Text.AlignHCenter
    }

    TapArea {
        radius: root.radius
        onClicked: root.view.triggered()
    }
}
