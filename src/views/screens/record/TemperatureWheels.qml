import QtQuick
import Sorvell

// Whole degrees and tenths, with the chosen pair on a band across the middle.
Item {
    id: root

    required property TemperatureEntry view

    Rectangle {
        anchors.centerIn: parent
        width: 0.9 * root.width
        height: degrees.cellHeight
        radius: 0.6 * Theme.radius
        color: Theme.mist
    }

    NumberWheel {
        id: degrees

        objectName: "degreesWheel"
        anchors.right: point.left
        width: 0.4 * root.width
        height: root.height
        values: root.view.degreeValues
        startValue: root.view.degrees
        onPicked: value => root.view.dial(value, root.view.tenths)
    }

    AppText {
        id: point

        anchors.centerIn: parent
        text: "."
        bold: true
        size: degrees.textSize
    }

    NumberWheel {
        objectName: "tenthsWheel"
        anchors.left: point.right
        width: 0.4 * root.width
        height: root.height
        values: root.view.tenthValues
        startValue: root.view.tenths
        onPicked: value => root.view.dial(root.view.degrees, value)
    }
}
