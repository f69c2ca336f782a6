import QtQuick

// A drawn transport icon: frame steps, skips, maximize/restore and the menu dots.
Canvas {
    id: glyph

    property string kind: "stepForward"
    property color tint: "#e0e0e0"

    antialiasing: true
    onKindChanged: requestPaint()
    onTintChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const cx = width / 2
        const cy = height / 2
        const r = 0.30 * s
        const t = Math.max(1, Math.round(0.10 * s))
        ctx.strokeStyle = tint
        ctx.fillStyle = tint
        ctx.lineWidth = t
        ctx.lineCap = "square"
        ctx.lineJoin = "miter"

        function chevron(dir, x, halfW, halfH) {
            ctx.save()
            ctx.lineWidth = 1.3 * t
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.beginPath()
            ctx.moveTo(x - dir * halfW, cy - halfH)
            ctx.lineTo(x + dir * halfW, cy)
            ctx.lineTo(x - dir * halfW, cy + halfH)
            ctx.stroke()
            ctx.restore()
        }
        function bracket(x, y, dx, dy) {
            ctx.beginPath()
            ctx.moveTo(x + dx, y)
            ctx.lineTo(x, y)
            ctx.lineTo(x, y + dy)
            ctx.stroke()
        }

        switch (kind) {
        case "stepBack":
            chevron(-1, cx, 0.55 * r, r)
            break
        case "stepForward":
            chevron(1, cx, 0.55 * r, r)
            break
        case "skipBack":
        case "skipForward": {
            const d = kind === "skipBack" ? -1 : 1
            chevron(d, cx - 0.66 * r, 0.36 * r, 0.72 * r)
            chevron(d, cx + 0.66 * r, 0.36 * r, 0.72 * r)
            break
        }
        case "maximize": {
            const a = 0.75 * r
            bracket(cx - r, cy - r, a, a)
            bracket(cx + r, cy - r, -a, a)
            bracket(cx - r, cy + r, a, -a)
            bracket(cx + r, cy + r, -a, -a)
            break
        }
        case "restore": {
            const i = 0.35 * r
            const b = 0.6 * r
            bracket(cx - i, cy - i, -b, -b)
            bracket(cx + i, cy - i, b, -b)
            bracket(cx - i, cy + i, -b, b)
            bracket(cx + i, cy + i, b, b)
            break
        }
        case "menu":
            for (let k = -1; k <= 1; ++k) {
                ctx.beginPath()
                ctx.arc(cx, cy + k * 0.8 * r, Math.max(1, 0.8 * t), 0, 2 * Math.PI)
                ctx.fill()
            }
            break
        }
    }
}
