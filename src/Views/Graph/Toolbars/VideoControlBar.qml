import QtQuick

// The transport strip over the video of one pane. Hover is decided by the window against the
// bar's rectangle and pushed into the model (hovered, pointerMoved); the bar itself never covers
// the video with a mouse area that takes presses, so the video view's pan keeps working.
Item {
    id: bar

    property var model: null
    property var frameModel: null

    property bool shown: false
    property bool scrubbing: false
    property string tooltipText: ""
    // The button under the pointer, whose tooltip is pending or showing.
    property var hoveredButton: null
    property real tooltipCenterX: 0
    property real tooltipTop: 0

    readonly property int pipFrameBorder: 2
    readonly property bool framed: !!frameModel && frameModel.visible
    readonly property int frameInset: framed ? pipFrameBorder : 0
    readonly property real frameRadius: framed ? Math.max(0, frameModel.radius - pipFrameBorder) : 0
    readonly property real duration: model ? model.duration : 0
    readonly property real fraction: duration > 0 ? Math.min(1, Math.max(0, model.position / duration)) : 0
    readonly property real trackWidth: track.width

    function formatTime(seconds) {
        const whole = Math.max(0, Math.floor(seconds))
        const h = Math.floor(whole / 3600)
        const m = Math.floor((whole % 3600) / 60)
        const s = whole % 60
        const two = n => (n < 10 ? "0" : "") + n
        return (h > 0 ? h + ":" + two(m) : "" + m) + ":" + two(s)
    }

    function seekToX(x) {
        if (duration <= 0 || trackWidth <= 0)
            return
        model.seek(Math.min(1, Math.max(0, x / trackWidth)) * duration, true)
    }

    function buttonHover(button, on) {
        if (!on) {
            // A pointer that jumps from one button onto the next may enter the next one before
            // it leaves the first: that leave ends only the first button's tooltip.
            if (button !== hoveredButton)
                return
            tooltipTimer.stop()
            tooltipText = ""
            hoveredButton = null
            return
        }
        hoveredButton = button
        const text = model ? model.tooltipFor(button.tooltipKey) : ""
        if (text === "") {
            tooltipTimer.stop()
            tooltipText = ""
            return
        }
        const top = button.mapToItem(bar, button.width / 2, 0)
        tooltipText = text
        tooltipCenterX = top.x
        tooltipTop = top.y
        tooltipTimer.restart()
    }

    x: model ? model.videoRect.x : 0
    y: model ? model.videoRect.y : 0
    width: model ? model.videoRect.width : 0
    height: model ? model.videoRect.height : 0
    clip: true
    z: 500
    visible: !!model && model.available && opacity > 0
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 150 } }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 2500
        onTriggered: {
            // The buttons and the seek row take the hover from the sentinel beneath them.
            const onControls = sentinel.containsMouse || seekArea.containsMouse || !!bar.hoveredButton
            if (!onControls && !bar.scrubbing && !(bar.model && bar.model.menuOpen))
                bar.shown = false
        }
    }

    Timer {
        id: tooltipTimer
        interval: 500
    }

    Connections {
        target: bar.model
        function onPointerMoved() {
            bar.shown = true
            hideTimer.restart()
        }
        function onHoveredChanged() {
            if (!bar.model.hovered && !bar.scrubbing && !bar.model.menuOpen) {
                bar.shown = false
                hideTimer.stop()
            }
        }
        function onMenuOpenChanged() {
            if (bar.model.menuOpen)
                hideTimer.stop()
            else if (bar.model.hovered)
                hideTimer.restart()
            else
                bar.shown = false
        }
    }

    Rectangle {
        objectName: "scrim"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: bar.frameInset
        anchors.rightMargin: bar.frameInset
        anchors.bottomMargin: bar.frameInset
        height: Math.min(bar.height - bar.frameInset, controls.height + 34)
        radius: bar.frameRadius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#00000000" }
            GradientStop { position: 1.0; color: "#c0000000" }
        }
    }

    // Keeps the bar up while the pointer rests on the controls; takes no presses.
    MouseArea {
        id: sentinel
        anchors.fill: controls
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Column {
        id: controls
        objectName: "controls"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 4

        Item {
            id: seekRow
            objectName: "seekRow"
            width: parent.width
            height: 22

            readonly property bool active: seekArea.containsMouse || bar.scrubbing

            Rectangle {
                id: track
                objectName: "track"
                width: parent.width
                height: seekRow.active ? 8 : 5
                anchors.verticalCenter: parent.verticalCenter
                radius: height / 2
                color: "#59ffffff"
                Behavior on height { NumberAnimation { duration: 100 } }

                Rectangle {
                    objectName: "selection"
                    readonly property real span: Math.max(bar.duration, 1e-9)
                    visible: bar.model && bar.model.selectionEnd > bar.model.selectionStart && bar.duration > 0
                    x: visible ? track.width * Math.min(1, Math.max(0, bar.model.selectionStart / span)) : 0
                    width: visible ? track.width * Math.min(1, Math.max(0, (bar.model.selectionEnd - bar.model.selectionStart) / span)) : 0
                    height: parent.height
                    radius: parent.radius
                    color: "#66ffffff"
                }

                Rectangle {
                    objectName: "elapsed"
                    width: track.width * bar.fraction
                    height: parent.height
                    radius: parent.radius
                    color: bar.model ? bar.model.accentColor : "white"
                }
            }

            Rectangle {
                objectName: "playhead"
                width: 15
                height: 15
                radius: 7.5
                x: track.width * bar.fraction - width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: bar.model ? bar.model.accentColor : "white"
                opacity: seekRow.active ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 100 } }
            }

            MouseArea {
                id: seekArea
                objectName: "seekArea"
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                cursorShape: Qt.PointingHandCursor
                enabled: bar.duration > 0
                onPressed: mouse => {
                    bar.scrubbing = true
                    bar.seekToX(mouse.x)
                }
                onPositionChanged: mouse => {
                    if (pressed)
                        bar.seekToX(mouse.x)
                }
                onReleased: mouse => {
                    if (bar.duration > 0 && bar.trackWidth > 0)
                        bar.model.seek(Math.min(1, Math.max(0, mouse.x / bar.trackWidth)) * bar.duration, false)
                    bar.scrubbing = false
                    hideTimer.restart()
                }
                onCanceled: {
                    bar.scrubbing = false
                    hideTimer.restart()
                }
            }
        }

        Item {
            width: parent.width
            height: 30

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                VideoButton {
                    objectName: "playButton"
                    cell: bar.model && bar.model.playing ? 2 : 1
                    tooltipKey: "play"
                    onClicked: bar.model.togglePlay()
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "previewButton"
                    cell: 7
                    checked: !!bar.model && bar.model.previewing
                    enabled: !!bar.model && bar.model.previewAvailable
                    tooltipKey: "preview"
                    onClicked: bar.model.togglePreview()
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "skipBackButton"
                    visible: !!bar.model && bar.model.wide
                    enabled: bar.duration > 0
                    kind: "skipBack"
                    tooltipKey: "skipBack"
                    onClicked: bar.model.skip(-1)
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "stepBackButton"
                    visible: !!bar.model && !bar.model.compact
                    kind: "stepBack"
                    tooltipKey: "stepBack"
                    onClicked: bar.model.step(-1)
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "stepForwardButton"
                    visible: !!bar.model && !bar.model.compact
                    kind: "stepForward"
                    tooltipKey: "stepForward"
                    onClicked: bar.model.step(1)
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "skipForwardButton"
                    visible: !!bar.model && bar.model.wide
                    enabled: bar.duration > 0
                    kind: "skipForward"
                    tooltipKey: "skipForward"
                    onClicked: bar.model.skip(1)
                    tooltipSink: bar
                }
                Text {
                    objectName: "timeText"
                    visible: !!bar.model && !bar.model.compact
                    height: 30
                    leftPadding: 8
                    verticalAlignment: Text.AlignVCenter
                    color: "#e0e0e0"
                    font.pointSize: 9
                    text: bar.formatTime(bar.model ? bar.model.position : 0) + " / " + bar.formatTime(bar.duration)
                }
                Text {
                    objectName: "offsetText"
                    visible: !!bar.model && !bar.model.compact && bar.model.offsetText !== ""
                    height: 30
                    leftPadding: 12
                    verticalAlignment: Text.AlignVCenter
                    color: "#e0e0e0"
                    font.pointSize: 9
                    text: qsTr("starts at %1").arg(bar.model ? bar.model.offsetText : "")
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                VideoButton {
                    id: speedButton
                    objectName: "speedButton"
                    visible: !!bar.model && !bar.model.compact && bar.model.playbackSpeedText !== ""
                    label: bar.model ? bar.model.playbackSpeedText : ""
                    tooltipKey: "speed"
                    onClicked: {
                        const p = mapToItem(null, 0, 0)
                        bar.model.showSpeedMenu(p.x, p.y)
                    }
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "maximizeButton"
                    kind: bar.model && bar.model.maximized ? "restore" : "maximize"
                    tooltipKey: "maximize"
                    onClicked: bar.model.toggleMaximized()
                    tooltipSink: bar
                }
                VideoButton {
                    objectName: "menuButton"
                    kind: "menu"
                    tooltipKey: "menu"
                    onClicked: {
                        const p = mapToItem(null, 0, height)
                        bar.model.showMenu(p.x, p.y)
                    }
                    tooltipSink: bar
                }
            }
        }
    }

    Rectangle {
        objectName: "tooltip"
        z: 1000
        visible: bar.tooltipText !== "" && !tooltipTimer.running && !bar.scrubbing
        width: tipText.implicitWidth + 16
        height: tipText.implicitHeight + 10
        radius: 4
        color: "#e6000000"
        border.width: 1
        border.color: "#40ffffff"
        x: Math.max(4, Math.min(bar.tooltipCenterX - width / 2, bar.width - width - 4))
        y: bar.tooltipTop - height - 6

        Text {
            id: tipText
            anchors.centerIn: parent
            text: bar.tooltipText
            color: "#e0e0e0"
            font.pointSize: 9
        }
    }
}
