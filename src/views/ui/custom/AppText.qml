import QtQuick
import Sorvell

// All text of the app. Give it either a text or the key of a label in the message file.
Text {
    id: root

    property alias key: label.key
    property bool bold: false
    property real size: Theme.bodyText
    // Shrinks the text, down to 60%, before cutting it off.
    property bool fits: false

    text: label.text
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: bold ? Theme.boldFont : Theme.font
    font.bold: bold
    font.pixelSize: Math.max(1, Math.round(size))
    fontSizeMode: fits ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.max(1, Math.round(size * 0.6))
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    LabelText {
        id: label
    }
}
