import QtQuick

Window {
    width: 640
    height: 960
    visible: true
}
