import QtQuick
import Sorvell

// A setting with two choices of which exactly one is chosen.
SettingRow {
    id: root

    property alias firstKey: first.key
    property alias secondKey: second.key
    property bool isFirst
    property bool stacked: false

    signal chosen(bool isFirst)

    SettingChoice {
        id: first

        objectName: "first"
        share: root.stacked ? 1 : 0.5
        isRadio: true
        checked: root.isFirst
        onClicked: root.chosen(true)
    }

    SettingChoice {
        id: second

        objectName: "second"
        share: first.share
        isRadio: true
        checked: !root.isFirst
        onClicked: root.chosen(false)
    }
}
