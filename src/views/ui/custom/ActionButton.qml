import QtQuick
import Sorvell

// A button with a label and an optional symbol: teal when it is the main action, white otherwise.
Rectangle {
    id: root

    property alias key: label.key
    property alias text: label.text
    property string symbol
    property bool primary: true

    signal clicked

    implicitWidth: 220 * Theme.unit
    implicitHeight: 72 * Theme.unit
    radius: Theme.radius
    color: !enabled ? Theme.disabled : primary ? Theme.deepTeal : Theme.card
    border.color: Theme.line
    border.width: primary ? 0 : 2 * Theme.hairline

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        SheetImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 34 * Theme.unit
            height: width
            name: root.symbol
            visible: root.symbol !== ""
        }

        AppText {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            bold: true
            size: Theme.largeText
            color: !root.enabled ? Theme.muted : root.primary ? Theme.light : Theme.ink
        }
    }

    TapArea {
        radius: root.radius
        onClicked: root.clicked()
    }
}
