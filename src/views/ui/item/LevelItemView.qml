import QtQuick
import Sorvell

Item {
    id: root

    required property LevelItem view

    objectName: "level" + view.level

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        anchors.topMargin: 0.17 * root.height
        anchors.bottomMargin: 0.17 * root.height
        radius: height / 2
        color: root.view.background
        border.color: root.view.textColor
        border.width: root.view.selected ? 2 * Theme.hairline : 0
        opacity: touch.containsPress ? 0.7 : 1

        AppText {
            anchors.fill: parent
            anchors.margins: Theme.gap / 2
            text: root.view.text
            color: root.view.textColor
            bold: true
            size: 0.02 * Theme.height
            fits: true
            wrapMode: Text.WordWrap
            lineHeight: 0.85
            horizontalAlignment: Text.AlignHCenter
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: root.view.tap()
    }
}
