import QtQuick
import Sorvell

// An input of the login screen, with its prompt inside and its symbol on the right.
Rectangle {
    id: root

    property alias promptKey: prompt.key
    property alias symbol: icon.name
    property alias input: input

    height: 80 * Theme.unit
    radius: Theme.radius
    color: input.activeFocus ? Theme.card : Theme.page
    border.color: input.activeFocus ? Theme.turquoise : Theme.line
    border.width: 2 * Theme.hairline

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: icon.width + 2 * Theme.margin
        clip: true
        color: Theme.ink
        selectionColor: Theme.teal
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.boldFont
        font.bold: true
        font.pixelSize: Theme.largeText
        activeFocusOnTab: true
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }

    AppText {
        id: prompt

        anchors.fill: input
        size: Theme.largeText
        color: Theme.muted
        visible: input.displayText === ""
    }

    SheetImage {
        id: icon

        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * Theme.unit
        height: width
    }
}
