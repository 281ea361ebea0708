import QtQuick
import Sorvell

Rectangle {
    id: root

    required property StatusButton view

    objectName: "status_" + view.statusType
    width: height
    height: parent.height
    visible: view.offered
    radius: Theme.radius
    color: view.highlighted ? Theme.mist : Theme.card
    border.color: view.highlighted ? Theme.chosenFrame : Theme.line
    border.width: view.highlighted ? 2 * Theme.hairline : Theme.hairline

    SheetImage {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.08 * root.height
        width: 0.6 * root.height
        height: width
        name: root.view.symbol
        opacity: root.view.highlighted ? 1 : 0.8
    }

    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: icon.bottom
        width: 0.9 * root.width
        height: 0.28 * root.height
        key: root.view.labelKey
        bold: true
        size: 0.125 * root.height
        color: root.view.highlighted ? Theme.ink : Theme.muted
        fits: true
        horizontalAlignment: Text.AlignHCenter
    }

    TapArea {
        radius: root.radius
        onClicked: root.view.tap()
    }
}
