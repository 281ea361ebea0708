pragma Singleton
import QtQuick
import Sorvell

// The colours, fonts and measures that the screens share.
QtObject {
    // The stage, and one pixel of the 640 by 960 design on it.
    readonly property int width: Metrics.width
    readonly property int height: Metrics.height
    readonly property real unit: Metrics.scale

    readonly property real gap: 12 * unit
    readonly property real margin: 20 * unit
    readonly property real radius: 16 * unit
    readonly property real hairline: Math.max(1, Math.round(unit))
    readonly property int headerHeight: Math.round(0.11 * height)
    readonly property int footerHeight: Math.round(0.08 * height)

    readonly property string font: "Microsoft YaHei"
    readonly property string boldFont: "Microsoft YaHei Bold"
    readonly property int smallText: 18 * unit
    readonly property int bodyText: 22 * unit
    readonly property int largeText: 27 * unit
    readonly property int titleText: 34 * unit

    readonly property color turquoise: "#21D1C9"
    readonly property color teal: "#12A5A5"
    readonly property color deepTeal: "#0B7F83"
    readonly property color mist: "#DDF4F2"
    readonly property color sunny: "#FFC845"

    readonly property color page: "#F2F8F8"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#D5E3E4"
    readonly property color disabled: "#E1E9EA"
    readonly property color charcoal: "#585757"
    readonly property color panel: "#F3F3F3"
    readonly property color pickedPanel: "#CCCCCC"
    readonly property color chosenFrame: "#8ECFC9"
    readonly property color photoGround: "#999999"
    readonly property color cameraGround: "#101A1D"
    readonly property color scrim: "#80000000"

    readonly property color ink: "#24343A"
    readonly property color muted: "#6B7C82"
    readonly property color light: "#FFFFFF"
    readonly property color dimmed: "#CCCCCC"
    readonly property color highlight: "#FFFF81"
    readonly property color error: "#FF0000"
}
