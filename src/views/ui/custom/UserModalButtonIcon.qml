import QtQuick
import Sorvell

// One button of the user menu, under a white line.
Rectangle {
    id: root

    property alias key: label.key
    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.size
    property alias symbol: icon.name

    signal clicked

    width: 0.3 * Theme.width
    height: Math.round(0.08 * Theme.height)
    color: Theme.ink

    Rectangle {
        width: root.width
        height: 1
        color: Theme.light
    }

    SheetImage {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: 0.07 * root.width
        width: Math.min(0.35 * root.width, 0.55 * root.height)
        height: width
        visible: name !== ""
    }

    AppText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: icon.visible ? icon.x + icon.width + 0.08 * root.width : 0.05 * root.width
        anchors.rightMargin: 0.05 * root.width
        bold: true
        size: 0.035 * Theme.width
        color: Theme.light
        fits: true
        wrapMode: Text.WordWrap
        lineHeight: 0.85
        horizontalAlignment: icon.visible ? Text.AlignLeft : Text.AlignHCenter
    }

    TapArea {
        onClicked: root.clicked()
    }
}
