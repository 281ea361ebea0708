import QtQuick
import Sorvell

FocusScope {
    id: root

    required property LoginScreen view

    objectName: "loginScreen"
    Component.onCompleted: username.input.forceActiveFocus()

    Meadow {
        anchors.fill: parent
    }

    SheetImage {
        objectName: "loginLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: card.top
        anchors.bottomMargin: 48 * Theme.unit
        width: 480 * Theme.unit
        height: 170 * Theme.unit
        name: root.view.logo
    }

    Card {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.47 * parent.height - 130 * Theme.unit
        width: 540 * Theme.unit
        height: form.height + 3 * Theme.margin
        radius: 2 * Theme.radius

        Column {
            id: form

            anchors.centerIn: parent
            width: card.width - 3 * Theme.margin
            spacing: Theme.margin

            LoginField {
                id: username

                objectName: "txtUsername"
                width: form.width
                promptKey: "Label46"
                symbol: "username_icon"
                input.onTextChanged: root.view.username = input.text
                input.onAccepted: password.input.forceActiveFocus()
            }

            LoginField {
                id: password

                objectName: "txtPassword"
                width: form.width
                promptKey: "Label5"
                symbol: "password_icon"
                input.echoMode: TextInput.Password
                input.passwordCharacter: "•"
                input.onTextChanged: root.view.password = input.text
                input.onAccepted: root.view.submit()
            }

            ActionButton {
                objectName: "btnSubmit"
                width: form.width
                height: username.height
                key: "Label10"
                enabled: root.view.canSubmit
                onClicked: root.view.submit()
            }

            AppText {
                objectName: "lblMessage"
                width: form.width
                visible: text !== ""
                text: root.view.message
                bold: true
                color: Theme.error
                wrapMode: Text.Wrap
                maximumLineCount: 4
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap

        SheetImage {
            width: 44 * Theme.unit
            height: width
            name: "AppLogo"
        }

        AppText {
            objectName: "lblVersion"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.version
            size: Theme.smallText
            color: Theme.light
        }
    }
}
