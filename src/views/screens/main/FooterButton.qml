import QtQuick
import Sorvell

Rectangle {
    id: root

    property alias key: label.key
    property alias symbol: icon.name
    property bool active: false
    property bool dimmed: false
    readonly property color tint: active ? Theme.highlight : dimmed ? Theme.dimmed : Theme.light

    signal pressed
    signal released
    signal clicked

    height: parent.height
    radius: 10 * Theme.unit
    color: Theme.charcoal
    opacity: enabled ? 1 : 0.5
    border.color: tint
    border.width: Theme.hairline

    SheetImage {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: (0.35 * root.width - width) * 0.6
        width: Math.min(0.04 * Theme.height, 0.3 * root.width)
        height: width
        opacity: root.dimmed ? 0.7 : 1
    }

    AppText {
        id: label

        x: 0.35 * root.width
        width: 0.62 * root.width
        height: root.height
        bold: true
        size: 0.05 * Theme.width
        color: root.tint
        fits: true
        wrapMode: Text.WordWrap
    }

    TapArea {
        radius: root.radius
        onPressed: root.pressed()
        onReleased: root.released()
        onCanceled: root.released()
        onClicked: root.clicked()
    }
}
