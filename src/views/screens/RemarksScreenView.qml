import QtQuick
import Sorvell

FocusScope {
    id: root

    required property RemarksScreen view

    objectName: "remarksScreen"
    focus: true
    Component.onCompleted: input.forceActiveFocus()

    PersonBand {
        id: band

        page: root.view
    }

    Card {
        id: paper

        anchors.top: band.bottom
        anchors.topMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * x
        height: 0.575 * Theme.height
        border.color: input.activeFocus ? Theme.turquoise : Theme.line
        border.width: 2 * Theme.hairline

        Flickable {
            id: scroller

            function reveal(cursor: rect) {
                contentY = Math.min(cursor.y, Math.max(contentY, cursor.y + cursor.height - height))
            }

            anchors.fill: parent
            anchors.margins: Theme.margin
            contentHeight: input.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Left to the editor, a touch below the text would put the cursor before its last letter.
            MouseArea {
                objectName: "remarkPaper"
                width: scroller.width
                height: scroller.height
                onClicked: {
                    input.cursorPosition = input.length
                    input.forceActiveFocus()
                    Qt.inputMethod.show() // qmllint disable
                }
            }

            TextEdit {
                id: input

                objectName: "txtRemark"
                width: scroller.width
                focus: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.teal
                font.family: Theme.font
                font.pixelSize: Theme.largeText
                // An on-screen keyboard holds back the word that is being typed, which counts all the same.
                onTextChanged: root.view.setText(text, cursorPosition, preeditText)
                onPreeditTextChanged: root.view.setText(text, cursorPosition, preeditText)
                onCursorRectangleChanged: scroller.reveal(cursorRectangle)
                onActiveFocusChanged: if (!activeFocus) root.view.loseFocus()

                Accessible.name: prompt.text
            }

            AppText {
                id: prompt

                x: 4 * Theme.unit
                key: "Label71"
                size: Theme.largeText
                color: Theme.muted
                visible: input.length === 0 && input.preeditText === ""
            }
        }
    }

    ConfirmBand {
        anchors.top: paper.bottom
        anchors.bottom: parent.bottom
        canAccept: root.view.hasChanges
        onAccepted: root.view.tapOk()
        onCancelled: root.view.tapCancel()
    }

    Connections {
        function onFocusWanted() {
            input.forceActiveFocus()
        }

        target: root.view
    }
}
