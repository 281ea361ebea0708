import QtQuick
import Sorvell

FocusScope {
    id: root

    required property MainScreen view

    objectName: "mainScreen"
    focus: true

    ViewHost {
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        view: root.view.activeScreen
        clip: true
        focus: true
    }

    MainHeaderView {
        id: header

        width: parent.width
        height: Math.round(0.11 * Theme.height)
        view: root.view.header
        onLogoTapped: root.view.tapLogo()
        onTeacherTapped: root.view.tapTeacher()
    }

    MainFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.footerHeight
        view: root.view
    }

    TouchWatcher {
        onTouched: root.view.touched()
    }
}
