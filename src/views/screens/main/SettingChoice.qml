import QtQuick
import Sorvell

// A check box or a radio button with its label.
Item {
    id: root

    property alias key: label.key
    property alias text: label.text
    property bool checked
    property bool isRadio: false
    // How much of its row's width it takes.
    property real share: 1

    signal clicked

    width: parent ? Math.floor(share * parent.width) : 0
    height: 52 * Theme.unit

    SheetImage {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: 34 * Theme.unit
        height: width
        name: (root.isRadio ? "radio" : "check") + (root.checked ? "selected" : "unselected")
    }

    AppText {
        id: label

        anchors.fill: parent
        anchors.leftMargin: icon.width + 0.75 * Theme.gap
        fits: true
    }

    TapArea {
        radius: Theme.gap
        onClicked: root.clicked()
    }
}
