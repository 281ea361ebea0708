pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

// The camera's picture between four corner marks, with an outline that shows how near a face must come.
Rectangle {
    id: root

    property alias picture: live.image
    property bool outlinesFace: false
    property bool busy: false

    signal tapped

    radius: Theme.radius
    color: Theme.scrim

    Picture {
        id: live

        anchors.fill: parent
        crops: true
        radius: root.radius
    }

    Rectangle {
        anchors.centerIn: parent
        width: 0.68 * root.width
        height: 0.7 * root.height
        radius: width / 2
        visible: root.outlinesFace
        color: "transparent"
        border.color: Theme.light
        border.width: 3 * Theme.hairline
        opacity: 0.7
    }

    Rectangle {
        objectName: "scannerBusy"
        anchors.fill: parent
        visible: root.busy
        radius: root.radius
        color: Theme.scrim

        SpinningDots {
            anchors.centerIn: parent
        }
    }

    Repeater {
        model: 4

        // One corner of a rounded frame; the rest of the frame is clipped away.
        Item {
            id: corner

            required property int index
            readonly property real outset: 11 * Theme.unit

            x: index === 1 || index === 2 ? root.width + outset - width : -outset
            y: index >= 2 ? root.height + outset - height : -outset
            width: Math.round(62 * Theme.unit)
            height: width
            rotation: 90 * index
            clip: true

            Rectangle {
                width: 3 * corner.width
                height: width
                radius: root.radius + corner.outset
                color: "transparent"
                border.color: Theme.turquoise
                border.width: 5 * Theme.unit
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
