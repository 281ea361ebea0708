import QtQuick
import Sorvell

Item {
    id: root

    required property ClassItem view

    objectName: "class" + view.classId

    Rectangle {
        id: card

        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        radius: 1.25 * Theme.radius
        color: root.view.background

        Avatar {
            id: picture

            objectName: "picture"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: Math.min(0.3 * root.width, 0.8 * card.height)
            color: Theme.card
            image: root.view.picture.image
        }

        AppText {
            objectName: "name"
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: picture.width + 2 * Theme.gap
            text: root.view.text
            color: root.view.textColor
            bold: true
            size: Math.min(0.18 * root.height, 0.085 * root.width)
            fits: true
            wrapMode: Text.Wrap
            lineHeight: 0.85
        }

        TapArea {
            radius: card.radius
            onClicked: root.view.tap()
        }
    }
}
