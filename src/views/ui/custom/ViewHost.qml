import QtQuick
import Sorvell

// Shows a view with the look that belongs to its class.
Loader {
    required property UiView view

    property UiView shown: null

    function show() {
        if (view === shown)
            return
        shown = view
        setSource(view ? view.source : "", { "view": view })
    }

    onViewChanged: show()
    Component.onCompleted: show()
}
