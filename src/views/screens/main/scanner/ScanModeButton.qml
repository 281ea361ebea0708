import QtQuick
import Sorvell

// The white button under the camera's picture. Its symbol is a light one, so it sits on a dark badge.
Rectangle {
    id: root

    property alias key: label.key
    property alias symbol: icon.name

    signal clicked

    radius: Theme.radius
    color: Theme.card

    Rectangle {
        id: badge

        anchors.verticalCenter: parent.verticalCenter
        x: 0.18 * root.height
        width: 0.64 * root.height
        height: width
        radius: width / 2
        color: Theme.deepTeal

        SheetImage {
            id: icon

            anchors.fill: parent
            anchors.margins: 0.2 * badge.width
        }
    }

    AppText {
        id: label

        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.leftMargin: badge.x + badge.width + Theme.gap
        size: 0.27 * root.height
        bold: true
        fits: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    TapArea {
        radius: root.radius
        onClicked: root.clicked()
    }
}
