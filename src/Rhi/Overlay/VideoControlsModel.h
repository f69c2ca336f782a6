/*
 * Declares the model between the graph window and the video transport bar. State flows in through
 * the setters and reaches the scene as read-only properties; requests flow out through the
 * invokable methods, which emit a signal and change no member. A click on play therefore leaves
 * playing() as it is until setTransport brings the new state. The bar thus shows what the document
 * does, not what was asked for.
 */
#pragma once

// The transport bar over the video of one pane (context properties
// "videoControlsData0" and "videoControlsData1"): placement and tiers, the
// document's transport, hover and menu state pushed by the graph window, and
// the user's requests, which are only emitted as signals.
//
// Threads: main thread; written by the graph window's synchronisation while
// the main thread is blocked.

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

// Nearly all properties share changed(), so one differing value makes the scene read all of them
// again. Hover and menu state are kept apart and do not cause that.
class VideoControlsModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRectF videoRect READ videoRect NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(bool maximized READ maximized NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double position READ position NOTIFY changed)
    Q_PROPERTY(double duration READ duration NOTIFY changed)
    Q_PROPERTY(double selectionStart READ selectionStart NOTIFY changed)
    Q_PROPERTY(double selectionEnd READ selectionEnd NOTIFY changed)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(QString playbackSpeedText READ playbackSpeedText NOTIFY changed)
    Q_PROPERTY(QString offsetText READ offsetText NOTIFY changed)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuOpenChanged)
    Q_PROPERTY(bool previewing READ previewing NOTIFY changed)
    Q_PROPERTY(bool previewAvailable READ previewAvailable NOTIFY changed)

public:
    explicit VideoControlsModel(QObject* parent = nullptr);

    QRectF videoRect() const { return m_videoRect; }
    bool available() const { return m_available; }
    bool compact() const { return m_compact; }
    bool wide() const { return m_wide; }
    bool maximized() const { return m_maximized; }
    bool playing() const { return m_playing; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double selectionStart() const { return m_selectionStart; }
    double selectionEnd() const { return m_selectionEnd; }
    bool hovered() const { return m_hovered; }
    QColor accentColor() const { return m_accentColor; }
    // Not a property: the scene gets the speed as the formatted playbackSpeedText.
    double playbackSpeed() const { return m_playbackSpeed; }
    // The speed with 3 significant digits and the sign U+00D7: "1×", "0.735×".
    QString playbackSpeedText() const;
    QString offsetText() const { return m_offsetText; }
    bool menuOpen() const { return m_menuOpen; }
    bool previewing() const { return m_previewing; }
    bool previewAvailable() const { return m_previewAvailable; }

    // The flags are stored as given; nothing here checks that compact and wide exclude each other.
    void setPlacement(const QRectF& videoRect, bool available, bool compact, bool wide, bool maximized);
    // Three bools and then five doubles follow each other, so swapped arguments still compile:
    // previewing comes before previewAvailable. Nothing is clamped or ordered, neither the
    // position to the duration nor the selection's start to its end.
    void setTransport(bool playing, bool previewing, bool previewAvailable, double position, double duration,
        double selectionStart, double selectionEnd, double playbackSpeed);
    // Separate from setTransport, so a frame that changes both emits changed() twice.
    void setOffsetText(const QString& text);
    void setHovered(bool on);
    void setMenuOpen(bool on);
    // Re-reads the accent colour ("Waveform RMS").
    void applyStyle();

    Q_INVOKABLE void togglePlay() { emit togglePlayRequested(); }
    // Passes the target on unclamped; m_position stays until the next setTransport.
    Q_INVOKABLE void seek(double seconds, bool interactive) { emit seekRequested(seconds, interactive); }
    // The count is passed on as it is, without a check against the start or end of the document.
    Q_INVOKABLE void step(int frames) { emit stepRequested(frames); }
    Q_INVOKABLE void skip(int direction) { emit skipRequested(direction); }
    Q_INVOKABLE void toggleMaximized() { emit toggleMaximizedRequested(); }
    Q_INVOKABLE void togglePreview() { emit togglePreviewRequested(); }
    // The coordinates go out unconverted, so the receiver must know the coordinate system the
    // scene uses.
    Q_INVOKABLE void showMenu(double x, double y) { emit menuRequested(x, y); }
    Q_INVOKABLE void showSpeedMenu(double x, double y) { emit speedMenuRequested(x, y); }
    // Empty without a main window or for an unknown key.
    Q_INVOKABLE QString tooltipFor(const QString& button) const;

signals:
    // Carries no hint of which value differs; a slot has to read what it needs.
    void changed();
    void hoveredChanged();
    // Belongs to no property: no value of the model changes with it.
    void pointerMoved();
    void menuOpenChanged();
    void togglePlayRequested();
    void seekRequested(double seconds, bool interactive);
    void stepRequested(int frames);
    void skipRequested(int direction);
    void toggleMaximizedRequested();
    void togglePreviewRequested();
    void menuRequested(double x, double y);
    void speedMenuRequested(double x, double y);

private:
    // A null rectangle until the first setPlacement; m_available is false for that time too.
    QRectF m_videoRect;
    bool m_available = false;
    bool m_compact = false;
    bool m_wide = false;
    bool m_maximized = false;
    bool m_playing = false;
    double m_position = 0.0;
    double m_duration = 0.0;
    double m_selectionStart = 0.0;
    double m_selectionEnd = 0.0;
    bool m_hovered = false;
    // Set by applyStyle alone, first from the constructor.
    QColor m_accentColor;
    QString m_offsetText;
    bool m_menuOpen = false;
    bool m_previewing = false;
    bool m_previewAvailable = false;
    // Starts at normal speed, so the text reads "1×" before the first setTransport.
    double m_playbackSpeed = 1.0;
};
