import QtQuick
import Sorvell

FocusScope {
    id: root

    required property MainApp view

    focus: true

    ViewHost {
        anchors.fill: parent
        view: root.view.screen
        focus: true
    }
}
