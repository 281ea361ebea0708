import QtQuick
import Sorvell

// The band that names the day and pages through the days. Its children go into the corner on its right.
Rectangle {
    id: root

    property alias text: label.text
    property bool hasNext: false
    default property alias cornerItems: corner.data

    signal previousTapped
    signal nextTapped

    component Arrow: Item {
        id: arrow

        property alias symbol: icon.name

        signal tapped

        width: 0.15 * Theme.width
        height: parent.height

        SheetImage {
            id: icon

            anchors.centerIn: parent
            width: 0.1 * Theme.width
            height: 0.055 * Theme.height
        }

        TapArea {
            onClicked: arrow.tapped()
        }
    }

    objectName: "dayBar"
    width: parent.width
    height: Math.round(0.08 * Theme.height)
    color: Theme.teal

    Arrow {
        id: previous

        objectName: "previousDay"
        symbol: "Date_back_up"
        onTapped: root.previousTapped()
    }

    AppText {
        id: label

        objectName: "dateLabel"
        anchors.left: previous.right
        anchors.right: next.left
        height: parent.height
        bold: true
        size: Theme.largeText
        color: Theme.light
        fits: true
        horizontalAlignment: Text.AlignHCenter
    }

    Arrow {
        id: next

        objectName: "nextDay"
        anchors.right: corner.left
        symbol: "Date_forward_up"
        visible: root.hasNext
        onTapped: root.nextTapped()
    }

    Item {
        id: corner

        anchors.right: parent.right
        width: 0.15 * root.width
        height: root.height
    }
}
