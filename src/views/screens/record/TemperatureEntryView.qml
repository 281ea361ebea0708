import QtQuick
import Sorvell

RecordFormRow {
    id: root

    required property TemperatureEntry view

    objectName: "temperatureRow"
    key: "Label59"

    Item {
        x: 0.4 * root.width
        width: 0.425 * root.width
        height: root.height

        AppText {
            objectName: "temperaturePrompt"
            anchors.fill: parent
            visible: !root.view.wheelsOpen && root.view.reading === ""
            key: "Label173"
            size: Theme.titleText
            color: root.view.readingColor
            fits: true
            horizontalAlignment: Text.AlignHCenter
        }

        AppText {
            objectName: "temperatureReading"
            anchors.fill: parent
            visible: !root.view.wheelsOpen && root.view.reading !== ""
            text: root.view.reading
            size: 0.5 * root.height
            color: root.view.readingColor
            fits: true
            horizontalAlignment: Text.AlignHCenter
        }

        Loader {
            readonly property bool isOpen: root.view.wheelsOpen

            anchors.fill: parent
            onIsOpenChanged: setSource(isOpen ? "TemperatureWheels.qml" : "", { "view": root.view })
        }
    }

    Item {
        objectName: "btnTemperature"
        anchors.right: parent.right
        width: 0.175 * root.width
        height: root.height

        SheetImage {
            anchors.centerIn: parent
            width: 0.68 * parent.width
            height: width
            name: "Temp_Check_up"
        }

        TapArea {
            radius: Theme.radius
            onClicked: root.view.toggleWheels()
        }
    }
}
