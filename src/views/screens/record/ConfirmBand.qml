import QtQuick
import Sorvell

// Cancel and OK, side by side below a page's content.
Item {
    id: root

    property alias canAccept: ok.enabled
    property real buttonHeight: 0.085 * Theme.height

    signal accepted
    signal cancelled

    width: parent.width

    ActionButton {
        objectName: "btnCancel"
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        width: ok.width
        height: ok.height
        key: "Label123"
        symbol: "Close"
        primary: false
        onClicked: root.cancelled()
    }

    ActionButton {
        id: ok

        objectName: "btnOk"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        width: (root.width - 3 * Theme.margin) / 2
        height: root.buttonHeight
        key: "Label162"
        symbol: enabled ? "Check" : "Check_disabled"
        onClicked: root.accepted()
    }
}
