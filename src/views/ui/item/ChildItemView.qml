pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Item {
    id: root

    required property ChildItem view

    readonly property real side: card.width

    component TouchZone: MouseArea {
        required property ChildItem tile
        required property int zone

        anchors.fill: parent
        onPressed: tile.press(zone)
        onReleased: tile.release()
        onExited: if (pressed) tile.cancelPress()
        onCanceled: tile.cancelPress()
    }

    objectName: "tile" + view.personId
    Component.onCompleted: view.reveal()

    Card {
        id: card

        anchors.fill: parent
        anchors.margins: 0.00625 * Theme.width
        color: root.view.isPressed ? Theme.mist : Theme.panel
        border.color: Theme.muted
        border.width: 1

        TouchZone {
            tile: root.view
            zone: ChildItem.UserThumb
        }

        Avatar {
            objectName: "photo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(0.12 * root.side)
            width: 2 * Math.round(0.2 * root.side)
            image: root.view.photo.image
        }

        AppText {
            objectName: "name"
            anchors.fill: parent
            anchors.margins: 0.04 * root.side
            anchors.topMargin: 0.58 * root.side
            text: root.view.name
            bold: true
            size: 0.1 * root.side
            fits: true
            minimumPixelSize: 0.08 * root.side
            wrapMode: Text.Wrap
            lineHeight: 0.8
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            width: 0.33 * root.side
            height: width

            SheetImage {
                objectName: "modeIcon"
                anchors.fill: parent
                anchors.leftMargin: 0.03 * root.side
                anchors.topMargin: 0.03 * root.side
                name: root.view.modeIcon
            }

            TouchZone {
                tile: root.view
                zone: ChildItem.ModeIcon
            }
        }

        SheetImage {
            objectName: "pendingMark"
            x: 0.95 * root.side - width
            y: 0.05 * root.side
            width: 0.1 * root.side
            height: width
            name: visible ? "Exclamation" : ""
            visible: root.view.isPending

            TouchZone {
                tile: root.view
                zone: ChildItem.NoZone
            }
        }

        SheetImage {
            objectName: "visualCheckIcon"
            x: 0.675 * root.side
            y: 0.4 * root.side
            width: 0.25 * root.side
            height: width
            name: root.view.visualCheckIcon
            // A new row may take the icon away from under a finger, which must not lose its touch with it.
            visible: name !== "" || checkZone.pressed

            TouchZone {
                id: checkZone

                tile: root.view
                zone: ChildItem.VisualCheck
            }
        }
    }
}
