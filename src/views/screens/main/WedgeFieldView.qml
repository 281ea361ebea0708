import QtQuick
import Sorvell

Rectangle {
    id: root

    required property WedgeField view

    objectName: "wedgeField"
    visible: view.isShown
    enabled: visible
    radius: 10 * Theme.unit
    color: Theme.card

    Component.onCompleted: view.takeFocus()

    Connections {
        target: root.view

        function onFocusWanted() { input.forceActiveFocus() }
        function onEmptied() { input.clear() }
    }

    TextInput {
        id: input

        objectName: "txtVantorixInput"
        anchors.fill: parent
        leftPadding: Theme.margin
        verticalAlignment: TextInput.AlignVCenter
        color: "#3C3C3C"
        font.family: Theme.font
        font.pixelSize: 0.6 * root.height
        validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
        onTextEdited: root.view.edit(text)
        onActiveFocusChanged: root.view.setHasFocus(activeFocus)
        // A blinking cursor would keep the resting screen drawing.
        cursorDelegate: Item {}
    }

    AppText {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gap
        visible: input.text === ""
        text: root.view.prompt
        size: 0.4 * root.height
        color: Theme.muted
        fits: true
    }
}
