pragma ComponentBehavior: Bound
import QtQuick
import Sorvell

Rectangle {
    id: root

    required property SettingsPanel view

    objectName: "settings"
    color: Theme.scrim

    TouchShield {}

    Card {
        id: panel

        anchors.centerIn: parent
        width: 0.75 * Theme.width
        height: Math.min(0.94 * Theme.height, title.height + rows.height + buttons.height + 2 * Theme.margin)

        AppText {
            id: title

            width: panel.width
            height: 80 * Theme.unit
            key: "Label190"
            bold: true
            size: Theme.titleText
            color: Theme.deepTeal
            horizontalAlignment: Text.AlignHCenter
        }

        Flickable {
            anchors.top: title.bottom
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.margin
            width: panel.width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rows

                width: panel.width

                SettingPair {
                    objectName: "settingCamera"
                    key: "Label191"; firstKey: "Label192"; secondKey: "Label193"
                    isFirst: root.view.usesFrontCamera
                    onChosen: isFirst => root.view.usesFrontCamera = isFirst
                }

                SettingPair {
                    objectName: "settingWindow"
                    key: "Label194"; firstKey: "Label195"; secondKey: "Label196"
                    isFirst: root.view.showsWindow
                    onChosen: isFirst => root.view.showsWindow = isFirst
                }

                SettingPair {
                    objectName: "settingScan"
                    key: "Label206"; firstKey: "Label197"; secondKey: "Label198"
                    stacked: true
                    isFirst: !root.view.scansFaces
                    onChosen: isFirst => root.view.scansFaces = !isFirst
                }

                SettingPair {
                    objectName: "settingVisualCheck"
                    key: "Label199"; firstKey: "Label211"; secondKey: "Label212"
                    isFirst: root.view.needsVisualCheck
                    onChosen: isFirst => root.view.needsVisualCheck = isFirst
                }

                SettingRow {
                    key: "Label208"

                    SettingChoice {
                        objectName: "settingRecentList"
                        key: "Label209"
                        checked: root.view.showsRecentList
                        onClicked: root.view.showsRecentList = !checked
                    }

                    SettingChoice {
                        objectName: "settingStaffList"
                        key: "Label210"
                        checked: root.view.showsStaffList
                        onClicked: root.view.showsStaffList = !checked
                    }
                }

                SettingRow {
                    key: "Label207"
                    visible: classTypes.count > 0

                    Repeater {
                        id: classTypes

                        model: root.view.classTypeNames

                        SettingChoice {
                            required property int index
                            required property string modelData

                            objectName: "settingClassType" + index
                            text: modelData
                            checked: root.view.classTypeTicks[index]
                            onClicked: root.view.toggleClassType(index)
                        }
                    }
                }
            }
        }

        Row {
            id: buttons

            readonly property real buttonWidth: (panel.width - 3 * Theme.margin) / 2

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            spacing: Theme.margin

            ActionButton {
                objectName: "settingsCancel"
                width: buttons.buttonWidth
                key: "Label123"
                primary: false
                onClicked: root.view.close()
            }

            ActionButton {
                objectName: "settingsOk"
                width: buttons.buttonWidth
                key: "Label162"
                onClicked: root.view.apply()
            }
        }
    }
}
